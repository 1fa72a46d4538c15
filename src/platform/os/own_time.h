// A step's own time: the time since it began less what a busy machine kept the process's threads
// waiting for a processor. A bound on it cuts a hung step and spares a slow machine.
#pragma once

#include <chrono>
#include <map>

namespace os {

// However busy the machine, a bound on own time is met this many bounds after its start.
constexpr int BUSY_MACHINE_BOUNDS = 10;

class OwnTimeBound {
public:
    using Clock = std::chrono::steady_clock;

    // Starts now.
    explicit OwnTimeBound(std::chrono::nanoseconds bound);

    std::chrono::nanoseconds bound() const { return m_bound; }
    // Since the start, less the longest any thread has waited for a processor meanwhile (a thread
    // blocked on a lock or a hung call does not wait for one).
    std::chrono::nanoseconds own_time() const;
    std::chrono::nanoseconds wall_time() const { return Clock::now() - m_start; }
    // The bound of own time has passed, or BUSY_MACHINE_BOUNDS of wall time.
    bool passed() const;
    // When to ask `passed` again: once the rest of the bound has gone by on the wall clock.
    Clock::time_point next_check() const;

private:
    std::chrono::nanoseconds m_bound;
    Clock::time_point m_start;
    std::map<long, std::chrono::nanoseconds> m_waits_at_start;
};

// Waits on `wake` until `done` holds or `limit` has passed; returns `done`'s answer.
template <class Wake, class Lock, class Done>
bool wait_own_time(Wake& wake, Lock& lock, const OwnTimeBound& limit, Done done)
{
    for (;;) {
        if (wake.wait_until(lock, limit.next_check(), done))
            return true;
        if (limit.passed())
            return done();
    }
}

// The same with a bound starting now; a wait that is over at once reads no statistics.
template <class Wake, class Lock, class Done>
bool wait_own_time(Wake& wake, Lock& lock, std::chrono::nanoseconds bound, Done done)
{
    return done() || wait_own_time(wake, lock, OwnTimeBound(bound), done);
}

// Takes a timed lock unless `limit` passes first; whether it holds it.
template <class TimedLock> bool lock_own_time(TimedLock& lock, const OwnTimeBound& limit)
{
    while (!lock.try_lock_until(limit.next_check())) {
        if (limit.passed())
            return false;
    }
    return true;
}

} // namespace os
