// The GEMS player's entry points: bank intake, and the song's own thread driving the sequencer
// in real time, stopped through its flag and joined with a bound.
#include "drivers/gems_player.h"

#include "drivers/gems_host.h"
#include "drivers/gems_sequencer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace drivers {

namespace {

using Clock = std::chrono::steady_clock;
using Micros = std::chrono::microseconds;

// How long a stop waits for the song's thread before leaving it to end on its own.
constexpr auto JOIN_BOUND = std::chrono::seconds(2);

// One song in play: shared with its thread, so a thread left behind never sees freed memory.
struct Playback {
    Playback(std::shared_ptr<const GemsBankSet> b, std::shared_ptr<GemsHost> h, bool gems28)
        : banks(std::move(b)), host(std::move(h)), sequencer(*banks, *host, gems28)
    {
    }

    std::shared_ptr<const GemsBankSet> banks;
    std::shared_ptr<GemsHost> host;
    GemsSequencer sequencer;
    std::mutex mutex; // guards the sequencer and the fields below
    std::condition_variable wake;
    std::condition_variable ended;
    std::atomic<std::uint8_t> stop_requested{0};
    bool running = false;
    std::int64_t position_us = 0; // song time reached, where a resume goes on
};

void run_playback(std::shared_ptr<Playback> pb)
{
    std::unique_lock lock(pb->mutex);
    Clock::time_point origin = Clock::now() - Micros(pb->position_us);
    while (!pb->stop_requested) {
        pb->position_us = std::chrono::duration_cast<Micros>(Clock::now() - origin).count();
        pb->sequencer.advance_to(pb->position_us);
        if (pb->sequencer.finished()) {
            break;
        }
        pb->wake.wait_until(lock, origin + Micros(pb->sequencer.next_event_us()),
                            [&] { return pb->stop_requested != 0; });
    }
    pb->running = false;
    pb->ended.notify_all();
}

class GemsPlayer {
public:
    ~GemsPlayer() { halt(); }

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
        const Clock::time_point until = Clock::now() + JOIN_BOUND;
        std::unique_lock lock(pb->mutex, std::defer_lock);
        while (!lock.try_lock() && Clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        bool ended = false;
        if (lock.owns_lock()) {
            pb->wake.notify_all();
            ended = pb->ended.wait_until(lock, until, [&] { return !pb->running; });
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

GemsPlayer& player()
{
    static GemsPlayer instance;
    return instance;
}

std::mutex& api_mutex()
{
    static std::mutex m;
    return m;
}

std::vector<std::uint8_t> copy_of(std::span<const std::uint8_t> bank)
{
    return std::vector<std::uint8_t>(bank.begin(), bank.end());
}

} // namespace

int gemsplay_init(std::span<const std::uint8_t> patch_bank,
                  std::span<const std::uint8_t> modulation_bank,
                  std::span<const std::uint8_t> sequence_bank,
                  std::span<const std::uint8_t> sample_bank)
{
    std::lock_guard guard(api_mutex());
    // Sizes first, so that an oversized bank is never copied.
    if (patch_bank.size() > GEMS_PATCH_BANK_CAPACITY ||
        modulation_bank.size() > GEMS_MODULATION_BANK_CAPACITY ||
        sequence_bank.size() > GEMS_SEQUENCE_BANK_CAPACITY ||
        sample_bank.size() > GEMS_SAMPLE_BANK_CAPACITY) {
        player().cleanup();
        return 0;
    }
    GemsBankSet banks;
    banks.patch = copy_of(patch_bank);
    banks.modulation = copy_of(modulation_bank);
    banks.sequence = copy_of(sequence_bank);
    banks.sample = copy_of(sample_bank);
    return player().init(banks);
}

void gemsplay_set_gems28mode(int mode)
{
    std::lock_guard guard(api_mutex());
    player().set_mode(mode);
}

void gemsplay_play()
{
    std::lock_guard guard(api_mutex());
    player().play();
}

bool gemsplay_stop()
{
    std::lock_guard guard(api_mutex());
    return player().stop();
}

void gemsplay_cleanup()
{
    std::lock_guard guard(api_mutex());
    player().cleanup();
}

void gemsplay_set_host(std::shared_ptr<GemsHost> host)
{
    std::lock_guard guard(api_mutex());
    player().set_host(std::move(host));
}

} // namespace drivers
