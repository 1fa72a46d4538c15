// The first stage of a screen export: placing a layer's elements into the export grid with the
// numbers their tiles take in the screen's shared tile set, the include text that lists the tile
// files, and the tile-map files built from the grid (3-byte cells, joined halves, name-table
// words).
#pragma once

#include "buildtree/problems.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace screens {

// A temporary map cell, 3 bytes: byte 0 the grid cell's bits 16..23 (bit 0 horizontal flip,
// bit 1 vertical flip, bits 2..3 palette line, bit 4 priority), bytes 1..2 the tile number, high
// byte first. A layer's map is 28 rows of 64 cells, row 0 first.
constexpr std::size_t MAP_CELL_BYTES = 3;
constexpr int MAP_COLUMNS = 64;
constexpr std::size_t LAYER_MAP_BYTES = MAP_CELL_BYTES * MAP_COLUMNS * 28; // 5,376

// The game's name-table word (high byte first in files):
//   bits 0..10   tile number
//   bit 11       horizontal flip
//   bit 12       vertical flip
//   bits 13..14  palette line
//   bit 15       priority
// so at most 2048 tiles can be named.
constexpr int NAME_TABLE_TILES = 2048;

// The export grid: one game plane of 64 x 28 cells (a 65th column is kept and never written),
// [column][row]. A cell:
//   bits 0..15   tile number in the screen's shared tile set (0 = the empty tile)
//   bit 16       horizontal flip
//   bit 17       vertical flip
//   bits 18..19  palette line
//   bit 20       priority
constexpr int EXPORT_GRID_COLUMNS = 65;
constexpr int EXPORT_GRID_ROWS = 28;
using ExportGrid = std::array<std::array<std::uint32_t, EXPORT_GRID_ROWS>, EXPORT_GRID_COLUMNS>;

// What one export run builds up: the plane being filled, the include text, the bytes of the tile
// files placed so far and the shared tile set (the empty tile, then each placed file).
struct ExportRun {
    ExportGrid grid{};
    std::string include_text;
    std::int32_t tile_bytes = 0;
    std::vector<std::uint8_t> tile_image;
};

// Starts an export run: every loaded tile file unplaced, the run empty.
ExportRun start_export_run();

// The grid as a layer's temporary map: rows 0..27, each from column 0 to 63.
std::vector<std::uint8_t> export_grid_map_bytes(const ExportGrid& grid);

// What placing a layer gave: the tile counter reached, and whether every element was placed.
struct LayerPlacement {
    std::uint16_t counter = 0;
    bool ok = true;
    buildtree::Problems problems; // why it stopped
};

// Places every element of layer `code` into the run's grid. A tile file met for the first time in
// the run is numbered from `counter`, written as folder + name + ".smd" and listed in the include
// text (the first one after the empty tile "empty.smd"). `all_priority` nonzero gives every
// placed cell the priority bit. On a missing matrix or tile file, a tile file that is not whole
// tiles, or a file that cannot be written, it plays the refusal sound and stops with ok false
// and its problem, the counter the failing element started with.
LayerPlacement export_screen_elements(ExportRun& run, int code, std::uint16_t counter,
                                      const std::string& folder, int all_priority);

// What listing an animation list gave: the tile counter reached, and false when a file stopped
// it.
struct ListedTiles {
    std::int32_t counter = 0;
    bool ok = true;
};

// Lists the tile files of an animation list (lines "file<>..."; bare file names of the list's
// folder) in the run's include text and appends one map cell per tile of them to `map` (palette
// line 2, numbered on from `counter`). A list that cannot be read adds nothing. A missing or empty
// file is passed over; a name that is not a bare file name is reported in `problems` and passed
// over; a file that is not whole tiles is refused with its problem and stops the list.
ListedTiles append_incbin_lines_from_list(ExportRun& run, const std::string& list_path,
                                          std::int32_t counter, std::vector<std::uint8_t>& map,
                                          buildtree::Problems& problems);

// Sets two 64-column maps side by side into one of 128 columns and 32 rows (a shorter map leaves
// empty cells) and writes rows 0..15 to `top_path` and rows 16..31 to `bottom_path`. 1 on
// success; 0 with a problem ("ошибка при склейке двух тайловых карт") when a map cannot be read or
// an output cannot be written.
int join_tilemaps(const std::string& left_path, const std::string& right_path,
                  const std::string& top_path, const std::string& bottom_path,
                  buildtree::Problems& problems);

// The name-table word of a 3-byte map cell (tile number bits 11..15 and attribute bits 5..7 are
// dropped).
std::uint16_t map_cell_to_word(std::uint8_t attributes, std::uint16_t tile);

// The name-table words (high byte first) of 3-byte map cells; a last short cell reads its missing
// bytes as 0.
std::vector<std::uint8_t> tilemap_words(std::span<const std::uint8_t> cells);

} // namespace screens
