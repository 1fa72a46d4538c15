// The metatile page's six 96 x 96 views of a footprint of consecutive metatiles (1x1, 2x2, 3x2 or
// 3x3, filled row by row): on the left the metatiles' pictures, palette lines and priorities; on
// the right the grid's converted tiles, recorded palette lines and recorded priorities.
#pragma once

namespace objgfx {

constexpr int CANVAS_FOOTPRINT_PICTURES = 2177;
constexpr int CANVAS_FOOTPRINT_PALETTES = 2179;
constexpr int CANVAS_FOOTPRINT_PRIORITIES = 2194;
constexpr int CANVAS_GRID_TILES = 2182;
constexpr int CANVAS_GRID_PALETTES = 2183;
constexpr int CANVAS_GRID_PRIORITIES = 2195;
constexpr int GRID_SIDE = 12;
constexpr int GRID_CELLS = GRID_SIDE * GRID_SIDE;

// Width and height in metatiles of footprint code 0..3 (1x1, 2x2, 3x2, 3x3); other codes 1x1.
int footprint_columns(int footprint);
int footprint_rows(int footprint);

// The left column for the footprint starting at `first`. Also run by the animation preview's
// thread: it only reads metatile pictures and records.
void draw_building_tile_views(int first, int footprint);

// The right column's numbers taken from the metatiles and recorded into the grid (cells
// outside the footprint keep their values).
void draw_building_block_grids(int first, int footprint);

// The grid's recorded palette lines (priorities) of the footprint on their canvas.
void draw_building_palette_numbers(int footprint);
void draw_building_priorities(int footprint);

// Empties the converted-tiles canvas and forgets that it shows tiles.
void clear_building_tile_canvas();

// The grid's tiles of the footprint, each in its recorded palette line.
void draw_building_tiles(int footprint);

} // namespace objgfx
