// The last bound on a program's end: whatever its threads and libraries are still doing, the
// process is gone a fixed time after its end began.
#pragma once

#include <chrono>

namespace os {

// The exit code of an end the deadline cut short, whatever the end would have returned, so that
// a script tells it from a clean one (124, as timeout(1) says a command ran out of time).
constexpr int END_CUT_CODE = 124;

// The environment variable that asks end_process for its report.
constexpr const char* END_REPORT_VARIABLE = "ZOQ_END_REPORT";

// Once armed, a process whose end has taken `bound` of its own time says so in one line on stderr
// and ends at once with END_CUT_CODE, whatever step of its end it is in. The end's own time is the
// time since the arming less what its threads spent waiting for a processor on a busy machine;
// ten bounds after the arming the end is cut however busy the machine is. Arming again moves
// nothing; disarm_end_deadline() lets a process that goes on after its end (a test running the
// program in its own process) take its time.
void arm_end_deadline(std::chrono::milliseconds bound);
void disarm_end_deadline();

// Ends the process at once with `code`, after flushing the standard streams and, in a sanitizer
// build, the leak check (outside the deadline, which holds up to it): no static object is
// destroyed, so a thread left running cannot meet one half torn down. With END_REPORT_VARIABLE
// set (to anything) and the deadline armed, it says on stderr how long the end took, on the
// process's steady clock from the arming, less the waits for a processor: "ZOQ: the end took N ms
// of its B ms bound (T ms with the waits for a processor)".
[[noreturn]] void end_process(int code);

} // namespace os
