// A player's time kept against the sound stream (the frames the mixer renders) instead of the
// wall clock, and a chip host whose writes land on the stream at their song time.
#pragma once

#include "drivers/gems_host.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace drivers {

// Where a player's time comes from: it asks to reach sample `time` (44,100 Hz from the song's
// start) and gets back false when it should stop. set_time() tells the song time of the writes
// that follow each wait of the song; play_out() waits for the sound of the last ones.
class SongClock {
public:
    virtual ~SongClock() = default;
    virtual bool wait_until(std::uint64_t time) = 0;
    virtual void set_time(std::uint64_t) {}
    virtual bool play_out() { return true; }
};

// Song time is in frames at 44,100 Hz from the song's start. While the stream moves, the player
// runs at most `lookahead` frames ahead of what is rendered and its writes run on the audio
// thread at their song time's frame; a player that falls behind starts its song later, so a
// busy machine delays all that follows, never one note. A stream that stands still (a device
// late on a busy machine, or gone) is followed by the wall clock meanwhile, the writes still on
// their frames, so a late pull plays every note, a key-on and its key-off together included.
// Where no device is open and nothing pulls the stream, the wall clock paces and writes go at
// once.
class StreamClock : public SongClock {
public:
    StreamClock(const std::atomic<std::uint8_t>* stop, std::uint64_t lookahead);
    void set_time(std::uint64_t time) override { m_time = time; }
    bool wait_until(std::uint64_t time) override;
    // Runs `action` at the current song time.
    void at(std::function<void()> action);
    // Runs `action` at the current song time and waits for its result (0 after a stop). The
    // wait costs the lookahead: an action late for its frame runs late alone, and the song
    // keeps its place.
    int at_and_wait(std::function<int()> action);
    // Waits until the stream has played up to the current song time; false on a stop.
    bool play_out() override;
    // False once a cancel of the stream's actions (a stop that silenced the chips) has dropped
    // the writes of this clock: what plays now is another player's.
    bool current() const;

private:
    bool stopped() const { return m_stop != nullptr && *m_stop != 0; }
    std::uint64_t frame_of(std::uint64_t time, bool move_song);
    bool wait_wall(std::uint64_t time);

    const std::atomic<std::uint8_t>* m_stop;
    std::uint64_t m_lookahead;
    std::uint64_t m_generation;
    bool m_stream;
    std::uint64_t m_origin = 0;
    std::int64_t m_start_us;
    std::uint64_t m_time = 0;
    // Where the stream stood still and since when, while it does.
    struct Still {
        std::uint64_t frame;
        std::int64_t since_us;
    };
    std::optional<Still> m_still;
};

// `chips` written at `clock`'s song time.
std::shared_ptr<GemsHost> make_timed_host(std::shared_ptr<GemsHost> chips, StreamClock& clock);

} // namespace drivers
