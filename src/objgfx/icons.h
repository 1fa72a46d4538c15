// Unit and building icons: the small build-menu icon (32 x 24, in a game palette row) and the
// large picture (96 x 56, in a palette file of its own), their file layouts and their drawing.
//
// Small icon file, 384 bytes: twelve 8 x 8 tiles in column order (tiles 0..2 the leftmost strip),
// so pixel (x, y) is in byte 96 (x div 8) + 4 y + (x mod 8) div 2, an even x the high nibble.
// Large picture file, 2688 bytes: 84 tiles in row order, 12 across and 7 down, so pixel (x, y) is
// in byte 32 (12 (y div 8) + x div 8) + 4 (y mod 8) + (x mod 8) div 2.
// Picture palette file: 16 big-endian colour words, colour 0 first.
#pragma once

#include "platform/ui/picture.h"

#include <array>
#include <cstdint>
#include <span>

namespace objgfx {

struct IconRecord;

constexpr int SMALL_ICON_BYTES = 384;
constexpr int LARGE_PICTURE_BYTES = 2688;
constexpr int SMALL_ICON_PICTURE = 34;
constexpr int LARGE_PICTURE_PICTURE = 35;

// Byte offsets of a pixel in the two layouts.
constexpr int small_icon_offset(int x, int y)
{
    return 96 * (x / 8) + 4 * y + (x % 8) / 2;
}
constexpr int large_picture_offset(int x, int y)
{
    return 32 * (12 * (y / 8) + x / 8) + 4 * (y % 8) + (x % 8) / 2;
}

// The icon shown for a small icon that cannot be read, in the small icon layout.
const std::array<std::uint8_t, SMALL_ICON_BYTES>& default_unit_icon();

// A 32 x 24 picture of a small icon in game palette row `row`, scaled to 64 x 48 by pixel
// doubling; also left in numbered picture `image`.
ui::Picture draw_icon(std::span<const std::uint8_t, SMALL_ICON_BYTES> icon, int image, int row);

// The 96 x 56 picture of a large picture file with its 16 colours.
ui::Picture draw_large_picture(std::span<const std::uint8_t, LARGE_PICTURE_BYTES> sheet,
                               const std::array<ui::Colour, 16>& colours);

// Copies the icon and picture paths of the unit and building tables (filled from include.asm)
// into the icon records.
void take_record_icon_paths();

// Makes one record's small icon picture from its file (the default icon when it cannot be read)
// and, unless `small_only`, its large picture from its palette and picture files.
void draw_record_icons(IconRecord& record, bool small_only);

// Makes every unit's and building's small icon picture and, unless `small_only`, reloads the
// large pictures' colours and makes the large pictures. Shows nothing.
void draw_unit_icons(bool small_only);

} // namespace objgfx
