// Tool windows: windows with an event loop of their own, opened over the main window or over
// another tool window. One rule holds for all of them: the window that opens one (its opener) is
// disabled from before the tool window opens until it has closed, and is then given back
// enabled, active and the window new controls go to. Callers leave the opener's state alone.
#pragma once

#include "platform/ui/events.h"
#include "shell/app/main_window.h"

#include <functional>
#include <string>

namespace shell {

// Disables `opener` and opens `window` centred, owned by `opener`, with a title bar, close box
// and the extra `flags`. False (`opener` given back) when it cannot be opened.
bool open_tool_window(int window, int width, int height, const std::string& title,
                      unsigned flags = 0, int opener = MAIN_WINDOW);

// The same with the window's top left corner at (x, y) on the screen instead of centred.
bool open_tool_window_at(int window, int x, int y, int width, int height, const std::string& title,
                         int opener);

// Closes `window` (nothing when it is not open) and gives `opener` back.
void close_tool_window(int window, int opener = MAIN_WINDOW);

// True for a control event of `window`. A close from any window sets `quit` instead: the windows
// under a tool window are disabled, so the close is its own.
bool tool_window_control(const ui::Event& event, int window, bool& quit);

// Hands every event to `handle` until `quit` is set. A wait lasts at most `wait_ms` (negative:
// until an event comes). `between`, for windows that work between events (playing, blinking,
// polling keys or a worker), runs after every wait and its event while the loop goes on, and
// returns the next wait's limit. The end request of the desktop is obeyed in the waits.
void run_tool_window_loop(const bool& quit, const std::function<void(const ui::Event&)>& handle,
                          int wait_ms = -1, const std::function<int()>& between = {});

} // namespace shell
