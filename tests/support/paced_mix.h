// The mix pulled by hand at about a device's pace (10 ms at a time, then a 10 ms sleep) in place
// of a sound card, so the players and the chips' own threads run as they would beside one; and
// busy threads to load the machine meanwhile.
#pragma once

#include "platform/audio/output.h"
#include "platform/audio/timeline.h"
#include "support/audio_analysis.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace testenv {

class PacedMix {
public:
    // Closes the output device, whose thread would pull the mix too; `between` runs after each
    // chunk (an event loop, say).
    explicit PacedMix(std::function<void()> between = {})
        : m_between(std::move(between)), m_timeline(audio::timeline())
    {
        audio::close_output();
        m_timeline.attach_device();
    }
    ~PacedMix() { m_timeline.detach_device(); }
    PacedMix(const PacedMix&) = delete;
    PacedMix& operator=(const PacedMix&) = delete;
    // The left side of `ms` (a multiple of 10) ms of the mix.
    std::vector<double> pull_ms(int ms)
    {
        std::vector<double> out;
        for (int k = 0; k < ms / 10; ++k) {
            const std::vector<double> chunk = side_of(m_device.pull(441), 0);
            out.insert(out.end(), chunk.begin(), chunk.end());
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (m_between)
                m_between();
        }
        return out;
    }

private:
    audio::NullDevice m_device;
    std::function<void()> m_between;
    // Attached as the sound card's output is while open: players keep time by what it pulls.
    audio::Timeline& m_timeline;
};

// The mix pulled at a device's pace on a thread of its own, as the output device's thread pulls
// it: whatever the test's thread does meanwhile (a click and its handler, a wait) never holds the
// stream still, which a player would take for a device gone away.
class ThreadedMix {
public:
    ThreadedMix()
        : m_thread([this] {
              while (m_running) {
                  if (m_held) {
                      std::this_thread::sleep_for(std::chrono::milliseconds(1));
                      continue;
                  }
                  const std::vector<double> more = m_mix.pull_ms(10);
                  std::lock_guard lock(m_mutex);
                  m_sound.insert(m_sound.end(), more.begin(), more.end());
              }
          })
    {
    }
    ~ThreadedMix() { stop(); }
    ThreadedMix(const ThreadedMix&) = delete;
    ThreadedMix& operator=(const ThreadedMix&) = delete;

    // Samples pulled so far; the pull going on meanwhile (10 ms) is not counted.
    std::size_t size()
    {
        std::lock_guard lock(m_mutex);
        return m_sound.size();
    }

    // The left side of what was pulled so far.
    std::vector<double> sound()
    {
        std::lock_guard lock(m_mutex);
        return m_sound;
    }

    // Holds the pulling back, as a busy machine holds a device's thread, until resume().
    void hold() { m_held = true; }
    void resume() { m_held = false; }

    // Ends the pulling; the left side of all that was pulled.
    std::vector<double> stop()
    {
        m_running = false;
        if (m_thread.joinable())
            m_thread.join();
        std::lock_guard lock(m_mutex);
        return m_sound;
    }

private:
    PacedMix m_mix;
    std::atomic<bool> m_running{true};
    std::atomic<bool> m_held{false};
    std::mutex m_mutex;
    std::vector<double> m_sound;
    std::thread m_thread;
};

// Threads that keep `count` cores busy while they live, as other work on a machine would.
class BusyThreads {
public:
    explicit BusyThreads(int count)
    {
        for (int k = 0; k < count; ++k)
            m_threads.emplace_back([this] {
                volatile std::uint64_t n = 0;
                while (m_busy)
                    n = n + 1;
            });
    }
    ~BusyThreads()
    {
        m_busy = false;
        for (std::thread& t : m_threads)
            t.join();
    }
    BusyThreads(const BusyThreads&) = delete;
    BusyThreads& operator=(const BusyThreads&) = delete;

private:
    std::atomic<bool> m_busy{true};
    std::vector<std::thread> m_threads;
};

} // namespace testenv
