// Builds the YM2612's tables from their formulas and the documented step patterns.
#include "drivers/ym2612_tables.h"

#include <cmath>

namespace drivers {

namespace {

// Eight-step increment patterns; rates 8..47 pick one by (rate mod 4).
constexpr std::array<std::array<std::uint8_t, 8>, 4> EG_PATTERNS = {{
    {0, 1, 0, 1, 0, 1, 0, 1},
    {0, 1, 0, 1, 1, 1, 0, 1},
    {0, 1, 1, 1, 0, 1, 1, 1},
    {0, 1, 1, 1, 1, 1, 1, 1},
}};

// Rates 48..51 (then doubled for 52..55 and quadrupled for 56..59).
constexpr std::array<std::array<std::uint8_t, 8>, 4> EG_FAST_PATTERNS = {{
    {1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 2, 1, 1, 1, 2},
    {1, 2, 1, 2, 1, 2, 1, 2},
    {1, 2, 2, 2, 1, 2, 2, 2},
}};

// Rates 2..7 follow the die-derived patterns (12-bit counter), not the older emulator choice.
std::array<std::uint8_t, 8> eg_pattern(int rate)
{
    if (rate < 2)
        return {};
    if (rate < 6)
        return EG_PATTERNS[0];
    if (rate < 8)
        return EG_PATTERNS[2];
    if (rate < 48)
        return EG_PATTERNS[rate & 3];
    if (rate >= 60)
        return {8, 8, 8, 8, 8, 8, 8, 8};
    std::array<std::uint8_t, 8> row = EG_FAST_PATTERNS[rate & 3];
    for (auto& step : row)
        step = static_cast<std::uint8_t>(step << ((rate - 48) / 4));
    return row;
}

// Detune from the closed form that reproduces the published table entry for entry.
std::uint8_t detune_value(int magnitude, int key_code)
{
    if (magnitude == 0)
        return 0;
    static constexpr int G[8] = {16, 17, 19, 20, 22, 24, 27, 29};
    static constexpr int OFFSET[4] = {0, 9, 11, 12};
    const int kc = key_code > 28 ? 28 : key_code;
    const int s = kc / 4 + OFFSET[magnitude];
    return static_cast<std::uint8_t>(G[(s & 1) * 4 + (kc & 3)] >> (9 - s / 2));
}

Ym2612Tables build_tables()
{
    Ym2612Tables t;
    for (int i = 0; i < 256; ++i) {
        const double s = std::sin((i + 0.5) * M_PI / 512.0);
        t.log_sine[i] = static_cast<std::uint16_t>(std::lround(-std::log2(s) * 256.0));
        const int e = static_cast<int>(std::lround((std::exp2((255 - i) / 256.0) - 1.0) * 1024.0));
        t.power[i] = static_cast<std::uint16_t>((e + 1024) * 4);
    }
    for (int p = 0; p < 1024; ++p) {
        const int q = (p & 0x100) ? (~p & 0xFF) : (p & 0xFF);
        t.wave[p] = static_cast<std::uint16_t>(t.log_sine[q] | ((p & 0x200) ? 0x8000 : 0));
    }
    for (int rate = 0; rate < 64; ++rate)
        t.eg_increment[rate] = eg_pattern(rate);
    for (int magnitude = 0; magnitude < 4; ++magnitude)
        for (int kc = 0; kc < 32; ++kc)
            t.detune[magnitude][kc] = detune_value(magnitude, kc);
    return t;
}

} // namespace

const Ym2612Tables& ym2612_tables()
{
    static const Ym2612Tables tables = build_tables();
    return tables;
}

const std::array<std::uint16_t, 8> YM2612_LFO_DIVIDERS = {108, 77, 71, 67, 62, 44, 8, 5};

const std::array<std::uint8_t, 4> YM2612_AM_SHIFTS = {8, 3, 1, 0};

// Bit 0 = shift 0, bit 1 = shift 1, bit 2 = shift 2.
const std::array<std::array<std::uint8_t, 8>, 8> YM2612_PM_SHIFTS = {{
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 4, 4, 4, 4},
    {0, 0, 0, 4, 4, 4, 2, 2},
    {0, 0, 4, 4, 2, 2, 6, 6},
    {0, 0, 4, 2, 2, 2, 6, 1},
    {0, 0, 2, 6, 1, 1, 5, 3},
    {0, 0, 2, 6, 1, 1, 5, 3},
    {0, 0, 2, 6, 1, 1, 5, 3},
}};

int ym2612_key_code(int block, int fnum)
{
    static constexpr int NOTE[16] = {0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 3, 3, 3, 3, 3, 3};
    return block * 4 + NOTE[(fnum >> 7) & 15];
}

} // namespace drivers
