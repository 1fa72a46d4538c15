// The Icon Editor window: one unit's or building's small icon or large picture drawn with the pen
// and the fill, exchanged with the clipboard, a large picture's own colours edited, and the result
// written back to the record's files. It runs its own event loop over the disabled main window.
#pragma once

#include "platform/ui/events.h"
#include "shell/app/kit/icon_pixels.h"
#include "shell/app/kit/tool_pictures.h"

#include <functional>
#include <optional>
#include <string>

namespace shell {

constexpr int WINDOW_ICON_EDITOR = 845;
constexpr int CANVAS_ICON_ACTUAL = 847;
constexpr int CANVAS_ICON_ZOOM = 849;
constexpr int FIRST_ICON_SWATCH = 875; // + palette index
constexpr int FRAME_ICON_SWATCH = 874;
constexpr int FRAME_ICON_TOOL = 892;
constexpr int BUTTON_ICON_FILL = 893;
constexpr int BUTTON_ICON_PEN = 894;
constexpr int BUTTON_ICON_COPY = 895;
constexpr int BUTTON_ICON_PASTE = 896;
constexpr int BUTTON_ICON_PASTE_PALETTE = 897;
constexpr int IMAGE_ICON_SELECTED = 909;
constexpr int IMAGE_ICON_RIGHT = 910;
constexpr int BUTTON_ICON_SAVE = 911;

// Numbered pictures of the editor.
constexpr int PICTURE_ICON = 850;           // what is saved and copied
constexpr int PICTURE_ICON_COMMITTED = 851; // restored when a colour preview is dropped
constexpr int PICTURE_ICON_SCRATCH = 852;
constexpr int PICTURE_ICON_ZOOM = 854;
constexpr int PICTURE_ICON_OVERLAY = 855;
constexpr int PICTURE_ICON_UNDO = 856;
constexpr int FIRST_ICON_SWATCH_PICTURE = FIRST_SWATCH_PICTURE;
constexpr int PICTURE_ICON_CLIPBOARD = 907;
constexpr int PICTURE_ICON_CLIPBOARD_ZOOM = 908;

// The game palette row of a large picture's own colours, and the preview row.
constexpr int LARGE_PICTURE_ROW = 21;
constexpr int PREVIEW_ROW = 19;

enum class IconTool { NONE, PEN, FILL, PASTE, PASTED_WITH_PALETTE };

struct IconEditor {
    IconRecordKind record_kind = IconRecordKind::UNIT;
    IconKind kind = IconKind::SMALL;
    int record = 0; // 1-based record number
    int row = 0;    // game palette row the picture is drawn in
    IconPixels pixels;
    IconPixels backup; // before the last fill; at opening as loaded
    IconTool tool = IconTool::NONE;
    int selected = 0;
    Cell cursor;
    std::optional<Cell> last_cell;
    bool pen_down = false;
    int right_index = 0;
    bool preview = false;
    ui::Colour right_clicked_colour = 0; // the swatch colour the copy menu stores
    bool quit = false;
    // Shows the saved pictures on the page that opened the editor.
    std::function<void()> on_saved;
};

// Opens the window for the record's picture (paths from the unit or building icon record); a
// missing or wrong-size file opens blank with a note on the status bar. False when the window
// cannot be opened.
bool open_icon_editor(IconEditor& editor, IconRecordKind record_kind, IconKind kind, int record,
                      int row);
// One event of the editor's loop; sets `editor.quit` on the close box.
void handle_icon_editor_event(IconEditor& editor, const ui::Event& event);
// Closes the window and gives the main window back.
void close_icon_editor(IconEditor& editor);
// The window from opening to closing.
int run_icon_editor(IconRecordKind record_kind, IconKind kind, int record, int row,
                    std::function<void()> on_saved = {});

// The page entry: the record's picture opened when it has a path (a large picture's colours go
// to row 21 first), the main window disabled meanwhile.
void open_record_icon(IconRecordKind record_kind, IconKind kind, int record,
                      std::function<void()> on_saved);

// Picture 850 drawn from the pixel data in a palette row.
void draw_icon_editor_image(const IconEditor& editor, int row);
// Picture 854 as 850 zoomed; the two canvases show them.
void show_icon_editor_zoom(const IconEditor& editor);
// The selection frame laid over the selected swatch, showing its picture as it is now.
void frame_selected_icon_swatch(const IconEditor& editor);
// Swatch pictures 858..873 made anew from the row's colours and shown.
void make_icon_swatches(const IconEditor& editor);
// The status bar's text; `refuse` plays the refusal sound with it.
void icon_editor_status(const std::string& text, bool refuse);
// Save: the picture file (and a large picture's palette file) written, the record's picture
// replaced.
void save_icon_editor(IconEditor& editor);

// The tool highlight around a tool button; no tool, no highlight and the default cursor.
void highlight_icon_tool(int button);
void remove_icon_tool(IconEditor& editor);

// Clipboard and colour handlers (icon_clipboard.cpp).
void copy_icon_to_clipboard(IconEditor& editor);
void take_clipboard_for_paste(IconEditor& editor);
void stamp_clipboard_picture(IconEditor& editor, Cell cell);
void show_paste_preview(const IconEditor& editor, Cell cell);
void paste_icon_with_palette(IconEditor& editor);
void drop_icon_preview(IconEditor& editor);
void refresh_icon_editor_picture(IconEditor& editor);
void create_icon_colour_controls(IconEditor& editor);
void select_edited_colour(IconEditor& editor, int index);
// A level button, the chart, the pasted colour or Send; false when the event is none of them.
bool handle_icon_colour_event(IconEditor& editor, const ui::Event& event);
void take_edited_colour(IconEditor& editor, ui::Colour colour);

} // namespace shell
