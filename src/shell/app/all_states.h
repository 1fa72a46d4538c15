// Every process-wide state of the program reset as one (tests): the shell's, with its pages', and
// the layers' below.
#pragma once

#include <string>
#include <vector>

namespace shell {

// Every state back to its start values, as the program starts: the shell's first, which ends the
// pages' threads, then the layers below. Returns the names of the states that could not be made
// afresh (a thread left behind still uses it; none: empty); the others are reset all the same.
std::vector<std::string> reset_all_states();

} // namespace shell
