// One building type of the game as the include.asm loader fills it (labels, paths, names), the
// building animation references, and the repair building's list of repairable units.
#pragma once

#include "buildtree/build_rules.h"
#include "buildtree/building_bin.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace buildtree {

constexpr int BUILDING_COUNT = 19;           // records 1..19; record k is game building type k-1
constexpr int REPAIR_BUILDING = 14;          // its record file carries the repairable-unit mask
constexpr int BUILDING_ANIMATION_COUNT = 61; // entries 0..60; 0..59 come from builds_anim

// The building table's record: what include.asm names, and the record file's values (decoded by
// the decoder handed to the loader, decode_building_file).
struct BuildingRecord : BuildingStats {
    std::string small_icon_label;
    std::string small_icon_path;
    std::string large_picture_path;
    std::string large_picture_label;
    std::string large_picture_palette_path;
    std::string label;
    std::string bin_path;
    std::string name_label;
    std::string name;
    std::string name_loaded;
    // The name a refused Save was to write: it waits for the names file over a change of row.
    std::optional<std::string> name_to_write;
};

// One row of builds_anim: the animation's label and its index into the block animations.
struct BuildingAnimationRef {
    std::string label;
    std::int16_t index = 0;
};

// The factory rules of can_build.asm, and the repair building's list: entry k (1..32) is 1 when
// it repairs unit record k (kept in its record file). Entries are addressed modulo 256.
struct BuildRules : FactoryRules {
    std::array<std::uint8_t, 256> repairable{};
};

} // namespace buildtree
