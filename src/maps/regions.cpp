// Region blocks: sizes, empty blocks and their places on the map.
#include "maps/regions.h"

namespace maps {

RegionPalettes Regions::start_palettes()
{
    RegionPalettes rows{};
    for (std::size_t c = 1; c <= 7; ++c) {
        rows[REGION_HIGHLIGHT_ROW].colours[c] = REGION_HIGHLIGHT_COLOUR;
    }
    return rows;
}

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

BlockPosition region_block_position(const RegionPart& part, int block)
{
    BlockPosition at;
    for (int b = 1; b <= block && b <= part.last_block(); ++b) {
        const RegionBlock& here = part.blocks[static_cast<std::size_t>(b)];
        at.x = static_cast<std::int16_t>(at.x + here.x);
        at.y = static_cast<std::int16_t>(at.y + here.y);
    }
    return at;
}

} // namespace maps
