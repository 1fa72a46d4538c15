// Loading one mission with its map: the mission file (header, houses, lists, units, structures,
// spice blows), the map file's terrain and the spawn points, into the map grid.
#pragma once

#include "buildtree/problems.h"
#include "maps/mission_rules.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace maps {

// What the map page's mission controls show after a load; the page copies it into its controls.
// The arrays hold one entry per house.
struct MissionPanel {
    std::string map_number;
    std::array<std::string, 5> credits;
    std::array<std::string, 5> max_units;
    std::array<std::string, 5> spice_limit;
    std::array<std::uint8_t, 5> house_checked{}; // the house plays in the mission
    std::array<std::uint8_t, 5> house_control{}; // 0 "AI", 1 "Human"
    int human_house = -1;                        // the house a human plays; -1 none
};

// The frame a unit type can show for a facing direction (sprite kinds 0 and 6 one facing, 3 and
// 4 four facings, others eight).
std::uint8_t unit_sprite_frame_for_direction(int unit_type, int direction);

struct MapCell;

// The frame a cell's unit is drawn with: the direction of its facing word (low byte in 32nds of a
// turn) folded to the facings its sprite has. The word itself stays as the mission file has it.
std::uint8_t unit_drawn_frame(const MapCell& cell);

// Turns the cell's unit to `direction` (0..7) as the user chose it: the word becomes the folded
// frame x 32. False, the word untouched, when the unit would be drawn as it is already.
bool turn_unit(MapCell& cell, int direction);

// Loads the mission and map files (tree paths) into the grid, the mission header, the houses,
// `mission_lists` and `mission_panel`. Records that name a position, house, type or count outside
// their tables are skipped; a file cut short loads what it holds. Then draws both minimap layers
// (the page that shows the map draws the view with its own cursor and tools). Returns what the user
// is told: a missing or damaged mission file (the load goes on with the map, marked
// `mission_damaged`), structures given new order numbers. An unknown map size leaves no map loaded
// (size 0). With the rules off every structure but a 2 x 2 slab takes one cell.
buildtree::Problems load_mission(std::string_view map_path, std::string_view mission_path,
                                 MissionRules rules);

} // namespace maps
