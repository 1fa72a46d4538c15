// Our own RGBA picture: the pixels every numbered picture, canvas and clipboard image holds, and
// the operations that make new pictures from old ones (copy, grab, resize, key colour).
#pragma once

#include "platform/ui/basics.h"

#include <cstdint>
#include <vector>

namespace ui {

enum class ResizeMode { NEAREST, SMOOTH };

// Pixels are 32-bit words in the Colour layout (bytes R, G, B, A in memory), rows top to bottom,
// no padding: pitch() is width() * 4 bytes. A 24-bit picture keeps the same layout with every
// alpha at 255; its depth only changes what point() returns and what a file save writes.
class Picture {
public:
    Picture() = default;
    // A picture of w x h filled with `fill` (24-bit pictures force alpha 255). Sizes below 1 or
    // above 16384 give an empty picture.
    Picture(int width, int height, int depth = 24, Colour fill = rgba(0, 0, 0, 255));

    bool empty() const { return m_width == 0; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int depth() const { return m_depth; }
    int pitch() const { return m_width * 4; }

    std::uint32_t* pixels() { return m_pixels.data(); }
    const std::uint32_t* pixels() const { return m_pixels.data(); }
    std::uint32_t* row(int y) { return m_pixels.data() + std::size_t(y) * std::size_t(m_width); }
    const std::uint32_t* row(int y) const
    {
        return m_pixels.data() + std::size_t(y) * std::size_t(m_width);
    }

    // The raw colour at (x, y) with its alpha; 0 outside the picture.
    Colour pixel(int x, int y) const
    {
        return contains(x, y) ? m_pixels[std::size_t(y) * std::size_t(m_width) + x] : 0;
    }
    // Writes a raw colour; ignored outside the picture.
    void set_pixel(int x, int y, Colour c)
    {
        if (contains(x, y))
            m_pixels[std::size_t(y) * std::size_t(m_width) + x] = c;
    }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    // Changes the depth; going to 24 bits makes every pixel opaque.
    void set_depth(int depth);

    bool operator==(const Picture&) const = default;

private:
    int m_width = 0;
    int m_height = 0;
    int m_depth = 24;
    std::vector<std::uint32_t> m_pixels;
};

// The part of `source` inside the rectangle (clipped to the picture); empty when nothing is left.
Picture grab_picture(const Picture& source, Rect area);

// A copy scaled to w x h: NEAREST repeats or drops pixels, SMOOTH filters (bilinear when
// enlarging, box average when shrinking). Empty when the sizes are out of range.
Picture resize_picture(const Picture& source, int width, int height, ResizeMode mode);

// Every pixel of colour `key` (compared without alpha) gets alpha 0; the picture becomes 32-bit.
void make_colour_transparent(Picture& picture, Colour key);

} // namespace ui
