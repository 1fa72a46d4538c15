// The check window: shown only when a row failed; closing it ends the program untouched, "fix"
// repairs and start-up goes on.
#include "shell/app/startup_check.h"
#include "shell/app/startup_check_window.h"
#include "shell/app/state.h"
#include "shell/shell_fixture.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class CheckWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::set_folders(dir.path());
        shelltest::make_bare_tree(dir.path());
        fs::remove_all(shell::state().gems_database_folder);
        hooks.save_build_rom_info = [this] { ++build_options_saved; };
    }
    testenv::TempTree dir{testenv::TreeStart::EMPTY, shelltest::reset_every_state};
    shell::RepairHooks hooks;
    int build_options_saved = 0;
};

TEST_F(CheckWindow, ClosingEndsTheProgramWithoutWriting)
{
    const auto before = testenv::hash_tree(dir.path());
    // The close box, pressed once the window is up.
    ui::Event close;
    close.kind = ui::EVENT_CLOSE_WINDOW;
    close.window = shell::WINDOW_STARTUP_CHECK;
    ui::post_event(close);
    EXPECT_EQ(shell::run_startup_check(hooks), shell::StartupCheckResult::END_PROGRAM);
    EXPECT_EQ(testenv::hash_tree(dir.path()), before);
    EXPECT_FALSE(fs::exists(shell::state().gems_database_folder));
    EXPECT_FALSE(ui::model().window_exists(shell::WINDOW_STARTUP_CHECK));
}

TEST_F(CheckWindow, FixRepairsAndStartUpGoesOn)
{
    ui::post_control_event(shell::WINDOW_STARTUP_CHECK, shell::BUTTON_FIX);
    EXPECT_EQ(shell::run_startup_check(hooks), shell::StartupCheckResult::CONTINUE);
    EXPECT_TRUE(fs::is_directory(dir / "ZOQ" / "title"));
    EXPECT_TRUE(fs::is_regular_file(dir / "plugins" / "plugins.asm"));
    EXPECT_EQ(build_options_saved, 1);
    EXPECT_FALSE(ui::model().window_exists(shell::WINDOW_STARTUP_CHECK));
    EXPECT_TRUE(ui::headless().shown().empty());

    // The next start finds nothing to fix: no window, no event needed.
    EXPECT_EQ(shell::run_startup_check(hooks), shell::StartupCheckResult::CONTINUE);
    EXPECT_EQ(shell::state().startup_check_states[0], 0);
    EXPECT_EQ(ui::model().pending_events(), 0u);
}

TEST_F(CheckWindow, OtherEventsAreIgnored)
{
    ui::post_control_event(shell::WINDOW_STARTUP_CHECK, shell::LIST_STARTUP_CHECK);
    ui::post_control_event(shell::WINDOW_STARTUP_CHECK, shell::BUTTON_FIX, ui::TYPE_RIGHT_CLICK);
    ui::post_control_event(shell::WINDOW_STARTUP_CHECK, shell::BUTTON_FIX);
    EXPECT_EQ(shell::run_startup_check(hooks), shell::StartupCheckResult::CONTINUE);
    EXPECT_TRUE(fs::is_directory(dir / "ZOQ"));
}

} // namespace
