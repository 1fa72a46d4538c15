// Song time on the sound stream.
#include "drivers/stream_clock.h"

#include "platform/audio/mixer.h"
#include "platform/audio/timeline.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace drivers {

namespace {

constexpr std::int64_t SLEEP_STEP_US = 10000;
constexpr std::chrono::milliseconds POLL{10};
// An action must be queued before the chunk that holds its frame is rendered.
constexpr std::uint64_t SAFETY = 256;

std::int64_t now_us()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t wall_us(std::uint64_t time)
{
    return std::int64_t(time * 1000000 / audio::SAMPLE_RATE);
}

class TimedHost : public GemsHost {
public:
    TimedHost(std::shared_ptr<GemsHost> chips, StreamClock& clock)
        : m_chips(std::move(chips)), m_clock(clock)
    {
    }
    void opn_write(int chip, int reg, int value) override
    {
        m_clock.at([chips = m_chips, chip, reg, value] { chips->opn_write(chip, reg, value); });
    }
    void play_dac_sample(int chip, int length, const std::uint8_t* data, int rate) override
    {
        // The bytes are kept until the action runs: the caller's may be gone by then.
        auto bytes = std::make_shared<std::vector<std::uint8_t>>();
        if (data != nullptr && length > 0)
            bytes->assign(data, data + length);
        m_clock.at([chips = m_chips, chip, bytes, rate] {
            chips->play_dac_sample(chip, int(bytes->size()), bytes->data(), rate);
        });
    }
    void psg_write(int value, int chip) override
    {
        m_clock.at([chips = m_chips, value, chip] { chips->psg_write(value, chip); });
    }

private:
    std::shared_ptr<GemsHost> m_chips;
    StreamClock& m_clock;
};

} // namespace

StreamClock::StreamClock(const std::atomic<std::uint8_t>* stop, std::uint64_t lookahead)
    : m_stop(stop), m_lookahead(lookahead), m_generation(audio::timeline().generation()),
      // A device that is late at the song's start still pulls it later.
      m_stream(audio::timeline().pulled()), m_start_us(now_us())
{
    m_origin = audio::timeline().position() + m_lookahead + SAFETY;
}

std::uint64_t StreamClock::frame_of(std::uint64_t time, bool move_song)
{
    const std::uint64_t earliest = audio::timeline().position() + SAFETY;
    if (m_origin + time >= earliest)
        return m_origin + time;
    // Late: the song from here on moves later as a whole.
    if (move_song)
        m_origin = earliest - time;
    return earliest;
}

bool StreamClock::wait_wall(std::uint64_t time)
{
    const std::int64_t due = m_start_us + wall_us(time);
    for (;;) {
        if (stopped())
            return false;
        const std::int64_t left = due - now_us();
        if (left <= 0)
            return true;
        std::this_thread::sleep_for(std::chrono::microseconds(std::min(left, SLEEP_STEP_US)));
    }
}

bool StreamClock::wait_until(std::uint64_t time)
{
    m_time = time;
    if (!m_stream)
        return wait_wall(time);
    audio::Timeline& timeline = audio::timeline();
    for (;;) {
        if (stopped())
            return false;
        const std::uint64_t frame = m_origin + time - std::min(m_origin + time, m_lookahead);
        if (timeline.position() >= frame)
            return true;
        if (timeline.wait_for(frame, POLL) || timeline.moving()) {
            m_still.reset();
            continue;
        }
        // The stream stands still: a device far behind on a busy machine, or one gone. The song
        // goes on by the wall clock from where the stream stopped, its writes still on their
        // frames, so a device that pulls again plays each note in its place.
        if (!m_still)
            m_still = Still{timeline.position(), now_us()};
        if (now_us() >= m_still->since_us + wall_us(frame - std::min(frame, m_still->frame)))
            return true;
    }
}

void StreamClock::at(std::function<void()> action)
{
    if (stopped())
        return;
    if (!m_stream) {
        action();
        return;
    }
    audio::timeline().add(m_generation, frame_of(m_time, true), std::move(action));
}

int StreamClock::at_and_wait(std::function<int()> action)
{
    if (stopped())
        return 0;
    if (!m_stream)
        return action();
    struct Result {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<int> value;
    };
    auto result = std::make_shared<Result>();
    audio::timeline().add(m_generation, frame_of(m_time, false),
                          [result, action = std::move(action)] {
                              const int value = action();
                              std::lock_guard lock(result->mutex);
                              result->value = value;
                              result->done.notify_all();
                          });
    std::unique_lock lock(result->mutex);
    // A stop drops the action, and a device that goes away never runs it.
    while (!result->done.wait_for(lock, POLL, [&] { return result->value.has_value(); }))
        if (stopped() || !audio::timeline().moving())
            return 0;
    return *result->value;
}

bool StreamClock::play_out()
{
    if (!m_stream)
        return !stopped();
    const std::uint64_t lookahead = m_lookahead;
    m_lookahead = 0;
    const bool played = wait_until(m_time);
    m_lookahead = lookahead;
    return played;
}

bool StreamClock::current() const
{
    return audio::timeline().generation() == m_generation;
}

std::shared_ptr<GemsHost> make_timed_host(std::shared_ptr<GemsHost> chips, StreamClock& clock)
{
    return std::make_shared<TimedHost>(std::move(chips), clock);
}

} // namespace drivers
