// The one wait of the tests for what another thread or a started program does a little later.
#pragma once

#include <chrono>
#include <functional>

namespace testenv {

// Long past anything a loaded machine takes: the bound only ends a wait for what never comes.
inline constexpr std::chrono::seconds EVENTUALLY_BOUND{60};

// Polls `done` about every 10 ms, running `each_tick` (when given) after each pause, until it
// holds or EVENTUALLY_BOUND has passed; returns its last answer.
bool eventually(const std::function<bool()>& done, const std::function<void()>& each_tick = {});

} // namespace testenv
