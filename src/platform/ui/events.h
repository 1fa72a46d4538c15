// Events and key state. Pages run loops over wait_event(); user input (from the presenter or a
// test) and the program's own posts arrive in one queue, in the order they were posted.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace ui {

// Event kinds.
constexpr int EVENT_CONTROL = 13100;
constexpr int EVENT_MENU = 13101;
constexpr int EVENT_CLOSE_WINDOW = 13116;
constexpr int EVENT_MOUSE_MOVE = 512;    // mouse moved over a window's client area (x, y)
constexpr int EVENT_CONTEXT_MENU = 0x7B; // right click on a window's client area (x, y)
constexpr int EVENT_MOUSE_WHEEL = 0x20A; // wheel over a window (x, y, wheel)
constexpr int EVENT_KEY_DOWN = 0x100;    // a key pressed in a window (key)
constexpr int EVENT_CUSTOM = 65536;      // 65536 and above: the program's own

// Control event types.
constexpr int TYPE_LEFT_CLICK = 0;
constexpr int TYPE_RIGHT_CLICK = 1;
constexpr int TYPE_DOUBLE_CLICK = 2;
constexpr int TYPE_RIGHT_DOUBLE_CLICK = 3;
constexpr int TYPE_FOCUS = 14;
constexpr int TYPE_LOST_FOCUS = 15;
constexpr int TYPE_CHANGE = 768;
// Canvas types (x, y in the canvas; wheel; key; character).
constexpr int TYPE_MOUSE_ENTER = 0x10001;
constexpr int TYPE_MOUSE_LEAVE = 0x10002;
constexpr int TYPE_MOUSE_MOVE = 0x10003;
constexpr int TYPE_LEFT_DOWN = 0x10004;
constexpr int TYPE_LEFT_UP = 0x10005;
constexpr int TYPE_RIGHT_DOWN = 0x10006;
constexpr int TYPE_RIGHT_UP = 0x10007;
constexpr int TYPE_MIDDLE_DOWN = 0x10008;
constexpr int TYPE_MIDDLE_UP = 0x10009;
constexpr int TYPE_WHEEL = 0x1000A;
constexpr int TYPE_KEY_DOWN = 0x1000B;
constexpr int TYPE_KEY_UP = 0x1000C;
constexpr int TYPE_CHARACTER = 0x1000D;

// The keys the program asks about, by key or by key state.
enum class Key {
    NONE,
    ENTER,
    ESCAPE,
    LEFT,
    RIGHT,
    UP,
    DOWN,
    DELETE,
    SPACE,
    DIGIT_0,
    DIGIT_1,
    DIGIT_2,
    DIGIT_3,
    DIGIT_4,
    DIGIT_5,
    DIGIT_6,
    DIGIT_7,
    DIGIT_8,
    DIGIT_9,
    LEFT_CTRL,
    RIGHT_CTRL,
    SHIFT,
    OTHER,
    COUNT
};

struct Event {
    int kind = 0;
    int window = -1;
    int control = -1;   // control events
    int menu_item = -1; // menu events
    int type = 0;       // control events: TYPE_*
    int x = 0;          // mouse events: client or canvas position
    int y = 0;
    int wheel = 0;          // wheel events: +1 away from the user, -1 towards
    Key key = Key::NONE;    // key events
    char32_t character = 0; // TYPE_CHARACTER
};

// Waits at most `timeout_ms` (negative = without limit) for the next event, letting the presenter
// handle the user meanwhile; nothing when the time ran out. Nested loops simply call it again.
std::optional<Event> wait_event(int timeout_ms = -1);

// The next event if one is waiting (the presenter gets a turn first); never blocks.
std::optional<Event> poll_event();

// Appends an event to the queue. Safe from any thread; wakes a waiting loop.
void post_event(const Event& event);

// Posts a control event as a click would: (window, control, type). Safe from any thread.
void post_control_event(int window, int control, int type = TYPE_LEFT_CLICK);

// Posts a custom event (65536 and above) for `window`, with no data. Safe from any thread.
void post_custom_event(int kind, int window = 0);

// Ending on the desktop's request. The program names the custom event its main loop ends on,
// and what ends the program from anywhere else (0 and nullptr: nothing). request_end() (any
// thread) posts that event and closes any open modal dialog, which answers as closed; a dialog
// asked for afterwards is not shown. A loop that takes the event and waits again is a page's or
// tool window's own loop, which does not know the event: the next wait or poll there runs
// `end_elsewhere` on the UI thread, which ends the program and does not return.
void set_end_request(int event_kind, std::function<void()> end_elsewhere);
void request_end();

// Key state, as the system's asynchronous key state: down now, and pressed since the last ask.
// Any thread may read it; the presenter (or a test) sets it.
bool key_down(Key key);
// True once for each press that happened since the previous call for this key.
bool key_pressed_since_last_poll(Key key);
// Sets a key down or up (the presenter's keyboard hook, or a test). A press counts for
// key_pressed_since_last_poll.
void set_key_state(Key key, bool down);
// Every key up, no press waiting (a fresh model); false when the keys could not be made afresh.
bool reset_keys();

} // namespace ui
