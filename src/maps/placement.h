// Placement rules of the map editor: where units and structures may stand, and writing a
// structure into the grid under its footprint.
#pragma once

#include "maps/editor_view.h"
#include "maps/mission_rules.h"

namespace maps {

// 1 when a unit of movement type 0..5 may not stand on the cell, else 0.
int is_map_cell_blocked(int move_type, int col, int row, MissionRules rules);

// 1 when a structure other than the one being moved (`moved`, the selected structure) stands on
// the cell, else 0.
int is_map_cell_occupied(int kind, int col, int row, const CellSelection& moved,
                         MissionRules rules);

// 1 when a structure of building record 1..19 may not have its origin at (col, row): 32-cell
// maps (no edge margin), 64-cell maps (margin 1) and 128-cell maps (margin 2). The cells of
// `moved` count as free.
int is_building_site_blocked(int building, int col, int row, const CellSelection& moved,
                             MissionRules rules);
int is_building_site_blocked_margin1(int building, int col, int row, const CellSelection& moved,
                                     MissionRules rules);
int is_building_site_blocked_margin2(int building, int col, int row, const CellSelection& moved,
                                     MissionRules rules);

// The site test of the loaded map's size (1 when no map of a known size is loaded).
int is_building_site_blocked_for_map(int building, int col, int row, const CellSelection& moved,
                                     MissionRules rules);

// Writes a structure into its footprint; order 0 takes the next build-order number. Cells
// outside the grid are skipped. Returns 0.
int place_building_on_map(int building, int house, int health, int col, int row, int order,
                          MissionRules rules);

// The base metatile of a building record's display frame (slab and wall metatiles for those).
int building_base_metatile(int building);

// Size code of a building record, 0 with the rules off; -1 for a record outside 1..19.
int building_size_code(int building, MissionRules rules);

} // namespace maps
