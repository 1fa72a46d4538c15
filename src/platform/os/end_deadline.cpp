// The end deadline: a detached thread that outlives a held-up end, and the quick way out.
#include "platform/os/end_deadline.h"

#include "platform/os/own_time.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define ZOQ_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOQ_LEAK_CHECK 1
#endif
#endif
#ifdef ZOQ_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace os {

namespace {

using std::chrono::milliseconds;

// Never destroyed: the deadline's thread may still wait on it while the process ends.
struct Deadline {
    std::mutex mutex;
    std::condition_variable changed;
    bool disarmed = false;
    // Set once, at the arming.
    std::optional<OwnTimeBound> limit;
};

Deadline& deadline()
{
    static Deadline* d = new Deadline;
    return *d;
}

} // namespace

void arm_end_deadline(std::chrono::milliseconds bound)
{
    Deadline& d = deadline();
    {
        std::lock_guard lock(d.mutex);
        if (d.limit)
            return;
        d.limit.emplace(bound);
    }
    try {
        std::thread([&d, bound] {
            std::unique_lock lock(d.mutex);
            for (;;) {
                if (d.changed.wait_until(lock, d.limit->next_check(), [&d] { return d.disarmed; }))
                    return;
                if (d.limit->passed())
                    break;
            }
            std::fprintf(stderr, "ZOQ: the end took longer than %lld ms; ending now\n",
                         static_cast<long long>(bound.count()));
            std::fflush(nullptr);
            ::_exit(END_CUT_CODE);
        }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the end goes on without its last bound.
    }
}

void disarm_end_deadline()
{
    Deadline& d = deadline();
    std::lock_guard lock(d.mutex);
    d.disarmed = true;
    d.changed.notify_all();
}

namespace {

// The end's report, asked for by the environment: from the arming to this last step.
void report_the_end()
{
    if (std::getenv(END_REPORT_VARIABLE) == nullptr)
        return;
    Deadline& d = deadline();
    std::lock_guard lock(d.mutex);
    if (!d.limit || d.disarmed)
        return;
    using std::chrono::duration_cast;
    const auto took = duration_cast<milliseconds>(d.limit->own_time());
    const auto bound = duration_cast<milliseconds>(d.limit->bound());
    const auto elapsed = duration_cast<milliseconds>(d.limit->wall_time());
    std::fprintf(stderr,
                 "ZOQ: the end took %lld ms of its %lld ms bound (%lld ms with the waits for a "
                 "processor)\n",
                 static_cast<long long>(took.count()), static_cast<long long>(bound.count()),
                 static_cast<long long>(elapsed.count()));
}

} // namespace

void end_process(int code)
{
    std::fflush(nullptr);
    report_the_end();
#ifdef ZOQ_LEAK_CHECK
    // The leak check is the sanitizer build's, not the program's end: it takes what it takes
    // (seconds on a busy machine) without being cut.
    disarm_end_deadline();
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace os
