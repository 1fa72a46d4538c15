// Moving about the map canvas: the cursor cell, panning, the keys that put
// tools aside or choose templates, picking a metatile from the map, and the power balance.
#pragma once

#include "maps/editor_view.h"

namespace maps {

// The view's scroll limits: columns 1..S-21, rows 1..S-18 (never below 1).
int max_scroll_col();
int max_scroll_row();

// Moves the cursor to a cell (the preview follows). Returns false when it was there already.
bool move_map_cursor(EditorView& view, int col, int row);

// Starts panning with (col, row) as the anchor.
void begin_pan(EditorView& view, int col, int row);

// Panning while the left button is held: one column and one row at most towards the mouse at
// canvas point (x, y), the anchor following. Returns true when the view scrolled.
bool pan_view(EditorView& view, int x, int y);

// The mouse left the canvas: the cursor is hidden.
void leave_map_canvas(EditorView& view);

// Escape: clears the selection (true), or with none drops the tool and hides the cursor (false).
bool escape_map_canvas(EditorView& view);

// Space: puts the tool aside for the view being left (the page then switches the view).
void put_tool_aside_for_view_switch(EditorView& view);

// Chooses map template 1..30 as the tool and redraws the template strip and the object strip (the
// old tool loses its frame). Returns false (and changes nothing) for another number.
bool choose_map_template(EditorView& view, int n);

// Takes the metatile under (col, row) as the terrain tool. Returns false when the plain list
// has no entry for it.
bool pick_terrain_tool(EditorView& view, int col, int row);

// Sums the energy of every structure per house into power_balance.
void compute_power_balance(EditorView& view);

// Follows the right Ctrl key: on a press the balance is computed once and shown, on release
// hidden; the whole view is redrawn (no cursor preview). Returns true when it was redrawn.
bool update_power_balance(EditorView& view, bool right_ctrl_down);

} // namespace maps
