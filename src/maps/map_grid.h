// Map grid conventions: the three map sizes, mission-file positions, house numbers and codes,
// structure footprints, and the small operations on single cells.
#pragma once

#include "buildtree/building_record.h"
#include "buildtree/unit_record.h"
#include "maps/mission_rules.h"
#include "maps/state.h"

#include <cstdint>
#include <string_view>

namespace maps {

constexpr int BORDER_METATILE = 127;
constexpr int BUILDING_SLAB = 1;
constexpr int BUILDING_SLABX4 = 2;
constexpr int BUILDING_WALL = 15;
// The record numbers are the build tree's.
using buildtree::BUILDING_COUNT;
using buildtree::SANDWORM_UNIT;
using buildtree::UNIT_COUNT;
// The block type of building ground, and the block type of sand.
constexpr int BLOCK_BUILDING_GROUND = 5;
constexpr int BLOCK_SAND = 0;

// S (cells per side + 1) of the 32-, 64- and 128-cell maps.
constexpr int MAP_SIZE_32 = 33;
constexpr int MAP_SIZE_64 = 65;
constexpr int MAP_SIZE_128 = 129;

// One of the three map sizes, chosen by the map file's size.
struct MapSizeInfo {
    int file_bytes;
    int cells;      // per side
    int size;       // S = cells + 1
    int pos_stride; // position stride of mission files
    int minimap_cell_px;
};

// The size whose map file has `file_bytes` bytes; nullptr for any other size.
const MapSizeInfo* map_size_for_file(std::int64_t file_bytes);

// A grid cell, or nullptr when (col, row) lies outside rows and columns 0..map_size.
MapCell* map_cell(int col, int row);

// Cuts the grid to row 0, then grows it to rows and columns 0..size (new cells zero).
void resize_map_grid(int size);

// Sets the terrain of the border ring to 127.
void set_border_terrain();

// Map cell of a mission-file position: row = p / stride + 1, col = p % stride + 1. Returns false
// when the cell lies outside the map proper (1..S-1).
bool decode_map_position(std::uint32_t position, int stride, int size, int& col, int& row);

// Position number of a cell: (row - 1) * stride + (col - 1).
std::uint32_t encode_map_position(int col, int row, int stride);

// The mission header's start position: row * stride + col, no -1 (the reader splits it again).
std::uint32_t encode_start_position(int col, int row, int stride);
void decode_start_position(std::uint32_t value, int stride, int& col, int& row);

// The mission header's view position: the cell 3 columns right (while col <= size - 4) and 2
// rows down (while row <= size - 2) of the view cell, as row * stride + col; the reader takes 3
// from any column from 3 up and 2 from any row from 2 up.
std::uint32_t encode_view_position(int col, int row, int stride, int size);
void decode_view_position(std::uint32_t value, int stride, int& col, int& row);

// Structure footprint (columns x rows) of a building size code; false for a code above 3.
bool footprint_of_size_code(int size_code, int& width, int& height);

// Clears the structure part of a cell (terrain, unit, spice blow and spawn point stay). Returns 0.
int clear_map_cell(int col, int row);

// 1 when the block type of the cell's terrain is not sand and the rules hold, else 0.
int is_map_cell_nonzero_surface(int kind, int col, int row, MissionRules rules);

// Block type of a metatile id; 0xFF for an id outside the tile set.
int block_type_of(int metatile);

// Whether the tile set has a picture for the metatile id.
bool metatile_exists(int metatile);

// House tables: code in mission files, short name in lists, game palette row.
int house_file_code(int house);               // 0 for a house outside 0..4
int house_from_file_code(int code);           // -1 for a code that names no house
std::string_view house_short_name(int house); // "hark" for a house outside 0..4
int house_palette_index(int house);           // row 1 for a house outside 0..4

// Unit command of a command-list entry 0..5 (3, 4, 5, 8, 11, 12); 0 for any other entry.
int ai_command_of_entry(int entry);
// The command-list entry of a command value; -1 when the list has none.
int ai_entry_of_command(int command);

// Upgrade-table row 1..45 of map slot 0..44; 0 for any other slot.
int mission_slot_to_upgrade_row(int slot);

} // namespace maps
