// The campaign region map in memory: region parts made of sprite-sized blocks of colour indices,
// the region palettes and the working copies the Regions tab edits and draws from.
#pragma once

#include "objgfx/region_blocks.h"
#include "platform/ui/picture.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace maps {

constexpr int REGION_PART_COUNT = 20; // parts 1..20 of region_parts.asm
constexpr int MAP_REGION_COUNT = 10;  // parts 1..10 are regions 0..9 of the campaign map
constexpr int REGION_MAP_WIDTH = 320;
constexpr int REGION_MAP_HEIGHT = 224;
constexpr int REGION_PALETTE_ROWS = 8; // 0..5 read from regions.asm, 7 the highlight
constexpr int REGION_HIGHLIGHT_ROW = 7;
constexpr int REGION_PALETTE_COLOURS = 8; // colours 0..7 of a row come from the file
constexpr int MAX_DRAWN_REGION_BLOCKS = 255;
constexpr ui::Colour REGION_HIGHLIGHT_COLOUR = ui::rgb(50, 50, 50);
constexpr ui::Colour DEFAULT_REGION_PICK_COLOUR = ui::rgb(254, 254, 254);

using objgfx::make_region_block;
using objgfx::region_block_pixel_height;
using objgfx::region_block_pixel_width;
using objgfx::RegionBlock;

// One region picture. blocks[0] holds no block; the last element is the part's closing block,
// which is never drawn.
struct RegionPart {
    std::string label;
    std::string file_name; // label + ".smd"
    bool has_tile_data = false;
    std::vector<std::uint8_t> tile_data;
    std::vector<RegionBlock> blocks = std::vector<RegionBlock>(1);

    // The number of the last element (the closing block); 0 when the part has no blocks.
    int last_block() const { return static_cast<int>(blocks.size()) - 1; }
};

// A region palette: colours 0..7 from the file (the others kept for the drawing copy) and the
// comment of its line.
struct RegionPaletteRow {
    std::array<ui::Colour, 16> colours{};
    std::string text;
    std::array<std::uint16_t, 16> file_words{}; // as read: a Save keeps the words not edited
};

using RegionPalettes = std::array<RegionPaletteRow, REGION_PALETTE_ROWS>;

// Where the mission map shows its arrow, and which of the pictures 2060..2063.
struct RegionArrow {
    std::int16_t x = 0;
    std::int16_t y = 0;
    int picture = 2060;
};

// The campaign map data and the Regions tab's working copies.
struct Regions {
    std::array<RegionPart, REGION_PART_COUNT + 1> parts{}; // 1..20
    RegionPalettes palettes = start_palettes();
    RegionPalettes composed_picture_palettes = start_palettes();
    ui::Colour pick_colour = DEFAULT_REGION_PICK_COLOUR;
    int current_house = 0; // the palette row being edited, 0..5
    RegionPart editor_state;
    RegionPart editor_state_2;
    RegionArrow arrow;

    // Zero rows but for the highlight row's colours 1..7.
    static RegionPalettes start_palettes();
};

// Where block b (1..) of the part lies on the map: the 16-bit sums of the offsets of blocks 1..b.
struct BlockPosition {
    std::int16_t x = 0;
    std::int16_t y = 0;
};
BlockPosition region_block_position(const RegionPart& part, int block);

// Appends `blocks` (all but the spare last record, as the GFX Importer cuts them) to the part's
// blocks, their positions made offsets from the block before; the part's closing block stays
// last. Returns the numbers of the new blocks' first and last (first > last when none was added).
std::pair<int, int> append_import_blocks(RegionPart& part, const std::vector<RegionBlock>& blocks);

} // namespace maps
