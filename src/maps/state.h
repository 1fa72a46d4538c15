// The map editor's state: the map grid with the loaded mission's header and houses, the map
// slots, the terrain surfaces and templates, and the game tables the map code reads.
#pragma once

#include "buildtree/mission_texts.h"
#include "maps/mission_lists.h"
#include "maps/mission_load.h"
#include "maps/regions.h"
#include "platform/ui/picture.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace maps {

// One cell of the map grid. The structure part (overlay .. origin_row) and the unit part
// (unit .. unit_house) are cleared separately.
struct MapCell {
    std::int16_t terrain = 0;          // terrain metatile (127 in the border ring)
    std::int16_t overlay = 0;          // metatile of the structure part here; 0 = no structure
    std::uint8_t health_bar = 0;       // the structure's health bar belongs to this cell
    std::uint16_t order = 0;           // build order; origin only; 0 for slabs and walls
    std::uint8_t origin = 0;           // this is the structure's top-left cell
    std::uint8_t building = 0;         // building record (game type + 1); origin only
    std::uint16_t building_health = 0; // 0..256; origin only
    std::uint8_t building_house = 0;   // every cell of the footprint
    std::uint16_t origin_col = 0;      // every cell of the footprint
    std::uint16_t origin_row = 0;
    std::uint8_t unit = 0;
    std::uint8_t unit_type = 0; // unit record (game type + 1); 26 = sandworm
    std::uint16_t unit_health = 0;
    std::uint16_t unit_command = 0; // the mission file's command word
    std::uint16_t unit_facing = 0;  // the mission file's facing word; drawing folds it
    std::uint8_t unit_house = 0;
    std::uint8_t spice_blow = 0;
    std::uint8_t spawn_point = 0;

    bool operator==(const MapCell&) const = default;
};

struct MissionHeader {
    std::uint8_t lose_picture = 0;
    std::uint8_t win_picture = 0;
    std::uint8_t briefing_picture = 0;
    std::uint16_t timer = 0;
    std::uint16_t map_scale = 0; // 0 = "64", other = "32"
    std::uint16_t start_col = 0;
    std::uint16_t start_row = 0;
    std::uint16_t view_col = 0;
    std::uint16_t view_row = 0;
    std::uint16_t lose_conditions = 0;
    std::uint16_t win_conditions = 0;
};

struct MissionHouse {
    std::int32_t emblem_image = 0;
    std::int32_t crossed_image = 0;
    std::int32_t image_gadget = 0;
    std::uint8_t enabled = 0;
    std::uint8_t human = 0;
    std::uint8_t file_code = 0;
    std::uint8_t alliance = 0;
};

// One map slot: paths below the maps and missions folders.
struct MapListEntry {
    std::string map;
    std::string mission;
};

// Terrain properties of one block type.
struct Surface {
    std::string label;
    std::int16_t name_id = 0;
    std::int16_t unk = 0;
    std::array<std::uint8_t, 6> speeds{}; // by movement type: footed .. slither
    std::int16_t shake = 0;
    std::int16_t building = 0;
    std::int16_t sand_flag = 0;
    std::int16_t slab = 0;
    std::int16_t spice = 0;
    std::int16_t holes = 0;
    std::int16_t radar = 0;
    std::int16_t bullet = 0;
    std::int16_t reserved = 0;
    std::uint8_t holes_type = 0;
    std::uint8_t harvester_fix = 0;

    bool operator==(const Surface&) const = default;
};

// A 5 x 5 stamp of terrain metatiles; blocks[k - 1] is block k, 0 = empty.
struct MapTemplate {
    ui::Picture icon; // 16 x 16; empty = none
    std::string name;
    std::array<std::uint16_t, 25> blocks{};
    ui::Picture preview; // 160 x 160, 32-bit, empty blocks transparent
};

// What the map code reads of a building type (record 1..19).
struct BuildingInfo {
    std::uint8_t size_code = 0;     // 0 1x1, 1 2x2, 2 3x2, 3 3x3
    std::int32_t base_metatile = 0; // the display frame's metatile
    std::string name;
    std::int16_t energy = 0; // used; negative: produced
};

// What the map code reads of a unit type (record 1..32).
struct UnitInfo {
    std::string name;
    std::uint8_t movement_type = 0; // 0 footed .. 5 slither
    std::uint8_t sprite_kind = 0;
    std::uint8_t graphics_enabled = 1;
};

// The game tables of the other subsystems that the map code reads, copied in by the shell after
// start-up (so the map code stays testable on tables a test makes).
struct GameTables {
    std::vector<std::uint8_t> block_types; // per metatile id
    int metatile_count = 0;                // metatile pictures exist for ids 0 .. count - 1
    int slab_metatile = 1;
    int wall_metatile = 9;
    int bloom_metatile = 41;
    std::array<BuildingInfo, 20> buildings{}; // 1..19
    std::array<UnitInfo, 33> units{};         // 1..32
    std::vector<ui::Picture> metatile_images; // 32 x 32 per metatile id
    std::vector<ui::Colour> radar_colour_rgb; // minimap colour per metatile id
    std::vector<std::uint16_t> plain_metatiles = std::vector<std::uint16_t>(1); // 1..n
    // Per unit record 1..32, house x 8 + frame; empty pictures where the kind has none.
    std::vector<std::array<ui::Picture, 40>> unit_sprite_images =
        std::vector<std::array<ui::Picture, 40>>(33);
    std::array<ui::Picture, 20> building_icons{}; // 1..19, the small icons
    // Game palette rows 0..22: colour 0 of row 1 is the minimap key colour, colour 14 of the
    // house rows the house colours.
    std::array<std::array<ui::Colour, 16>, 23> game_palettes{};
};

using buildtree::HOUSE_COUNT; // the five houses the game has, as the build tree counts them
constexpr int TEMPLATE_BASE = 600;

constexpr int MAP_SLOTS = 46;
constexpr int TEMPLATE_COUNT = 30;

struct State {
    // Map grid, [row][column], rows and columns 0..map_size.
    std::vector<std::vector<MapCell>> map_cells{std::vector<MapCell>(1)};
    std::int16_t map_size = 0;
    std::uint8_t map_pos_stride = 64;
    std::uint8_t minimap_cell_px = 4;
    std::uint16_t max_structure_order = 0;
    // The loaded map differs from its files: the load renumbered structures. Cleared by each load
    // and by a save that wrote everything.
    std::uint8_t map_changed = 0;
    std::uint8_t sandworm_present = 0;
    std::uint8_t sandworm_house = 0;
    // The load found the mission file damaged: the map is shown but neither edited nor saved.
    std::uint8_t mission_damaged = 0;

    MissionHeader mission_header;
    std::array<MissionHouse, HOUSE_COUNT + 1> mission_houses{};
    MissionPanel mission_panel;
    // The lists as loaded, then as the Map Editor edits them.
    MissionLists mission_lists;

    std::array<MapListEntry, MAP_SLOTS> map_list{};

    std::vector<Surface> surfaces{Surface{}};

    std::array<MapTemplate, TEMPLATE_COUNT + 1> map_templates{}; // 1..30
    // The template editor's unsaved edit of template edited_template_index, which its Save
    // writes; the icon file is written only when a new icon was taken.
    MapTemplate edited_template;
    std::uint8_t edited_template_index = 1;
    std::uint8_t template_icon_changed = 0;

    GameTables tables;

    // Pictures of the map page that live in tables rather than under numbers.
    std::array<ui::Picture, 20> building_images{};       // 1..19, made once at start-up
    std::array<ui::Picture, 4> structure_frame_images{}; // by size code 0..3
    ui::Colour window_background_colour = ui::WINDOW_BACKGROUND;

    // The campaign region map and the Regions tab's working copies.
    Regions regions;

    // The page that shows the map pictures hears here which picture the map code has just
    // redrawn (the view 1144, the minimap 1145 or its terrain layer 1141, the object strip 1146,
    // the template strip and grid), whichever of the map code's steps redrew it.
    std::function<void(int picture)> on_picture_redrawn;
};

// The map layer's state.
State& state();

// Back to the start-up state (tests); false when the state could not be made afresh.
bool reset_state();

} // namespace maps
