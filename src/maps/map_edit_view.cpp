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

bool scroll_to(EditorView& view, int col, int row)
{
    const auto new_col = static_cast<std::int16_t>(std::clamp(col, 1, max_scroll_col()));
    const auto new_row = static_cast<std::int16_t>(std::clamp(row, 1, max_scroll_row()));
    if (new_col == view.map_scroll_col && new_row == view.map_scroll_row) {
        return false;
    }
    view.map_scroll_col = new_col;
    view.map_scroll_row = new_row;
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

bool move_map_cursor(EditorView& view, int col, int row)
{
    if (view.map_cursor_col == col && view.map_cursor_row == row) {
        return false;
    }
    view.map_cursor_col = static_cast<std::int16_t>(col);
    view.map_cursor_row = static_cast<std::int16_t>(row);
    redraw_at_cursor(view);
    return true;
}

void begin_pan(EditorView& view, int col, int row)
{
    view.pan_anchor_col = static_cast<std::int16_t>(col);
    view.pan_anchor_row = static_cast<std::int16_t>(row);
}

bool pan_view(EditorView& view, int x, int y)
{
    const int col = x / CELL_PX + view.map_scroll_col;
    const int row = y / CELL_PX + view.map_scroll_row;
    // The view moves the other way than the mouse, so the anchor cell stays under it.
    const bool scrolled =
        scroll_to(view, view.map_scroll_col + step_between(view.pan_anchor_col, col),
                  view.map_scroll_row + step_between(view.pan_anchor_row, row));
    view.pan_anchor_col = static_cast<std::int16_t>(x / CELL_PX + view.map_scroll_col);
    view.pan_anchor_row = static_cast<std::int16_t>(y / CELL_PX + view.map_scroll_row);
    if (scrolled) {
        redraw_at_cursor(view);
    }
    return scrolled;
}

void leave_map_canvas(EditorView& view)
{
    view.map_cursor_col = NO_CURSOR;
    view.map_cursor_row = NO_CURSOR;
    redraw_at_cursor(view);
}

bool escape_map_canvas(EditorView& view)
{
    const bool selected = view.selected_unit.active != 0 || view.selected_structure.active != 0 ||
                          view.selected_spice_blow.active != 0;
    if (selected) {
        clear_map_selection(view);
    } else {
        view.placing_object = 0;
        view.map_cursor_col = NO_CURSOR;
        view.map_cursor_row = NO_CURSOR;
        draw_metatile_strip(view);
    }
    redraw_at_cursor(view);
    return selected;
}

void put_tool_aside_for_view_switch(EditorView& view)
{
    if (view.placing_object != 0) {
        if (view.mission_view == 0) {
            view.remembered_terrain_tool = view.placing_object;
        } else if (view.map_object_kind == KIND_UNITS) {
            view.remembered_unit_tool = view.placing_object;
        } else if (view.map_object_kind == KIND_BUILDINGS) {
            view.remembered_building_tool = view.placing_object;
        }
    }
    view.placing_object = 0;
}

bool choose_map_template(EditorView& view, int n)
{
    if (n < 1 || n > TEMPLATE_COUNT) {
        return false;
    }
    view.selected_template = static_cast<std::uint8_t>(n);
    view.placing_object = static_cast<std::int16_t>(TEMPLATE_BASE + n);
    draw_template_strip(view);
    draw_metatile_strip(view);
    redraw_at_cursor(view);
    return true;
}

bool pick_terrain_tool(EditorView& view, int col, int row)
{
    const State& s = state();
    const MapCell* cell = map_cell(col, row);
    if (cell == nullptr) {
        return false;
    }
    int tool = cell->terrain;
    if (view.show_all_blocks != 1) {
        const auto& plain = s.tables.plain_metatiles;
        const auto found = std::find(plain.begin() + 1, plain.end(), cell->terrain);
        if (plain.empty() || found == plain.end()) {
            return false;
        }
        tool = static_cast<int>(found - plain.begin());
    }
    view.placing_object = static_cast<std::int16_t>(tool);
    draw_metatile_strip(view);
    redraw_at_cursor(view);
    return true;
}

void compute_power_balance(EditorView& view)
{
    const State& s = state();
    view.power_balance = {};
    for (int row = 1; row < s.map_size; ++row) {
        for (int col = 1; col < s.map_size; ++col) {
            const MapCell& cell = *map_cell(col, row);
            if (cell.origin == 0 || cell.building < 1 || cell.building > BUILDING_COUNT ||
                cell.building_house >= HOUSE_COUNT) {
                continue;
            }
            const int energy = s.tables.buildings[cell.building].energy;
            PowerBalance& p = view.power_balance[cell.building_house];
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

bool update_power_balance(EditorView& view, bool right_ctrl_down)
{
    const std::uint8_t down = right_ctrl_down ? 1 : 0;
    if (down == view.right_ctrl_down) {
        return false;
    }
    view.right_ctrl_down = down;
    if (down != 0) {
        compute_power_balance(view);
    }
    redraw_map_view(view, -1, -1, 0);
    return true;
}

} // namespace maps
