// What the Map Editor page keeps of its view and tools: the scroll position, the cursor, the
// chosen tool and its placing choices, the display toggles, the selection of units, structures
// and spice blows, the tools put aside, the power balance, the template strip and the template
// editor's grid cell. The page owns it; the map code reads and changes it through the
// argument it is handed.
#pragma once

#include "maps/state.h"

#include <array>
#include <cstdint>

namespace maps {

// A selected spice blow, unit or structure (its origin cell) on the map.
struct CellSelection {
    std::uint8_t active = 0;
    std::int16_t col = 0;
    std::int16_t row = 0;
};

// What a house's structures produce and use, shown while right Ctrl is held.
struct PowerBalance {
    std::uint16_t production = 0;
    std::uint16_t consumption = 0;
    std::uint8_t shown = 0;
    std::uint32_t colour = 0;
};

struct EditorView {
    std::int16_t map_scroll_col = 1; // the view's top-left cell
    std::int16_t map_scroll_row = 1;
    std::int16_t map_cursor_col = -3; // row -3: the mouse is not over the map
    std::int16_t map_cursor_row = -3;
    std::uint8_t mission_view = 0;    // 0 terrain, 1 mission
    std::uint8_t map_object_kind = 1; // 1 units, 2 buildings, 3 specials
    std::int16_t placing_object = 0;  // values from TEMPLATE_BASE up are templates
    std::uint8_t placing_house = 0;
    std::uint8_t placing_direction = 0;
    std::uint16_t placing_health = 256;
    std::uint8_t placing_behaviour = 0;
    std::uint8_t show_all_blocks = 0;
    std::uint8_t show_block_numbers = 0;
    std::uint8_t right_ctrl_down = 0;
    std::int16_t metatile_strip_scroll = 1;
    std::int16_t object_strip_limit = 0;
    std::uint8_t mission_panel_mode = 0;
    std::uint8_t coordinates_display_mode = 0;
    CellSelection selected_spice_blow;
    CellSelection selected_unit;
    CellSelection selected_structure; // a right click moves it
    // Canvas editing: the pan anchor cell, and the tool last put aside per kind.
    std::int16_t pan_anchor_col = 0;
    std::int16_t pan_anchor_row = 0;
    std::int16_t remembered_unit_tool = 0;
    std::int16_t remembered_building_tool = 0;
    std::int16_t remembered_terrain_tool = 0;
    std::array<PowerBalance, HOUSE_COUNT> power_balance{};
    // The template strip: its first template shown, and the chosen one (0 none).
    std::int16_t template_strip_scroll = 1;
    std::uint8_t selected_template = 0;
    // The template editor: the user picked a row (only then may its copy be saved), and the
    // selected grid cell (1..25, 0 none).
    std::uint8_t edited_template_opened = 0;
    std::uint8_t edited_template_cell = 0;
};

} // namespace maps
