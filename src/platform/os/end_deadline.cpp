// The end deadline: a detached thread that outlives a held-up end, and the quick way out.
#include "platform/os/end_deadline.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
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
using std::chrono::nanoseconds;
using Clock = std::chrono::steady_clock;

// How long each of the process's threads has waited for a processor (the kernel's scheduler
// statistics), by thread id; empty where the kernel keeps none.
std::map<long, nanoseconds> processor_waits()
{
    std::map<long, nanoseconds> waits;
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ec)) {
        std::ifstream stats(task.path() / "schedstat");
        long long ran = 0, waited = 0;
        if (stats >> ran >> waited)
            waits[std::atol(task.path().filename().c_str())] = nanoseconds(waited);
    }
    return waits;
}

// The longest any thread has waited for a processor since `before`: time a busy machine took
// from the end, not time the end spent. A thread blocked on a lock or a hung call does not wait
// for a processor, so a held-up end is still cut at its bound.
nanoseconds waited_since(const std::map<long, nanoseconds>& before)
{
    nanoseconds longest{0};
    for (const auto& [thread, waited] : processor_waits()) {
        const auto earlier = before.find(thread);
        longest = std::max(longest,
                           waited - (earlier == before.end() ? nanoseconds(0) : earlier->second));
    }
    return longest;
}

// However busy the machine, the end is cut this many bounds after it began.
constexpr int BUSY_MACHINE_BOUNDS = 10;

// Never destroyed: the deadline's thread may still wait on it while the process ends.
struct Deadline {
    std::mutex mutex;
    std::condition_variable changed;
    bool armed = false;
    bool disarmed = false;
    Clock::time_point armed_at;
    milliseconds bound{0};
    std::map<long, nanoseconds> waits_at_arming;
};

Deadline& deadline()
{
    static Deadline* d = new Deadline;
    return *d;
}

// The end's own time so far: from the arming, less what a busy machine kept it waiting.
nanoseconds own_time(const Deadline& d)
{
    const nanoseconds elapsed = Clock::now() - d.armed_at;
    return std::max(nanoseconds(0), elapsed - waited_since(d.waits_at_arming));
}

} // namespace

void arm_end_deadline(std::chrono::milliseconds bound)
{
    Deadline& d = deadline();
    {
        std::lock_guard lock(d.mutex);
        if (d.armed)
            return;
        d.armed = true;
        d.waits_at_arming = processor_waits();
        d.armed_at = Clock::now();
        d.bound = bound;
    }
    try {
        std::thread([&d, bound] {
            std::unique_lock lock(d.mutex);
            const Clock::time_point last = d.armed_at + bound * BUSY_MACHINE_BOUNDS;
            Clock::time_point check = d.armed_at + bound;
            for (;;) {
                if (d.changed.wait_until(lock, check, [&d] { return d.disarmed; }))
                    return;
                const nanoseconds own = own_time(d);
                if (own >= bound || Clock::now() >= last)
                    break;
                check = std::min(last, Clock::now() + (bound - own));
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
    if (!d.armed || d.disarmed)
        return;
    const auto took = std::chrono::duration_cast<milliseconds>(own_time(d));
    const auto elapsed = std::chrono::duration_cast<milliseconds>(Clock::now() - d.armed_at);
    std::fprintf(stderr,
                 "ZOQ: the end took %lld ms of its %lld ms bound (%lld ms with the waits for a "
                 "processor)\n",
                 static_cast<long long>(took.count()), static_cast<long long>(d.bound.count()),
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
