// Millisecond sleeps and clocks.
#pragma once

#include <cstdint>

namespace os {

// Sleeps the calling thread for `ms` milliseconds (nothing for 0 or less).
void sleep_ms(int ms);

// Milliseconds of a steady clock since an arbitrary start, for measuring intervals.
std::uint64_t elapsed_ms();

} // namespace os
