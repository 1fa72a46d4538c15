// A background thread of the shell that stops through its flag: it sleeps in steps that a stop
// request cuts short, and is joined with a bound instead of being killed.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace shell {

// What a worker's body sees of its thread: the stop flag and a sleep the flag cuts short. It
// owns its share of the flag, so it stays valid even when the Worker is gone.
class StopSignal {
public:
    bool stop_requested() const { return m_shared->stop != 0; }
    // Sleeps `ms`; returns false (early) when a stop was requested.
    bool sleep_ms(int ms) const;

private:
    friend class Worker;
    struct Shared {
        std::mutex mutex;
        std::condition_variable wake;
        std::atomic<std::uint8_t> stop{0};
        std::atomic<std::uint8_t> done{1};
    };
    explicit StopSignal(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}
    std::shared_ptr<Shared> m_shared;
};

class Worker {
public:
    Worker() = default;
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Starts `body` on a new thread; a thread still running is stopped and joined first. Throws
    // std::system_error when the system cannot start a thread.
    void start(std::function<void(const StopSignal&)> body);
    // True while the thread's body has not returned.
    bool running() const;
    // Asks the body to end: its stop_requested() turns true and its sleeps return at once.
    void request_stop();
    // Requests the stop and waits at most `bound` of the process's own time (os/own_time.h) for
    // the end. Returns false when the body did not end in time: the thread is then left to end on
    // its own.
    bool stop_and_join(std::chrono::milliseconds bound = std::chrono::milliseconds(2000));

private:
    std::shared_ptr<StopSignal::Shared> m_shared = std::make_shared<StopSignal::Shared>();
    std::thread m_thread;
};

} // namespace shell
