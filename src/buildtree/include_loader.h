// Loading include.asm: the icon and picture tables, the unit and building record files, the
// name tables and the building animation table fill the unit and building tables.
#pragma once

#include "buildtree/asm_source.h"
#include "buildtree/building_record.h"
#include "buildtree/problems.h"
#include "buildtree/tree_file.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace buildtree {

constexpr const char* INCLUDE_ASM_FILE = "include.asm";

// What the loader needs from the layers that own the buildings' values and the block animations.
struct IncludeAsmHooks {
    // Labels of the block animations, entry j at index j (builds_anim rows are looked up here).
    std::vector<std::string> block_animation_labels;
    // Decodes a building's open record file into its record; empty: labels and paths only.
    std::function<void(TreeFile& file, BuildingRecord& building)> decode_building;
};

// Reads include.asm of the tree in the current folder into `units` 1..32, `buildings` 1..19,
// `building_animations` 0..59 and the repairable-unit list, overwriting only what it finds. A
// record file that cannot be opened is reported once and leaves the record's values as they were;
// one shorter than a record is reported and read (its missing bytes as 0). A record whose edit
// waits for its write (`unit_records_pending`, `building_records_pending`) keeps its values.
// A missing include.asm reads nothing, silently; the slab fix-up runs in every case.
Problems load_include_asm(const IncludeAsmHooks& hooks = {});

// The labels of the loader's tables that `source` (include.asm) holds with no value the loader can
// read under them. A table laid out in any form the loader reads is not named; the record lists
// are read from the incbins after their labels and always are.
std::vector<std::string> unread_include_tables(const AsmSource& source);

// Stores bit b of `bits` into repairable entry (first + b) modulo 256, for b = 0..7.
void unpack_flag_bits(std::uint8_t first, std::uint8_t bits);

} // namespace buildtree
