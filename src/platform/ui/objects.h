// The retained objects of the UI model: numbered windows and controls with everything a page can
// set or read on them. Presenters read these to mirror them; pages change them through ui::Model.
#pragma once

#include "platform/ui/basics.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class Surface;

// "No number": no window, no control, no picture, no selection.
constexpr int NONE = -1;

// Window flags, combined with |.
enum WindowFlags : unsigned {
    WINDOW_TITLE_BAR = 1u << 0,
    WINDOW_SYSTEM_MENU = 1u << 1,   // close box
    WINDOW_MINIMISE_ONLY = 1u << 2, // minimise button, no maximise, no resize
    WINDOW_CENTRED = 1u << 3,       // x and y are ignored: centred on the screen
    WINDOW_INVISIBLE = 1u << 4,     // created hidden; shown by show_window
    WINDOW_BORDERLESS = 1u << 5,
    WINDOW_NO_RESIZE = 1u << 6,
    WINDOW_CHILD = 1u << 7, // inside its owner's client area
};

struct Window {
    int number = NONE;
    Rect rect; // client area; x, y on the screen
    std::string title;
    unsigned flags = 0;
    int owner = NONE; // owner (parent) window
    bool visible = true;
    bool enabled = true;
    bool double_buffered = false;
    int shape_picture = NONE; // window region: the picture's pixels not of shape_key
    Colour shape_key = 0;
    int background_picture = NONE;          // tiled behind the controls
    std::vector<std::string> status_fields; // status bar texts; empty = no status bar
    std::vector<int> status_widths;
    int menu_bar = NONE; // menu number of its menu bar
    int mouse_x = -1;    // last mouse position in the client area, -1 when outside
    int mouse_y = -1;
};

enum class ControlKind {
    BUTTON,
    PICTURE_BUTTON, // shows `picture`; `picture_pressed` while state is 1 (toggle buttons)
    TEXT,           // static text
    TEXT_FIELD,     // single-line input
    EDITOR,         // multi-line input, raises a lost-focus event
    CHECK_BOX,      // state 0/1
    OPTION,         // radio button; consecutive options form one group
    FRAME,          // group box; text is its caption
    COMBO,          // drop-down list; state is the selected index
    LIST,           // plain list; state is the selected row
    LIST_VIEW,      // multi-column list; rows of cells
    ICON_LIST,      // large-icon list; items with pictures
    TRACK_BAR,
    PROGRESS_BAR,
    SPIN,
    SCROLL_BAR,
    CONTAINER,
    PANEL,       // tabbed panel: `items` are the tab titles, state the shown tab
    SCROLL_AREA, // scrollable area; inner size in `inner_width` x `inner_height`
    HYPERLINK,
    PICTURE, // picture control showing `picture`
    CANVAS,  // drawing surface that owns a picture
};

// Options of a control, combined with |.
enum ControlOptions : unsigned {
    OPTION_READ_ONLY = 1u << 0,
    OPTION_DIGITS_ONLY = 1u << 1,
    OPTION_UPPER_CASE = 1u << 2,
    OPTION_CENTRED = 1u << 3,
    OPTION_BORDER = 1u << 4, // text, picture, frame: thin border
    OPTION_FLAT = 1u << 5,   // frame: flat marker frame
    OPTION_FULL_ROW_SELECT = 1u << 6,
    OPTION_ALWAYS_SHOW_SELECTION = 1u << 7,
    OPTION_CHECK_BOXES = 1u << 8, // lists: a check box per row
    OPTION_VERTICAL = 1u << 9,    // scroll bar, track bar, progress bar
    OPTION_TOGGLE = 1u << 10,     // buttons that keep their pressed state
    OPTION_KEYBOARD = 1u << 11,   // canvas: takes the keyboard focus
    OPTION_PASSWORD = 1u << 12,
};

struct ListColumn {
    std::string title;
    int width = 0; // 0 = hidden column
};

// One row of a list, combo, icon list or list view, or one tab of a panel.
struct ListItem {
    std::vector<std::string> cells; // one per column (only the first for single-column kinds)
    int picture = NONE;             // item picture (icon lists, picture lists)
    Colour background = NO_COLOUR;
    std::vector<Colour> cell_backgrounds; // per cell; NO_COLOUR = the row's colour
    bool checked = false;
};

struct Control {
    int number = NONE;
    ControlKind kind = ControlKind::BUTTON;
    int window = NONE; // the window it lives in
    int parent = NONE; // container, panel or scroll area it lives in (NONE = the window)
    int tab = 0;       // the panel tab it lives on, when the parent is a panel
    Rect rect;         // relative to the parent's client area
    std::string text;
    int state = 0; // check state, selected row or index, value, position, tab
    unsigned options = 0;
    bool visible = true;
    bool enabled = true;
    std::string tooltip;
    int max_length = 0; // text fields: 0 = no limit
    int minimum = 0;    // track, progress, spin, scroll bars
    int maximum = 100;
    int page = 1;                    // scroll bars: page length
    std::vector<ListColumn> columns; // list views
    std::vector<ListItem> items;
    int picture = NONE; // picture buttons and picture controls: numbered picture
    int picture_pressed = NONE;
    int font = NONE;                 // NONE = the default font
    Colour front_colour = NO_COLOUR; // NO_COLOUR = the system's
    Colour back_colour = NO_COLOUR;
    int inner_width = 0; // scroll areas
    int inner_height = 0;
    int cursor = NONE; // canvases: cursor number (see cursors.h); NONE = the window's
    bool swallow_right_release = false; // scroll bars: right-button release never reaches them
    // Scroll bars: called on the UI thread with each position while the user drags.
    std::function<void(int position)> on_scroll;
    // Canvases: the picture they show, shared with workers through the locked hand-over.
    std::shared_ptr<Surface> surface;
};

} // namespace ui
