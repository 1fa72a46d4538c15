// The fields of a GEMS FM patch (39 bytes, type first) as the FM instrument editor and the
// ".dmp" files see them: the byte and bits each field lives in, and the YM2612 register each
// patch byte goes to.
#pragma once

#include "drivers/gems_banks.h"

#include <array>
#include <cstdint>

namespace sound {

using FmPatchBytes = std::array<std::uint8_t, drivers::GEMS_FM_PATCH_SIZE>;

// Bytes of the patch (byte k is entry k + 1 of the editor's patch).
constexpr int FM_BYTE_LFO = 1;        // register 0x22
constexpr int FM_BYTE_CH3_MODE = 2;   // register 0x27, special mode in bits 6-7
constexpr int FM_BYTE_FB_ALG = 3;     // 0xB0
constexpr int FM_BYTE_PAN = 4;        // 0xB4
constexpr int FM_BYTE_OPERATORS = 5;  // six per operator, register offsets +0, +4, +8, +12
constexpr int FM_BYTE_CH3_FREQS = 29; // four frequency words, high byte first
constexpr int FM_BYTE_KEY_MASK = 37;  // operators keyed on: OP1..OP4 in bits 0-3
constexpr int FM_OPERATORS = 4;
constexpr int FM_CH3_FREQ_MAX = 0x3FFF;
constexpr int FM_CH3_FREQ_START = 8191;
// Channel-3 mode value of the special (per-operator frequency) mode.
constexpr int FM_CH3_SPECIAL = 1;

enum class FmField {
    LFO_ON,
    LFO_FREQ,
    CH3_MODE,
    FEEDBACK,
    ALGORITHM,
    LEFT,
    RIGHT,
    AMS,
    FMS,
    DT,
    MUL,
    TL,
    RS,
    AR,
    AM,
    DR,
    D2R,
    SL,
    RR,
    COUNT
};

// Where a field lives: its byte, the lowest bit and the bit count.
struct FmFieldSpot {
    int byte = 0;
    int shift = 0;
    int width = 0;
};

// The spot of `field`; `slot` 0..3 (register offset / 4) picks the operator of operator fields.
FmFieldSpot fm_field_spot(FmField field, int slot = 0);

int fm_field_get(const FmPatchBytes& patch, FmField field, int slot = 0);
// Stores `value` cut to the field's width; the other bits of its byte stay.
void fm_field_set(FmPatchBytes& patch, FmField field, int slot, int value);

// The register a patch byte goes to, with `channel_offset` (0..2, 0x100..0x102) added to the
// channel's registers; -1 for bytes that are no register (type, frequencies, key mask, last).
int fm_byte_register(int byte, int channel_offset);

// Channel-3 frequency word 0..3 of the patch, and its store (cut to 14 bits).
int fm_ch3_frequency(const FmPatchBytes& patch, int index);
void fm_set_ch3_frequency(FmPatchBytes& patch, int index, int frequency);

// True when `patch` is an FM patch (type 0) whose register bytes set no bit outside their
// fields and whose channel-3 frequencies fit their 14 bits. The key mask and the last byte are
// not looked at: patch files keep the mask in either nibble.
bool fm_patch_fits_registers(const FmPatchBytes& patch);

// The patch a new instrument starts from: the four channel-3 frequencies at 8191 and all four
// operators keyed on, everything else 0.
FmPatchBytes fm_blank_patch();

} // namespace sound
