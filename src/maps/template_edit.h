// Map tools around the canvas: choosing templates on their strip, the template editor (copy,
// grid cell, icon, save to its files) and the whole-map fills.
#pragma once

#include "buildtree/problems.h"
#include "maps/editor_view.h"

#include <string>
#include <vector>

namespace maps {

constexpr int TEMPLATE_STRIP_SLOT_PX = 20;
constexpr int TEMPLATE_GRID_CELL_PX = 34;
// Whole-map fills: sand, spice, thick spice, earth.
constexpr int FILL_SAND = 127;
constexpr int FILL_SPICE = 191;
constexpr int FILL_THICK_SPICE = 207;
constexpr int FILL_EARTH = 143;

// The template under strip point x (1..30) as the view's strip shows it, or 0 past the last.
int template_at_strip_point(const EditorView& view, int x);

// A left click on the template strip: the template under x becomes the view's tool (a metatile tool
// is dropped). Returns the template chosen, or 0 when x names none or no map is loaded.
int choose_template_on_strip(EditorView& view, int x);

// The wheel over the strip: one template left (wheel > 0) or right, within 1..15. Returns true
// when the strip scrolled.
bool scroll_template_strip(EditorView& view, int wheel);

// Copies template t (1..30) into the editor, with the default icon where it has none, without
// opening it (no grid cell selected): the page shows template 1 this way before the user picks a
// row.
void copy_template_to_editor(EditorView& view, int t);

// Opens template t (1..30) in the editor: a copy with the default icon where it has none, drawn
// in the grid. The page shows it in its row.
void open_template_for_edit(EditorView& view, int t);

// Selects the grid cell under (x, y) and frames it in red. Returns the cell (1..25), or 0 while
// no template is open.
int select_template_grid_cell(EditorView& view, int x, int y);

// Sets the selected grid cell's block (0 empties it) and redraws the grid.
void set_template_grid_block(const EditorView& view, int metatile);

// A metatile chosen on the object strip (entry `tool`, read as the view's strip lists them)
// while the editor is open: it becomes the block of the selected grid cell. Returns false when
// no cell is selected or the entry names no metatile.
bool put_strip_metatile_in_template(const EditorView& view, int tool);

// Results of choosing a template icon.
constexpr int ICON_TAKEN = 0;
constexpr int ICON_WRONG_SIZE = 1;
constexpr int ICON_UNREADABLE = 2;

// Takes the picture file as the edited copy's icon when it is 16 x 16 (the page shows it in its
// row); otherwise reports why in `problems` and keeps the icon. Returns one of the results above.
int choose_template_icon(const std::string& path, buildtree::Problems& problems);

// Saves the edited copy as template t with `name`: into the table, its icon file when a new icon
// was chosen, and its .ini file; then rebuilds its preview and the strip. Returns false, and
// writes nothing, while no template was opened; returns false with the write-failure message in
// `problems` for each file that could not be written (the table keeps the change, a failed icon
// stays marked new).
bool save_edited_template(const EditorView& view, const std::string& name,
                          buildtree::Problems& problems);

// A template name as it is kept: without "=", CR and LF, which the file's reader would cut at or
// split into lines.
std::string clean_template_name(const std::string& name);

// The lines of template t's file, with its blocks from the table and the name given.
std::vector<std::string> template_file_lines(int t, const std::string& name);

// Sets the terrain of every cell of the map proper to `metatile` (units, structures and markers
// stay), then redraws the view and the minimap.
void fill_whole_map(const EditorView& view, int metatile);

} // namespace maps
