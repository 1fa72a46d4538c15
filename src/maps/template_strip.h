// Drawing of the map templates on the map page: the strip of template icons, and the template
// editor's 5 x 5 grid and rows of icons and names.
#pragma once

namespace ui {
class Drawing;
}

namespace maps {

constexpr int CANVAS_TEMPLATE_STRIP = 1241; // 321 x 20
constexpr int SCROLL_TEMPLATE_STRIP = 1240;
constexpr int CANVAS_TEMPLATE_GRID = 1236;  // 170 x 170
constexpr int TEMPLATE_ICON_CONTROL = 1174; // + k: icon of row k
constexpr int TEMPLATE_NAME_CONTROL = 1204; // + k: name field of row k
constexpr int TEMPLATE_STRIP_ICONS = 16;
// Numbered pictures the editor rows show: base + k for row k.
constexpr int TEMPLATE_ICON_PICTURE_BASE = 210000;

// Draws 16 template icons from template_strip_scroll on canvas 1241, the selected one framed.
// Returns 0.
int draw_template_strip();

// Scroll callback of bar 1240: takes its position and redraws the strip when it changed.
// Returns 0.
int on_template_strip_scroll();

// Draws the editor grid's border and separators on `drawing` (the grid canvas). Returns 0.
int draw_template_grid(ui::Drawing& drawing);

// Draws the grid and the 25 blocks of edited_template on canvas 1236. Returns 0.
int draw_template_blocks();

// Shows the icons and names of the 30 editor rows, row n from edited_template. Returns 0.
int set_template_slots(int n);

// Enables name field `control` of the editor rows and disables the other 29. Returns 0.
int disable_template_names(int control);

} // namespace maps
