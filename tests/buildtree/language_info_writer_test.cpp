// language_info.asm as written: the exact lines, and the start-up reader takes the flags back.
#include "buildtree/language_info_writer.h"

#include "buildtree/language_info.h"
#include "buildtree/state.h"
#include "tree_fixture.h"

#include <gtest/gtest.h>

namespace buildtree {
namespace {

TEST(LanguageInfoWriter, WritesFiveLinesThatReadBack)
{
    test::TreeCwd tree;
    ASSERT_TRUE(write_language_info());
    EXPECT_EQ(
        testenv::read_bytes(tree.path() / LANGUAGE_INFO_FILE),
        test::ansi_lines({"RU_DIALOGS = 0\t; текст ментата",
                          "RU_NAMES = 0\t; имена юнитов и зданий", "RU_GFX = 0\t; элементы графики",
                          "RU_PASSWORD = 0\t; пароли", "RU_SOUND = 0\t; звуки"}));

    State& s = state();
    s.lang_ru_dialogs = 1;
    s.lang_ru_password = 1;
    s.lang_ru_sound = 1;
    ASSERT_TRUE(write_language_info());
    reset_state();
    read_language_info();
    EXPECT_EQ(s.lang_ru_dialogs, 1);
    EXPECT_EQ(s.lang_ru_names, 0);
    EXPECT_EQ(s.lang_ru_gfx, 0);
    EXPECT_EQ(s.lang_ru_password, 1);
    EXPECT_EQ(s.lang_ru_sound, 1);
}

} // namespace
} // namespace buildtree
