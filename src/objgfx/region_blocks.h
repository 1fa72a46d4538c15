// Sprite-sized blocks of colour indices, as the region parts store them and the GFX Importer cuts
// them from a picture.
#pragma once

#include <cstdint>
#include <vector>

namespace objgfx {

// One sprite-sized piece of a picture.
struct RegionBlock {
    std::int16_t x = 0; // offset from the previous block's position (the first: from 0, 0)
    std::int16_t y = 0;
    std::uint8_t size_code = 0; // 0..15: (width in tiles - 1) x 4 + height in tiles - 1
    // Colour indices [column][row], one column and one row more than the picture; a size code
    // above 15 has no picture, so its array is empty.
    std::vector<std::vector<std::uint8_t>> pixels;

    int width() const { return pixels.empty() ? 0 : static_cast<int>(pixels.size()) - 1; }
    int height() const { return pixels.empty() ? 0 : static_cast<int>(pixels[0].size()) - 1; }
    bool is_closing() const { return x == 0 && y == 0 && size_code == 0; }
};

// Width and height in pixels of a size code (8..32 each); 0, 0 for a code above 15.
int region_block_pixel_width(std::uint8_t size_code);
int region_block_pixel_height(std::uint8_t size_code);

// A block of the code's size with every pixel 0.
RegionBlock make_region_block(std::int16_t x, std::int16_t y, std::uint8_t size_code);

} // namespace objgfx
