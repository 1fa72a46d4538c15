// Drawing of the map templates on the map page: the strip of template icons, and the template
// editor's 5 x 5 grid and rows of icons and names.
#pragma once

#include "maps/editor_view.h"

#include <string>
#include <vector>

namespace ui {
class Drawing;
}

namespace maps {

// Pictures of the strip and the grid, numbered like the canvases that show them.
constexpr int PICTURE_TEMPLATE_STRIP = 1241; // 321 x 20
constexpr int PICTURE_TEMPLATE_GRID = 1236;  // 170 x 170
constexpr int TEMPLATE_STRIP_ICONS = 16;
// Numbered pictures the editor rows show: base + k for row k.
constexpr int TEMPLATE_ICON_PICTURE_BASE = 210000;

// Draws 16 template icons from the view's template_strip_scroll into picture 1241, its
// selected_template framed, and shows it. Returns 0.
int draw_template_strip(const EditorView& view);

// The strip's bar moved to `bar_state`: the view takes its position (a signed byte) and the strip
// is redrawn when it changed. Returns 0.
int on_template_strip_scroll(EditorView& view, int bar_state);

// Draws the editor grid's border and separators on `drawing`. Returns 0.
int draw_template_grid(ui::Drawing& drawing);

// Draws the grid and the 25 blocks of edited_template into picture 1236 and shows it. Returns 0.
int draw_template_blocks();

// Puts the icons of the 30 editor rows into their numbered pictures, row n from edited_template,
// and returns the rows' names (row k at k - 1).
std::vector<std::string> set_template_slots(int n);

} // namespace maps
