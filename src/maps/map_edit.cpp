// Placing objects and painting terrain on the map grid, with the placement rules.
#include "maps/map_edit.h"

#include "maps/map_grid.h"
#include "maps/map_view.h"
#include "maps/mission_load.h"
#include "maps/placement.h"
#include "maps/state.h"
#include "platform/audio/sounds.h"

#include <algorithm>

namespace maps {

namespace {

constexpr int FREMEN = 3;
constexpr int ATREIDES = 1;
constexpr int HUNT_COMMAND = 11;
constexpr int TEMPLATE_SIDE = 5;

// Inside the map proper (1..S-1): the border ring is never edited.
MapCell* editable_cell(int col, int row)
{
    const int size = state().map_size;
    if (col < 1 || row < 1 || col >= size || row >= size) {
        return nullptr;
    }
    return map_cell(col, row);
}

const MapTemplate* template_of(int number)
{
    if (number < 1 || number > TEMPLATE_COUNT) {
        return nullptr;
    }
    return &state().map_templates[static_cast<std::size_t>(number)];
}

int place_special(int special, int col, int row, MissionRules rules)
{
    MissionHeader& h = state().mission_header;
    switch (special) {
    case SPECIAL_SPICE_BLOW:
        return place_spice_blow(col, row, rules);
    case SPECIAL_START:
        clamp_start_position(col, row);
        h.start_col = static_cast<std::uint16_t>(col);
        h.start_row = static_cast<std::uint16_t>(row);
        return EDIT_DONE;
    case SPECIAL_VIEW:
        clamp_view_position(col, row);
        h.view_col = static_cast<std::uint16_t>(col);
        h.view_row = static_cast<std::uint16_t>(row);
        return EDIT_DONE;
    case SPECIAL_SPAWN:
        return toggle_spawn_point(col, row);
    default:
        return EDIT_DONE;
    }
}

int place_terrain_tool(const EditorView& view, int tool, int col, int row, bool click)
{
    if (tool > TEMPLATE_BASE) {
        const int number = tool - TEMPLATE_BASE;
        if (click) {
            return stamp_template(number, col, row);
        }
        const MapTemplate* t = template_of(number);
        if (t == nullptr || t->blocks[0] == 0) {
            return EDIT_DONE;
        }
        return paint_terrain_cell(col, row, t->blocks[0]);
    }
    const int refused =
        paint_terrain_cell(col, row, terrain_tool_metatile(tool, view.show_all_blocks == 1));
    return refused != EDIT_DONE && click ? refuse_edit() : refused;
}

} // namespace

// The metatile a terrain tool stands for: the entry itself with "all blocks", else the plain
// list's metatile; -1 for an entry the list does not have.
int terrain_tool_metatile(int tool, bool all_blocks)
{
    const State& s = state();
    if (all_blocks) {
        return tool;
    }
    const auto& plain = s.tables.plain_metatiles;
    if (tool < 1 || static_cast<std::size_t>(tool) >= plain.size()) {
        return -1;
    }
    return plain[static_cast<std::size_t>(tool)];
}

// The start position is stored as row * stride + column: a column equal to the stride would come
// back as column 0 of the next row.
void clamp_start_position(int& col, int& row)
{
    const State& s = state();
    col = std::min(col, s.map_pos_stride - 1);
    row = std::min(row, s.map_size - 1);
}

// The view position is stored 3 columns right and 2 rows down of the cell, and only where that
// stays inside the row (stride) and the map; the reader always takes the 3 and 2 off again.
void clamp_view_position(int& col, int& row)
{
    const State& s = state();
    col = std::min({col, s.map_size - 4, s.map_pos_stride - 4});
    row = std::min(row, s.map_size - 2);
}

int refuse_edit()
{
    audio::play_sound(audio::REFUSAL_SOUND);
    return EDIT_REFUSED;
}

bool map_cell_at_point(const EditorView& view, int x, int y, int& col, int& row)
{
    if (x < 0 || y < 0) {
        return false;
    }
    col = x / CELL_PX + view.map_scroll_col;
    row = y / CELL_PX + view.map_scroll_row;
    return editable_cell(col, row) != nullptr;
}

std::string map_position_text(int col, int row, bool file_position)
{
    const State& s = state();
    if (file_position) {
        return std::to_string(encode_map_position(col, row, s.map_pos_stride));
    }
    return std::to_string(col) + " : " + std::to_string(row);
}

void redraw_at_cursor(const EditorView& view)
{
    redraw_map_view(view, view.map_cursor_col, view.map_cursor_row, 0);
}

int place_at_cell(const EditorView& view, int col, int row, bool click, MissionRules rules)
{
    const int tool = view.placing_object;
    if (tool == 0 || editable_cell(col, row) == nullptr) {
        return EDIT_REFUSED;
    }
    int result = EDIT_DONE;
    if (tool > TEMPLATE_BASE || view.mission_view == 0) {
        result = place_terrain_tool(view, tool, col, row, click);
    } else if (view.map_object_kind == KIND_UNITS) {
        result = place_unit(view, tool, col, row, click, rules);
    } else if (!click) {
        return EDIT_DONE;
    } else if (view.map_object_kind == KIND_BUILDINGS) {
        result = place_structure(view, tool, col, row, rules);
    } else {
        result = place_special(tool, col, row, rules);
    }
    if (result == EDIT_DONE) {
        redraw_at_cursor(view);
    }
    return result;
}

int paint_terrain_cell(int col, int row, int metatile)
{
    MapCell* cell = editable_cell(col, row);
    // The map file keeps one byte per cell: a larger id would come back as another block.
    if (cell == nullptr || metatile < 0 || metatile > MAX_TERRAIN_ID) {
        return EDIT_REFUSED;
    }
    cell->terrain = static_cast<std::int16_t>(metatile);
    draw_minimap_terrain_cell(col, row);
    return EDIT_DONE;
}

int stamp_template(int template_number, int col, int row)
{
    const MapTemplate* t = template_of(template_number);
    if (t == nullptr) {
        return EDIT_REFUSED;
    }
    for (int k = 0; k < TEMPLATE_SIDE * TEMPLATE_SIDE; ++k) {
        const int block = t->blocks[static_cast<std::size_t>(k)];
        if (block != 0) {
            paint_terrain_cell(col + k % TEMPLATE_SIDE, row + k / TEMPLATE_SIDE, block);
        }
    }
    return EDIT_DONE;
}

int sandworm_house_for_mission()
{
    const State& s = state();
    if (s.sandworm_present != 0) {
        return s.sandworm_house;
    }
    const auto disabled = [&s](int house) {
        return s.mission_houses[static_cast<std::size_t>(house)].enabled == 0;
    };
    if (disabled(FREMEN)) {
        return FREMEN;
    }
    if (disabled(ATREIDES)) {
        return ATREIDES;
    }
    for (int house = 0; house < HOUSE_COUNT; ++house) {
        if (disabled(house)) {
            return house;
        }
    }
    return FREMEN;
}

int place_unit(const EditorView& view, int type, int col, int row, bool click, MissionRules rules)
{
    State& s = state();
    MapCell* cell = editable_cell(col, row);
    if (cell == nullptr || type < 1 || type > UNIT_COUNT) {
        return EDIT_REFUSED;
    }
    const int move_type = s.tables.units[static_cast<std::size_t>(type)].movement_type;
    if (is_map_cell_blocked(move_type, col, row, rules) != 0) {
        return click ? refuse_edit() : EDIT_REFUSED;
    }
    cell->unit = 1;
    cell->unit_type = static_cast<std::uint8_t>(type);
    cell->unit_health = view.placing_health;
    cell->unit_facing = 0;
    turn_unit(*cell, view.placing_direction);
    cell->spice_blow = 0;
    if (type == SANDWORM_UNIT) {
        s.sandworm_house = static_cast<std::uint8_t>(sandworm_house_for_mission());
        s.sandworm_present = 1;
        cell->unit_house = s.sandworm_house;
        cell->unit_command = HUNT_COMMAND;
    } else {
        cell->unit_house = view.placing_house;
        cell->unit_command = static_cast<std::uint8_t>(ai_command_of_entry(view.placing_behaviour));
    }
    draw_minimap();
    return EDIT_DONE;
}

int place_structure(const EditorView& view, int building, int col, int row, MissionRules rules)
{
    // The selected structure's cells are free only to the structure itself, when it is moved.
    if (building < 1 || building > BUILDING_COUNT ||
        is_building_site_blocked_for_map(building, col, row, CellSelection{}, rules) != 0) {
        return refuse_edit();
    }
    place_building_on_map(building, view.placing_house, view.placing_health, col, row, 0, rules);
    draw_minimap();
    return EDIT_DONE;
}

int place_spice_blow(int col, int row, MissionRules rules)
{
    MapCell* cell = editable_cell(col, row);
    if (cell == nullptr || is_map_cell_nonzero_surface(1, col, row, rules) != 0) {
        return refuse_edit();
    }
    cell->spice_blow = 1;
    remove_unit(col, row);
    return EDIT_DONE;
}

int toggle_spawn_point(int col, int row)
{
    MapCell* cell = editable_cell(col, row);
    if (cell == nullptr) {
        return EDIT_REFUSED;
    }
    cell->spawn_point = cell->spawn_point != 0 ? 0 : 1;
    return EDIT_DONE;
}

MapCell* structure_origin_at(int col, int row)
{
    MapCell* cell = map_cell(col, row);
    if (cell == nullptr) {
        return nullptr;
    }
    // An origin whose frame has no metatile keeps overlay 0, so the flag decides there.
    if (cell->origin != 0) {
        return cell;
    }
    if (cell->overlay == 0) {
        return nullptr;
    }
    MapCell* origin = map_cell(cell->origin_col, cell->origin_row);
    return origin != nullptr && origin->origin != 0 ? origin : nullptr;
}

bool order_target_at(int col, int row, int& origin_col, int& origin_row)
{
    const MapCell* origin =
        editable_cell(col, row) != nullptr ? structure_origin_at(col, row) : nullptr;
    if (origin == nullptr || origin->building == BUILDING_SLAB ||
        origin->building == BUILDING_SLABX4 || origin->building == BUILDING_WALL) {
        return false;
    }
    origin_col = origin->origin_col;
    origin_row = origin->origin_row;
    return true;
}

void remove_unit(int col, int row)
{
    MapCell* cell = map_cell(col, row);
    if (cell == nullptr) {
        return;
    }
    cell->unit = 0;
    cell->unit_type = 0;
    cell->unit_health = 0;
    cell->unit_command = 0;
    cell->unit_facing = 0;
    cell->unit_house = 0;
}

std::vector<CellPosition> structure_cells(int origin_col, int origin_row)
{
    std::vector<CellPosition> cells;
    const MapCell* origin = map_cell(origin_col, origin_row);
    if (origin == nullptr || origin->origin == 0) {
        return cells;
    }
    // The widest footprint is 3 x 3. Cells are found by their origin rather than by the size
    // code, so a structure placed while checks were on leaves no stray parts when checks are off.
    for (int r = origin_row; r < origin_row + 3; ++r) {
        for (int c = origin_col; c < origin_col + 3; ++c) {
            const MapCell* cell = map_cell(c, r);
            const bool own = cell != nullptr && cell->overlay != 0 &&
                             cell->origin_col == origin_col && cell->origin_row == origin_row;
            if (own || cell == origin) {
                cells.push_back({c, r});
            }
        }
    }
    return cells;
}

void remove_structure(int origin_col, int origin_row)
{
    for (const CellPosition& p : structure_cells(origin_col, origin_row)) {
        clear_map_cell(p.col, p.row);
    }
}

} // namespace maps
