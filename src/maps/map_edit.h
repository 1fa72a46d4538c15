// Editing the map on the canvas: placing, selecting, moving and deleting units, structures and
// markers, painting terrain and templates, with the placement rules. Each action redraws what it
// changed; refused actions play the refusal sound and change nothing.
#pragma once

#include "maps/editor_view.h"
#include "maps/mission_rules.h"
#include "maps/state.h"

#include <string>
#include <vector>

namespace maps {

// Object kinds of the mission view and the special markers.
constexpr int KIND_UNITS = 1;
constexpr int KIND_BUILDINGS = 2;
constexpr int KIND_SPECIALS = 3;
constexpr int SPECIAL_SPICE_BLOW = 1;
constexpr int SPECIAL_START = 2;
constexpr int SPECIAL_VIEW = 3;
constexpr int SPECIAL_ORDER = 4;
constexpr int SPECIAL_SPAWN = 5;
constexpr int SPECIAL_COUNT = 5;
// The map file keeps one byte per cell.
constexpr int MAX_TERRAIN_ID = 255;

// Results of the actions: done, or refused with the sound.
constexpr int EDIT_DONE = 0;
constexpr int EDIT_REFUSED = 1;

// The metatile a terrain tool (object strip entry) stands for: the entry itself with "all
// blocks", else the plain list's metatile; -1 for an entry the list does not have.
int terrain_tool_metatile(int tool, bool all_blocks);

// Moves a start or view position (cell col, row) to the nearest cell the mission file can hold,
// so that it comes back unchanged after save and load.
void clamp_start_position(int& col, int& row);
void clamp_view_position(int& col, int& row);

// Plays the refusal sound; returns EDIT_REFUSED.
int refuse_edit();

// The map cell under canvas point (x, y) of the view; false when it lies outside the map proper
// (1..S-1).
bool map_cell_at_point(const EditorView& view, int x, int y, int& col, int& row);

// Position text of a cell: "col : row", or the mission-file position
// (`file_position`, the position display mode).
std::string map_position_text(int col, int row, bool file_position);

// Redraws the view with the previews at the cursor cell.
void redraw_at_cursor(const EditorView& view);

// Places the view's chosen tool at the cell: `click` false while the left button is
// dragged, which paints terrain, template block 1 and units only, skipping blocked cells
// silently. Returns EDIT_DONE, or EDIT_REFUSED (sound on a click) when nothing was placed.
int place_at_cell(const EditorView& view, int col, int row, bool click, MissionRules rules);

// Sets the terrain of one cell and paints its minimap box; ids above 255 are refused.
int paint_terrain_cell(int col, int row, int metatile);

// Stamps template 1..30 with (col, row) as its top-left cell; blocks outside the map are skipped.
int stamp_template(int template_number, int col, int row);

// Places unit record `type` with the placing choices (the sandworm takes its fixed house).
int place_unit(const EditorView& view, int type, int col, int row, bool click, MissionRules rules);

// Places building record `building` with the placing house and health, after the site test.
int place_structure(const EditorView& view, int building, int col, int row, MissionRules rules);

// Places a spice blow (refused off sand while the rules hold); a unit in the cell is removed.
int place_spice_blow(int col, int row, MissionRules rules);

// Toggles the spawn-point flag of a cell.
int toggle_spawn_point(int col, int row);

// The house every sandworm belongs to: the one already fixed, else fremen, atreides or the
// first house disabled in the mission (fremen when none is).
int sandworm_house_for_mission();

// The structure whose order number a double click with the order tool edits: its origin, or
// false for an empty cell, a slab or a wall.
bool order_target_at(int col, int row, int& origin_col, int& origin_row);

// Clears every selection (unit, structure, spice blow).
void clear_map_selection(EditorView& view);

// Selects what lies in the cell for the current kind, switching between units and buildings as
// a click on a unit or structure asks (the view's object kind changes then). Returns the new kind.
int select_at_cell(EditorView& view, int col, int row);

// The view's selected structure's origin cell, or nullptr.
MapCell* selected_structure_cell(const EditorView& view);

// The health, direction and behaviour controls: the selected unit's or structure's values, else
// the placing choices.
void set_selection_health(EditorView& view, int health);
void set_selection_direction(EditorView& view, int direction);
void set_selection_behaviour(EditorView& view, int entry);

// Results of choosing a house emblem.
constexpr int HOUSE_CHOSEN = 0;
constexpr int HOUSE_REFUSED = 1;       // nothing changed
constexpr int HOUSE_FRAME_REMOVED = 2; // refused for the selection; the frame is taken away
int choose_placing_house(EditorView& view, int house, MissionRules rules);

// Turns the selected unit to the next direction it can show (wheel > 0 decreasing, < 0
// increasing). Returns false when no unit is selected or nothing changed.
bool rotate_selected_unit(const EditorView& view, int wheel);

// Right click on a cell: moves the selection there, or puts the tool aside or takes it back.
int move_to_cell(EditorView& view, int col, int row, MissionRules rules);

struct CellPosition {
    int col = 0;
    int row = 0;
};

// The cells of the structure whose origin is (col, row): the origin first, then every footprint
// cell that still names that origin. Empty when the cell holds no structure origin.
std::vector<CellPosition> structure_cells(int origin_col, int origin_row);

// The origin cell of the structure standing in (col, row): the cell itself when it is an origin,
// else the origin its structure part names; nullptr for a cell without a structure.
MapCell* structure_origin_at(int col, int row);

// Clears a structure's origin and every footprint cell that still belongs to it.
void remove_structure(int origin_col, int origin_row);

// Clears the unit part of a cell.
void remove_unit(int col, int row);

// Deletes the selection of the current kind. Returns false when nothing was selected.
bool delete_selection(EditorView& view);

// The erase drag: clears the unit (units kind) or the whole structure (buildings kind) in a cell.
void erase_at_cell(const EditorView& view, int col, int row);

} // namespace maps
