// The envelope stepper thread: one envelope step every 17 ms for the whole run (or the levels of
// the steps the stream took), stopped through its flag and joined with a bound.
#include "drivers/psg.h"
#include "drivers/psg_envelope.h"
#include "platform/audio/timeline.h"
#include "platform/os/own_time.h"

namespace drivers {

void psg_envelope_thread(const std::atomic<std::uint8_t>& stop)
{
    PsgState& s = psg_state();
    // Deadlines advance by whole ticks, so late wake-ups do not add up to drift.
    auto next = std::chrono::steady_clock::now();
    while (!stop) {
        if (s.steps_on_stream)
            psg_report_stream_levels();
        else
            psg_envelope_step();
        next += PSG_ENVELOPE_TICK;
        std::unique_lock lock(s.wake_mutex);
        s.wake.wait_until(lock, next, [&] { return stop != 0; });
    }
}

bool psg_envelope_start()
{
    PsgState& s = psg_state();
    std::lock_guard lock(s.thread_mutex);
    if (s.envelope_thread.joinable())
        return true;
    s.envelope_stop = 0;
    s.envelope_done = 0;
    s.steps_on_stream = psg_waveout_running() && audio::timeline().pulled();
    try {
        s.envelope_thread = std::thread([&s] {
            psg_envelope_thread(s.envelope_stop);
            std::lock_guard done_lock(s.wake_mutex);
            s.envelope_done = 1;
            s.wake.notify_all();
        });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

bool psg_envelope_stop(std::chrono::milliseconds bound)
{
    PsgState& s = psg_state();
    std::lock_guard lock(s.thread_mutex);
    s.steps_on_stream = 0;
    if (!s.envelope_thread.joinable())
        return true;
    bool ended;
    {
        std::unique_lock wake_lock(s.wake_mutex);
        s.envelope_stop = 1;
        s.wake.notify_all();
        ended = os::wait_own_time(s.wake, wake_lock, bound, [&] { return s.envelope_done != 0; });
    }
    if (ended) {
        s.envelope_thread.join();
        return true;
    }
    // Never killed: a thread stuck in the level hook is left to end by itself.
    s.envelope_thread.detach();
    return false;
}

} // namespace drivers
