// Frames rendered and the actions timed on them.
#include "platform/audio/timeline.h"

#include "platform/audio/audio_state.h"

#include <limits>
#include <vector>

namespace audio {

namespace {

constexpr std::int64_t STILL_AFTER_MS = 250;

std::int64_t now_ms()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

bool Timeline::moving() const
{
    return now_ms() - m_moved_at_ms.load() < STILL_AFTER_MS;
}

bool Timeline::add(std::uint64_t generation, std::uint64_t frame, std::function<void()> action)
{
    std::lock_guard lock(m_mutex);
    // Checked under the lock cancel() takes, so no action of a cancelled player slips in.
    if (generation != m_generation.load())
        return false;
    m_actions.emplace(frame, std::move(action));
    return true;
}

void Timeline::cancel()
{
    std::multimap<std::uint64_t, std::function<void()>> dropped;
    {
        std::lock_guard lock(m_mutex);
        ++m_generation;
        dropped.swap(m_actions);
    }
    std::lock_guard running(m_running);
}

bool Timeline::wait_for(std::uint64_t frame, std::chrono::milliseconds bound)
{
    std::unique_lock lock(m_mutex);
    return m_moved.wait_for(lock, bound, [&] { return m_position.load() >= frame; });
}

std::uint64_t Timeline::run_due()
{
    std::lock_guard running(m_running);
    std::vector<std::function<void()>> due;
    std::uint64_t until = std::numeric_limits<std::uint64_t>::max();
    {
        std::lock_guard lock(m_mutex);
        const std::uint64_t now = m_position.load();
        auto end = m_actions.upper_bound(now);
        for (auto it = m_actions.begin(); it != end; ++it)
            due.push_back(std::move(it->second));
        m_actions.erase(m_actions.begin(), end);
        if (!m_actions.empty())
            until = m_actions.begin()->first - now;
    }
    for (auto& action : due)
        action();
    return until;
}

void Timeline::advance(std::uint64_t frames)
{
    {
        std::lock_guard lock(m_mutex);
        m_position += frames;
    }
    m_moved_at_ms = now_ms();
    m_moved.notify_all();
}

Timeline& timeline()
{
    return state().timeline;
}

} // namespace audio
