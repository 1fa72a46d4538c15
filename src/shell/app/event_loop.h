// The one event loop of the main window: waits for an event, polls the keys, and dispatches on
// the event's kind, then on its control or menu item. Workers hand results over by the custom
// events below.
#pragma once

#include "platform/ui/events.h"

namespace shell {

// The custom events the workers post (no data; the data is in shared variables).
constexpr int EVENT_TEMPO_CHANGED = 65536;
constexpr int EVENT_SPLASH_FINISHED = 65537;
constexpr int EVENT_MUSIC_LIST_LOADED = 65538;
constexpr int EVENT_MUSIC_ARCHIVE_LOADED = 65539;
// The picture-swap threads ask the loop to show a picture on a picture control (x = picture),
// so that only the UI thread changes controls.
constexpr int EVENT_SHOW_PICTURE = 65600;
// The register monitor's values wait to be written into the Sounds page's lists.
constexpr int EVENT_REGISTER_VALUES = 65602;
// The track player's progress and "$A4 $A0" lines wait to be shown on the Sounds page.
constexpr int EVENT_TRACK_OUTPUT = 65620;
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
