// The event queue, the key state, and the user's input as the presenter reports it (and tests
// simulate it): each changes the model first, then queues the event a page reads.
#include "platform/os/process_state.h"
#include "platform/os/text_codec.h"
#include "platform/ui/model.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>

namespace ui {

namespace {
struct KeySlot {
    std::atomic<bool> down{false};
    std::atomic<bool> pressed{false};
    // The window the key's last press went to, and whether another window has since heard of the
    // key (its repeats or its release): the press was the first window's, so the rest of that
    // key's stroke is passed on to no control.
    std::atomic<int> window{NONE};
    std::atomic<bool> held_over{false};
};
os::ProcessState<std::array<KeySlot, std::size_t(Key::COUNT)>> key_slots;

KeySlot& slot_of(Key key)
{
    return key_slots.get()[std::size_t(key)];
}

// OTHER stands for every key the program does not tell apart, so no stroke of one is followed.
bool followed(Key key)
{
    return key != Key::NONE && key != Key::OTHER;
}

Event control_event(int window, int control, int type)
{
    Event e;
    e.kind = EVENT_CONTROL;
    e.window = window;
    e.control = control;
    e.type = type;
    return e;
}

// Applies a text field's options to what the user typed.
std::string filter_input(const Control& c, const std::string& typed)
{
    std::string text = typed;
    if (c.options & OPTION_DIGITS_ONLY)
        std::erase_if(text, [](char ch) { return ch < '0' || ch > '9'; });
    if (c.options & OPTION_UPPER_CASE)
        text = os::utf8_to_upper(text);
    if (c.max_length > 0) {
        std::size_t pos = 0;
        for (int n = 0; n < c.max_length && pos < text.size(); ++n)
            os::utf8_next(text, pos);
        text.resize(pos);
    }
    return text;
}

bool raises_focus_events(ControlKind kind)
{
    return kind == ControlKind::TEXT_FIELD || kind == ControlKind::EDITOR ||
           kind == ControlKind::CANVAS || kind == ControlKind::LIST ||
           kind == ControlKind::LIST_VIEW;
}
} // namespace

// ---- Key state ----

bool key_down(Key key)
{
    return slot_of(key).down.load();
}

bool key_pressed_since_last_poll(Key key)
{
    return slot_of(key).pressed.exchange(false);
}

void set_key_state(Key key, bool down)
{
    auto& slot = slot_of(key);
    if (down && !slot.down.load())
        slot.pressed.store(true);
    slot.down.store(down);
}

bool reset_keys()
{
    return key_slots.reset();
}

// ---- Queue ----

void Model::post_event(const Event& event)
{
    {
        std::lock_guard lock(m_queue_mutex);
        m_queue.push_back(event);
    }
    m_queue_cv.notify_all();
    wake_presenter();
}

std::size_t Model::pending_events() const
{
    std::lock_guard lock(m_queue_mutex);
    return m_queue.size();
}

bool Model::input_pending() const
{
    std::lock_guard lock(m_queue_mutex);
    return std::any_of(m_queue.begin(), m_queue.end(), [](const Event& e) {
        return e.kind == EVENT_CONTROL || e.kind == EVENT_MENU || e.kind == EVENT_KEY_DOWN ||
               e.kind == EVENT_CONTEXT_MENU || e.kind == EVENT_CLOSE_WINDOW;
    });
}

void Model::set_end_request(int event_kind, std::function<void()> end_elsewhere)
{
    m_end_kind = event_kind;
    m_end_elsewhere = std::move(end_elsewhere);
    m_end_requested = false;
    m_end_taken = false;
}

void Model::request_end()
{
    if (m_end_kind == 0 || m_end_requested.exchange(true))
        return;
    Event e;
    e.kind = m_end_kind;
    post_event(e);
    m_presenter->close_modal();
}

std::optional<Event> Model::next_queued()
{
    if (m_queue.empty())
        return std::nullopt;
    Event e = m_queue.front();
    m_queue.pop_front();
    m_end_taken = m_end_taken || (m_end_kind != 0 && e.kind == m_end_kind);
    return e;
}

// The main loop ends on the end event and waits no more; a loop that waits again after taking
// it is a loop of the program's own that dropped it.
void Model::end_if_the_end_was_passed_by()
{
    if (!m_end_taken || !m_end_elsewhere)
        return;
    m_end_taken = false;
    const std::function<void()> end = m_end_elsewhere;
    end();
}

std::optional<Event> Model::poll_event()
{
    end_if_the_end_was_passed_by();
    m_presenter->pump(0);
    flush_surfaces();
    std::lock_guard lock(m_queue_mutex);
    return next_queued();
}

std::optional<Event> Model::wait_event(int timeout_ms)
{
    end_if_the_end_was_passed_by();
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms < 0 ? 0 : timeout_ms);
    for (;;) {
        flush_surfaces();
        int left = -1;
        if (timeout_ms >= 0) {
            const auto rest =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            left = int(std::max<long long>(rest.count(), 0));
        }
        {
            std::unique_lock lock(m_queue_mutex);
            if (std::optional<Event> e = next_queued())
                return e;
            if (left == 0)
                return std::nullopt;
        }
        if (m_presenter->pump(left))
            continue;
        std::unique_lock lock(m_queue_mutex);
        if (left < 0)
            m_queue_cv.wait(lock, [this] { return !m_queue.empty(); });
        else
            m_queue_cv.wait_until(lock, deadline, [this] { return !m_queue.empty(); });
    }
}

// ---- User input ----

bool Model::takes_input(const Control& c) const
{
    const Window* w = find_window(c.window);
    return c.visible && c.enabled && w && w->enabled;
}

void Model::post_control(const Control& c, int type)
{
    post_event(control_event(c.window, c.number, type));
}

void Model::select_option(Control& option)
{
    // Options created one after another form a group: the run of options around this one in
    // creation order, within the same window and container.
    auto pos = std::find(m_creation_order.begin(), m_creation_order.end(), option.number);
    auto same_group = [&](int number) {
        const Control* c = find_control(number);
        return c && c->kind == ControlKind::OPTION && c->window == option.window &&
               c->parent == option.parent;
    };
    auto first = pos;
    while (first != m_creation_order.begin() && same_group(*(first - 1)))
        --first;
    auto last = pos;
    while (last + 1 != m_creation_order.end() && same_group(*(last + 1)))
        ++last;
    for (auto it = first; it <= last; ++it) {
        Control* c = find_mutable(*it);
        const int state = *it == option.number ? 1 : 0;
        if (c->state != state) {
            c->state = state;
            control_changed(*c, CHANGE_STATE);
        }
    }
}

void Model::user_click(int number, int type)
{
    Control* c = find_mutable(number);
    if (!c || !takes_input(*c))
        return;
    if (type == TYPE_LEFT_CLICK) {
        if (c->kind == ControlKind::CHECK_BOX ||
            (c->options & OPTION_TOGGLE &&
             (c->kind == ControlKind::BUTTON || c->kind == ControlKind::PICTURE_BUTTON))) {
            c->state = c->state ? 0 : 1;
            control_changed(*c, CHANGE_STATE);
        } else if (c->kind == ControlKind::OPTION) {
            select_option(*c);
        }
    }
    post_control(*c, type);
}

void Model::user_set_text(int number, const std::string& text)
{
    Control* c = find_mutable(number);
    if (!c || !takes_input(*c) || c->options & OPTION_READ_ONLY)
        return;
    c->text = filter_input(*c, text);
    control_changed(*c, CHANGE_TEXT);
    post_control(*c, TYPE_CHANGE);
}

void Model::user_set_state(int number, int state)
{
    Control* c = find_mutable(number);
    if (!c || !takes_input(*c))
        return;
    set_state(number, state);
    post_control(*c, TYPE_CHANGE);
}

void Model::user_select_row(int number, int row, bool click)
{
    Control* c = find_mutable(number);
    if (!c || !takes_input(*c))
        return;
    set_state(number, row);
    post_control(*c, TYPE_CHANGE);
    if (click)
        post_control(*c, TYPE_LEFT_CLICK);
}

void Model::user_check_row(int number, int row, bool checked)
{
    Control* c = find_mutable(number);
    if (!c || !takes_input(*c) || row < 0 || row >= int(c->items.size()))
        return;
    set_item_checked(number, row, checked);
    post_control(*c, TYPE_CHANGE);
}

void Model::user_scroll(int number, int position, bool finished)
{
    Control* c = find_mutable(number);
    if (!c || !takes_input(*c))
        return;
    set_state(number, position);
    if (c->on_scroll) {
        auto callback = c->on_scroll; // the callback may free or replace the control
        callback(c->state);
    }
    if (finished)
        if (const Control* still = find_control(number))
            post_control(*still, TYPE_CHANGE);
}

void Model::user_focus(int number)
{
    const int old = m_focus;
    if (old == number || (!control_exists(number) && number != NONE))
        return;
    m_focus = number;
    if (const Control* c = find_control(old); c && raises_focus_events(c->kind))
        post_control(*c, TYPE_LOST_FOCUS);
    if (const Control* c = find_control(number); c && raises_focus_events(c->kind))
        post_control(*c, TYPE_FOCUS);
}

void Model::user_mouse(int number, int type, int x, int y, int wheel)
{
    Control* c = find_mutable(number);
    if (!c || !takes_input(*c))
        return;
    Event e = control_event(c->window, number, type);
    e.x = x;
    e.y = y;
    e.wheel = wheel;
    post_event(e);
}

void Model::user_key(int number, int type, Key key, char32_t character)
{
    Control* c = find_mutable(number);
    // A press no window heard of first (a presenter that reports only its controls' keys).
    if (type == TYPE_KEY_DOWN && !key_down(key)) {
        slot_of(key).window = c ? c->window : NONE;
        slot_of(key).held_over = false;
    }
    if (type == TYPE_KEY_DOWN || type == TYPE_KEY_UP)
        set_key_state(key, type == TYPE_KEY_DOWN);
    if (!c || !takes_input(*c) || (followed(key) && slot_of(key).held_over))
        return;
    Event e = control_event(c->window, number, type);
    e.key = key;
    e.character = character;
    post_event(e);
}

void Model::user_window_key(int window, Key key, bool down)
{
    const bool pressed = down && !key_down(key);
    KeySlot& slot = slot_of(key);
    if (pressed) {
        slot.window = window;
        slot.held_over = false;
    } else if (followed(key) && (!key_down(key) || slot.window != window)) {
        // The press closed its window (a box, a menu, a tool window) or opened this one; a
        // release with no press before it had its press taken by a menu or box of the toolkit.
        slot.held_over = true;
    }
    const Window* w = find_window(window);
    if (pressed && !w)
        // A press in a box or menu of the toolkit's is its own: no later poll takes it.
        slot.down.store(true);
    else
        set_key_state(key, down);
    if (!pressed || !w || !w->enabled)
        return;
    Event e;
    e.kind = EVENT_KEY_DOWN;
    e.window = window;
    e.key = key;
    post_event(e);
}

void Model::user_window_mouse(int window, int kind, int x, int y, int wheel)
{
    Window* w = find_window_mutable(window);
    if (!w)
        return;
    w->mouse_x = x;
    w->mouse_y = y;
    Event e;
    e.kind = kind;
    e.window = window;
    e.x = x;
    e.y = y;
    e.wheel = wheel;
    if (auto it = m_window_callbacks.find(window); it != m_window_callbacks.end()) {
        auto callback = it->second; // it may replace itself
        if (callback(e))
            return;
    }
    post_event(e);
}

void Model::user_close_window(int window)
{
    if (!window_exists(window))
        return;
    Event e;
    e.kind = EVENT_CLOSE_WINDOW;
    e.window = window;
    if (auto it = m_window_callbacks.find(window); it != m_window_callbacks.end()) {
        auto callback = it->second; // it may replace itself
        if (callback(e))
            return;
    }
    post_event(e);
}

void Model::user_menu(int item, int window)
{
    Event e;
    e.kind = EVENT_MENU;
    e.window = window;
    e.menu_item = item;
    post_event(e);
}

void Model::user_activate_window(int window)
{
    if (window_exists(window))
        m_active_window = window;
}

// ---- Free functions on the one model ----

std::optional<Event> wait_event(int timeout_ms)
{
    return model().wait_event(timeout_ms);
}

std::optional<Event> poll_event()
{
    return model().poll_event();
}

void post_event(const Event& event)
{
    model().post_event(event);
}

void post_control_event(int window, int control, int type)
{
    model().post_event(control_event(window, control, type));
}

void set_end_request(int event_kind, std::function<void()> end_elsewhere)
{
    model().set_end_request(event_kind, std::move(end_elsewhere));
}

void request_end()
{
    model().request_end();
}

void post_custom_event(int kind, int window)
{
    Event e;
    e.kind = kind;
    e.window = window;
    model().post_event(e);
}

} // namespace ui
