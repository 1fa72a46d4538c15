// The shell's stoppable background threads.
#include "shell/app/worker.h"

#include "platform/os/own_time.h"

namespace shell {

bool StopSignal::sleep_ms(int ms) const
{
    std::unique_lock lock(m_shared->mutex);
    m_shared->wake.wait_for(lock, std::chrono::milliseconds(ms > 0 ? ms : 0),
                            [this] { return m_shared->stop != 0; });
    return m_shared->stop == 0;
}

Worker::~Worker()
{
    stop_and_join();
}

void Worker::start(std::function<void(const StopSignal&)> body)
{
    stop_and_join();
    m_shared = std::make_shared<StopSignal::Shared>();
    m_shared->done = 0;
    try {
        m_thread = std::thread([signal = StopSignal(m_shared), body = std::move(body)] {
            body(signal);
            std::lock_guard lock(signal.m_shared->mutex);
            signal.m_shared->done = 1;
            signal.m_shared->wake.notify_all();
        });
    } catch (...) {
        // A thread the system refused never runs: it must not look as if it ran for ever.
        m_shared->done = 1;
        throw;
    }
}

bool Worker::running() const
{
    return m_shared->done == 0;
}

void Worker::request_stop()
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->stop = 1;
    m_shared->wake.notify_all();
}

bool Worker::stop_and_join(std::chrono::milliseconds bound)
{
    if (!m_thread.joinable())
        return true;
    request_stop();
    bool ended = false;
    {
        std::unique_lock lock(m_shared->mutex);
        ended =
            os::wait_own_time(m_shared->wake, lock, bound, [this] { return m_shared->done != 0; });
    }
    if (ended)
        m_thread.join();
    else
        m_thread.detach();
    return ended;
}

} // namespace shell
