// The "Palette&Element&Matrix" window: one element of a game screen edited as a tile file, a
// matrix of numbered cells over it and the palette it is drawn with, and put into the layer's
// element list. It runs its own event loop over the disabled main window.
#pragma once

#include "shell/app/kit/colour_fields.h"

#include "platform/ui/events.h"
#include "platform/ui/picture.h"
#include "screens/screen_files.h"

#include <cstdint>
#include <string>
#include <vector>

namespace shell {

constexpr int WINDOW_ELEMENT_EDITOR = 1679;
constexpr int ELEMENT_EDITOR_WIDTH = 770;
constexpr int ELEMENT_EDITOR_HEIGHT = 585;

// The element's file frame.
constexpr int FRAME_ELEMENT_FILE = 1680;
constexpr int TEXT_ELEMENT_GFX = 1681;
constexpr int COMBO_ELEMENT_GFX = 1682;
constexpr int BUTTON_ELEMENT_DRAW = 1683;
constexpr int CHECK_ELEMENT_TRANSP = 1684;
constexpr int BUTTON_ELEMENT_PASTE = 1685; // the seven tool icons, top to bottom
constexpr int BUTTON_ELEMENT_NEW_PICTURE = 1686;
constexpr int BUTTON_ELEMENT_MOVE = 1687;
constexpr int BUTTON_ELEMENT_COPY = 1688;
constexpr int BUTTON_ELEMENT_TEXT = 1689;
constexpr int BUTTON_ELEMENT_PEN = 1690;
constexpr int BUTTON_ELEMENT_FILL = 1691;
constexpr int FRAME_ELEMENT_TOOL = 1692;
constexpr int BUTTON_ELEMENT_SAVE_GFX = 1693;
constexpr int CANVAS_ELEMENT = 1726;

// The palette editor frame. The preview canvas and the level fields are the colour field group
// the colour code fills (1656 preview, 1657..1665 "<", field, ">" for blue, green, red).
constexpr int FRAME_ELEMENT_PALETTE = 1694;
constexpr int CANVAS_ELEMENT_FIRST_SWATCH = 1695; // 1695..1710
constexpr int FRAME_ELEMENT_SWATCH = 1711;
constexpr int BUTTON_ELEMENT_SEND = 1712;
constexpr int BUTTON_ELEMENT_PALETTE = 1713;
constexpr int CANVAS_ELEMENT_PREVIEW = 1656;
constexpr int BUTTON_ELEMENT_BLUE_DOWN = 1657;
constexpr int TEXT_ELEMENT_BLUE = 1658;
constexpr int TEXT_ELEMENT_GREEN = 1661;
constexpr int TEXT_ELEMENT_RED = 1664;
constexpr int BUTTON_ELEMENT_RED_UP = 1665;
// The colour's level fields (red, green, blue) and the canvas swatch.
constexpr ColourFields ELEMENT_COLOUR_FIELDS{TEXT_ELEMENT_RED, TEXT_ELEMENT_GREEN,
                                             TEXT_ELEMENT_BLUE, CANVAS_ELEMENT_PREVIEW, 0};
constexpr int TEXT_ELEMENT_LEVELS = 1666;
constexpr int CANVAS_ELEMENT_CHART = 1714;
constexpr int BUTTON_ELEMENT_SAVE_PAL = 1715;
constexpr int MENU_ELEMENT_PALETTES = 1667;
constexpr int ITEM_ELEMENT_FIRST_PALETTE = 0; // items 0..3: "pal 0".."pal 3"

// The matrix frame.
constexpr int FRAME_ELEMENT_MATRIX = 1716;
constexpr int TEXT_ELEMENT_MATRIX_CAPTIONS = 1717;
constexpr int COMBO_ELEMENT_MATRIX = 1718;
constexpr int FIELD_ELEMENT_WIDTH = 1719;
constexpr int FIELD_ELEMENT_HEIGHT = 1720;
constexpr int BUTTON_MATRIX_DRAW = 1721;
constexpr int FIELD_ELEMENT_TILE = 1722;
constexpr int BUTTON_ELEMENT_PREVIOUS = 1723;
constexpr int BUTTON_ELEMENT_NEXT = 1724;
constexpr int CANVAS_MATRIX_VIEW = 1725;
constexpr int OPTION_ELEMENT_RIGHT = 1727;
constexpr int OPTION_ELEMENT_DOWN = 1728;
constexpr int CHECK_ELEMENT_HORIZ = 1729;
constexpr int CHECK_ELEMENT_VERT = 1730;
constexpr int OPTION_ELEMENT_PRIOR_0 = 1731;
constexpr int OPTION_ELEMENT_PRIOR_1 = 1732;
constexpr int BUTTON_ELEMENT_SET_ALL = 1733;
constexpr int BUTTON_ELEMENT_SAVE_MATRIX = 1734;
constexpr int BUTTON_ELEMENT_ADD_TO_LIST = 1735;

// The scroll areas that hold the element canvas and the matrix view when they are larger than
// their room (a matrix made outside the editor); the program's own numbers.
constexpr int SCROLL_ELEMENT = 7310;
constexpr int SCROLL_MATRIX_VIEW = 7311;

enum class ElementTool { NONE, MOVE, PASTE, PEN, FILL };

struct ElementEditor {
    int layer_code = 0;
    int element_row = -1; // 1-based element of the layer, -1 for a new element
    std::uint8_t palette_number = 0;
    std::string folder;
    int list_control = 0; // the screens page's list of the layer, 0 none
    unsigned palettes = 0;
    bool anim = false;

    screens::MatrixRecord matrix; // the working matrix
    std::string gfx_name;         // the tile buffer: its file's name, "" for a new one
    std::vector<std::uint8_t> gfx;

    int loaded_gfx_index = 0;
    int loaded_matrix_index = 0;
    bool matrix_changed = false;
    bool gfx_changed = false;
    bool preview_edited = false;
    bool renumbered = false;
    bool palette_changed = false;
    int cell_x = -1;
    int cell_y = -1;
    int colour_index = 0;
    ui::Colour current_colour = 0;
    ui::Colour right_clicked_colour = 0;
    ElementTool tool = ElementTool::NONE;

    // The matrix view: its picture with the selection outline, and a clean copy without it.
    ui::Picture view;
    ui::Picture view_clean;
    int hover_x = -1;
    int hover_y = -1;
    // The element at double size as last committed; what a renumbering keeps.
    ui::Picture element_picture;

    // Drawing tools.
    ui::Picture paste;
    int tool_x = 0;
    int tool_y = 0;
    bool dragging = false;
    int last_x = 0;
    int last_y = 0;
    int offset_x = 0;
    int offset_y = 0;

    bool layer_changed = false; // "add to list" changed the layer's elements
    bool quit = false;
};

// Opens the window for layer `code` and element `row` (-1 new) with the element's tile file,
// matrix and palette; false when it cannot be opened.
bool open_element_editor(ElementEditor& editor, int code, int row, const std::string& gfx,
                         const std::string& matrix, int palette);
// One event of the editor's loop.
void handle_element_editor_event(ElementEditor& editor, const ui::Event& event);
// Closes the window, redraws the layer and gives the main window back.
void close_element_editor(ElementEditor& editor);
// The window from opening to closing. True when "add to list" changed the layer's elements.
bool run_element_editor(int code, int row, const std::string& gfx, const std::string& matrix,
                        int palette);

// ---- Shared inside the editor ----
// The working and preview rows of the edited palette.
int element_working_row(const ElementEditor& editor);
int element_preview_row(const ElementEditor& editor);
// Preview row := working row; a shown colour edit is taken back and the element drawn again.
void reset_element_preview(ElementEditor& editor);
// The element canvas exists (the element was drawn).
bool element_canvas_shown();
// Presses one of the editor's own buttons after the events already waiting.
void post_element_click(int control);
void refuse_element_edit();

// Matrix view and cells (element_matrix_view.cpp).
// Removes the element canvas or the matrix view with the scroll area it may lie in.
void free_element_view(int canvas);
void build_matrix_view(ElementEditor& editor);
void build_element_canvas(ElementEditor& editor);
void on_matrix_view_mouse(ElementEditor& editor, const ui::Event& event);
void on_element_tile_field(ElementEditor& editor);
void step_element_cell(ElementEditor& editor, bool forward);
void set_element_flip(ElementEditor& editor, bool horizontal);
void set_element_priority(ElementEditor& editor, int priority);
void set_all_priorities(ElementEditor& editor);
// Redraws one cell into the clean copy, then the view with the selection outline.
void draw_matrix_cell(ElementEditor& editor, int x, int y);
void show_matrix_selection(ElementEditor& editor);
void after_cell_change(ElementEditor& editor);
// Cuts the tiles back from what the element canvas shows where it differs from `before`, the
// picture the tiles were last cut from or drawn as.
void rebuild_element_tiles(ElementEditor& editor, const ui::Picture& before);

// Files (element_files.cpp): the tile file and matrix lists with their prompts and saves.
void fill_element_gfx_list(const ElementEditor& editor, const std::string& chosen);
void fill_element_matrix_list(const ElementEditor& editor, const std::string& chosen);
int copy_element_blob(ElementEditor& editor);
int select_matrix_entry(ElementEditor& editor);
void on_element_gfx_list(ElementEditor& editor);
void on_element_matrix_list(ElementEditor& editor);
void save_element_gfx(ElementEditor& editor);
void save_element_matrix(ElementEditor& editor);
void add_element_to_list(ElementEditor& editor);

} // namespace shell
