// Inside the wx presenter: the presenter class and the wx windows it makes for the model's
// windows and controls. Only the wx_*.cpp files include this.
#pragma once

#include "platform/ui/model.h"

#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/wx.h>

#include <atomic>
#include <map>
#include <memory>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace ui {

class WxPresenter;

// The installed WxPresenter, or nullptr (handlers of windows left from an old model find none).
WxPresenter* wx_presenter();

// wx text from our UTF-8 and back.
inline wxString wx_text(const std::string& text)
{
    return wxString::FromUTF8(text.data(), text.size());
}
inline std::string utf8_text(const wxString& text)
{
    const wxScopedCharBuffer buffer = text.utf8_str();
    return std::string(buffer.data(), buffer.length());
}
// An item's text in lists that show one column.
inline wxString first_cell(const ListItem& item)
{
    return item.cells.empty() ? wxString() : wx_text(item.cells.front());
}
inline wxColour wx_colour(Colour c)
{
    return wxColour(red(c), green(c), blue(c));
}

// A picture turned into a cairo surface (premultiplied ARGB), painted fast on every repaint.
class WxPixels {
public:
    WxPixels() = default;
    ~WxPixels();
    WxPixels(const WxPixels&) = delete;
    WxPixels& operator=(const WxPixels&) = delete;

    // Copies the picture in; an empty picture clears it. `opaque` ignores the alpha.
    void set(const Picture& picture, bool opaque);
    bool empty() const { return m_surface == nullptr; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Paints at (x, y) on the DC, blended by the picture's alpha.
    void paint(wxDC& dc, int x, int y) const;
    // Repeats the picture over w x h from the DC's origin.
    void tile(wxDC& dc, int w, int h) const;

private:
    cairo_surface_t* m_surface = nullptr;
    int m_width = 0;
    int m_height = 0;
};

// A window's client area: its controls live in it; it paints the tiled background picture and
// reports the mouse over the window.
class WxClientPanel : public wxPanel {
public:
    WxClientPanel(wxWindow* parent, int window, const wxPoint& pos, const wxSize& size);
    int window() const { return m_window; }
    void set_background(const Picture& picture);

private:
    void on_paint(wxPaintEvent& event);
    int m_window;
    WxPixels m_background;
};

// Canvases, picture controls and picture buttons: a window that paints a picture of ours.
class WxPictureWindow : public wxWindow {
public:
    WxPictureWindow(wxWindow* parent, const Control& control);
    int number() const { return m_number; }
    // Takes the control's picture(s) again (canvas surface or numbered pictures).
    void refresh_pictures(const Control& control);
    void set_state(int state)
    {
        m_state = state;
        Refresh(false);
    }
    // Canvases made for the keyboard take the focus.
    bool AcceptsFocus() const override;

private:
    void on_paint(wxPaintEvent& event);
    void paint_button(wxDC& dc);
    void on_mouse(wxMouseEvent& event);
    void on_key(wxKeyEvent& event);

    int m_number;
    ControlKind m_kind;
    int m_state = 0;
    bool m_pressed = false; // picture button held down
    WxPixels m_pixels;
    WxPixels m_pressed_pixels;
};

// The multi-column list: virtual (rows read from the model), with row and cell colours.
class WxListView : public wxListCtrl {
public:
    WxListView(wxWindow* parent, const Control& control);
    int number() const { return m_number; }
    // Rebuilds the columns and the item pictures from the control.
    void sync_columns(const Control& control);
    void sync_pictures(const Control& control);

private:
    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemColumnImage(long item, long column) const override;
    int OnGetItemImage(long item) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;
    bool OnGetItemIsChecked(long item) const override;
    const ListItem* row(long item) const;
    void paint_cells(wxWindow* rows);

    int m_number;
    mutable wxItemAttr m_row_attr;
    std::map<int, int> m_image_of_picture; // numbered picture -> image list index
};

// The large-icon list: each item its picture over its text, the items filling each row across
// the width and the list scrolling down. Items are read from the model when painted; a picture
// is converted when first shown and again only after it changed.
class WxIconList : public wxScrolled<wxWindow> {
public:
    WxIconList(wxWindow* parent, const Control& control);
    int number() const { return m_number; }
    void items_changed(const Control& control, ItemChange change, int index);
    // A numbered picture was redrawn, replaced or freed.
    void picture_changed(int picture);
    void show_selection(int row);
    void ensure_visible(int row);
    // Item `row` in client coordinates as scrolled now.
    wxRect item_rect(int row);
    bool AcceptsFocus() const override { return true; }

private:
    void measure(const ListItem& item);
    void layout();
    int scroll_top() const;
    int row_at(const wxPoint& point);
    void on_paint(wxPaintEvent& event);
    void paint_item(wxDC& dc, const ListItem& item, const wxRect& cell, bool selected);
    void on_mouse(wxMouseEvent& event);
    void on_key(wxKeyEvent& event);
    void choose(int row);
    const WxPixels& pixels(int picture);

    int m_number;
    int m_count = 0;
    int m_selected = NONE;
    int m_text_width = 0;
    wxSize m_icon;
    wxSize m_cell{1, 1};
    int m_columns = 1;
    bool m_layout_due = false;
    bool m_right_pressed = false;
    std::map<int, WxPixels> m_pixels; // by picture number
};

// Counts one item picture converted for the screen (wx_item_pictures_converted).
void count_item_picture_converted();
// The controls' font: Liberation Sans (Arial's metrics) at 8 points on a 96 dpi screen, the
// Windows dialog font the program's boxes are sized for, whatever the screen's resolution; and
// its narrow face for captions the regular one cannot hold. wx_app.cpp's style sets them.
inline constexpr const char* CONTROL_FACE = "Liberation Sans";
inline constexpr const char* NARROW_FACE = "Liberation Sans Narrow";
inline constexpr const char* NARROW_CLASS = "narrow";

// How a control's caption sits in its box (wx_captions.cpp).
struct CaptionFit {
    bool fits = true;     // whole, in one of the faces
    bool narrow = false;  // in the narrow face
    bool wrapped = false; // on more than one line
    wxSize need;          // the caption's size as shown (whole)
};
// Measures the caption of a button, text, check box, option or frame in the widget's font.
CaptionFit caption_fit(const Control& control, wxWindow* widget);
// Measures and sets the face, the line breaks and, when nothing fits, the ellipsis.
CaptionFit apply_caption_fit(const Control& control, wxWindow* widget);
// Whether the caption as GTK laid it out for drawing is wider or taller than its label's room.
bool caption_clipped(wxWindow* widget);

struct WindowView {
    wxTopLevelWindow* frame = nullptr; // nullptr for child windows
    WxClientPanel* client = nullptr;
};

struct ControlView {
    wxWindow* widget = nullptr;
    bool cut = false;             // the caption ends in an ellipsis
    std::vector<wxWindow*> pages; // panel tabs
};

class WxPresenter : public Presenter {
public:
    WxPresenter();
    ~WxPresenter() override;

    void window_created(const Window& window) override;
    void window_changed(const Window& window, unsigned what) override;
    void window_destroyed(int window) override;
    void window_closing(int window) override;
    void window_activated(int window) override;

    void control_created(const Control& control) override;
    void control_changed(const Control& control, unsigned what) override;
    void items_changed(const Control& control, ItemChange change, int index) override;
    void control_destroyed(const Control& control) override;
    void focus_changed(int control) override;
    void ensure_visible(const Control& control, int row) override;

    void canvas_changed(const Control& control) override;
    void picture_changed(int picture) override;

    void menu_changed(const Menu& menu) override;
    void menu_destroyed(int menu) override;
    void show_popup_menu(const Menu& menu, int window, int x, int y) override;

    DialogAnswer run_dialog(const DialogRequest& request) override;

    void clipboard_changed(const ClipboardContent& content) override;
    void fetch_clipboard(ClipboardContent& content) override;
    void cursor_changed(int cursor) override;

    bool pump(int timeout_ms) override;
    void wake() override;
    // The process ends after this: a window closed from now on only leaves the screen, its
    // widgets left to the process's end instead of being torn down (seconds under load).
    void process_ending();
    void close_modal() override;

    // ---- For the handlers of the wx windows ----
    // True while the presenter itself changes wx controls (their events are not the user's).
    bool updating() const { return m_updating > 0; }
    // The wx window of a model window's client area / of a control; nullptr when none.
    WxClientPanel* client_of(int window) const;
    wxTopLevelWindow* frame_of(int window) const;
    wxWindow* widget_of(int control) const;
    // The model control a wx window stands for, NONE when none.
    int control_at(const wxWindow* widget) const;
    // The model window a wx window belongs to, NONE when none.
    int window_at(const wxWindow* widget) const;
    // The numbers of the windows and controls shown, in ascending order.
    std::vector<int> window_numbers() const;
    std::vector<int> control_numbers(int window) const;
    // Drops every view of a wx window that wx destroyed itself.
    void forget(wxWindow* widget);
    // A menu item chosen on a menu bar (wx id -> the program's item number).
    void menu_bar_chosen(int window, int wx_id);
    // The wx cursor for a cursor number (the current frame of animated cursors).
    wxCursor cursor(int number);

    // While alive, the presenter is changing wx controls itself.
    class Updating {
    public:
        explicit Updating(WxPresenter& p) : m_p(p) { ++m_p.m_updating; }
        ~Updating() { --m_p.m_updating; }
        Updating(const Updating&) = delete;
        Updating& operator=(const Updating&) = delete;

    private:
        WxPresenter& m_p;
    };

private:
    void create_frame(const Window& window, WindowView& view);
    void apply_window(const Window& window, WindowView& view, unsigned what);
    void apply_shape(const Window& window, WindowView& view);
    void apply_client_size(const Window& window, WindowView& view);
    void apply_status_bar(const Window& window, WindowView& view);
    void apply_menu_bar(const Window& window, WindowView& view);
    wxWindow* parent_for(const Control& control);
    wxWindow* make_control(const Control& control, wxWindow* parent);
    void bind_control(const Control& control, wxWindow* widget);
    void bind_list(const Control& control, wxWindow* widget);
    void bind_scroll_bar(const Control& control, wxScrollBar* bar);
    void bind_focus(const Control& control, wxWindow* widget);
    void swallow_right_button(wxScrollBar* bar);
    void apply_attributes(const Control& control, ControlView& view);
    void apply_selection(const Control& control, ControlView& view);
    void apply_control(const Control& control, ControlView& view, unsigned what);
    void apply_value(const Control& control, ControlView& view);
    void apply_items(const Control& control, ControlView& view, ItemChange change, int index);
    void apply_tabs(const Control& control, ControlView& view);
    void apply_pictures(const Control& control, ControlView& view);
    wxMenu* build_menu(const std::vector<MenuItem>& items);
    void step_cursors();
    void close_modal_now();

    std::map<int, WindowView> m_windows;
    bool m_process_ending = false;
    std::map<int, ControlView> m_controls;
    int m_updating = 0;
    int m_typing = NONE;           // the field whose typed text the model is taking
    int m_last_created = NONE;     // option groups: the control created before
    std::map<int, int> m_menu_ids; // wx id -> program item number, for the shown menus
    int m_next_menu_id = 20000;
    wxMenu* m_popup = nullptr; // the popup menu open, while it is
    std::map<int, std::vector<wxCursor>> m_cursor_frames;
    std::map<int, const void*> m_cursor_source; // pixels the frames were made from
    int m_cursor_step = 0;
    wxTimer m_cursor_timer;
    std::atomic<bool> m_woken{false};
};

// Keys: the raw key code of a key event turned into the keys the program asks about.
Key key_from_event(const wxKeyEvent& event);
// Releases every key (the program's window lost the keyboard).
void release_all_keys();

// The DialogRequest run with wx dialogs (wx_dialogs.cpp).
DialogAnswer run_wx_dialog(wxWindow* parent, const DialogRequest& request);
// The program's file pattern ("Desc|*.a;*.b|...") as a wx wildcard for the file chooser.
std::string wx_wildcard(const std::string& pattern);
// The text of a cell of a multi-column list; none in a hidden (zero-wide) column, whose text
// the generic list would draw as a sliver at the left edge of the next column.
std::string wx_list_cell_text(const Control& control, long item, long column);
// A Picture as a wxImage (alpha kept) and back.
wxImage image_from_picture(const Picture& picture);
Picture picture_from_image(const wxImage& image);

} // namespace ui
