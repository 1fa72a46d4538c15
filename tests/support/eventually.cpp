// The tests' wait for what another thread or a started program does a little later.
#include "support/eventually.h"

#include <thread>

namespace testenv {

bool eventually(const std::function<bool()>& done, const std::function<void()>& each_tick)
{
    const auto give_up = std::chrono::steady_clock::now() + EVENTUALLY_BOUND;
    for (;;) {
        // Each answer is taken once: a `done` that captures what it saw keeps the last look.
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= give_up)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (each_tick)
            each_tick();
    }
}

} // namespace testenv
