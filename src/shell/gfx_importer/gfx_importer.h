// The "GFX Importer": a picture from the clipboard placed, scaled and adjusted over a target
// area, cut into elements, converted to a palette and delivered as a screen layer's tiles, a
// region part's blocks or a mentat face. Its own window and event loop over the main window.
#pragma once

#include "platform/ui/basics.h"
#include "platform/ui/draw.h"
#include "platform/ui/events.h"
#include "platform/ui/picture.h"
#include "screens/importer_picture.h"
#include "shell/app/kit/tool_pictures.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/registry.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace shell {

constexpr int WINDOW_IMPORTER = 1857;
constexpr int FRAME_IMPORTER_PRE = 1858;
constexpr int CANVAS_IMPORTER_PICTURE = 1859;
constexpr int BUTTON_IMPORTER_PASTE = 1860;
constexpr int BUTTON_IMPORTER_MOVE = 1862;
constexpr int SCROLL_IMPORTER_SCALE = 1865;
constexpr int LIST_IMPORTER_ELEMENTS = 1866;
constexpr int OPTION_IMPORTER_DEFAULT = 1867;
constexpr int OPTION_IMPORTER_CUSTOM = 1868;
constexpr int BUTTON_IMPORTER_IMG_PAL = 1869;
constexpr int BUTTON_IMPORTER_TO_PAL = 1870;
constexpr int FRAME_IMPORTER_RESULT = 1872;
constexpr int CANVAS_IMPORTER_RESULT = 1873;
constexpr int OPTION_IMPORTER_WIDE = 1878;
constexpr int OPTION_IMPORTER_NARROW = 1879;
constexpr int BUTTON_IMPORTER_ADD = 1880;
constexpr int BUTTON_IMPORTER_DEL = 1881;
constexpr int CANVAS_IMPORTER_ZOOM = 1890;
constexpr int BUTTON_IMPORTER_IMPORT = 1891;
constexpr int MENU_IMPORTER_PALETTE = 1893;
constexpr int MENU_IMPORTER_ELEMENT = 1894;
constexpr int CANVAS_IMPORTER_RANGE = 1895;
constexpr int CANVAS_IMPORTER_STRIP = 1896;
constexpr int TEXT_IMPORTER_SCALE = 1900;
constexpr int TEXT_IMPORTER_CONTRAST = 1901;
constexpr int SCROLL_IMPORTER_CONTRAST = 1902;
constexpr int TEXT_IMPORTER_BRIGHTNESS = 1903;
constexpr int SCROLL_IMPORTER_BRIGHTNESS = 1904;
constexpr int CHECK_IMPORTER_DITHER = 1908;
constexpr int PICTURE_IMPORTER_SAMPLE = 1910;
constexpr int BUTTON_IMPORTER_RESTORE = 1912;
constexpr int CHECK_IMPORTER_GRID = 1914;
constexpr int PICTURE_IMPORTER_GRID = 1915;
constexpr int CHECK_IMPORTER_OPAQUE = 1917;
constexpr int PICTURE_IMPORTER_OPAQUE = 1918;
constexpr int BUTTON_IMPORTER_PALETTE = 1648;

// The size dialog.
constexpr int WINDOW_IMPORT_SIZE = 1882;
constexpr int TEXT_IMPORT_SIZE = 1883;
constexpr int COMBO_IMPORT_SPRITE_SIZE = 1884;
constexpr int COMBO_IMPORT_WIDTH = 1885;
constexpr int COMBO_IMPORT_HEIGHT = 1886;
constexpr int BUTTON_IMPORT_SIZE_OK = 1887;

// Popup menu items: "pal 0".."pal 3" and "copy".
constexpr int ITEM_IMPORTER_FIRST_PALETTE = 0;
constexpr int ITEM_IMPORTER_COPY = 4;

// Pictures: the icons (the clipboard icon is in tool_pictures.h).
constexpr int PICTURE_IMPORTER_RESTORE_ICON = 1911;
constexpr int PICTURE_IMPORTER_GRID_ICON = 1916;
constexpr int PICTURE_IMPORTER_OPAQUE_ICON = 1919;
constexpr int PICTURE_IMPORTER_SAMPLE_FACE = 1909;
// The mentat result's picture, PICTURE_IMPORTED_MENTAT, and the mode 3 result (ready x 65536 +
// palette taken x 256 + error), IMPORT_*, are in page_interfaces.h beside the importer's interface.

// Where and how the picture is placed: its corner on the canvas, scale, adjustments, the
// background around it and the source's size.
struct ImportPlacement {
    int x = 0;
    int y = 0;
    float scale = 1.0f;
    int brightness = 0;
    int contrast = 0;
    ui::Colour background = 0;
    int source_width = 0;
    int source_height = 0;
};

// The placed picture kept between openings for "restore".
struct ImporterLastPicture {
    ui::Picture picture; // the source picture at closing
    ImportPlacement place;
};

// One opening of the importer.
struct Importer {
    int mode = screens::IMPORT_SCREEN;
    int layer_code = 0;
    int mentat = 0;
    int list = 0;         // the Screens tab's element list of the layer (mode 1)
    std::string folder;   // the screen's working folder (mode 1)
    int palette = 0;      // M, the screen palette converted to (mode 1)
    unsigned offered = 0; // bit n: "pal n" may be chosen
    int target_width = screens::IMPORT_WIDE;

    ui::Picture placed;   // the source at the scale, drawn at (x, y)
    ui::Picture area;     // the target area cut from the canvas
    ui::Picture adjusted; // the area with brightness and contrast
    ImportPlacement place;
    int scale_position = 45;

    int drag_state = 0; // 0 none, 1 picture, 2 element
    bool picture_held = false;
    bool element_held = false;
    int last_x = 0;
    int last_y = 0;
    int rect_left = 0; // the selected element's rectangle on the canvas
    int rect_top = 0;
    int rect_w = 0;
    int rect_h = 0;
    int zoom_x = 0; // the magnifier's last place on the picture canvas
    int zoom_y = 0;
    int list_mode = 1;              // 1 fixed blocks, 2 custom, 3 none
    bool selection_changed = false; // the last list event was a selection change

    bool ready = false;
    bool error = false;
    bool palette_taken = false;
    bool quit = false;
    screens::ImportConversion conversion;
};

// The importer's state: the opening under way and what one opening leaves to the next.
struct ImporterState {
    Importer opening;
    ImporterLastPicture last;
    // The source picture of the last paste, kept between openings.
    ui::Picture source;
    bool grid = false;
    // The alpha of the element rectangles: 255 opaque, else 100.
    int rect_alpha = 100;
    // The palette the last "img + pal" made, kept for the whole run.
    std::array<ui::Colour, 16> palette{};
    // The range of its slots marked under the palette strip, kept for the whole run.
    std::uint8_t colour_min = 0;
    std::uint8_t colour_max = 15;
};

// The importer's part in the program: it provides the window and keeps its state.
class GfxImporterPage : public Page {
public:
    void register_handlers(Registry& registry) override;
    // A window of its own over the main window, which it disables: the main window's close
    // never meets its edits.
    bool unsaved_at_end() const override { return HOLDS_NO_EDITS; }
    ImporterState& importer() { return m_importer; }

private:
    ImporterState m_importer;
};

// Opens the importer: mode 1 a screen layer, 2 the region part under edit, 3 the face of
// mentat `mentat`. Mode 3 returns ready x 65536 + palette taken x 256 + error; modes 1 and 2 0.
std::uint32_t run_gfx_importer(ImporterState& importer, int mode, ui::Colour background,
                               int layer_code, int mentat);

// The parts of run_gfx_importer, for tests: open (false when the window could not be opened,
// everything closed again), handle one event of the loop, close and give the result.
bool open_gfx_importer(ImporterState& importer, int mode, ui::Colour background, int layer_code,
                       int mentat);
void handle_importer_event(ImporterState& importer, const ui::Event& event);
std::uint32_t close_gfx_importer(ImporterState& importer);

// ---- Previews (drawing on the importer's canvases) ----
ui::Colour importer_target_palette_colour(ImporterState& importer, int slot);
std::array<ui::Colour, 16> importer_target_palette(ImporterState& importer);
int import_area_width(ImporterState& importer);
int import_area_height(ImporterState& importer);
std::vector<screens::ImportRow> importer_rows(ImporterState& importer);
// Redraws the picture canvas from the kept pictures.
void draw_import_preview(ImporterState& importer, ui::Colour colour);
// The same after cutting the target area anew and adjusting it.
void draw_import_preview_copy(ImporterState& importer, ui::Colour colour, int contrast,
                              int brightness);
void draw_import_frame(ImporterState& importer, ui::Drawing& drawing);
void draw_import_rects(ImporterState& importer, ui::Drawing& drawing, int skip);
void zoom_import_region(int x, int y, int canvas);
void enable_import_controls(bool disabled);
void draw_import_palette_strip(ImporterState& importer, int row);
void draw_import_palette_range(ImporterState& importer);

// ---- The size dialog and the fixed blocks ----
void fill_import_presets(ImporterState& importer);
// 1 when "ok" changed or added a row (row -1 adds one), 0 when closed.
int run_import_size_dialog(ImporterState& importer, ui::Colour background, int row);

// ---- Conversion and import ----
void convert_import(ImporterState& importer, bool take_palette);
void import_converted(ImporterState& importer);

} // namespace shell
