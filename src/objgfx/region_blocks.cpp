// Region block sizes and empty blocks.
#include "objgfx/region_blocks.h"

namespace objgfx {

int region_block_pixel_width(std::uint8_t size_code)
{
    return size_code > 15 ? 0 : 8 * (size_code / 4 + 1);
}

int region_block_pixel_height(std::uint8_t size_code)
{
    return size_code > 15 ? 0 : 8 * (size_code % 4 + 1);
}

RegionBlock make_region_block(std::int16_t x, std::int16_t y, std::uint8_t size_code)
{
    RegionBlock block{x, y, size_code, {}};
    const int w = region_block_pixel_width(size_code);
    const int h = region_block_pixel_height(size_code);
    if (w > 0) {
        block.pixels.assign(static_cast<std::size_t>(w + 1),
                            std::vector<std::uint8_t>(static_cast<std::size_t>(h + 1), 0));
    }
    return block;
}

} // namespace objgfx
