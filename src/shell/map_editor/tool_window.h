// Tool windows of the map editor with an event loop of their own: the main window is disabled
// while one is open, and enabled and activated again when it closes.
#pragma once

#include <string>

namespace shell {

// Disables the main window and opens `window` centred, owned by it, with a title bar, close box
// and the extra `flags`. False (the main window enabled again) when it cannot be opened.
bool open_tool_window(int window, int width, int height, const std::string& title,
                      unsigned flags = 0);

// Closes `window` (nothing when it is not open) and gives the main window back: enabled, active
// and the window new controls go to.
void close_tool_window(int window);

} // namespace shell
