// The cursor, panning, wheel scrolling, the canvas keys and the power balance of the map view.
#include "maps/map_edit_view.h"

#include "maps/map_edit.h"
#include "maps/map_grid.h"
#include "maps/map_view.h"
#include "maps/metatile_strip.h"
#include "maps/state.h"
#include "maps/template_strip.h"

#include <algorithm>

namespace maps {

namespace {

constexpr int HOUSE_COLOUR_ENTRY = 14;
constexpr int NO_CURSOR = -3;

bool scroll_to(int col, int row)
{
    State& s = state();
    const auto new_col = static_cast<std::int16_t>(std::clamp(col, 1, max_scroll_col()));
    const auto new_row = static_cast<std::int16_t>(std::clamp(row, 1, max_scroll_row()));
    if (new_col == s.map_scroll_col && new_row == s.map_scroll_row) {
        return false;
    }
    s.map_scroll_col = new_col;
    s.map_scroll_row = new_row;
    return true;
}

// One step towards zero of the difference a - b: -1, 0 or 1.
int step_between(int a, int b)
{
    return (a > b) - (a < b);
}

} // namespace

int max_scroll_col()
{
    return std::max(1, state().map_size - VIEW_COLUMNS);
}

int max_scroll_row()
{
    return std::max(1, state().map_size - VIEW_ROWS);
}

bool move_map_cursor(int col, int row)
{
    State& s = state();
    if (s.map_cursor_col == col && s.map_cursor_row == row) {
        return false;
    }
    s.map_cursor_col = static_cast<std::int16_t>(col);
    s.map_cursor_row = static_cast<std::int16_t>(row);
    redraw_at_cursor();
    return true;
}

void begin_pan(int col, int row)
{
    State& s = state();
    s.pan_anchor_col = static_cast<std::int16_t>(col);
    s.pan_anchor_row = static_cast<std::int16_t>(row);
}

bool pan_view(int x, int y)
{
    State& s = state();
    const int col = x / CELL_PX + s.map_scroll_col;
    const int row = y / CELL_PX + s.map_scroll_row;
    // The view moves the other way than the mouse, so the anchor cell stays under it.
    const bool scrolled = scroll_to(s.map_scroll_col + step_between(s.pan_anchor_col, col),
                                    s.map_scroll_row + step_between(s.pan_anchor_row, row));
    s.pan_anchor_col = static_cast<std::int16_t>(x / CELL_PX + s.map_scroll_col);
    s.pan_anchor_row = static_cast<std::int16_t>(y / CELL_PX + s.map_scroll_row);
    if (scrolled) {
        redraw_at_cursor();
    }
    return scrolled;
}

void leave_map_canvas()
{
    State& s = state();
    s.map_cursor_col = NO_CURSOR;
    s.map_cursor_row = NO_CURSOR;
    redraw_at_cursor();
}

bool escape_map_canvas()
{
    State& s = state();
    const bool selected =
        s.selected_unit.active != 0 || s.moving_active != 0 || s.selected_spice_blow.active != 0;
    if (selected) {
        clear_map_selection();
    } else {
        s.placing_object = 0;
        s.map_cursor_col = NO_CURSOR;
        s.map_cursor_row = NO_CURSOR;
        draw_metatile_strip();
    }
    redraw_at_cursor();
    return selected;
}

void put_tool_aside_for_view_switch()
{
    State& s = state();
    if (s.placing_object != 0) {
        if (s.mission_view == 0) {
            s.remembered_terrain_tool = s.placing_object;
        } else if (s.map_object_kind == KIND_UNITS) {
            s.remembered_unit_tool = s.placing_object;
        } else if (s.map_object_kind == KIND_BUILDINGS) {
            s.remembered_building_tool = s.placing_object;
        }
    }
    s.placing_object = 0;
}

void choose_map_template(int n)
{
    State& s = state();
    if (n < 1 || n > TEMPLATE_COUNT) {
        return;
    }
    s.selected_template = static_cast<std::uint8_t>(n);
    s.placing_object = static_cast<std::int16_t>(TEMPLATE_BASE + n);
    draw_template_strip();
    redraw_at_cursor();
}

bool pick_terrain_tool(int col, int row)
{
    State& s = state();
    const MapCell* cell = map_cell(col, row);
    if (cell == nullptr) {
        return false;
    }
    int tool = cell->terrain;
    if (s.show_all_blocks != 1) {
        const auto& plain = s.tables.plain_metatiles;
        const auto found = std::find(plain.begin() + 1, plain.end(), cell->terrain);
        if (plain.empty() || found == plain.end()) {
            return false;
        }
        tool = static_cast<int>(found - plain.begin());
    }
    s.placing_object = static_cast<std::int16_t>(tool);
    draw_metatile_strip();
    redraw_at_cursor();
    return true;
}

void compute_power_balance()
{
    State& s = state();
    s.power_balance = {};
    for (int row = 1; row < s.map_size; ++row) {
        for (int col = 1; col < s.map_size; ++col) {
            const MapCell& cell = *map_cell(col, row);
            if (cell.origin == 0 || cell.building < 1 || cell.building > BUILDING_COUNT ||
                cell.building_house >= HOUSE_COUNT) {
                continue;
            }
            const int energy = s.tables.buildings[cell.building].energy;
            PowerBalance& p = s.power_balance[cell.building_house];
            if (energy == 0) {
                continue;
            }
            if (energy > 0) {
                p.consumption = static_cast<std::uint16_t>(p.consumption + energy);
            } else {
                p.production = static_cast<std::uint16_t>(p.production - energy);
            }
            p.shown = 1;
            const int palette = house_palette_index(cell.building_house);
            p.colour =
                s.tables.game_palettes[static_cast<std::size_t>(palette)][HOUSE_COLOUR_ENTRY];
        }
    }
}

bool update_power_balance(bool right_ctrl_down)
{
    State& s = state();
    const std::uint8_t down = right_ctrl_down ? 1 : 0;
    if (down == s.right_ctrl_down) {
        return false;
    }
    s.right_ctrl_down = down;
    if (down != 0) {
        compute_power_balance();
    }
    redraw_map_view(-1, -1, 0);
    return true;
}

} // namespace maps
