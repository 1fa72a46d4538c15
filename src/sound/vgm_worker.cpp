// The VGM player's worker thread and what it hands over.
#include "sound/vgm_player.h"

#include "drivers/stream_clock.h"
#include "platform/audio/timeline.h"
#include "platform/os/own_time.h"
#include "sound/sound_host.h"
#include "sound/vgm_convert.h"
#include "sound/vgm_file.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace sound {

namespace {

// How far the song's writes are queued ahead of the sound: a tenth of a second of the thread
// being kept from running costs nothing.
constexpr std::uint64_t VGM_LOOKAHEAD = 4410;
constexpr int DEFAULT_TEMPO = 150;

} // namespace

VgmWorker::~VgmWorker()
{
    end_worker();
}

void VgmWorker::load(const std::string& path, VgmHooks hooks, VgmSettings settings)
{
    end_worker();
    {
        std::lock_guard lock(m_mutex);
        m_file.reset();
        m_song.reset();
    }
    m_total = -1;
    m_unreadable = 0;
    m_stop = 0;
    auto shared = std::make_shared<const VgmHooks>(std::move(hooks));
    start(shared, [this, path, shared, settings = std::move(settings)] {
        read_and_play(path, *shared, settings);
    });
}

void VgmWorker::replay(VgmHooks hooks, VgmSettings settings)
{
    end_worker();
    Bytes memory;
    std::shared_ptr<const VgmParse> song;
    {
        std::lock_guard lock(m_mutex);
        memory = m_file;
        song = m_song;
    }
    m_stop = 0;
    if (!memory || !song)
        return;
    auto shared = std::make_shared<const VgmHooks>(std::move(hooks));
    start(shared, [this, memory, song, shared, settings = std::move(settings)] {
        play(memory, song, *shared, settings);
    });
}

void VgmWorker::request_stop()
{
    m_stop = 1;
}

void VgmWorker::silence()
{
    // Nothing is left on the output, not even the level of the DAC's last byte, and at once:
    // the song's writes queued on the stream are dropped and the chips reset before the worker
    // is waited for.
    m_stop = 1;
    audio::timeline().cancel();
    reset_vgm_chips();
}

void VgmWorker::stop()
{
    silence();
    end_worker();
    // For a write the worker made before it saw the stop.
    reset_vgm_chips();
}

void VgmWorker::join()
{
    end_worker();
}

bool VgmWorker::end(std::chrono::milliseconds bound)
{
    m_stop = 1;
    if (!m_thread.joinable())
        return true;
    bool ended = false;
    {
        std::unique_lock lock(m_end_mutex);
        ended = os::wait_own_time(m_ended, lock, bound, [this] { return m_running == 0; });
    }
    if (!ended) {
        m_thread.detach();
        return false;
    }
    m_thread.join();
    return true;
}

VgmOutput VgmWorker::take_output(std::size_t max_lines)
{
    VgmOutput output;
    {
        std::lock_guard lock(m_mutex);
        const std::size_t n = std::min(m_lines.size(), max_lines);
        output.lines.assign(std::make_move_iterator(m_lines.begin()),
                            std::make_move_iterator(m_lines.begin() + std::ptrdiff_t(n)));
        m_lines.erase(m_lines.begin(), m_lines.begin() + std::ptrdiff_t(n));
        if (m_lines.empty())
            m_output_pending = 0;
        else if (m_hooks && m_hooks->output_waiting)
            m_hooks->output_waiting();
    }
    output.unreadable = m_unreadable.exchange(0) != 0;
    output.total = m_total.exchange(-1);
    output.progress = m_progress.exchange(-1);
    output.tempo = m_tempo.exchange(0);
    return output;
}

std::shared_ptr<const VgmConversion> VgmWorker::conversion() const
{
    std::lock_guard lock(m_mutex);
    return m_conversion;
}

std::shared_ptr<const std::vector<std::uint8_t>> VgmWorker::file() const
{
    std::lock_guard lock(m_mutex);
    return m_file;
}

// The worker polls the stop at every event and every 10 ms of a wait.
void VgmWorker::end_worker()
{
    m_stop = 1;
    if (m_thread.joinable())
        m_thread.join();
}

void VgmWorker::start(std::shared_ptr<const VgmHooks> hooks, std::function<void()> body)
{
    m_hooks = std::move(hooks);
    m_running = 1;
    m_thread = std::thread([this, body = std::move(body)] {
        body();
        std::lock_guard lock(m_end_mutex);
        m_running = 0;
        m_ended.notify_all();
    });
}

void VgmWorker::wake(const VgmHooks& hooks)
{
    if (m_output_pending.exchange(1) == 0 && hooks.output_waiting)
        hooks.output_waiting();
}

void VgmWorker::hand_over_line(int channel, const std::string& text, const VgmHooks& hooks)
{
    {
        std::lock_guard lock(m_mutex);
        m_lines.emplace_back(channel, text);
    }
    wake(hooks);
}

// What it could not read is told to the window.
void VgmWorker::read_and_play(const std::string& path, const VgmHooks& hooks,
                              const VgmSettings& settings)
{
    std::optional<std::vector<std::uint8_t>> bytes = read_vgm_file(path);
    if (!bytes) {
        m_unreadable = 1;
        wake(hooks);
        return;
    }
    m_total = std::int64_t(bytes->size());
    auto memory = std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
    {
        std::lock_guard lock(m_mutex);
        m_file = memory;
    }
    auto song = std::make_shared<VgmParse>(parse_vgm(*memory, &m_stop, [&](std::size_t offset) {
        m_progress = std::int64_t(offset);
        wake(hooks);
    }));
    {
        std::lock_guard lock(m_mutex);
        m_song = song;
    }
    if (!song->stopped)
        play(memory, song, hooks, settings);
}

// Plays the parsed song on the monitored chips until its end or a stop.
void VgmWorker::play(const Bytes& memory, const std::shared_ptr<const VgmParse>& song,
                     const VgmHooks& hooks, const VgmSettings& settings)
{
    drivers::StreamClock clock(&m_stop, VGM_LOOKAHEAD);
    // The chips are reset again on the song's first frame, so their running parts (envelope
    // and LFO counters, the resampling, the PSG's counters) stand where they stood at every
    // other play: a replay sounds the same, sample for sample.
    clock.at([psg = song->psg] { reset_vgm_chips(psg); });
    std::shared_ptr<drivers::GemsHost> host =
        drivers::make_timed_host(make_monitored_host(nullptr, m_mutes), clock);
    VgmPlayback playback;
    playback.host = host.get();
    playback.clock = &clock;
    playback.stop = &m_stop;
    if (settings.resolution)
        playback.resolution = [resolution = settings.resolution] {
            return int(resolution->load());
        };
    playback.view = settings.view;
    playback.tempo = settings.tempo != 0 ? settings.tempo : DEFAULT_TEMPO;
    // The window takes the tempo the code is written at.
    m_tempo = playback.tempo;
    wake(hooks);
    playback.on_line = [this, &hooks](int channel, const std::string& text) {
        hand_over_line(channel, text, hooks);
    };
    std::optional<VgmConversion> conversion = vgm_play_and_convert(*memory, *song, playback);
    if (conversion) {
        auto done = std::make_shared<const VgmConversion>(std::move(*conversion));
        std::lock_guard lock(m_mutex);
        m_conversion = std::move(done);
    }
}

} // namespace sound
