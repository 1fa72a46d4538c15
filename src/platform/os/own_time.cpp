// Own time, from the kernel's scheduler statistics of the process's threads.
#include "platform/os/own_time.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace os {

namespace {

using std::chrono::nanoseconds;

// The least wait between two readings of the statistics, near the end of a bound.
constexpr nanoseconds MIN_CHECK_STEP = std::chrono::milliseconds(10);

// How long each of the process's threads has waited for a processor, by thread id; empty where
// the kernel keeps no such statistics (the bound is then plain wall time).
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

} // namespace

OwnTimeBound::OwnTimeBound(std::chrono::nanoseconds bound)
    : m_bound(bound), m_start(Clock::now()), m_waits_at_start(processor_waits())
{
}

nanoseconds OwnTimeBound::own_time() const
{
    nanoseconds longest{0};
    for (const auto& [thread, waited] : processor_waits()) {
        const auto earlier = m_waits_at_start.find(thread);
        longest = std::max(longest, waited - (earlier == m_waits_at_start.end() ? nanoseconds(0)
                                                                                : earlier->second));
    }
    return std::max(nanoseconds(0), wall_time() - longest);
}

bool OwnTimeBound::passed() const
{
    return own_time() >= m_bound || wall_time() >= m_bound * BUSY_MACHINE_BOUNDS;
}

OwnTimeBound::Clock::time_point OwnTimeBound::next_check() const
{
    // Own time never runs ahead of the wall clock: until the bound has gone by on it, no thread's
    // statistics need reading.
    const nanoseconds wall = wall_time();
    const nanoseconds rest =
        wall < m_bound ? m_bound - wall : std::max(m_bound - own_time(), MIN_CHECK_STEP);
    return std::min(m_start + m_bound * BUSY_MACHINE_BOUNDS, Clock::now() + rest);
}

} // namespace os
