// The FM chip driver built into the program: a bank of emulated YM2612 chips played through the
// mixer, with the entry points the sound code calls and the register mirror it keeps.
#pragma once

#include "drivers/ym2612.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace audio {
class Source;
}

namespace drivers {

constexpr int OPN_MAX_CHIPS = 8;
constexpr int OPN_REGISTER_COUNT = YM2612_REGISTER_COUNT; // 0x000-0x1FF, port 1 at +0x100
// Mixer level of one native sample unit: a single full-scale channel peaks near -18 dBFS, which
// leaves room for three chips and the PSG.
constexpr int OPN_OUTPUT_GAIN = 16;

// Opens `chips` chips (1..OPN_MAX_CHIPS) in their power-on state and starts playing them through
// the mixer; an open driver is closed first. Returns 1, or 0 when the count is out of range.
int OpenOPNDriver(int chips);

// Takes the chips off the mixer and drops them; writes then do nothing until the next open.
void CloseOPNDriver();

// One register write to chip `chip`, effective at once: register 0x000-0x0FF port 0, 0x100-0x1FF
// port 1, value a byte. Writes to a chip that is not open or a register out of range are ignored.
void OPN_Write(int chip, int reg, int value);

// Returns chip `chip` to its power-on state at once: registers, envelopes, LFO, timers, the DAC
// and its stream, and the resampling to the mixer's rate. Ignored for a chip that is not open.
void OPN_Reset(int chip);

// Plays `length` bytes of 8-bit unsigned PCM from `data` at `rate` Hz on channel 6 of `chip`
// (the DAC is switched on), replacing what the DAC played. The bytes are copied, so the caller
// may free them at once. A length, pointer or rate of 0 stops the DAC playback.
void PlayDACSample(int chip, int length, const std::uint8_t* data, int rate);

// Last value the sound code recorded for a register of a chip (0 for an index out of range),
// and its store (ignored out of range). The writers keep it; OPN_Write does not.
std::int32_t opn_mirror_load(int chip, int reg);
void opn_mirror_store(int chip, int reg, std::int32_t value);

struct OpnState {
    OpnState() = default;
    OpnState(const OpnState&) = delete;
    OpnState& operator=(const OpnState&) = delete;

    std::mutex open_mutex; // orders OpenOPNDriver and CloseOPNDriver
    // Held by each write and while the audio thread renders, so every call is one unit.
    std::mutex chips_mutex;
    std::vector<std::unique_ptr<Ym2612>> chips;
    std::shared_ptr<audio::Source> output;
    // The last value written to each register of each chip, read by the register monitor while
    // players write it: hence atomic.
    std::array<std::array<std::atomic<std::int32_t>, OPN_REGISTER_COUNT>, OPN_MAX_CHIPS>
        opn_register_mirror{};
};

// The process-wide FM driver state.
OpnState& opn_state();

// Closes the driver and clears the register mirror (tests); false when the state could not be
// made afresh.
bool reset_opn_state();

} // namespace drivers
