// The VGM player's one owner: the worker thread that reads a VGM or VGZ file and plays it on the
// monitored chips, the song it keeps for replays, its stop, and what it hands the window (log and
// code lines, the parse's progress, a file it could not read, the last conversion) with the
// wake-up that tells the window so. Whoever stops the sound asks it here.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace sound {

struct VgmConversion;
struct VgmParse;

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
    VgmWorker() = default;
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
    // Ends the worker within `bound`; false when one still held up (a file being read) was left
    // behind.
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
