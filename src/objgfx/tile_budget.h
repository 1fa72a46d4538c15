// The tile budget the map's tile set shares with the unit sprites the build loads: the sprite
// tiles counted from gfx\sprites_gfx\4_path_sprites_cfgs.asm, the distinct tiles of the current
// metatiles, and the budget canvas 2186 of the metatile page (3 tiles a pixel).
#pragma once

#include "buildtree/problems.h"

#include <string>
#include <vector>

namespace objgfx {

constexpr int CANVAS_TILE_BUDGET = 2186;
constexpr int TILE_BUDGET = 1536;

// The tiles of the unit sprite files between "units_spr:" and "units_spr_end:" of `lines`, the
// IF (UNIT_nn_GFX_ENABLE [OR ...]) blocks counted only for units whose graphics are enabled.
int count_sprite_path_lines(const std::vector<std::string>& lines);

// The same for the tree's path file; 0 when it cannot be read.
int count_sprite_path_tiles();

// Draws the budget canvas: the limit, the tile set as loaded with the sprites ("old:"), and an
// empty "new:" row.
void draw_tile_budget_bar();

// Draws `count` in the "new:" row and, with `show_progress`, its progress line.
void draw_tile_counter(int count, bool show_progress);

// Counts the distinct tiles of the current metatiles (mirrors included), fills the "new:" row
// with them and the sprite tiles, and adds a warning to `problems` when together they pass the
// budget. Returns the count of metatile tiles.
int count_unique_metatile_tiles(buildtree::Problems& problems);

} // namespace objgfx
