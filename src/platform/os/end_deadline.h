// The last bound on a program's end: whatever its threads and libraries are still doing, the
// process is gone a fixed time after its end began.
#pragma once

#include <chrono>

namespace os {

// Once armed, a process still running `bound` later says so in one line on stderr and ends at
// once with `code`. Arming again moves nothing; disarm_end_deadline() lets the process take the
// rest of its end (a sanitizer's leak check) at its own pace.
void arm_end_deadline(std::chrono::milliseconds bound, int code);
void disarm_end_deadline();

// Ends the process at once with `code`, after flushing the standard streams and, in a sanitizer
// build, the leak check: no static object is destroyed, so a thread left running cannot meet
// one half torn down.
[[noreturn]] void end_process(int code);

} // namespace os
