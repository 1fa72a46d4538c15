// The build-menu chart: every unit of the six factories' build lists in the column of the upgrade
// level it needs, against the player's level and limit, crossed out while the mission is too early
// for it; and the chart's column header.
#pragma once

#include "platform/ui/picture.h"

#include <array>
#include <vector>

namespace maps {

constexpr int BUILD_MENU_CHART_WIDTH = 430;
constexpr int BUILD_MENU_HEADER_HEIGHT = 26;
constexpr int BUILD_MENU_GROUP_COUNT = 6;
constexpr int BUILD_MENU_COLUMNS = 11; // upgrade levels 0..10

// The factories of the chart in its order (light factory, heavy factory, hi-tech, IX, WOR,
// barracks): their building records and their columns of the upgrades panel (0..7).
constexpr std::array<int, BUILD_MENU_GROUP_COUNT> BUILD_MENU_BUILDINGS = {4, 5, 6, 7, 8, 11};
constexpr std::array<int, BUILD_MENU_GROUP_COUNT> BUILD_MENU_PANEL_COLUMNS = {0, 1, 2, 3, 4, 7};

// One shown entry of a build list.
struct BuildMenuUnit {
    int upgrades_needed = 0;
    int access_level = 0; // the first mission in which the unit can be built
    ui::Picture icon;     // its small icon, drawn at 24 x 16
};

// One factory: its icon, the units of its list (empty entries left out, list order) and the
// player's upgrade limit and level of its panel column.
struct BuildMenuGroup {
    ui::Picture building_icon;
    std::vector<BuildMenuUnit> units;
    int limit = 0;
    int level = 0;
};

using BuildMenuGroups = std::array<BuildMenuGroup, BUILD_MENU_GROUP_COUNT>;

// The six groups from the build rules, the unit table and the small icons; limits and levels 0.
// An entry naming no unit record (0, or beyond the table) is an empty entry.
BuildMenuGroups build_menu_groups();

// The chart's height for these groups: 30 x (units shown + 1) + 480.
int build_menu_chart_height(const BuildMenuGroups& groups);

// The whole chart, 430 x its height, for mission number `mission` (1..9; 0 for none): a unit
// whose access level is above it is crossed out. Empty when the picture cannot be made.
ui::Picture draw_build_menu_chart_picture(const BuildMenuGroups& groups, int mission);

// The column header, 430 x 26: the column lines and the upgrade levels 0..10.
ui::Picture draw_build_menu_header();

} // namespace maps
