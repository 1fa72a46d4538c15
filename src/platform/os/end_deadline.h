// The last bound on a program's end: whatever its threads and libraries are still doing, the
// process is gone a fixed time after its end began.
#pragma once

#include <chrono>

namespace os {

// The exit code of an end the deadline cut short, whatever the end would have returned, so that
// a script tells it from a clean one (124, as timeout(1) says a command ran out of time).
constexpr int END_CUT_CODE = 124;

// Once armed, a process still running `bound` later says so in one line on stderr and ends at
// once with END_CUT_CODE. Arming again moves nothing; disarm_end_deadline() lets the process
// take the rest of its end (a sanitizer's leak check) at its own pace.
void arm_end_deadline(std::chrono::milliseconds bound);
void disarm_end_deadline();

// Ends the process at once with `code`, after flushing the standard streams and, in a sanitizer
// build, the leak check: no static object is destroyed, so a thread left running cannot meet
// one half torn down.
[[noreturn]] void end_process(int code);

} // namespace os
