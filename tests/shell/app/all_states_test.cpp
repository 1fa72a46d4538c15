// Every state reset as one: a page's state kept apart from the shell's that a thread still uses is
// named instead of being passed over, and the shell's and the layers' states are reset all the
// same.
#include "maps/state.h"
#include "shell/app/all_states.h"
#include "shell/app/state.h"
#include "shell/app/worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

// A page's state kept apart, with a thread that may not hear its stop (a transfer stuck in a
// call). Its reset keeps it while the thread still runs.
std::atomic<bool> released{false};
shell::Worker stuck_thread;
int kept_value = 0;

bool reset_kept_apart()
{
    if (!stuck_thread.stop_and_join(std::chrono::milliseconds(0)))
        return false;
    kept_value = 0;
    return true;
}

[[maybe_unused]] const bool added = (shell::add_state_reset("stuck page", reset_kept_apart), true);

TEST(AllStates, AStateAThreadStillUsesIsNamedAndTheOthersAreResetAllTheSame)
{
    stuck_thread.start([](const shell::StopSignal&) {
        while (!released)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    kept_value = 7;
    shell::state().save_row = 4;
    maps::state().edited_template_index = 12;

    EXPECT_EQ(shell::reset_all_states(), std::vector<std::string>{"stuck page"});
    EXPECT_EQ(kept_value, 7);
    EXPECT_EQ(shell::state().save_row, -1);
    EXPECT_EQ(maps::state().edited_template_index, 1);

    released = true;
    EXPECT_TRUE(shell::reset_all_states().empty());
    EXPECT_EQ(kept_value, 0);
}

} // namespace
