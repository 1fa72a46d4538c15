// The VGM player: a parsed song replayed on the program's FM and PSG chips at its own pace,
// with the Sounds page's channel mutes, the "$A4 $A0" log and the "code logs" conversion; and its
// one owner, the worker thread that reads a VGM or VGZ file and plays it on the monitored chips,
// keeps the song for replays, and hands the window its log and code lines, the parse's progress,
// a file it could not read and the last conversion, with the wake-up that tells the window so.
// Whoever stops the sound asks the worker.
#pragma once

#include "drivers/stream_clock.h"
#include "sound/vgm_convert.h"
#include "sound/vgm_file.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace drivers {
class GemsHost;
}

namespace sound {

class ChannelMutes;

// Where the player's time comes from (drivers/stream_clock.h).
using VgmClock = drivers::SongClock;

struct VgmPlayback {
    drivers::GemsHost* host = nullptr;
    VgmClock* clock = nullptr;
    const std::atomic<std::uint8_t>* stop = nullptr; // may be null
    // Samples the player runs ahead between two waits for the clock (the page's resolution).
    std::function<int()> resolution;
    // The register view: frequency writes are logged in view 2, the song converted in view 3.
    int view = 0;
    int tempo = 150;
    // Each log or code line: channel 0..5 the FM channels 1..6, VGM_DAC_CHANNEL the DAC.
    std::function<void(int channel, const std::string&)> on_line;
};

// Replays the events of `song` (bytes of `file`); at its end FM chip 0 and both PSG chips are
// silenced and the sound played out. Returns the conversion in view 3, also when a stop ended
// the replay early; nullopt in the other views.
std::optional<VgmConversion> vgm_play_and_convert(std::span<const std::uint8_t> file,
                                                  const VgmParse& song,
                                                  const VgmPlayback& playback);

// The rate in Hz a DAC block is played at; 0 for a block the player leaves out.
int vgm_dac_rate(const VgmDacBlock& block);

// Sets the PSG clocks and gains the header asked for.
void apply_vgm_psg_setup(const VgmPsgSetup& setup);

// Returns the chips a song plays on to their power-on state at once (FM chip 0 with its
// envelopes, LFO, timers, DAC and resampling; both PSG chips with their counters, noise register
// and output filters), then sets the PSG clocks and gains of `setup`: silent, exact zero on the
// output, and the same for every play.
void reset_vgm_chips(const VgmPsgSetup& setup = {});

// How the worker reaches the window; called on the worker's thread.
struct VgmHooks {
    // Output waits for take_output: told once until it is taken.
    std::function<void()> output_waiting;
};

// What a play takes from the window when it is started.
struct VgmSettings {
    // The register view (RegisterView): frequency writes are logged in one, the song converted
    // in another.
    int view = 0;
    // The code's tempo; 0 plays at 150.
    int tempo = 0;
    // The sample step, 300..800: the window's bar moves it while the song plays.
    std::shared_ptr<const std::atomic<std::uint16_t>> resolution;
};

// What the worker handed over since the last take.
struct VgmOutput {
    // Log and code lines (channel, text): FM channels 0..5, VGM_DAC_CHANNEL the DAC.
    std::vector<std::pair<int, std::string>> lines;
    bool unreadable = false;    // the file could not be read
    std::int64_t total = -1;    // the size the parse runs to; -1: nothing new
    std::int64_t progress = -1; // where the parse stands; -1: nothing new
    int tempo = 0;              // the tempo a play started at; 0: nothing new
};

class VgmWorker {
public:
    // Plays on the monitored chips with `mutes` (none muted when null).
    explicit VgmWorker(std::shared_ptr<const ChannelMutes> mutes = nullptr)
        : m_mutes(std::move(mutes))
    {
    }
    ~VgmWorker();
    VgmWorker(const VgmWorker&) = delete;
    VgmWorker& operator=(const VgmWorker&) = delete;

    // Ends the worker and forgets the song, then reads `path` on a new worker and plays it: a big
    // or slow file never holds up the window.
    void load(const std::string& path, VgmHooks hooks, VgmSettings settings);
    // Ends the worker, then plays the loaded song from its start; nothing without one.
    void replay(VgmHooks hooks, VgmSettings settings);
    // Asks the worker to end, without waiting: it looks at every event and every 10 ms of a wait.
    void request_stop();
    // Asks the worker to end and leaves the song's chips at rest at once, exact zero on the
    // output from the call on, without waiting for it: what the song queued on the stream is
    // dropped (every player's, as a silence does).
    void silence();
    // silence(), then ends the worker, the chips put at rest again after it.
    void stop();
    // Ends the worker, waiting for it; the song and the chips are left as they are.
    void join();
    // Ends the worker within `bound` of own time (os/own_time.h); false when one still held up (a
    // file being read) was left behind.
    bool end(std::chrono::milliseconds bound);

    // A worker reads or plays.
    bool playing() const { return m_running != 0; }
    bool stop_requested() const { return m_stop != 0; }
    // Up to `max_lines` lines and the rest that waits; the wake-up comes again while lines wait.
    VgmOutput take_output(std::size_t max_lines);
    // The last conversion a play in the "code logs" view finished; null when none did.
    std::shared_ptr<const VgmConversion> conversion() const;
    // The bytes of the loaded file (inflated); null when none is loaded.
    std::shared_ptr<const std::vector<std::uint8_t>> file() const;

private:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

    void end_worker();
    void start(std::shared_ptr<const VgmHooks> hooks, std::function<void()> body);
    void read_and_play(const std::string& path, const VgmHooks& hooks, const VgmSettings& settings);
    void play(const Bytes& memory, const std::shared_ptr<const VgmParse>& song,
              const VgmHooks& hooks, const VgmSettings& settings);
    void hand_over_line(int channel, const std::string& text, const VgmHooks& hooks);
    void wake(const VgmHooks& hooks);

    const std::shared_ptr<const ChannelMutes> m_mutes;
    std::thread m_thread;
    // Set while a worker runs; its end is told on m_ended.
    std::atomic<std::uint8_t> m_running{0};
    std::mutex m_end_mutex;
    std::condition_variable m_ended;
    std::atomic<std::uint8_t> m_stop{0};
    // Those of the last start, for the wake-ups of take_output; changed only with no worker.
    std::shared_ptr<const VgmHooks> m_hooks;
    mutable std::mutex m_mutex;
    // The loaded file and its events, shared with the worker that plays them.
    Bytes m_file;
    std::shared_ptr<const VgmParse> m_song;
    std::vector<std::pair<int, std::string>> m_lines;
    std::shared_ptr<const VgmConversion> m_conversion;
    std::atomic<std::int64_t> m_progress{-1};
    std::atomic<std::int64_t> m_total{-1};
    std::atomic<int> m_tempo{0};
    std::atomic<std::uint8_t> m_unreadable{0};
    std::atomic<std::uint8_t> m_output_pending{0};
};

} // namespace sound
