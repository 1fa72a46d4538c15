// The metatile page's six footprint canvases: on the left the metatiles' pictures, palette lines
// and priorities; on the right the grid's converted tiles, recorded palette lines and recorded
// priorities.
#pragma once

#include "maps/building_images.h"
#include "shell/metatile_editor/metatile_page_state.h"

#include <vector>

namespace shell {

constexpr int CANVAS_FOOTPRINT_PICTURES = 2177;
constexpr int CANVAS_FOOTPRINT_PALETTES = 2179;
constexpr int CANVAS_FOOTPRINT_PRIORITIES = 2194;
constexpr int CANVAS_GRID_TILES = 2182;
constexpr int CANVAS_GRID_PALETTES = 2183;
constexpr int CANVAS_GRID_PRIORITIES = 2195;

// The left column for the footprint starting at `first`.
void draw_building_tile_views(int first, int footprint);

// The animation preview's drawer of the left column: the metatiles of every frame are copied
// now, so its thread reads nothing that a Save, a paste or the mosaic editor changes.
maps::TileViewDrawer preview_tile_views_drawer(const std::vector<maps::AnimPreviewFrame>& frames);

// The right column's numbers of the page's footprint taken from the metatiles and recorded into
// the page's grid (cells outside the footprint keep their values).
void draw_building_block_grids(MetatilePageState& page);

// The grid's recorded palette lines (priorities) of the page's footprint on their canvas.
void draw_building_palette_numbers(MetatilePageState& page);
void draw_building_priorities(MetatilePageState& page);

// Empties the converted-tiles canvas and forgets that it shows tiles.
void clear_building_tile_canvas(MetatilePageState& page);

// The grid's tiles of the page's footprint, each in its recorded palette line.
void draw_building_tiles(const MetatilePageState& page);

} // namespace shell
