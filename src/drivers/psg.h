// The PSG services: two emulated SN76489 chips written from any thread, rendered into a
// wave-out style stream on the mixer, and the state they share.
#pragma once

#include "drivers/psg_chip.h"
#include "drivers/psg_envelope.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace audio {
class Source;
}

namespace drivers {

// One port byte (latch or data) to PSG chip 0 or 1; other chips are ignored.
void psg_write(int value, int chip);

// Sets the input clock in Hz of chip 0 or 1; 0 is ignored. The top two bits are flags: on chip
// 0, bit 30 makes psg_render mix chip 1 too.
void psg_set_clock(std::uint32_t clock, int chip);

// Sets the output gain of chip 0 or 1 to min(gain AND 0x7FFF, 1024), in 1/256.
void psg_set_gain(int gain, int chip);

// Returns both chips to their power-on state at once: silent registers, counters and noise
// register, the NTSC clock, unity gain, both sides, the output filter at rest, chip 1 unmixed.
void psg_reset_chips();

// Renders `frames` 44,100 Hz 16-bit stereo frames of the chips into `buffer`.
void psg_render(std::int16_t* buffer, std::size_t frames);

// Writes the stereo mask of chip 0 or 1: bit k puts channel k on the right, bit k + 4 on the
// left; a channel with both bits clear is silent.
void psg_write_stereo(int mask, int chip);

// Opens the sound output and plays the chips on the mixer, rendered when the mixer is pulled
// as the FM chips are, so a write to both sounds at once. False when no output can be opened
// (the chips still take writes and render).
bool psg_waveout_start();

// Takes the PSG stream off the mixer.
void psg_waveout_stop();

// Whether the stream plays.
bool psg_waveout_running();

struct PsgState {
    PsgState() = default;
    PsgState(const PsgState&) = delete;
    PsgState& operator=(const PsgState&) = delete;
    // Stops the stepper thread and takes the stream off the mixer.
    ~PsgState();

    // Chip registers change under this lock, and a render holds it, so each write is one unit
    // against the audio thread.
    std::mutex chip_mutex;
    std::array<PsgChip, 2> chips;
    bool mix_second_chip = false;

    std::atomic<std::uint8_t> waveout_running{0};
    std::shared_ptr<audio::Source> waveout_stream;

    // Envelope tables, channel states and status records, under their own lock (taken before
    // chip_mutex when both are needed).
    std::mutex envelope_mutex;
    PsgEnvTables psg_env_tables;
    std::array<PsgEnvelopeChannel, PSG_CHANNELS> envelopes;
    std::array<PsgChannelStatus, PSG_CHANNELS> psg_channel_status;

    std::mutex hook_mutex;
    std::function<void(int, int)> level_hook;

    // While the stream is the stepper's clock, the envelopes step as the stream renders, on
    // their frames; the stepper thread then only hands the levels to the hook.
    std::atomic<std::uint8_t> steps_on_stream{0};
    std::size_t frames_to_step = 0; // the audio thread's own
    std::mutex report_mutex;
    std::vector<std::pair<int, int>> reports;

    std::mutex thread_mutex;
    std::thread envelope_thread;
    std::atomic<std::uint8_t> envelope_stop{0};
    std::atomic<std::uint8_t> envelope_done{0};
    std::mutex wake_mutex;
    std::condition_variable wake;
};

// The process-wide PSG state.
PsgState& psg_state();

// Stops the stepper and the stream and returns every chip, table and record to its start
// (tests). Returns false when the state could not be made afresh.
bool reset_psg_state();

} // namespace drivers
