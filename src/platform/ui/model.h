// The UI model: every numbered window and control of the program, the menus, pictures, fonts,
// cursors, clipboard and the event queue, mirrored to the screen by a presenter.
//
// One model per process, reached through ui::model(). Everything here is for the UI thread,
// except what says "any thread": the event queue, canvas surfaces, pictures, fonts and key state.
// Creating a window or control under a number in use replaces the old one.
#pragma once

#include "platform/ui/clipboard.h"
#include "platform/ui/cursors.h"
#include "platform/ui/draw.h"
#include "platform/ui/events.h"
#include "platform/ui/fonts.h"
#include "platform/ui/menus.h"
#include "platform/ui/objects.h"
#include "platform/ui/pictures.h"
#include "platform/ui/presenter.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ui {

class Model {
public:
    Model();
    ~Model();
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    // ---- Presenter ----
    // Installs the presenter (the model starts with a HeadlessPresenter).
    void set_presenter(std::unique_ptr<Presenter> presenter);
    Presenter& presenter() { return *m_presenter; }
    // Wakes the presenter from any thread: a thread that outlives the presenter it woke (one left
    // behind at the end) never reaches a presenter already replaced.
    void wake_presenter();
    // The installed presenter when it is the headless one, else nullptr.
    HeadlessPresenter* headless();

    // ---- Windows ----
    // Opens (or replaces) window `number` with a client area of w x h; it becomes the active
    // window (unless invisible) and the one new controls go to. False for sizes below 1.
    bool open_window(int number, int x, int y, int w, int h, const std::string& title,
                     unsigned flags = WINDOW_TITLE_BAR | WINDOW_SYSTEM_MENU, int owner = NONE);
    // Closes a window with its controls and menu bar. New controls then go to its owner.
    void close_window(int number);
    bool window_exists(int number) const;
    const Window* find_window(int number) const; // nullptr when it does not exist
    void show_window(int number, bool visible);
    void enable_window(int number, bool enabled);
    void activate_window(int number);
    int active_window() const { return m_active_window; } // NONE when none
    void set_window_shape(int number, int picture, Colour key);
    void set_window_background(int number, int picture);
    void set_double_buffered(int number, bool on);
    // A status bar with fields of the given widths (-1 = the rest); empty widths remove it.
    void set_status_bar(int number, const std::vector<int>& widths);
    void set_status_text(int number, int field, const std::string& text);
    // The window's own hook for its raw mouse events (EVENT_MOUSE_MOVE, EVENT_MOUSE_WHEEL,
    // EVENT_CONTEXT_MENU) and its close box (EVENT_CLOSE_WINDOW): called as they happen, before
    // they are queued; returning true swallows the event. An empty function removes the hook.
    void set_window_callback(int number, std::function<bool(const Event&)> callback);
    // The colour the model shows at (x, y) of the window's client area: the topmost visible
    // canvas or picture control there, else the tiled background picture, else the window
    // background colour. 0 outside the window.
    Colour window_colour_at(int number, int x, int y) const;
    // Attaches menu bar `menu` (NONE detaches); MenuTable::create_menu_bar does it.
    void set_window_menu_bar(int number, int menu);

    // ---- Where new controls go ----
    // New controls go to window `number` (its client area), as after open_window.
    void use_window(int number);
    // New controls go into container, panel tab or scroll area `control` until close_container.
    void open_container(int control, int tab = 0);
    // Back to the enclosing container (or the window).
    void close_container();
    int current_window() const { return m_current_window; }

    // ---- Controls ----
    // Creates (or replaces) control `number` of `kind` in the current window / container;
    // false when there is no current window. Canvases get a white picture of their size.
    bool create_control(int number, ControlKind kind, int x, int y, int w, int h,
                        const std::string& text = "", unsigned options = 0);
    // Frees a control (and the controls inside it).
    void free_control(int number);
    bool control_exists(int number) const;
    const Control* find_control(int number) const; // nullptr when it does not exist
    ControlKind control_kind(int number) const;    // BUTTON when it does not exist

    // Text of any control: caption, field contents, the selected item's text for combos and
    // lists, the value of a spin box. Setting it raises no event (on a combo or list it selects
    // the item with that text). "" when the control does not exist.
    void set_text(int number, const std::string& text);
    std::string text(int number) const;
    // State: check state, selected row/index (-1 none), value, position, tab. Raises no event;
    // values are clamped to the control's range. -1 when the control does not exist.
    void set_state(int number, int state);
    int state(int number) const;
    void show_control(int number, bool visible);
    void enable_control(int number, bool enabled);
    bool control_visible(int number) const;
    bool control_enabled(int number) const;
    // Moves / resizes; -1 keeps a value.
    void resize_control(int number, int x, int y, int w, int h);
    void set_tooltip(int number, const std::string& text);
    void set_range(int number, int minimum, int maximum);
    void set_page(int number, int page);
    void set_max_length(int number, int length);
    void set_options(int number, unsigned options);
    void set_control_picture(int number, int picture, int picture_pressed = NONE);
    void set_control_font(int number, int font);
    void set_colours(int number, Colour front, Colour back);
    void set_inner_size(int number, int w, int h);
    void set_control_cursor(int number, int cursor);
    void set_swallow_right_release(int number, bool on);
    void set_scroll_callback(int number, std::function<void(int)> on_scroll);
    // Keyboard focus (the program's choice; no event). NONE when none.
    void set_focus(int number);
    int focused_control() const { return m_focus; }

    // ---- Items (rows of lists, combos, list views, icon lists; tabs of panels) ----
    // Adds an item before `index` (-1 = at the end); list views split `text` at LF into cells.
    // Returns the index, -1 when the control does not exist.
    int add_item(int number, int index, const std::string& text, int picture = NONE);
    void remove_item(int number, int index);
    // Removes every item; the selection becomes -1.
    void clear_items(int number);
    int item_count(int number) const;
    // The cell's text; "" when out of range.
    std::string item_text(int number, int row, int column = 0) const;
    void set_item_text(int number, int row, int column, const std::string& text);
    void set_item_colour(int number, int row, Colour background);
    void set_cell_colour(int number, int row, int column, Colour background);
    void set_item_checked(int number, int row, bool checked);
    bool item_checked(int number, int row) const;
    void set_item_picture(int number, int row, int picture);
    // The first item whose first cell equals `text` (optionally ignoring case); -1 when none.
    int find_item(int number, const std::string& text, bool ignore_case = false) const;
    // Asks the presenter to scroll a row into view.
    void ensure_visible(int number, int row);

    // ---- Columns (list views) ----
    void add_column(int number, int index, const std::string& title, int width);
    void remove_column(int number, int index);
    int column_count(int number) const;
    std::string column_title(int number, int index) const; // "" when out of range
    void set_column_width(int number, int index, int width);

    // ---- Canvases ----
    // The canvas's surface (draw_on_canvas draws on it); nullptr when not a canvas. Any thread.
    std::shared_ptr<Surface> canvas_surface(int number) const;
    // Replaces the canvas's picture. Any thread.
    void set_canvas_picture(int number, Picture picture);
    // A copy of the canvas's picture; empty when not a canvas. Any thread.
    Picture canvas_picture(int number) const;
    // Tells the presenter of every canvas and picture changed since the last flush (UI thread;
    // wait_event and poll_event do it).
    void flush_surfaces();

    // ---- Events (any thread for post_event) ----
    void post_event(const Event& event);
    std::optional<Event> wait_event(int timeout_ms);
    std::optional<Event> poll_event();
    std::size_t pending_events() const;
    // A click, menu choice, key or close box waits in the queue: its handler may still change
    // what the program holds.
    bool input_pending() const;
    // See set_end_request and request_end (events.h).
    void set_end_request(int event_kind, std::function<void()> end_elsewhere);
    void request_end();
    bool end_requested() const { return m_end_requested.load(); }

    // ---- User input: what the presenter reports and tests simulate (UI thread) ----
    // A click of `type` on a control. Check boxes toggle, options select themselves, toggle
    // buttons flip; then the control event is queued. Ignored on disabled or hidden controls.
    void user_click(int number, int type = TYPE_LEFT_CLICK);
    // The user edited a text (field options applied); queues a change event.
    void user_set_text(int number, const std::string& text);
    // The user moved a value or picked an index (track, spin, combo, panel tab); queues a change.
    void user_set_state(int number, int state);
    // The user selected a row of a list; queues a change, and for `click` a left click after it.
    void user_select_row(int number, int row, bool click = true);
    // The user ticked a row's check box; queues a change.
    void user_check_row(int number, int row, bool checked);
    // Scroll bar drag: the live callback runs at once; `finished` also queues a change.
    void user_scroll(int number, int position, bool finished);
    // The user moved the keyboard focus: lost-focus then focus events for controls that raise
    // them (text fields, editors, canvases, lists).
    void user_focus(int number);
    // Mouse on a canvas: TYPE_MOUSE_MOVE, TYPE_LEFT_DOWN, ... at (x, y); `wheel` for TYPE_WHEEL.
    void user_mouse(int number, int type, int x, int y, int wheel = 0);
    // Key on a canvas: TYPE_KEY_DOWN / TYPE_KEY_UP (also sets the key state) or TYPE_CHARACTER.
    void user_key(int number, int type, Key key, char32_t character = 0);
    // A key went down or up while `window` had the keyboard: sets the key state, and a press
    // queues EVENT_KEY_DOWN for the window (not while it is disabled), so a loop waiting for
    // events hears the key itself.
    void user_window_key(int window, Key key, bool down);
    // Mouse over a window's client area: EVENT_MOUSE_MOVE, EVENT_CONTEXT_MENU, EVENT_MOUSE_WHEEL.
    // Updates the window's mouse position (-1, -1 = outside).
    void user_window_mouse(int window, int kind, int x, int y, int wheel = 0);
    // The close box of a window; the window stays until the program closes it.
    void user_close_window(int window);
    // A menu item was chosen (popup or menu bar).
    void user_menu(int item, int window = 0);
    void user_activate_window(int window);

    // ---- The rest of the model ----
    MenuTable& menus() { return m_menus; }
    PictureTable& pictures() { return m_pictures; }
    FontTable& fonts() { return m_fonts; }
    Clipboard& clipboard() { return m_clipboard; }
    CursorTable& cursors() { return m_cursors; }

private:
    Control* find_mutable(int number);
    Window* find_window_mutable(int number);
    void control_changed(Control& control, unsigned what);
    void window_changed(Window& window, unsigned what);
    void destroy_control(std::map<int, Control>::iterator it);
    void free_controls_of(int window, int container);
    void select_option(Control& option);
    void post_control(const Control& control, int type);
    bool takes_input(const Control& control) const;

    std::unique_ptr<Presenter> m_presenter;
    // Held while the presenter is woken or replaced.
    std::mutex m_presenter_mutex;
    std::map<int, Window> m_windows;
    std::map<int, std::function<bool(const Event&)>> m_window_callbacks;
    std::map<int, Control> m_controls;
    std::vector<int> m_creation_order; // controls in creation order (option groups)
    int m_active_window = NONE;
    int m_current_window = NONE;
    std::vector<std::pair<int, int>> m_containers; // open containers (control, tab)
    int m_focus = NONE;

    mutable std::mutex m_surfaces_mutex;
    std::map<int, std::shared_ptr<Surface>> m_canvases;

    mutable std::mutex m_queue_mutex;
    std::condition_variable m_queue_cv;
    std::deque<Event> m_queue;
    std::optional<Event> next_queued(); // under the queue lock
    void end_if_the_end_was_passed_by();

    std::atomic<int> m_end_kind{0};
    std::function<void()> m_end_elsewhere;
    std::atomic<bool> m_end_requested{false};
    bool m_end_taken = false; // a loop took the end event

    MenuTable m_menus;
    PictureTable m_pictures;
    FontTable m_fonts;
    Clipboard m_clipboard;
    CursorTable m_cursors;
};

// The program's one UI model.
Model& model();
// A fresh model with a HeadlessPresenter and every key up (tests); false when either could not
// be made afresh.
bool reset_model();
// Drawing on canvas `control`'s picture (invalid when it is not a canvas). Any thread.
Drawing draw_on_canvas(int control);
// The model's HeadlessPresenter; aborts when another presenter is installed (tests only).
HeadlessPresenter& headless();

} // namespace ui
