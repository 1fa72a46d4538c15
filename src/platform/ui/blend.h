// Pixel blending shared by the drawing code (internal to the UI layer).
#pragma once

#include <algorithm>
#include <cstdint>

namespace ui {

// Blends colour `c` over `dst` by alpha `a` (0..255). The result's alpha is the usual "over"
// alpha, so a blend onto an opaque pixel stays opaque.
inline std::uint32_t blend(std::uint32_t dst, std::uint32_t c, unsigned a)
{
    const unsigned na = 255 - a;
    // Red and blue side by side, then green; (t + (t >> 8)) >> 8 divides by 255 exactly
    // (rounded), so alpha 255 gives the colour itself and alpha 0 the pixel itself.
    std::uint32_t rb = (c & 0xFF00FFu) * a + (dst & 0xFF00FFu) * na + 0x800080u;
    rb = ((rb + (rb >> 8 & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    std::uint32_t g = (c & 0x00FF00u) * a + (dst & 0x00FF00u) * na + 0x008000u;
    g = ((g + (g >> 8 & 0x00FF00u)) >> 8) & 0x00FF00u;
    const unsigned da = dst >> 24;
    const unsigned oa = a + (da * na + 127) / 255;
    return rb | g | std::uint32_t(std::min(oa, 255u)) << 24;
}

} // namespace ui
