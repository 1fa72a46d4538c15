// Every state reset as one: the shell's and the layers' states are back at their start values.
#include "maps/state.h"
#include "shell/app/all_states.h"
#include "shell/app/state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(AllStates, TheShellAndTheLayersAreResetAsTheProgramStarts)
{
    shell::state().save_row = 4;
    maps::state().edited_template_index = 12;

    EXPECT_EQ(shell::reset_all_states(), std::vector<std::string>{});
    EXPECT_EQ(shell::state().save_row, -1);
    EXPECT_EQ(maps::state().edited_template_index, 1);
}

} // namespace
