// PSG notes and volume envelopes: the note period table, the envelope level tables and their
// builders, the stepper that walks them every 17 ms, note starts, and the channel status records
// the register monitor reads. Channels 0..2 are the tone channels, 3 the noise channel; all of
// this works on PSG chip 0.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace drivers {

constexpr int PSG_CHANNELS = 4;
constexpr int PSG_NOISE_CHANNEL = 3;
constexpr std::chrono::milliseconds PSG_ENVELOPE_TICK{17};
// The step in frames of the 44,100 Hz sound stream (17.0 ms).
constexpr std::size_t PSG_ENVELOPE_STEP_FRAMES = 750;

// Tone period of each note 0..96 at the NTSC clock (note 57 is 440 Hz).
extern const std::array<std::uint16_t, 97> psg_note_periods;

// One envelope level table: the levels (0 loudest .. 15 silent) of successive steps.
constexpr int PSG_ENV_MAX_STEPS = 128;
struct PsgEnvTable {
    std::array<std::uint8_t, PSG_ENV_MAX_STEPS> levels{15};
    int length = 1;
};
enum PsgEnvKind { PSG_ENV_ATTACK = 0, PSG_ENV_DECAY = 1, PSG_ENV_RELEASE = 2 };
// The twelve tables: attack, decay and release of each channel.
using PsgEnvTables = std::array<std::array<PsgEnvTable, 3>, PSG_CHANNELS>;

// A channel's envelope parameters and key state, and where the stepper stands.
struct PsgEnvelopeChannel {
    std::int32_t attack_rate = 32;
    std::int32_t attack_level = 0;
    std::int32_t decay_rate = 32;
    std::int32_t sustain_level = 0;
    std::int32_t release_rate = 32;
    std::int32_t ticks_remaining = 0;
    std::int32_t ticks_total = 0;
    std::int32_t phase = 0; // 0 attack, 1 decay, 2 sustain
    int index = 0;          // step within the attack or decay table
    int release_index = -1; // step within the release table; -1 before the release starts
    int level = 15;         // the level last written
};

// What the register monitor shows of a channel.
struct PsgChannelStatus {
    std::int32_t latch = 0;         // last latch byte
    std::int32_t data = 0;          // last data byte
    std::uint8_t level = 15;        // 0..15, 15 silent
    std::uint8_t noise_control = 0; // noise channel only: low four bits of its last latch byte
};

// A GEMS PSG patch, the seven bytes in their file order.
struct PsgPatch {
    std::uint8_t type = 2; // 2 tone, anything else noise
    std::uint8_t noise_mode = 0;
    std::uint8_t attack_rate = 31;
    std::uint8_t sustain_level = 0;
    std::uint8_t attack_level = 0;
    std::uint8_t decay_rate = 31;
    std::uint8_t release_rate = 31;
};

// The tone period of `note` bent by `pitch` in 1/255 semitone: whole semitones of the bend move
// the note first, the note is held to 33..95, and the rest of the bend interpolates towards the
// neighbouring note's period.
int psg_note_period(int note, int pitch);

// Starts `patch` on a channel of chip 0 that it chooses (a silent one first, else the quietest
// one in its release), at the note's period, with its envelope for `ticks` steps. Returns the
// channel's latch base (0x80, 0xA0, 0xC0 tone, 0xE0 noise), or 0 when no channel could be taken.
int psg_note_on(int note, const PsgPatch& patch, int ticks, int pitch);

// psg_note_on() that takes the envelope's first step at once, so the note sounds from its start
// and not from the stepper's next step (up to a step later), for a player whose note starts land
// on their frame of the sound stream. The whole envelope moves with it; the level hook hears of
// the channel from the stepper's next step on.
int psg_note_on_at_once(int note, const PsgPatch& patch, int ticks, int pitch);

// Rebuild one channel's level tables. A rate runs 1 (slowest, 1/8 level a step) to 31
// (31/8 levels a step); 32 and above reach the target at once.
void build_psg_attack_env(int channel, int rate, int level);
void build_psg_decay_env(int channel, int rate, int from_level, int to_level);
void build_psg_release_env(int channel, int rate);

// Sets every level of the twelve tables to 15, so the stepper can only make silence until new
// tables are built.
void silence_psg_env_tables();

// Ends every channel's note and release at once and marks it silent, so the stepper writes
// nothing until the next note starts.
void psg_envelopes_off();

// Sets a channel's five envelope parameters.
void set_psg_envelope(int channel, int attack_rate, int attack_level, int decay_rate,
                      int sustain_level, int release_rate);

// Sets a channel's key state. Ticks above 0 start the given phase from its first step; ticks
// of 0 let the release run from the current level.
void set_psg_key_state(int channel, int ticks_remaining, int ticks_total, int phase);

// A copy of a channel's envelope state.
PsgEnvelopeChannel psg_envelope_channel(int channel);

// One step of every channel's envelope: writes the volume latches of the channels that sound
// or release, and reports channels 0 and 3 to the level hook.
void psg_envelope_step();

// psg_envelope_step() as the stream renders: the levels for the hook wait for the stepper
// thread, so the hook is never called on the audio thread.
void psg_envelope_step_on_stream();

// Hands the levels of the steps taken on the stream since the last call to the level hook.
void psg_report_stream_levels();

// The stepper's loop until `stop` becomes non-zero: every 17 ms one psg_envelope_step(), or,
// while the envelopes step on the stream, the levels of their steps handed to the hook.
void psg_envelope_thread(const std::atomic<std::uint8_t>& stop);

// Starts the stepper thread (once). Returns true when it runs. Where the PSG plays on the mixer
// and a device is open or the stream moves, the envelopes step on the stream's frames, every
// PSG_ENVELOPE_STEP_FRAMES, as the mix renders them: a device that pulls late plays every step
// on its frame. Elsewhere (nothing pulls) the thread steps them on the wall clock.
bool psg_envelope_start();

// Asks the stepper thread to end and joins it, waiting at most `bound` of own time
// (os/own_time.h). Returns false when the thread did not end in time (it is then left to end on
// its own).
bool psg_envelope_stop(std::chrono::milliseconds bound = std::chrono::milliseconds(1000));

// Called by the stepper with (channel, level) for channels 0 and 3 at each step they sound.
// Replacing the hook (nullptr removes it) waits for a call in progress to end, so a caller may
// destroy what the old hook drew into as soon as this returns. The hook must not replace itself.
void set_psg_level_hook(std::function<void(int channel, int level)> hook);

// A copy of a channel's status record, and its replacement (the players keep them).
PsgChannelStatus psg_channel_status(int channel);
void set_psg_channel_status(int channel, const PsgChannelStatus& status);

} // namespace drivers
