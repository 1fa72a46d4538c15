// Terrain surfaces: the properties of every block type, read from misc\surfaces.asm and the two
// fix files (crater kinds, harvester fixes), and the text those files are written in.
#pragma once

#include "buildtree/problems.h"
#include "maps/state.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace maps {

// Rebuilds `surfaces` from misc\surfaces.asm, plugins\fixes\shtt.asm and
// plugins\fixes\harvesternewsurfaces.asm; a file that cannot be read is reported (title
// "error") and the next file is read.
buildtree::Problems load_surfaces();

// The lines of misc\surfaces.asm for surfaces 0 .. count - 1.
std::vector<std::string> surfaces_asm_lines(const std::vector<Surface>& surfaces, int count);

// The lines of plugins\fixes\shtt.asm: the crater kinds of surfaces 0 .. count - 1 and a 0.
std::vector<std::string> shtt_asm_lines(const std::vector<Surface>& surfaces, int count);

// The lines of plugins\fixes\harvesternewsurfaces.asm: a compare and branch for each of the
// surfaces 15..18 that has a harvester fix.
std::vector<std::string> harvester_fix_lines(const std::vector<Surface>& surfaces);

// What the surfaces editor stores into one record; the other fields keep their values.
struct SurfaceEdit {
    std::int16_t name_id = 0;
    std::array<std::uint8_t, 6> speeds{};
    std::int16_t shake = 0;
    std::int16_t building = 0;
    std::int16_t sand_flag = 0;
    std::int16_t slab = 0;
    std::int16_t holes = 0;
    std::int16_t bullet = 0;
    std::uint8_t holes_type = 0;
    std::uint8_t harvester_fix = 0;
};

// Stores `edit` into record `surface` (0 .. count - 1) and changes misc\surfaces.asm in place
// (only the words that differ, wherever the file lays them out; the layout above for a file
// without data); with `fix_holes`, plugins\fixes\shtt.asm the same way when the crater kind
// changed; with `fix_harvester`, plugins\fixes\harvesternewsurfaces.asm when the harvester fix
// changed. The files are written as one set, and the record takes the edit only then: when one
// cannot be written, or a table would have to grow where other statements follow it, it is
// reported in `problems`, no file and no record changes; false then.
bool save_surface(int surface, const SurfaceEdit& edit, bool fix_holes, bool fix_harvester,
                  buildtree::Problems& problems);

// The speed of a movement type (0..5) on a block type; 0 for a block type without a record.
int surface_speed(int block_type, int movement_type);

} // namespace maps
