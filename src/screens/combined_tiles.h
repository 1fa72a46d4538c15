// A screen over its tile limit: its temporary maps collected, every tile that repeats an earlier
// kept tile (as it is, or mirrored) merged into it, the kept tiles written as one combined tile
// set and the map cells renumbered with the flips the merge needs.
#pragma once

#include "buildtree/problems.h"
#include "screens/state.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace screens {

// Where a screen's export goes in the build tree: the folder of its maps and tile set, its
// include list, and its maps (up to four; unused ones empty), which carry the same names in
// ZOQ\temp\.
struct ScreenExportFiles {
    std::string tree_folder;
    std::string include_list;
    std::array<std::string, 4> maps;
};

// The files of the screen that layer `code` belongs to, the Russian ones when `russian`;
// nothing for a code of no screen.
std::optional<ScreenExportFiles> screen_export_files(int code, bool russian);

// The log and progress bar of the export window (nothing by default), and what stopped the run
// or went wrong in it, in order, for the shell to show when the run is over.
class ExportReport {
public:
    virtual ~ExportReport() = default;
    virtual void log(const std::string& /*line*/) {}
    virtual void set_progress_max(int /*max*/) {}
    virtual void set_progress(int /*position*/) {}

    buildtree::Problems problems;
};

// Where a tile of the screen's combined tile set went when repeats were merged.
struct TileRemap {
    std::uint8_t used = 0; // referenced by a map cell and kept in the combined set
    std::uint16_t new_index = 0;
    std::uint8_t hflip_match = 0;
    std::uint8_t vflip_match = 0;
};

// One entry per tile of `tiles` (32 bytes each), used set for every tile a 3-byte map cell of
// `maps` names. A cell naming a tile past the set is read as naming the empty tile 0.
std::vector<TileRemap> mark_used_tiles(std::size_t tile_count, std::span<const std::uint8_t> maps);

// Merges every used tile that equals an earlier kept tile, or its upside-down, left-right or
// half-turned copy (tried in that order), into the lowest such tile, and numbers the kept tiles
// 0, 1, 2 ... in order. Returns how many are kept.
std::size_t merge_tiles(std::span<const std::uint8_t> tiles, std::vector<TileRemap>& remap,
                        ExportReport& report);

// The kept tiles, in their old order.
std::vector<std::uint8_t> kept_tiles(std::span<const std::uint8_t> tiles,
                                     const std::vector<TileRemap>& remap);

// The name-table words (high byte first) of the 3-byte map cells, each renumbered and with its
// flips turned as its tile's merge requires; palette and priority kept.
std::vector<std::uint8_t> remap_map_cells(std::span<const std::uint8_t> maps,
                                          const std::vector<TileRemap>& remap);

// Builds the combined tile set of the screen that layer `code` belongs to from the tiles of its
// include list (buildtree's export block a) and its temporary maps in ZOQ\temp\: writes
// ZOQ\temp\fulltyleset.smd and ZOQ\temp\tempmap.bin and leaves the renumbered maps in export
// block b. Nothing when it stops (a missing or short map, an empty screen, a file that cannot be
// written, or more tiles than the limit, and never more than 2048): the log says "error" and a
// problem of the report says why. `tile_limit` is the screen's limit.
std::optional<ScreenExportFiles> build_combined_tile_set(int code, int tile_limit,
                                                         ExportReport& report);

} // namespace screens
