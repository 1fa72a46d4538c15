// The program's end waits for no thread without a bound: a thread that does not stop in time is
// named on stderr and left behind, and the end goes on.
#pragma once

#include <chrono>

namespace shell {

class Worker;

// Each thread's bound at the program's end.
constexpr std::chrono::milliseconds END_BOUND{500};

// Names a thread the end left running, in one line on stderr.
void report_left_behind(const char* thread);

// Stops the worker within END_BOUND; one that does not stop in time is reported and left
// behind. False then.
bool stop_at_end(Worker& worker, const char* thread);

} // namespace shell
