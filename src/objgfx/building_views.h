// The metatile page's six 96 x 96 views of a footprint of consecutive metatiles (1x1, 2x2, 3x2 or
// 3x3, filled row by row): on the left the metatiles' pictures, palette lines and priorities; on
// the right the grid's converted tiles, recorded palette lines and recorded priorities.
#pragma once

#include "platform/ui/picture.h"

#include <array>
#include <cstdint>
#include <map>
#include <span>

namespace ui {
class Drawing;
}

namespace objgfx {

constexpr int GRID_SIDE = 12;
constexpr int GRID_CELLS = GRID_SIDE * GRID_SIDE;

// The grid of 8 x 8 cells behind a footprint of up to 3 x 3 metatiles that the right column
// shows (the metatile page holds it): cell (column c, row r) is entry 12 r + c.
struct BuildingTileGrid {
    std::array<std::uint8_t, GRID_CELLS> palette_lines{};
    std::array<std::uint8_t, GRID_CELLS> priorities{};
    std::array<std::array<std::uint8_t, 32>, GRID_CELLS> tile_buffers{};
};

// Width and height in metatiles of footprint code 0..3 (1x1, 2x2, 3x2, 3x3); other codes 1x1.
int footprint_columns(int footprint);
int footprint_rows(int footprint);

// What a block of the footprint shows in each of its 16 cells, and where the number comes from:
// the metatile with the number recorded into the grid, or the grid's record.
enum class FootprintValue { PALETTE, PRIORITY };
enum class FootprintSource { METATILE_RECORDED, GRID };

// The metatiles' pictures, palette lines and priorities of the footprints starting at `firsts`
// (as many metatiles from each as the largest footprint holds), copied out of the tables. The
// animation preview's thread draws from such a copy while the user-interface thread changes the
// tables.
class FootprintCopy {
public:
    explicit FootprintCopy(std::span<const int> firsts);

    // The metatiles' pictures of the footprint starting at `first` on black.
    void draw_pictures(ui::Drawing& d, int first, int footprint) const;
    // Fills a number view black and draws each block's 16 numbers.
    void draw_numbers(ui::Drawing& d, int first, int footprint, FootprintValue value) const;

private:
    struct Block {
        ui::Picture image;
        std::array<std::uint8_t, 16> palette_line{};
        std::array<std::uint8_t, 16> priority{};
    };
    std::map<int, Block> m_blocks;
};

// Fills a number view black and draws each block's 16 numbers (the grid source ignores `first`;
// cells outside the footprint keep their recorded values in `grid`).
void draw_footprint_numbers(ui::Drawing& d, BuildingTileGrid& grid, int first, int footprint,
                            FootprintValue value, FootprintSource source);

// The grid's tiles of the footprint, each in its recorded palette line.
void draw_building_tiles(ui::Drawing& d, const BuildingTileGrid& grid, int footprint);

} // namespace objgfx
