// The sound stream's own time: how many frames the mixer has rendered, and actions (chip
// writes of the players) run on the audio thread at the frame they are meant for, so what a
// player writes sounds when its song says, whenever its thread ran.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

namespace audio {

class Timeline {
public:
    // Frames rendered so far.
    std::uint64_t position() const { return m_position.load(); }
    // Whether the stream moved within the last quarter second.
    bool moving() const;
    // A device says it pulls the stream while it does: the sound card's output while open, or a
    // stand-in pulled by hand. A busy machine may hold it back for long, yet it will pull again.
    void attach_device() { ++m_devices; }
    void detach_device() { --m_devices; }
    // Whether players should keep time by the stream: a device pulls it, or it moved lately.
    bool pulled() const { return m_devices.load() > 0 || moving(); }
    // Taken by a player when it starts; cancel() makes every later add() of it a no-op.
    std::uint64_t generation() const { return m_generation.load(); }
    // Runs `action` just before frame `frame` is rendered (before the next chunk when it has
    // passed); actions of one frame run in the order added. False when dropped.
    bool add(std::uint64_t generation, std::uint64_t frame, std::function<void()> action);
    // Drops every action not yet run and waits for the ones running to end.
    void cancel();
    // Waits at most `bound` for the stream to reach `frame`; true when it has.
    bool wait_for(std::uint64_t frame, std::chrono::milliseconds bound);

    // The mixer's side: runs the actions due now and returns the frames until the next one
    // (at least 1); then, once rendered, moves the position on.
    std::uint64_t run_due();
    void advance(std::uint64_t frames);

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_moved;
    std::multimap<std::uint64_t, std::function<void()>> m_actions;
    std::mutex m_running;
    std::atomic<std::uint64_t> m_position{0};
    std::atomic<std::uint64_t> m_generation{0};
    std::atomic<std::int64_t> m_moved_at_ms{INT64_MIN / 2};
    std::atomic<int> m_devices{0};
};

// The mixer's timeline.
Timeline& timeline();

} // namespace audio
