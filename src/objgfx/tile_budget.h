// The tile budget the map's tile set shares with the unit sprites the build loads: the sprite
// tiles counted from gfx\sprites_gfx\4_path_sprites_cfgs.asm, the distinct tiles of the current
// metatiles, and the budget bar of the metatile page (3 tiles a pixel).
#pragma once

#include "buildtree/problems.h"

#include <string>
#include <vector>

namespace ui {
class Drawing;
}

namespace objgfx {

constexpr int TILE_BUDGET = 1536;

// The tiles of the unit sprite files between "units_spr:" and "units_spr_end:" of `lines`, the
// IF (UNIT_nn_GFX_ENABLE [OR ...]) blocks counted only for units whose graphics are enabled.
int count_sprite_path_lines(const std::vector<std::string>& lines);

// The same for the tree's path file; 0 when it cannot be read.
int count_sprite_path_tiles();

// Draws the budget bar (680 x 41): the limit, the tile set as loaded with the sprites ("old:"),
// and an empty "new:" row.
void draw_tile_budget_bar(ui::Drawing& d);

// Draws `count` in the "new:" row and, with `show_progress`, its progress line.
void draw_tile_counter(ui::Drawing& d, int count, bool show_progress);

// The distinct tiles of the current metatiles and the sprite tiles the build loads beside them.
struct TileCount {
    int metatile_tiles = 0;
    int sprite_tiles = 0;
};

// Counts the distinct tiles of the current metatiles (mirrors included) and the sprite tiles, and
// adds a warning to `problems` when together they pass the budget.
TileCount count_unique_metatile_tiles(buildtree::Problems& problems);

// Fills the "new:" row with the metatile tiles and the sprite tiles after them.
void draw_new_tile_row(ui::Drawing& d, const TileCount& count);

} // namespace objgfx
