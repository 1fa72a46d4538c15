// language_info.asm: the flags read as the assembler reads the file, and Apply's writing: the
// program's five lines for a missing file, the changed values only for a file of any form.
#include "buildtree/language_info_writer.h"

#include "buildtree/language_info.h"
#include "buildtree/state.h"
#include "support/fresh_state.h"
#include "tree_fixture.h"

#include <gtest/gtest.h>

#include <array>

namespace buildtree {
namespace {

using test::ansi_lines;

std::array<int, 5> flags()
{
    const State& s = state();
    return {s.lang_ru_dialogs, s.lang_ru_names, s.lang_ru_gfx, s.lang_ru_password, s.lang_ru_sound};
}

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
    testenv::reset_every_state();
    read_language_info();
    EXPECT_EQ(flags(), (std::array<int, 5>{1, 0, 0, 1, 1}));
}

// Each file sets the flags as its symbols' values say, whatever the form of its lines.
TEST(LanguageInfo, FlagsAreTheValuesOfTheirSymbols)
{
    struct Case {
        const char* bytes;
        std::array<int, 5> flags; // dialogs, names, gfx, password, sound
    };
    const Case cases[] = {
        {"RU_DIALOGS = 0 ; 1 = Russian", {0, 0, 0, 0, 0}},
        {"RU_DIALOGS = 10", {1, 0, 0, 0, 0}},
        {"RU_GFX = 1 ; RU_NAMES", {0, 0, 1, 0, 0}},
        {"RU_SOUND=1\t; звуки", {0, 0, 0, 0, 1}},
        {"RU_PASSWORD = 1", {0, 0, 0, 1, 0}},
        {"ru_names = 1", {0, 0, 0, 0, 0}},
        // equ in any case, numbers in any notation, a symbol the file set before.
        {"RU_NAMES\tequ\t1\r\nRU_GFX\tEQU\t$01\r\nRU_DIALOGS: Equ %1\r\n", {1, 1, 1, 0, 0}},
        {"RUSSIAN = 1\nRU_SOUND = RUSSIAN\nRU_PASSWORD = $0\n* RU_DIALOGS = 1\n", {0, 0, 0, 0, 1}},
        {"RU_DIALOGS_OLD = 1\nOLD_RU_NAMES = 1\n; RU_GFX = 1\nRU_SOUND = 2", {0, 0, 0, 0, 1}},
        // Names followed as the assembler follows them: through other names and `set`.
        {"ON\tequ\t1\r\nYES = ON\r\nRU_GFX = YES\r\n", {0, 0, 1, 0, 0}},
        {"RUSSIAN\tset\t1\r\nRU_SOUND = RUSSIAN\r\n", {0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        test::TreeCwd tree;
        tree.write(LANGUAGE_INFO_FILE, c.bytes);
        read_language_info();
        EXPECT_EQ(flags(), c.flags) << c.bytes;
    }
    test::TreeCwd tree;
    state().lang_ru_names = 1;
    tree.write(LANGUAGE_INFO_FILE, ansi_lines({"RU_NAMES = 0\t; имена", "RU_GFX = 1"}));
    read_language_info();
    EXPECT_EQ(state().lang_ru_names, 1); // never cleared by the file
    EXPECT_EQ(state().lang_ru_gfx, 1);
}

// Apply on a file of any form: without a change every byte stays; a changed flag changes only
// its value, in the notation the file gave it.
TEST(LanguageInfoWriter, ChangesOnlyTheValuesOfChangedFlags)
{
    struct Case {
        const char* bytes;
        std::array<int, 5> flags; // set before Apply
        std::string written;
    };
    const std::string sample = ansi_lines(
        {"RU_DIALOGS = 0\t; текст ментата", "RU_NAMES = 0\t; имена юнитов и зданий",
         "RU_GFX = 0\t; элементы графики", "RU_PASSWORD = 0\t; пароли", "RU_SOUND = 0\t; звуки"});
    const std::string sample_names = ansi_lines(
        {"RU_DIALOGS = 0\t; текст ментата", "RU_NAMES = 1\t; имена юнитов и зданий",
         "RU_GFX = 0\t; элементы графики", "RU_PASSWORD = 0\t; пароли", "RU_SOUND = 0\t; звуки"});
    const std::string forms =
        "; languages\nRU_DIALOGS\tequ\t$00\nRU_NAMES=%0\n\nRU_GFX EQU 0 ; gfx\n"
        "DEBUG_MENU = 1\nRU_PASSWORD = DEBUG_MENU\nRU_SOUND = 0";
    const Case cases[] = {
        {sample.c_str(), {0, 0, 0, 0, 0}, sample},
        {sample.c_str(), {0, 1, 0, 0, 0}, sample_names},
        {forms.c_str(), {0, 0, 0, 1, 0}, forms},
        {forms.c_str(),
         {1, 1, 0, 0, 1},
         "; languages\nRU_DIALOGS\tequ\t$01\nRU_NAMES=%1\n\nRU_GFX EQU 0 ; gfx\n"
         "DEBUG_MENU = 1\nRU_PASSWORD = 0\nRU_SOUND = 1"},
        // A flag the file lacks gets the program's line at the end.
        {"RU_DIALOGS = 1\r\nRU_NAMES = 0\r\n",
         {1, 0, 0, 0, 1},
         ansi_lines({"RU_DIALOGS = 1", "RU_NAMES = 0", "RU_GFX = 0\t; элементы графики",
                     "RU_PASSWORD = 0\t; пароли", "RU_SOUND = 1\t; звуки"})},
    };
    for (const Case& c : cases) {
        test::TreeCwd tree;
        tree.write(LANGUAGE_INFO_FILE, c.bytes);
        State& s = state();
        s.lang_ru_dialogs = static_cast<std::uint8_t>(c.flags[0]);
        s.lang_ru_names = static_cast<std::uint8_t>(c.flags[1]);
        s.lang_ru_gfx = static_cast<std::uint8_t>(c.flags[2]);
        s.lang_ru_password = static_cast<std::uint8_t>(c.flags[3]);
        s.lang_ru_sound = static_cast<std::uint8_t>(c.flags[4]);
        ASSERT_TRUE(write_language_info());
        EXPECT_EQ(testenv::read_bytes(tree.path() / LANGUAGE_INFO_FILE), c.written) << c.bytes;
        testenv::reset_every_state();
        read_language_info();
        EXPECT_EQ(flags(), c.flags) << c.bytes;
    }
}

} // namespace
} // namespace buildtree
