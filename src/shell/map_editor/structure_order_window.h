// The structure order window: one structure moved to another place in the build order, chosen
// with a scroll bar while a panel previews the numbers around it.
#pragma once

#include "maps/editor_view.h"
#include "maps/structure_order.h"

#include <optional>

namespace shell {

constexpr int WINDOW_OBJECT_ORDER = 2165;
constexpr int TEXT_ORDER_POSITION = 2166;
constexpr int SCROLL_ORDER_POSITION = 2167;
constexpr int BUTTON_ORDER_OK = 2168;
constexpr int CANVAS_ORDER_PANEL = 2169;

// The open window's numbers: S, the structure's number when it opened, and P, the one chosen.
struct OrderDialog {
    maps::StructureOrderList list;
    int selected = 0;
    int position = 0;
};

// Disables the main window and opens the window with its controls and panel; nothing (the main
// window enabled again) when it cannot be opened.
std::optional<OrderDialog> open_object_order_dialog(int highest, int order);

// The window's event loop until "ok", Escape or the close box; then closes it and gives the main
// window back.
void run_object_order_loop(const maps::EditorView& view, OrderDialog& dialog);

// Runs the modal window for the structure numbered `order`, the scroll bar reaching `highest`.
// "ok" renumbers the map grid and redraws the map view; Escape or the close box discard the
// choice. Returns 0 when the window has closed (also when it could not be opened).
int run_object_order_dialog(const maps::EditorView& view, int highest, int order);

} // namespace shell
