// The presenter: what mirrors the UI model to a screen and brings the user's input back.
//
// How a presenter is told of changes: the model calls the notification hooks below on the UI
// thread, right after each change, passing the changed object (read whatever it needs from it).
// Changes made by worker threads (drawing on a canvas or a numbered picture) only mark the
// surface dirty and call wake(); the model then calls canvas_changed / picture_changed on the UI
// thread during its next wait_event / poll_event (a presenter may also call
// Model::flush_surfaces() itself, e.g. from an idle handler).
//
// How a presenter posts input: it calls the user_* functions of ui::Model (user_click,
// user_set_text, user_select_row, user_close_window, user_mouse, user_key, ...) on the UI thread;
// they update the model's state and queue the same events a test would. Keys go through
// Model::user_window_key, which keeps the key state (events.h). A chosen popup or menu-bar item
// goes through Model::user_menu.
#pragma once

#include "platform/ui/dialogs.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace ui {

struct Window;
struct Control;
struct Menu;
struct ClipboardContent;

// What changed on a window or control (combined with |).
enum Change : unsigned {
    CHANGE_GEOMETRY = 1u << 0, // rect
    CHANGE_TEXT = 1u << 1,     // text, caption, title
    CHANGE_STATE = 1u << 2,    // state: check, selection, value, position, tab
    CHANGE_VISIBLE = 1u << 3,
    CHANGE_ENABLED = 1u << 4,
    CHANGE_TOOLTIP = 1u << 5,
    CHANGE_ATTRIBUTES = 1u << 6, // options, min/max/page, max length, inner size, flags, owner
    CHANGE_COLUMNS = 1u << 7,
    CHANGE_PICTURE =
        1u << 8, // which picture is shown (picture, picture_pressed, shape, background)
    CHANGE_FONT = 1u << 9,
    CHANGE_COLOURS = 1u << 10,
    CHANGE_CURSOR = 1u << 11,
    CHANGE_STATUS_BAR = 1u << 12,
    CHANGE_MENU_BAR = 1u << 13,
};

// How the items (rows) of a control changed.
enum class ItemChange {
    ADDED,   // a row was inserted at `index`
    REMOVED, // the row at `index` was removed
    CHANGED, // the row at `index` changed (cells, colours, picture, check)
    ALL,     // anything else: rebuild every row (also after clear)
};

class Presenter {
public:
    virtual ~Presenter() = default;

    // Windows.
    virtual void window_created(const Window&) {}
    virtual void window_changed(const Window&, unsigned /*Change mask*/) {}
    virtual void window_destroyed(int /*window*/) {}
    // The window closes with all its controls (control_destroyed follows for each, then
    // window_destroyed): a presenter may let them go with the window instead of one by one.
    virtual void window_closing(int /*window*/) {}
    virtual void window_activated(int /*window*/) {}

    // Controls. control_destroyed comes before the control leaves the model; a control created
    // under a used number is destroyed first, then created.
    virtual void control_created(const Control&) {}
    virtual void control_changed(const Control&, unsigned /*Change mask*/) {}
    virtual void items_changed(const Control&, ItemChange, int /*index*/) {}
    virtual void control_destroyed(const Control&) {}
    virtual void focus_changed(int /*control*/) {}
    // Scroll a list so that `row` is visible.
    virtual void ensure_visible(const Control&, int /*row*/) {}

    // Drawing surfaces: the canvas's picture was redrawn or replaced; a numbered picture was
    // created, redrawn, replaced or freed (controls showing it repaint).
    virtual void canvas_changed(const Control&) {}
    virtual void picture_changed(int /*picture*/) {}

    // Menus (popups and menu bars).
    virtual void menu_changed(const Menu&) {}
    virtual void menu_destroyed(int /*menu*/) {}
    // Shows a popup at (x, y) in `window`'s client area. The choice is reported later through
    // Model::user_menu; a dismissed menu reports nothing.
    virtual void show_popup_menu(const Menu&, int /*window*/, int /*x*/, int /*y*/) {}

    // Runs a modal dialog and returns the answer.
    virtual DialogAnswer run_dialog(const DialogRequest& request) = 0;

    // Clipboard: the program set it (copy it to the system), or is about to read it (refresh
    // `content` from the system).
    virtual void clipboard_changed(const ClipboardContent&) {}
    virtual void fetch_clipboard(ClipboardContent&) {}

    // The global cursor changed (cursors.h); per-canvas cursors come as CHANGE_CURSOR.
    virtual void cursor_changed(int /*cursor*/) {}

    // Handles the user for at most `timeout_ms` (negative = no limit), returning early when
    // wake() is called or an event was queued. Returns false when this presenter has no input
    // of its own (headless): the model then waits on its queue itself.
    virtual bool pump(int /*timeout_ms*/) { return false; }
    // Called from any thread when an event was posted or a surface became dirty.
    virtual void wake() {}
    // Called from any thread once the program is asked to end: a modal dialog (or a presenter's
    // own modal loop) that is open closes as if without a choice.
    virtual void close_modal() {}
};

// The presenter for tests and batch use: shows nothing, answers dialogs from a queue and
// records every dialog shown. A dialog with no queued answer, or whose next answer is of the
// wrong sort (a text for a message box, a button for a requester, not OK for an OK box), is
// "unexpected": the queue is left as it is, the hook is called (tests make it fail the running
// test) and the dialog gets the cautious answer (OK for OK boxes, NO for Yes/No, CANCEL for
// Yes/No/Cancel, "" for requesters).
class HeadlessPresenter : public Presenter {
public:
    using UnexpectedHook = std::function<void(const DialogRequest&)>;

    // Queues the answer for the next dialog.
    void answer_message(MessageAnswer button);
    void answer_text(const std::string& text); // a path; "" = cancelled
    // Every dialog shown so far, oldest first.
    const std::vector<DialogRequest>& shown() const { return m_shown; }
    void clear_shown() { m_shown.clear(); }
    // Answers queued but not used yet.
    std::size_t pending_answers() const { return m_answers.size(); }
    // Called for a dialog that has no queued answer. The default only prints it to stderr.
    void set_unexpected_dialog_hook(UnexpectedHook hook) { m_unexpected = std::move(hook); }

    DialogAnswer run_dialog(const DialogRequest& request) override;

private:
    struct Queued {
        DialogAnswer answer;
        bool for_message = false; // queued by answer_message, else by answer_text
    };
    std::deque<Queued> m_answers;
    std::vector<DialogRequest> m_shown;
    UnexpectedHook m_unexpected;
};

} // namespace ui
