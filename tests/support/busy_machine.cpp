// Busy loops on one processor, for tests of bounds that spare a busy machine.
#include "support/busy_machine.h"

#include <ctime>
#include <sched.h>
#include <thread>

namespace testenv {

void crowd_one_processor(int spinners)
{
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof(one), &one);
    for (int n = 0; n < spinners; ++n)
        std::thread([] {
            for (volatile unsigned spin = 0;; spin = spin + 1) {
            }
        }).detach();
}

void spend_processor_time(int ms)
{
    const auto thread_time = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
    };
    const double start = thread_time();
    while (thread_time() - start < ms) {
    }
}

} // namespace testenv
