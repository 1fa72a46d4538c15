// The one event loop of the main window: waits for an event, polls the keys, and dispatches on
// the event's kind, then on its control or menu item. Workers hand results over by custom events
// their pages declare and register (Registry::add_events); the core's own are below.
#pragma once

#include "platform/ui/events.h"

namespace shell {

// The picture-swap threads ask the loop to show a picture on a picture control (x = picture),
// so that only the UI thread changes controls.
constexpr int EVENT_SHOW_PICTURE = 65600;
// The desktop asked the program to end (SIGTERM or SIGINT): the loop ends as when the main
// window is closed, asking nothing.
constexpr int EVENT_END_REQUESTED = 65601;

// How the loop ends: RUN until quit_requested; UNTIL_IDLE also returns as soon as no event is
// waiting (tests drive the loop with it).
enum class LoopMode { RUN, UNTIL_IDLE };

// Runs the loop. Returns true when it ended through quit_requested, false when it returned idle.
bool run_event_loop(LoopMode mode = LoopMode::RUN);

// Ends the loop as closing the main window does: the threads drawing on it stop, then
// quit_requested is set.
void end_loop();

// The main window's raw events: the wheel to the shown page, a right click to the Save menus,
// and its close box, which begins the end at once when it asks nothing.
bool main_window_callback(const ui::Event& event);

// One turn of the loop for one event: the key polls, then the dispatch.
void handle_event(const ui::Event& event);

// Posts the picture event for a picture control. Safe from any thread.
void post_show_picture(int control, int picture);

} // namespace shell
