// The program's end waits for no thread without a bound: a thread that does not stop in time is
// named on stderr and left behind, and the end goes on.
#pragma once

#include <chrono>

namespace shell {

class Worker;

// Each thread's bound at the program's end, in own time: a busy machine's waits for a processor
// do not count.
constexpr std::chrono::milliseconds END_BOUND{500};

// The exit code of an end that left a thread running, so that a script tells it from a clean
// end (0) and from one its deadline cut short (os::END_CUT_CODE).
constexpr int END_LEFT_BEHIND_CODE = 125;

// Names a thread the end left running, in one line on stderr; the end then exits with
// END_LEFT_BEHIND_CODE.
void report_left_behind(const char* thread);

// Stops the worker within END_BOUND; one that does not stop in time is reported and left
// behind. False then.
bool stop_at_end(Worker& worker, const char* thread);

} // namespace shell
