// The "Export" window of the Screens tab: the open screen written into the build tree while its
// log shows each step. It closes by itself after a successful export, which then opens the screen
// again from the tree; after a failure it stays open with its log until the user closes it.
#pragma once

#include <string>

namespace shell {

constexpr int WINDOW_SCREEN_EXPORT = 2410;
constexpr int TEXT_SCREEN_EXPORT_CAPTION = 2411;
constexpr int LIST_SCREEN_EXPORT_LOG = 2412;
constexpr int PROGRESS_SCREEN_EXPORT = 2413;

// The export of the screen of layer `code` from opening its window to closing it; the main window
// is disabled meanwhile. The screen to open anew from the tree (screens::NO_SCREEN none).
int run_screen_export(int code);

// The Screens tab's "<<": the animation layers checked (a box "Ошибка" with the last problem
// stops it), then the export of the screen of `code`. The screen to open anew as run_screen_export.
int export_screen_with_check(int code);

} // namespace shell
