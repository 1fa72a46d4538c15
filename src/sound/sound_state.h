// The sound pages' shared state: the globals the players, the shell and the register monitor
// read and write from their threads.
#pragma once

#include <atomic>
#include <cstdint>

namespace sound {

struct State {
    // Number of the DAC sample the register monitor shows as playing; 0 = none.
    std::atomic<std::uint8_t> playing_sample{0};
};

// The process-wide sound state.
State& state();

// Back to the start values (tests).
void reset_state();

} // namespace sound
