// Terrain surfaces: the properties of every block type, read from misc\surfaces.asm and the two
// fix files (crater kinds, harvester fixes), and the text those files are written in.
#pragma once

#include "maps/state.h"

#include <string>
#include <vector>

namespace maps {

// Rebuilds `surfaces` from misc\surfaces.asm, plugins\fixes\shtt.asm and
// plugins\fixes\harvesternewsurfaces.asm; a file that cannot be read is reported in a box titled
// "error" and the next file is read. Returns 0.
int load_surfaces();

// The lines of misc\surfaces.asm for surfaces 0 .. count - 1.
std::vector<std::string> surfaces_asm_lines(const std::vector<Surface>& surfaces, int count);

// The lines of plugins\fixes\shtt.asm: the crater kinds of surfaces 0 .. count - 1 and a 0.
std::vector<std::string> shtt_asm_lines(const std::vector<Surface>& surfaces, int count);

// The lines of plugins\fixes\harvesternewsurfaces.asm: a compare and branch for each of the
// surfaces 15..18 that has a harvester fix.
std::vector<std::string> harvester_fix_lines(const std::vector<Surface>& surfaces);

// Writes the three files from `surfaces` (records 0 .. size - 2); each file atomically. Returns
// false when any of them could not be written (the others are still written).
bool write_surfaces_files();

// The speed of a movement type (0..5) on a block type; 0 for a block type without a record.
int surface_speed(int block_type, int movement_type);

} // namespace maps
