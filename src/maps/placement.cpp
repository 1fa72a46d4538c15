// Placement tests for units and structures, and the structure writer.
#include "maps/placement.h"

#include "maps/editor_view.h"
#include "maps/map_grid.h"
#include "maps/state.h"
#include "maps/surfaces.h"

namespace maps {

namespace {

bool valid_building(int building)
{
    return building >= 1 && building <= BUILDING_COUNT;
}

// Writes one further cell of a footprint, when it lies in the grid.
void write_footprint_cell(int col, int row, int overlay, int house, int origin_col, int origin_row,
                          bool clears_unit)
{
    MapCell* cell = map_cell(col, row);
    if (cell == nullptr) {
        return;
    }
    cell->overlay = static_cast<std::int16_t>(overlay);
    cell->building_house = static_cast<std::uint8_t>(house);
    cell->origin_col = static_cast<std::uint16_t>(origin_col);
    cell->origin_row = static_cast<std::uint16_t>(origin_row);
    if (clears_unit) {
        cell->unit = 0;
        cell->unit_type = 0;
    }
}

// The shared site test; `margin` is the edge margin (0, 1 or 2).
int site_blocked(int building, int col, int row, int margin, const CellSelection& moved,
                 MissionRules rules)
{
    const State& s = state();
    if (rules == MissionRules::OFF) {
        return 0;
    }
    if (col <= margin || row <= margin) {
        return 1;
    }
    int w = 0;
    int h = 0;
    if (!valid_building(building) ||
        !footprint_of_size_code(s.tables.buildings[static_cast<std::size_t>(building)].size_code, w,
                                h)) {
        return 0;
    }
    // Without a margin the limit is the grid's own end: a footprint reaching past the border
    // ring is refused rather than read outside the grid.
    const int limit = margin == 0 ? s.map_size : s.map_size - 1 - margin;
    if (col + w - 1 > limit || row + h - 1 > limit) {
        return 1;
    }
    for (int r = row; r < row + h; ++r) {
        for (int c = col; c < col + w; ++c) {
            const MapCell* cell = map_cell(c, r);
            if (cell == nullptr || block_type_of(cell->terrain) != BLOCK_BUILDING_GROUND ||
                is_map_cell_occupied(building, c, r, moved, rules) != 0) {
                return 1;
            }
        }
    }
    return 0;
}

} // namespace

int building_size_code(int building, MissionRules rules)
{
    if (!valid_building(building)) {
        return -1;
    }
    if (rules == MissionRules::OFF) {
        return 0;
    }
    return state().tables.buildings[static_cast<std::size_t>(building)].size_code;
}

int building_base_metatile(int building)
{
    const GameTables& t = state().tables;
    if (building == BUILDING_SLAB || building == BUILDING_SLABX4) {
        return t.slab_metatile;
    }
    if (building == BUILDING_WALL) {
        return t.wall_metatile;
    }
    return valid_building(building) ? t.buildings[static_cast<std::size_t>(building)].base_metatile
                                    : 0;
}

int is_map_cell_blocked(int move_type, int col, int row, MissionRules rules)
{
    const State& s = state();
    const MapCell* cell = map_cell(col, row);
    if (cell == nullptr) {
        return 1;
    }
    int overlay = cell->overlay;
    if (overlay == s.tables.slab_metatile) {
        overlay = 0;
    }
    if (rules == MissionRules::CHECKED) {
        // A block type without a surface record has no speed: the cell is refused.
        if (overlay != 0 || surface_speed(block_type_of(cell->terrain), move_type) == 0) {
            return 1;
        }
    }
    const int last = s.map_size - 1;
    if ((s.map_size == MAP_SIZE_64 || s.map_size == MAP_SIZE_128) &&
        (col == 1 || row == 1 || col == last || row == last)) {
        return 1;
    }
    return 0;
}

int is_map_cell_occupied(int /*kind*/, int col, int row, const CellSelection& moved,
                         MissionRules rules)
{
    const MapCell* cell = map_cell(col, row);
    if (cell == nullptr) {
        return 0;
    }
    int overlay = cell->overlay;
    if (moved.active != 0 && cell->origin_col == moved.col && cell->origin_row == moved.row) {
        overlay = 0;
    }
    return overlay != 0 && rules == MissionRules::CHECKED ? 1 : 0;
}

int is_building_site_blocked(int building, int col, int row, const CellSelection& moved,
                             MissionRules rules)
{
    return site_blocked(building, col, row, 0, moved, rules);
}

int is_building_site_blocked_margin1(int building, int col, int row, const CellSelection& moved,
                                     MissionRules rules)
{
    return site_blocked(building, col, row, 1, moved, rules);
}

int is_building_site_blocked_margin2(int building, int col, int row, const CellSelection& moved,
                                     MissionRules rules)
{
    return site_blocked(building, col, row, 2, moved, rules);
}

int is_building_site_blocked_for_map(int building, int col, int row, const CellSelection& moved,
                                     MissionRules rules)
{
    switch (state().map_size) {
    case MAP_SIZE_32:
        return is_building_site_blocked(building, col, row, moved, rules);
    case MAP_SIZE_64:
        return is_building_site_blocked_margin1(building, col, row, moved, rules);
    case MAP_SIZE_128:
        return is_building_site_blocked_margin2(building, col, row, moved, rules);
    default:
        return 1;
    }
}

int place_building_on_map(int building, int house, int health, int col, int row, int order,
                          MissionRules rules)
{
    State& s = state();
    MapCell* origin = map_cell(col, row);
    if (origin == nullptr || !valid_building(building)) {
        return 0;
    }
    origin->origin = 1;
    origin->building_house = static_cast<std::uint8_t>(house);
    origin->building_health = static_cast<std::uint16_t>(health);
    origin->building = static_cast<std::uint8_t>(building);
    origin->origin_col = static_cast<std::uint16_t>(col);
    origin->origin_row = static_cast<std::uint16_t>(row);

    const bool slab = building == BUILDING_SLAB || building == BUILDING_SLABX4;
    const int base = building_base_metatile(building);
    const int step = slab ? 0 : 1;
    const std::uint8_t bar = slab || building == BUILDING_WALL ? 0 : 1;
    if (!slab && building != BUILDING_WALL) {
        origin->order = static_cast<std::uint16_t>(order != 0 ? order : ++s.max_structure_order);
    }
    origin->overlay = static_cast<std::int16_t>(base);
    const bool clears_unit = base != s.tables.slab_metatile;
    if (clears_unit) {
        origin->unit = 0;
        origin->unit_type = 0;
    }
    const int code = building_size_code(building, rules);
    if (code <= 0) {
        origin->health_bar = bar;
        return 0;
    }
    if (metatile_exists(base + step)) {
        write_footprint_cell(col + 1, row, base + step, house, col, row, clears_unit);
    }
    if (code == 1) {
        if (metatile_exists(base + 2)) {
            write_footprint_cell(col, row + 1, base + 2 * step, house, col, row, clears_unit);
            if (MapCell* cell = map_cell(col, row + 1)) {
                cell->health_bar = bar;
            }
        }
        if (metatile_exists(base + 3)) {
            write_footprint_cell(col + 1, row + 1, base + 3 * step, house, col, row, clears_unit);
        }
        return 0;
    }
    int w = 0;
    int h = 0;
    footprint_of_size_code(code, w, h);
    for (int k = 2; k < w * h; ++k) {
        if (!metatile_exists(base + k)) {
            continue;
        }
        const int c = col + k % w;
        const int r = row + k / w;
        write_footprint_cell(c, r, base + k, house, col, row, clears_unit);
        if (k == (h - 1) * w) {
            if (MapCell* cell = map_cell(c, r)) {
                cell->health_bar = 1;
            }
        }
    }
    return 0;
}

} // namespace maps
