// build_rom_info.asm in the shell: a file that cannot be read is reported at start-up.
#include "shell/app/state.h"
#include "shell/options/build_options.h"
#include "shell/shell_fixture.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class BuildOptions : public ::testing::Test {
protected:
    testenv::TempTree tree{testenv::TreeStart::EMPTY, shelltest::reset_every_state};
};

// TEST_HOUSE 6 is "the player chooses": the next save must not write 0 (Harkonnen) for it.
TEST_F(BuildOptions, AFileThatCannotBeOpenedIsReportedAndLeavesTheDefaults)
{
    for (const bool folder : {false, true}) {
        if (folder)
            std::filesystem::create_directories(tree / "build_rom_info.asm");
        shell::state().test_house_option = 0;
        ui::headless().clear_shown();
        ui::headless().answer_message(ui::MessageAnswer::OK);
        shell::read_build_rom_info();
        ASSERT_EQ(ui::headless().shown().size(), 1u);
        EXPECT_EQ(ui::headless().shown()[0].title, "Error! | Ошибка!");
        EXPECT_EQ(ui::headless().shown()[0].text,
                  "cant find build_rom_info.asm | не могу найти файл build_rom_info.asm");
        EXPECT_EQ(shell::state().test_house_option, 6) << folder;
        EXPECT_EQ(shell::state().fix_timer_option, 0);
    }
}

} // namespace
