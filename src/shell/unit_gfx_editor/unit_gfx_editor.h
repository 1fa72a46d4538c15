// The Unit GFX Editor window: the parts of a unit's sprite configuration file listed, one part's
// pixels drawn with the pen, the fill, a paste, a move and the mirrors, its place in the sprite
// and its mirroring set, and the part saved back to its graphics file and configuration line.
// It runs its own event loop over the disabled main window.
#pragma once

#include "objgfx/sprite_save.h"
#include "platform/ui/events.h"
#include "shell/app/page.h"

#include <array>
#include <optional>
#include <utility>

namespace shell {

constexpr int WINDOW_UNIT_GFX = 1366;
constexpr int LIST_UNIT_GFX_PARTS = 1400;  // the part list of the sprite configuration
constexpr int FIRST_UNIT_GFX_FRAME = 1369; // the frame canvases, 1369..1393
constexpr int CANVAS_UNIT_GFX_ZOOM = 1398;
constexpr int CANVAS_UNIT_GFX_SPRITE = 1399;
constexpr int FIRST_UNIT_GFX_SWATCH = 875; // + palette index
constexpr int FRAME_UNIT_GFX_SWATCH = 874;
constexpr int FRAME_UNIT_GFX_TOOL = 892;
constexpr int BUTTON_UNIT_GFX_FILL = 893;
constexpr int BUTTON_UNIT_GFX_PEN = 894;
constexpr int BUTTON_UNIT_GFX_COPY = 895;
constexpr int BUTTON_UNIT_GFX_PASTE = 896;
constexpr int BUTTON_UNIT_GFX_MOVE = 1408;
constexpr int BUTTON_UNIT_GFX_MIRROR_X = 1427;
constexpr int BUTTON_UNIT_GFX_MIRROR_Y = 1429;
constexpr int BUTTON_UNIT_GFX_UP = 1403;
constexpr int BUTTON_UNIT_GFX_DOWN = 1404;
constexpr int BUTTON_UNIT_GFX_LEFT = 1405;
constexpr int BUTTON_UNIT_GFX_RIGHT = 1406;
constexpr int FIELD_UNIT_GFX_X = 1410;
constexpr int FIELD_UNIT_GFX_Y = 1412;
constexpr int CHECK_UNIT_GFX_ANIM = 1413;
constexpr int CHECK_UNIT_GFX_EARTH = 1414;
constexpr int CHECK_UNIT_GFX_GRID = 1415;
constexpr int CHECK_UNIT_GFX_TRANSPARENT = 1436;
constexpr int BUTTON_UNIT_GFX_SAVE = 1416;
constexpr int OPTION_UNIT_GFX_SAVE_ALL = 1417;
constexpr int OPTION_UNIT_GFX_SKIP_EMPTY = 1418;
constexpr int OPTION_UNIT_GFX_MIRROR_XY = 1433;
constexpr int OPTION_UNIT_GFX_MIRROR_X = 1431;
constexpr int OPTION_UNIT_GFX_MIRROR_Y = 1432;
constexpr int OPTION_UNIT_GFX_MIRROR_NONE = 1434;
constexpr int COMBO_UNIT_GFX_SIZE = 1407;
constexpr int COMBO_UNIT_GFX_TILE = 1435;
constexpr int COMBO_UNIT_GFX_PALETTE = 1437;
constexpr int IMAGE_UNIT_GFX_SELECTED = 909;
constexpr int IMAGE_UNIT_GFX_SECOND = 910;

constexpr int PICTURE_UNIT_GFX_ZOOM = 1401;
constexpr int PICTURE_UNIT_GFX_TERRAIN = 1419;
constexpr int PICTURE_UNIT_GFX_CLIPBOARD = 907;
constexpr int PICTURE_UNIT_GFX_PASTE = 908;
constexpr int PICTURE_UNIT_GFX_COPY_SHEET = 1426;

constexpr int UNIT_GFX_ZOOM = 5;

enum class UnitGfxTool { NONE, PEN, FILL, PASTE, MOVE };

struct UnitGfxEditor {
    int unit = 0;                      // unit record 1..32
    int row = 2;                       // game palette row 1..4
    std::optional<std::size_t> sprite; // the selected part: index in sprite_list
    std::size_t part = 0;
    int width = 0; // pixel size of the selected part
    int height = 0;
    objgfx::SpritePixels pixels;
    objgfx::SpritePixels backup; // the undo copy
    int x_offset = 0;
    int y_offset = 0;
    UnitGfxTool tool = UnitGfxTool::NONE;
    int colour = 0;         // swatch number 1..16; 0 none
    int second_colour = -1; // the index the last pen stroke replaced
    int previous_row = -1;
    std::pair<int, int> cell{0, 0};
    std::optional<std::pair<int, int>> last_cell;
    bool dragging = false;
    int press_x = 0;
    int press_y = 0;
    int drag_x = 0;
    int drag_y = 0;
    std::uint8_t save_all_at_opening = 0;
    ui::Colour right_clicked_colour = 0;
    bool quit = false;
};

// Opens the window for unit record `unit` in game palette row `row`; false when it cannot be
// opened.
bool open_unit_gfx_editor(UnitGfxEditor& editor, int unit, int row);
// One event of the editor's loop; sets `editor.quit` on the close box.
void handle_unit_gfx_event(UnitGfxEditor& editor, const ui::Event& event);
// Closes the window and gives the main window back.
void close_unit_gfx_editor(UnitGfxEditor& editor);
// The window from opening to closing, over the disabled main window.
void run_unit_gfx_editor(UnitGfxEditor& editor, int unit, int row);

// The editor's part in the program: it provides the window and keeps the editor from one
// opening to the next (the selected colour stays).
class UnitGfxEditorPage : public Page {
public:
    void register_handlers(Registry& registry) override;
    // A window of its own over the main window, which it disables: the main window's close
    // never meets its edits.
    bool unsaved_at_end() const override { return HOLDS_NO_EDITS; }
    std::span<const CarriedPicture> carried_pictures() const override;
    UnitGfxEditor& editor() { return m_editor; }

private:
    UnitGfxEditor m_editor;
};

// Colour `index` of the editor's palette row, opaque; the row's 16 colours.
ui::Colour unit_gfx_colour(const UnitGfxEditor& editor, int index);
const std::array<ui::Colour, 16>& unit_gfx_row_colours(const UnitGfxEditor& editor);
// The number in a column of the part list; 0 when it holds none.
int unit_gfx_list_number(int row, int column);

// Lists the unit's first configuration file in the part list (cleared first) and draws its
// frames on the frame canvases in the editor's palette row.
void layout_unit_gfx_frames(const UnitGfxEditor& editor);

// The zoom view: picture 1401 made anew from the pixels when `rebuild`, then drawn on its canvas
// over colour 0 with the guide lines.
void draw_unit_gfx_zoom(const UnitGfxEditor& editor, bool rebuild);
// The assembled sprite with the selected part as edited on the sprite view.
void draw_unit_gfx_sprite(const UnitGfxEditor& editor);
// Colour 0 of the row and, when "grid" is checked, the guide lines on the zoom canvas.
void draw_unit_gfx_zoom_background(const UnitGfxEditor& editor);

// The tools (unit_gfx_tools.cpp).
void choose_unit_gfx_tool(UnitGfxEditor& editor, UnitGfxTool tool);
void drop_unit_gfx_tool(UnitGfxEditor& editor);
void on_unit_gfx_zoom_canvas(UnitGfxEditor& editor, const ui::Event& event);
void take_unit_gfx_paste(UnitGfxEditor& editor);
void copy_unit_gfx_to_clipboard(const UnitGfxEditor& editor);
void mirror_unit_gfx_pixels(UnitGfxEditor& editor, bool left_right);

// Save (unit_gfx_save.cpp).
void save_unit_gfx_part(UnitGfxEditor& editor);

} // namespace shell
