// Small value types shared by the whole UI layer: rectangles and colours.
// A colour is 0xAABBGGRR: red in the low byte, alpha in the high byte (0 = transparent).
#pragma once

#include <cstdint>

namespace ui {

using Colour = std::uint32_t;

// A colour without alpha (0x00BBGGRR), as the program's colour constants are written.
constexpr Colour rgb(int r, int g, int b)
{
    return Colour(r & 255) | Colour(g & 255) << 8 | Colour(b & 255) << 16;
}

// A colour with its alpha (255 = opaque).
constexpr Colour rgba(int r, int g, int b, int a)
{
    return rgb(r, g, b) | Colour(a & 255) << 24;
}

constexpr int red(Colour c)
{
    return int(c & 255);
}
constexpr int green(Colour c)
{
    return int(c >> 8 & 255);
}
constexpr int blue(Colour c)
{
    return int(c >> 16 & 255);
}
constexpr int alpha(Colour c)
{
    return int(c >> 24);
}

// Turns 0x00RRGGBB into 0x00BBGGRR and back (alpha kept).
constexpr Colour swap_red_blue(Colour c)
{
    return (c & 0xFF00FF00u) | (c & 255) << 16 | (c >> 16 & 255);
}

// "No colour set": the system's colour is used.
constexpr Colour NO_COLOUR = 0xFFFFFFFFu;

// The system colours the pages paint with.
constexpr Colour WINDOW_BACKGROUND = rgb(240, 240, 240);
constexpr Colour BUTTON_FACE = rgb(240, 240, 240);

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool contains(int px, int py) const
    {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    bool operator==(const Rect&) const = default;
};

// Whether `value` lies in low..high, both ends included (mouse zones are given by their edges).
constexpr bool within(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace ui
