// Per-metatile block types (misc\block_type.asm) with the list of plain terrain metatiles and the
// special slab, wall and bloom metatiles (gfx\block_nums.asm), and the radar colours
// (misc\radar_map_colors.asm).
//
// Block types: 0 sand, 1 earth_partial, 2-3 zore, 4-5 earth, 6-7 mountain, 8 spice_low,
// 9 spice_high, $A slab, $B wall, $C struct, $D broken_wall_or_struct, $E bloom; $FF a metatile of
// another layer. Types 0..9 are plain terrain.
#pragma once

#include "buildtree/problems.h"
#include "platform/ui/basics.h"

#include <cstdint>

namespace objgfx {

constexpr const char* BLOCK_TYPES_FILE = "misc\\block_type.asm";
constexpr const char* RADAR_COLOURS_FILE = "misc\\radar_map_colors.asm";

constexpr int BLOCK_SLAB = 0xA;
constexpr int BLOCK_WALL = 0xB;
constexpr int BLOCK_BLOOM = 0xE;
// Radar colour value "$FF": the owning house's colour, kept apart from colour 14 of row 3.
constexpr int RADAR_HOUSE_COLOUR = 0xFF;
// The colour of row 3 that shows the house colour.
constexpr int RADAR_HOUSE_SHOWN = 14;

// The screen colour a radar value shows: its colour of game palette row 3, colour 14 for the
// house colour and black for a value past the row.
ui::Colour radar_value_colour(std::uint8_t value);

// Reads the block types, one a byte value of the file however its lines split them (values past
// the table are ignored), rebuilds the plain list and fills the slab, wall and bloom numbers that
// are still 0. No file: nothing is read, no message.
void load_block_types();

// Reads gfx\block_nums.asm into the bloom, slab and wall numbers (reported "cant find
// block_nums.asm" when it cannot be opened).
buildtree::Problems load_block_nums();

// Rebuilds the plain metatile list (block types 0..9) from the block types.
void list_plain_metatiles();

// The radar colours again from their numbers and the current row 3, after the palettes changed.
// Entries numbered 0 keep their colour.
void refresh_radar_colors();

// Reads the radar colour numbers, one a byte value of the file, and their colours (reported
// "problem with radar_map_colors.asm file." when the file cannot be opened).
buildtree::Problems load_radar_colors();

} // namespace objgfx
