// Region parts: their blocks' places on the map and the blocks an import adds.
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

std::pair<int, int> append_import_blocks(RegionPart& part, const std::vector<RegionBlock>& blocks)
{
    if (part.last_block() < 1)
        part.blocks.push_back(make_region_block(0, 0, 0));
    const int m = part.last_block();
    int sx = 0;
    int sy = 0;
    for (int b = 1; b < m; ++b) {
        sx += part.blocks[std::size_t(b)].x;
        sy += part.blocks[std::size_t(b)].y;
    }
    const int n = blocks.empty() ? 0 : int(blocks.size()) - 1;
    RegionBlock closing = part.blocks.back();
    part.blocks.resize(std::size_t(m));
    for (int i = 0; i < n; ++i) {
        RegionBlock block = blocks[std::size_t(i)];
        block.x = std::int16_t(block.x - sx);
        block.y = std::int16_t(block.y - sy);
        sx += block.x;
        sy += block.y;
        part.blocks.push_back(std::move(block));
    }
    part.blocks.push_back(std::move(closing));
    return {m, m + n - 1};
}

} // namespace maps
