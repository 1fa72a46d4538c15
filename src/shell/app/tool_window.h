// Tool windows with an event loop of their own: the window that opened one (the main window
// unless told otherwise) is disabled while it is open, and enabled and activated again when it
// closes.
#pragma once

#include "platform/ui/events.h"
#include "shell/app/main_window.h"

#include <functional>
#include <string>

namespace shell {

// Disables `opener` and opens `window` centred, owned by the main window, with a title bar, close
// box and the extra `flags`. False (`opener` enabled again) when it cannot be opened.
bool open_tool_window(int window, int width, int height, const std::string& title,
                      unsigned flags = 0, int opener = MAIN_WINDOW);

// Closes `window` (nothing when it is not open) and gives `opener` back: enabled, active and the
// window new controls go to.
void close_tool_window(int window, int opener = MAIN_WINDOW);

// True for a control event of `window`. A close from any window sets `quit` instead: the windows
// under a tool window are disabled, so the close is its own.
bool tool_window_control(const ui::Event& event, int window, bool& quit);

// Hands every event to `handle` until `quit` is set.
void run_tool_window_loop(const bool& quit, const std::function<void(const ui::Event&)>& handle);

} // namespace shell
