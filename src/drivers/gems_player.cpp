// The GEMS player: bank intake, and the song's own thread driving the sequencer on the sound
// stream's time, stopped through its flag and joined with a bound.
#include "drivers/gems_player.h"

#include "drivers/gems_host.h"
#include "drivers/gems_sequencer.h"
#include "drivers/stream_clock.h"
#include "platform/audio/mixer.h"
#include "platform/os/own_time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace drivers {

namespace {

// How long a stop waits for the song's thread before leaving it to end on its own (its own
// time: a busy machine's waits for a processor do not count).
constexpr auto JOIN_BOUND = std::chrono::seconds(2);
// How far the song's writes are queued ahead of the sound.
constexpr std::uint64_t LOOKAHEAD = 4410;

// Song time in microseconds as a frame of the sound stream.
std::uint64_t frame_of_us(std::int64_t time_us)
{
    return std::uint64_t(std::max<std::int64_t>(time_us, 0)) * audio::SAMPLE_RATE / 1000000;
}

// The chips behind a song's queued writes: its stop closes them, so that no write of the song
// still queued on the stream sounds after the silence.
class SongGate : public GemsHost {
public:
    explicit SongGate(std::shared_ptr<GemsHost> chips) : m_chips(std::move(chips)) {}
    void opn_write(int chip, int reg, int value) override
    {
        std::lock_guard lock(m_mutex);
        if (m_open)
            m_chips->opn_write(chip, reg, value);
    }
    void play_dac_sample(int chip, int length, const std::uint8_t* data, int rate) override
    {
        std::lock_guard lock(m_mutex);
        if (m_open)
            m_chips->play_dac_sample(chip, length, data, rate);
    }
    void psg_write(int value, int chip) override
    {
        std::lock_guard lock(m_mutex);
        if (m_open)
            m_chips->psg_write(value, chip);
    }
    // Returns once a write in progress has ended.
    void close()
    {
        std::lock_guard lock(m_mutex);
        m_open = false;
    }

private:
    std::shared_ptr<GemsHost> m_chips;
    std::mutex m_mutex;
    bool m_open = true;
};

// Where the sequencer writes: on the stream while the song plays, straight to the chips for
// the silence of its stop.
class SongOutput : public GemsHost {
public:
    explicit SongOutput(GemsHost* to) : m_to(to) {}
    void opn_write(int chip, int reg, int value) override { m_to->opn_write(chip, reg, value); }
    void play_dac_sample(int chip, int length, const std::uint8_t* data, int rate) override
    {
        m_to->play_dac_sample(chip, length, data, rate);
    }
    void psg_write(int value, int chip) override { m_to->psg_write(value, chip); }
    void send_to(GemsHost* to) { m_to = to; }

private:
    GemsHost* m_to;
};

// One song in play: shared with its thread, so a thread left behind never sees freed memory.
// Its ticks keep time by the sound stream, and their writes are queued on the stream at their
// song time, so a device that pulls late still plays every note on its frame.
struct Playback {
    Playback(std::shared_ptr<const GemsBankSet> b, std::shared_ptr<GemsHost> h, bool gems28)
        : banks(std::move(b)), host(std::move(h)), gate(std::make_shared<SongGate>(host)),
          clock(&stop_requested, LOOKAHEAD), timed(make_timed_host(gate, clock)),
          output(timed.get()), sequencer(*banks, output, gems28)
    {
    }

    std::shared_ptr<const GemsBankSet> banks;
    std::shared_ptr<GemsHost> host;
    std::atomic<std::uint8_t> stop_requested{0};
    std::shared_ptr<SongGate> gate;
    StreamClock clock;
    std::shared_ptr<GemsHost> timed;
    SongOutput output;
    GemsSequencer sequencer;
    // Guards the sequencer, the output and the fields below; timed, as a stop waits for it with a
    // bound.
    std::timed_mutex mutex;
    std::condition_variable_any ended;
    bool running = false;
};

void run_playback(std::shared_ptr<Playback> pb)
{
    std::unique_lock lock(pb->mutex);
    while (!pb->stop_requested) {
        const std::int64_t next = pb->sequencer.next_event_us();
        // The wait leaves the sequencer to a stop.
        lock.unlock();
        const bool due = pb->clock.wait_until(frame_of_us(next));
        lock.lock();
        if (!due || pb->stop_requested) {
            break;
        }
        pb->clock.set_time(frame_of_us(next));
        pb->sequencer.advance_to(next);
        if (pb->sequencer.finished()) {
            break;
        }
    }
    pb->running = false;
    pb->ended.notify_all();
}

class SongPlayer {
public:
    explicit SongPlayer(std::shared_ptr<GemsHost> h) : m_host(std::move(h)) {}
    ~SongPlayer() { halt(); }
    SongPlayer(const SongPlayer&) = delete;
    SongPlayer& operator=(const SongPlayer&) = delete;

    int init(const GemsBankSet& banks)
    {
        halt();
        m_playback.reset();
        m_banks.reset();
        if (!gems_check_patch_bank(banks.patch) || !gems_check_modulation_bank(banks.modulation) ||
            !gems_check_sequence_bank(banks.sequence) || !gems_check_sample_bank(banks.sample)) {
            return 0;
        }
        m_banks = std::make_shared<const GemsBankSet>(banks);
        return 1;
    }

    void set_mode(int mode) { m_gems28 = mode != 0; }

    void play()
    {
        halt();
        if (!m_banks) {
            return;
        }
        m_playback = std::make_shared<Playback>(m_banks, host(), m_gems28);
        start_thread();
    }

    bool stop()
    {
        const bool ended = halt();
        m_playback.reset();
        return ended;
    }

    void cleanup()
    {
        stop();
        m_banks.reset();
    }

    void set_host(std::shared_ptr<GemsHost> h)
    {
        stop();
        m_host = std::move(h);
    }

private:
    std::shared_ptr<GemsHost> host()
    {
        if (!m_host) {
            m_host = make_chip_host();
        }
        return m_host;
    }

    void start_thread()
    {
        m_playback->stop_requested = 0;
        m_playback->running = true;
        m_thread = std::thread(run_playback, m_playback);
    }

    // Ends the song's thread and silences what it played. False when the thread did not end
    // within the bound.
    bool halt()
    {
        if (!m_playback) {
            return true;
        }
        std::shared_ptr<Playback> pb = m_playback;
        pb->stop_requested = 1;
        // The thread holds the lock while it writes to the chips: taking it is bounded too.
        const os::OwnTimeBound limit(JOIN_BOUND);
        std::unique_lock lock(pb->mutex, std::defer_lock);
        bool ended = false;
        if (os::lock_own_time(lock, limit)) {
            ended = os::wait_own_time(pb->ended, lock, limit, [&] { return !pb->running; });
            // What the song queued on the stream is dropped and the silence sounds at once.
            pb->gate->close();
            pb->output.send_to(pb->host.get());
            pb->sequencer.silence();
            lock.unlock();
        }
        if (m_thread.joinable()) {
            // A thread stuck in a chip call keeps its own share of the playback.
            if (ended) {
                m_thread.join();
            } else {
                m_thread.detach();
            }
        }
        return ended;
    }

    std::shared_ptr<const GemsBankSet> m_banks;
    std::shared_ptr<GemsHost> m_host;
    std::shared_ptr<Playback> m_playback;
    std::thread m_thread;
    bool m_gems28 = true;
};

std::vector<std::uint8_t> copy_of(std::span<const std::uint8_t> bank)
{
    return std::vector<std::uint8_t>(bank.begin(), bank.end());
}

} // namespace

struct GemsPlayer::Held {
    explicit Held(std::shared_ptr<GemsHost> host) : player(std::move(host)) {}
    std::mutex mutex;
    SongPlayer player;
};

GemsPlayer::GemsPlayer(std::shared_ptr<GemsHost> host)
    : m_held(std::make_unique<Held>(std::move(host)))
{
}

GemsPlayer::~GemsPlayer() = default;

int GemsPlayer::init(std::span<const std::uint8_t> patch_bank,
                     std::span<const std::uint8_t> modulation_bank,
                     std::span<const std::uint8_t> sequence_bank,
                     std::span<const std::uint8_t> sample_bank)
{
    std::lock_guard guard(m_held->mutex);
    // Sizes first, so that an oversized bank is never copied.
    if (patch_bank.size() > GEMS_PATCH_BANK_CAPACITY ||
        modulation_bank.size() > GEMS_MODULATION_BANK_CAPACITY ||
        sequence_bank.size() > GEMS_SEQUENCE_BANK_CAPACITY ||
        sample_bank.size() > GEMS_SAMPLE_BANK_CAPACITY) {
        m_held->player.cleanup();
        return 0;
    }
    GemsBankSet banks;
    banks.patch = copy_of(patch_bank);
    banks.modulation = copy_of(modulation_bank);
    banks.sequence = copy_of(sequence_bank);
    banks.sample = copy_of(sample_bank);
    return m_held->player.init(banks);
}

void GemsPlayer::set_gems28mode(int mode)
{
    std::lock_guard guard(m_held->mutex);
    m_held->player.set_mode(mode);
}

void GemsPlayer::play()
{
    std::lock_guard guard(m_held->mutex);
    m_held->player.play();
}

bool GemsPlayer::stop()
{
    std::lock_guard guard(m_held->mutex);
    return m_held->player.stop();
}

void GemsPlayer::cleanup()
{
    std::lock_guard guard(m_held->mutex);
    m_held->player.cleanup();
}

void GemsPlayer::set_host(std::shared_ptr<GemsHost> host)
{
    std::lock_guard guard(m_held->mutex);
    m_held->player.set_host(std::move(host));
}

} // namespace drivers
