// The mix pulled by hand at about a device's pace (10 ms at a time, then a 10 ms sleep) in place
// of a sound card, so the players and the chips' own threads run as they would beside one; and
// busy threads to load the machine meanwhile.
#pragma once

#include "platform/audio/output.h"
#include "support/audio_analysis.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace testenv {

class PacedMix {
public:
    // Closes the output device, whose thread would pull the mix too; `between` runs after each
    // chunk (an event loop, say).
    explicit PacedMix(std::function<void()> between = {}) : m_between(std::move(between))
    {
        audio::close_output();
    }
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
