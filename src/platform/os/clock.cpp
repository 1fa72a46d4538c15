// Millisecond sleeps and clocks.
#include "platform/os/clock.h"

#include <chrono>
#include <thread>

namespace os {

void sleep_ms(int ms)
{
    if (ms > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

std::uint64_t elapsed_ms()
{
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

} // namespace os
