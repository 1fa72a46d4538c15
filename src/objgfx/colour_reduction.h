// Bringing true-colour pictures down to Mega Drive colours: the colour count, the palette choice,
// the remap with error diffusion, the whole reduction of a numbered picture, the importer's
// colour collection, and 8 x 8 picture regions turned into 4-bit tiles.
#pragma once

#include "platform/ui/picture.h"

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace objgfx {

// Pictures wider or higher than this are refused by the reduction.
constexpr int MAX_REDUCED_SIDE = 4096;
// The collection stops after this many distinct colours.
constexpr std::size_t MAX_COLLECTED_COLOURS = 512;
// A keep colour that stands for none.
constexpr std::int32_t NO_KEEP_COLOUR = -1;

// One tile slot of the metatile editor: the slot's palette number (game palette row number + 1
// is used) and the 32-byte tile it receives (no tile: the slot is passed over).
struct TileSlot {
    std::uint8_t palette = 0;
    std::array<std::uint8_t, 32>* tile = nullptr;
};

// The number of distinct colours of the picture (alpha ignored) plus a place for each keep
// colour the picture lacks: none when keep_1 is NO_KEEP_COLOUR (keep_2 then counts for
// nothing), one for keep_1 alone, two for both (one when they are equal).
std::uint32_t count_image_colors(const ui::Picture& picture, std::int32_t keep_1,
                                 std::int32_t keep_2);

// Chooses at most `count` colours of the picture into `palette`, in the order chosen: the keep
// colours first of their brightness group, taking in turn from the brightest, the darkest, the
// upper and the lower middle group. False (`palette` untouched) for an empty or oversized picture
// or a count of 0.
bool pick_image_palette(const ui::Picture& picture, int count, std::int32_t keep_1,
                        std::int32_t keep_2, std::vector<ui::Colour>& palette);

// A copy of the picture with every pixel replaced by its nearest colour of the prepared search
// set; a strength above 0 diffuses each pixel's error to the right and below, scaled by
// strength / 256. Empty when the copy cannot be made.
ui::Picture remap_image_to_palette(const ui::Picture& picture, std::uint8_t strength);

// Makes `palette` the search set and remaps the picture to it; dither 1 diffuses at strength
// 128 (the low byte of dither x 128). Empty when the copy cannot be made.
ui::Picture remap_image_with_dither(std::span<const ui::Colour> palette, const ui::Picture& picture,
                                    std::uint8_t dither);

// Reduces numbered picture `image` to at most `colour_count` Mega Drive colours, keeping the
// keep colours among them; the chosen colours are left in `chosen`. 1 when the picture was
// replaced by the reduced one; 0 when it does not exist, is larger than 4096 on a side or the
// count is 0 (nothing changed), or when the palette or the remap fails (the picture then stays
// snapped to the Mega Drive colours).
int reduce_image_colors(int image, std::uint16_t colour_count, std::uint8_t dither,
                        std::int32_t keep_1, std::int32_t keep_2, std::vector<ui::Colour>& chosen);

// reduce_image_colors for a picture on a page's background colour, which is kept as keep_1:
// every pixel that showed the background shows it again afterwards. Returns as
// reduce_image_colors does.
int reduce_image_colors_on_background(int image, std::uint16_t colour_count, std::uint8_t dither,
                                      ui::Colour background, std::int32_t keep_2,
                                      std::vector<ui::Colour>& chosen);

// The distinct colours of a picture: each in the order met, and each colour's place in that list.
struct ImageColours {
    std::vector<ui::Colour> list;
    std::unordered_map<ui::Colour, std::uint16_t> places;
};

// Collects the distinct colours of the picture (alpha ignored, row by row), stopping after 512.
ImageColours collect_image_colors(const ui::Picture& picture);

// For tile slots first..last of `slots`: prepares the search set with the slot's game palette
// row and writes the slot's tile from the pixels x0..x1, y0..y1 of `source`, two pixels a byte
// (the left one in the high four bits), each as the lowest palette index of its nearest colour;
// each next slot reads 8 pixels further right. Pixels outside the picture read as black; slots
// outside `slots`, without a tile or with a palette row beyond the table are passed over.
void convert_image_region_to_tile(const ui::Picture& source, std::span<const TileSlot> slots,
                                  std::uint8_t first, std::uint8_t last, std::uint8_t x0,
                                  std::uint8_t x1, std::uint8_t y0, std::uint8_t y1);

} // namespace objgfx
