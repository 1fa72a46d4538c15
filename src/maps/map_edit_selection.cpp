// Selecting units, structures and spice blows on the map, changing the selection's health,
// direction, behaviour and house, moving it with a right click, and deleting it.
#include "maps/map_edit.h"

#include "maps/map_grid.h"
#include "maps/map_view.h"
#include "maps/metatile_strip.h"
#include "maps/mission_load.h"
#include "maps/placement.h"
#include "maps/state.h"

namespace maps {

namespace {

constexpr int DIRECTIONS = 8;

MapCell* selected_unit_cell(const EditorView& view)
{
    const CellSelection& sel = view.selected_unit;
    if (sel.active == 0) {
        return nullptr;
    }
    return map_cell(sel.col, sel.row);
}

void select_unit(EditorView& view, int col, int row)
{
    State& s = state();
    clear_map_selection(view);
    view.selected_unit = {1, static_cast<std::int16_t>(col), static_cast<std::int16_t>(row)};
    view.map_object_kind = KIND_UNITS;
    const int house = map_cell(col, row)->unit_house;
    if (house < HOUSE_COUNT && s.mission_houses[house].enabled != 0) {
        view.placing_house = static_cast<std::uint8_t>(house);
    }
}

void select_structure(EditorView& view, const MapCell& origin)
{
    clear_map_selection(view);
    view.selected_structure = {1, static_cast<std::int16_t>(origin.origin_col),
                               static_cast<std::int16_t>(origin.origin_row)};
    view.map_object_kind = KIND_BUILDINGS;
    view.placing_house = origin.building_house;
}

bool selection_at(const CellSelection& sel, int col, int row)
{
    return sel.active != 0 && sel.col == col && sel.row == row;
}

void select_in_units_kind(EditorView& view, const MapCell& cell, int col, int row)
{
    const MapCell* origin = structure_origin_at(col, row);
    if (cell.unit != 0 && !(origin != nullptr && selection_at(view.selected_unit, col, row))) {
        select_unit(view, col, row);
    } else if (origin != nullptr) {
        select_structure(view, *origin);
    } else {
        clear_map_selection(view);
    }
}

void select_in_buildings_kind(EditorView& view, const MapCell& cell, int col, int row)
{
    const MapCell* origin = structure_origin_at(col, row);
    const bool selected = origin != nullptr && selection_at(view.selected_structure,
                                                            origin->origin_col, origin->origin_row);
    if (origin != nullptr && !(selected && cell.unit != 0)) {
        select_structure(view, *origin);
    } else if (cell.unit != 0) {
        select_unit(view, col, row);
    } else {
        clear_map_selection(view);
    }
}

// Puts a chosen tool aside in `remembered`, or takes the remembered one back.
void swap_tool(EditorView& view, std::int16_t& remembered, int col, int row)
{
    if (view.placing_object != 0) {
        remembered = view.placing_object;
        view.placing_object = 0;
    } else if (remembered != 0) {
        view.placing_object = remembered;
        if (view.map_cursor_col < 0) {
            view.map_cursor_col = static_cast<std::int16_t>(col);
            view.map_cursor_row = static_cast<std::int16_t>(row);
        }
    }
    draw_metatile_strip(view);
}

int move_unit(EditorView& view, int col, int row, MissionRules rules)
{
    State& s = state();
    MapCell* from = selected_unit_cell(view);
    MapCell* to = map_cell(col, row);
    if (from == nullptr || to == nullptr) {
        return EDIT_REFUSED;
    }
    const int type = from->unit_type;
    const int move_type = type >= 1 && type <= UNIT_COUNT
                              ? s.tables.units[static_cast<std::size_t>(type)].movement_type
                              : 0;
    if (is_map_cell_blocked(move_type, col, row, rules) != 0) {
        return refuse_edit();
    }
    to->unit = from->unit;
    to->unit_command = from->unit_command;
    to->unit_facing = from->unit_facing;
    to->unit_health = from->unit_health;
    to->unit_house = from->unit_house;
    to->unit_type = from->unit_type;
    to->spice_blow = 0;
    remove_unit(view.selected_unit.col, view.selected_unit.row);
    view.selected_unit.col = static_cast<std::int16_t>(col);
    view.selected_unit.row = static_cast<std::int16_t>(row);
    return EDIT_DONE;
}

int move_structure(EditorView& view, int col, int row, MissionRules rules)
{
    const MapCell* origin = selected_structure_cell(view);
    if (origin == nullptr) {
        return EDIT_REFUSED;
    }
    const int building = origin->building;
    const int house = origin->building_house;
    const int health = origin->building_health;
    const int order = origin->order;
    if (is_building_site_blocked_for_map(building, col, row, view.selected_structure, rules) != 0) {
        return refuse_edit();
    }
    remove_structure(view.selected_structure.col, view.selected_structure.row);
    place_building_on_map(building, house, health, col, row, order, rules);
    view.selected_structure.col = static_cast<std::int16_t>(col);
    view.selected_structure.row = static_cast<std::int16_t>(row);
    return EDIT_DONE;
}

int move_spice_blow(EditorView& view, int col, int row, MissionRules rules)
{
    if (is_map_cell_nonzero_surface(1, col, row, rules) != 0) {
        return refuse_edit();
    }
    if (MapCell* old = map_cell(view.selected_spice_blow.col, view.selected_spice_blow.row)) {
        old->spice_blow = 0;
    }
    map_cell(col, row)->spice_blow = 1;
    remove_unit(col, row);
    view.selected_spice_blow.col = static_cast<std::int16_t>(col);
    view.selected_spice_blow.row = static_cast<std::int16_t>(row);
    return EDIT_DONE;
}

int move_in_units_kind(EditorView& view, int col, int row, MissionRules rules)
{
    if (view.placing_object != 0) {
        view.remembered_unit_tool = view.placing_object;
        view.placing_object = 0;
        draw_metatile_strip(view);
        if (map_cell(col, row)->unit != 0) {
            select_unit(view, col, row);
        }
        return EDIT_DONE;
    }
    if (view.selected_unit.active != 0 && !selection_at(view.selected_unit, col, row)) {
        return move_unit(view, col, row, rules);
    }
    swap_tool(view, view.remembered_unit_tool, col, row);
    return EDIT_DONE;
}

int move_in_buildings_kind(EditorView& view, int col, int row, MissionRules rules)
{
    const CellSelection& structure = view.selected_structure;
    if (structure.active != 0 && !selection_at(structure, col, row)) {
        return move_structure(view, col, row, rules);
    }
    if (view.placing_object != 0) {
        view.remembered_building_tool = view.placing_object;
        view.placing_object = 0;
        view.map_cursor_col = -3;
        view.map_cursor_row = -3;
        draw_metatile_strip(view);
        return EDIT_DONE;
    }
    swap_tool(view, view.remembered_building_tool, col, row);
    return EDIT_DONE;
}

} // namespace

void clear_map_selection(EditorView& view)
{
    view.selected_unit = {};
    view.selected_spice_blow = {};
    view.selected_structure.active = 0;
}

MapCell* selected_structure_cell(const EditorView& view)
{
    if (view.selected_structure.active == 0) {
        return nullptr;
    }
    MapCell* origin = map_cell(view.selected_structure.col, view.selected_structure.row);
    return origin != nullptr && origin->origin != 0 ? origin : nullptr;
}

int select_at_cell(EditorView& view, int col, int row)
{
    State& s = state();
    const MapCell* cell = map_cell(col, row);
    if (cell == nullptr || col < 1 || row < 1 || col >= s.map_size || row >= s.map_size) {
        return view.map_object_kind;
    }
    if (view.map_object_kind == KIND_UNITS) {
        select_in_units_kind(view, *cell, col, row);
    } else if (view.map_object_kind == KIND_BUILDINGS) {
        select_in_buildings_kind(view, *cell, col, row);
    } else if (cell->spice_blow != 0) {
        clear_map_selection(view);
        view.selected_spice_blow = {1, static_cast<std::int16_t>(col),
                                    static_cast<std::int16_t>(row)};
    } else {
        clear_map_selection(view);
    }
    redraw_at_cursor(view);
    return view.map_object_kind;
}

void set_selection_health(EditorView& view, int health)
{
    const auto value = static_cast<std::uint16_t>(health);
    if (MapCell* unit = selected_unit_cell(view)) {
        unit->unit_health = value;
    } else if (MapCell* origin = selected_structure_cell(view)) {
        origin->building_health = value;
    } else {
        view.placing_health = value;
        return;
    }
    redraw_at_cursor(view);
}

void set_selection_direction(EditorView& view, int direction)
{
    MapCell* unit = selected_unit_cell(view);
    if (unit == nullptr) {
        view.placing_direction = static_cast<std::uint8_t>(direction);
        return;
    }
    if (turn_unit(*unit, direction)) {
        redraw_at_cursor(view);
    }
}

void set_selection_behaviour(EditorView& view, int entry)
{
    view.placing_behaviour = static_cast<std::uint8_t>(entry);
    if (MapCell* unit = selected_unit_cell(view)) {
        unit->unit_command = static_cast<std::uint8_t>(ai_command_of_entry(entry));
    }
}

int choose_placing_house(EditorView& view, int house, MissionRules rules)
{
    State& s = state();
    if (house < 0 || house >= HOUSE_COUNT) {
        return HOUSE_REFUSED;
    }
    const bool enabled = s.mission_houses[static_cast<std::size_t>(house)].enabled != 0 ||
                         rules == MissionRules::OFF;
    if (!enabled || view.map_object_kind == KIND_SPECIALS) {
        refuse_edit();
        return HOUSE_REFUSED;
    }
    view.placing_house = static_cast<std::uint8_t>(house);
    if (MapCell* unit = selected_unit_cell(view)) {
        if (unit->unit_type == SANDWORM_UNIT) {
            refuse_edit();
            return HOUSE_FRAME_REMOVED;
        }
        unit->unit_house = static_cast<std::uint8_t>(house);
    } else if (selected_structure_cell(view) != nullptr) {
        for (const CellPosition& p :
             structure_cells(view.selected_structure.col, view.selected_structure.row)) {
            map_cell(p.col, p.row)->building_house = static_cast<std::uint8_t>(house);
        }
    }
    draw_minimap();
    redraw_at_cursor(view);
    return HOUSE_CHOSEN;
}

bool rotate_selected_unit(const EditorView& view, int wheel)
{
    MapCell* unit = selected_unit_cell(view);
    if (unit == nullptr || wheel == 0) {
        return false;
    }
    const int step = wheel > 0 ? DIRECTIONS - 1 : 1;
    int direction = unit_drawn_frame(*unit);
    for (int i = 1; i < DIRECTIONS; ++i) {
        direction = (direction + step) % DIRECTIONS;
        if (turn_unit(*unit, direction)) {
            redraw_at_cursor(view);
            return true;
        }
    }
    return false;
}

int move_to_cell(EditorView& view, int col, int row, MissionRules rules)
{
    State& s = state();
    if (map_cell(col, row) == nullptr || col < 1 || row < 1 || col >= s.map_size ||
        row >= s.map_size) {
        return EDIT_REFUSED;
    }
    int result = EDIT_DONE;
    if (view.mission_view == 0) {
        swap_tool(view, view.remembered_terrain_tool, col, row);
    } else if (view.map_object_kind == KIND_UNITS) {
        result = move_in_units_kind(view, col, row, rules);
    } else if (view.map_object_kind == KIND_BUILDINGS) {
        result = move_in_buildings_kind(view, col, row, rules);
    } else if (view.selected_spice_blow.active != 0) {
        result = move_spice_blow(view, col, row, rules);
    }
    if (result == EDIT_DONE) {
        draw_minimap();
        redraw_at_cursor(view);
    }
    return result;
}

bool delete_selection(EditorView& view)
{
    if (view.map_object_kind == KIND_UNITS && view.selected_unit.active != 0) {
        remove_unit(view.selected_unit.col, view.selected_unit.row);
    } else if (view.map_object_kind == KIND_BUILDINGS && view.selected_structure.active != 0) {
        remove_structure(view.selected_structure.col, view.selected_structure.row);
    } else if (view.map_object_kind == KIND_SPECIALS && view.selected_spice_blow.active != 0) {
        if (MapCell* cell = map_cell(view.selected_spice_blow.col, view.selected_spice_blow.row)) {
            cell->spice_blow = 0;
        }
    } else {
        return false;
    }
    clear_map_selection(view);
    draw_minimap();
    redraw_at_cursor(view);
    return true;
}

void erase_at_cell(const EditorView& view, int col, int row)
{
    const MapCell* cell = map_cell(col, row);
    if (cell == nullptr) {
        return;
    }
    if (view.map_object_kind == KIND_UNITS && cell->unit != 0) {
        remove_unit(col, row);
    } else if (const MapCell* origin = structure_origin_at(col, row);
               view.map_object_kind == KIND_BUILDINGS && origin != nullptr) {
        remove_structure(origin->origin_col, origin->origin_row);
    } else {
        return;
    }
    draw_minimap();
    redraw_at_cursor(view);
}

} // namespace maps
