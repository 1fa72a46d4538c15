// Every process-wide state of the program reset as one (tests): the shell's, the pages' states
// kept apart from it, and the layers' below.
#pragma once

#include <string>
#include <vector>

namespace shell {

// A page's state kept apart from the shell's (it must outlive it at the program's end) is named
// here with its reset, which returns false when the state could not be made afresh (a thread left
// behind still uses it). The resets run in the order they were added.
void add_state_reset(std::string name, bool (*reset)());

// Every state back to its start values, as the program starts: the shell's first, which ends the
// pages' threads, then those added with add_state_reset, then the layers below. Returns the names
// of the states that could not be made afresh (none: empty); the others are reset all the same.
std::vector<std::string> reset_all_states();

} // namespace shell
