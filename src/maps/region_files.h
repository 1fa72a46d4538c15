// The campaign region map's tree files: the region palettes (gfx\palettes\regions.asm), the
// region parts (gfx\region_earth\region_parts.asm with one tile file per part) and the campaign
// tables (misc\region_colors.asm, read at start-up by the graphics configuration), read into
// the regions state and written back in the layout the Regions tab saves.
#pragma once

#include "buildtree/problems.h"
#include "maps/regions.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace maps {

// Reads gfx\palettes\regions.asm into the region palettes. A missing file is reported as "error" /
// "regions.asm" and keeps the rows.
buildtree::Problems load_region_palettes();

// Reads gfx\region_earth\region_parts.asm and each part's tile file into parts 1..20. A missing
// file is reported as "error" / "region_parts.asm" and no part is read; a part whose tile file
// cannot be read (or whose label is no bare name) is reported as "error" / "cant read <file>"
// and keeps its blocks.
buildtree::Problems load_region_parts();

// Decodes a block's pixels from the part's tiles starting at tile `first_tile`; tiles past the
// end of the data leave their pixels 0.
void decode_region_block(std::span<const std::uint8_t> tile_data, std::size_t first_tile,
                         RegionBlock& block);

// The tree path of a part's tile file; "" when the label is not a bare name (letters, digits and
// "_", not starting with a digit), so a label from the file never names a path outside the
// region folder.
std::string region_part_tree_path(const std::string& label);

// The lines of gfx\palettes\regions.asm for rows 0..5.
std::vector<std::string> region_palette_lines(const RegionPalettes& palettes);
// The lines of gfx\region_earth\region_parts.asm for the parts that have a label.
std::vector<std::string> region_parts_lines(const std::array<RegionPart, REGION_PART_COUNT + 1>&);
// A part's tile file: blocks 1..n-1 (not the closing block), their tiles column by column.
std::string region_part_tile_bytes(const RegionPart& part);
// The lines of misc\region_colors.asm from the campaign tables of the graphics state.
std::vector<std::string> region_colors_lines();

// Writes misc\region_colors.asm; false (the old file untouched) when it cannot be written, with
// the table writer's reason in `refusal` when it refused a table.
bool write_region_colors(std::string* refusal = nullptr);

// Writes regions.asm, region_parts.asm and the tile file of every part with a label as one unit:
// either all of them change or none does. Returns the tree paths that could not be written
// (empty on success).
// A table the writer refuses leaves every file as it was: its file is returned and the reason
// goes to `refusal`.
std::vector<std::string> save_region_graphics(std::string* refusal = nullptr);

} // namespace maps
