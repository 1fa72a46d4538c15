// Small helpers shared by the YM2612 tests: loading a patch into a channel, keying it and
// rendering it at the chip's own rate or at 44,100 Hz.
#pragma once

#include "drivers/ym2612.h"

#include <array>
#include <cstdint>
#include <vector>

namespace ym2612_test {

// One operator's registers 0x30..0x90 (defaults: MUL 1, silent, instant attack, no decay).
struct OpPatch {
    int dt_mul = 0x01;
    int tl = 127;
    int ks_ar = 0x1F;
    int am_d1r = 0;
    int d2r = 0;
    int sl_rr = 0x0F;
    int ssg = 0;
};

// Register offset of channel 0..5.
inline int channel_offset(int ch)
{
    return (ch / 3) * 0x100 + ch % 3;
}

// Register offset of operator 0..3 (diagram order OP1..OP4) of channel 0..5.
inline int operator_offset(int ch, int op)
{
    static constexpr int SLOT[4] = {0, 8, 4, 12};
    return channel_offset(ch) + SLOT[op];
}

// Writes algorithm, feedback, both sides on and the four operators (diagram order).
inline void load_channel(drivers::Ym2612& chip, int ch, int alg, int fb,
                         const std::array<OpPatch, 4>& ops)
{
    const int c = channel_offset(ch);
    chip.write(0xB0 + c, static_cast<std::uint8_t>(fb << 3 | alg));
    chip.write(0xB4 + c, 0xC0);
    for (int n = 0; n < 4; ++n) {
        const int o = operator_offset(ch, n);
        const OpPatch& p = ops[n];
        chip.write(0x30 + o, static_cast<std::uint8_t>(p.dt_mul));
        chip.write(0x40 + o, static_cast<std::uint8_t>(p.tl));
        chip.write(0x50 + o, static_cast<std::uint8_t>(p.ks_ar));
        chip.write(0x60 + o, static_cast<std::uint8_t>(p.am_d1r));
        chip.write(0x70 + o, static_cast<std::uint8_t>(p.d2r));
        chip.write(0x80 + o, static_cast<std::uint8_t>(p.sl_rr));
        chip.write(0x90 + o, static_cast<std::uint8_t>(p.ssg));
    }
}

// Writes block and fnum (0xA4, then 0xA0).
inline void set_frequency(drivers::Ym2612& chip, int ch, int block, int fnum)
{
    const int c = channel_offset(ch);
    chip.write(0xA4 + c, static_cast<std::uint8_t>(block << 3 | fnum >> 8));
    chip.write(0xA0 + c, static_cast<std::uint8_t>(fnum & 0xFF));
}

// Keys operators on (bit 0 = OP1 .. bit 3 = OP4), or all off with mask 0.
inline void key(drivers::Ym2612& chip, int ch, int mask)
{
    chip.write(0x28, static_cast<std::uint8_t>(mask << 4 | (ch / 3) << 2 | ch % 3));
}

// Left outputs of `count` native samples.
inline std::vector<std::int32_t> run_native(drivers::Ym2612& chip, int count)
{
    std::vector<std::int32_t> out(static_cast<std::size_t>(count));
    for (auto& v : out) {
        std::int32_t r = 0;
        chip.clock(v, r);
    }
    return out;
}

// One side of `frames` frames at 44,100 Hz, gain 1.
inline std::vector<std::int32_t> run_44k(drivers::Ym2612& chip, int frames, bool right = false)
{
    std::vector<std::int32_t> stereo(static_cast<std::size_t>(frames) * 2, 0);
    chip.render(stereo.data(), static_cast<std::size_t>(frames), 1);
    std::vector<std::int32_t> out(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        out[static_cast<std::size_t>(i)] =
            stereo[static_cast<std::size_t>(2 * i + (right ? 1 : 0))];
    return out;
}

} // namespace ym2612_test
