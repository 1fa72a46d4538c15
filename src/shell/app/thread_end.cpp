// Bounded waits of the program's end.
#include "shell/app/thread_end.h"

#include "shell/app/state.h"
#include "shell/app/worker.h"

#include <cstdio>

namespace shell {

void report_left_behind(const char* thread)
{
    std::fprintf(stderr, "ZOQ: the %s thread did not stop in time and was left behind\n", thread);
    state().thread_left_behind = 1;
}

bool stop_at_end(Worker& worker, const char* thread)
{
    if (worker.stop_and_join(END_BOUND))
        return true;
    report_left_behind(thread);
    return false;
}

} // namespace shell
