// The build-menu chart window ("подробно" of the Map Editor page's upgrades tab): the chart of
// the factories' build lists against the panel's levels, scrolled by its bar and the mouse wheel.
#pragma once

#include "platform/ui/events.h"
#include "shell/app/registry.h"
#include "shell/map_editor/map_page_state.h"

#include <cstdint>

namespace shell {

constexpr int WINDOW_BUILD_MENU_DETAILS = 1361;
constexpr int CANVAS_BUILD_MENU_CHART = 1362;
constexpr int CANVAS_BUILD_MENU_HEADER = 1363;
constexpr int SCROLL_BUILD_MENU_CHART = 1364;
constexpr int PICTURE_BUILD_MENU_CHART = 1365;

constexpr int BUILD_MENU_VIEW_HEIGHT = 400;
constexpr int BUILD_MENU_WHEEL_STEP = 4;

// The open window's scrolling. `shown_pos` is the position drawn: the bar's position, except
// that the wheel may go past the bar's last reachable position, up to the scroll maximum.
struct BuildMenuChart {
    std::int16_t build_menu_chart_scroll_max = 0;
    std::uint8_t build_menu_chart_scrollable = 0;
    std::int32_t build_menu_chart_scroll_pos = 0; // the bar position last handled
    int shown_pos = 0;
};

// Disables the main window, opens the window with its header and chart, binds the bar and gives
// the chart the focus. False (the main window given back) when the window cannot be opened.
bool open_build_menu_details(BuildMenuChart& chart, const MapPageState& page);

// One event of the window's loop; false when the window is to close.
bool handle_build_menu_details_event(BuildMenuChart& chart, const ui::Event& event);

// The window's event loop until its close box; then closes it and gives the main window back.
void run_build_menu_details_loop(BuildMenuChart& chart);

// The modal chart window from opening to closing. Returns 0.
int run_build_menu_details(const MapPageState& page);

// Draws picture 1365 from the panel's spins and the item browser's mission, sets the scroll range
// and shows the top of the chart. Returns 0.
int draw_build_menu_chart(BuildMenuChart& chart, const MapPageState& page);

// Shows picture 1365 on the chart canvas at the shown position and gives the canvas the focus
// again. Returns 0.
int scroll_build_menu_details(const BuildMenuChart& chart);

// The bar moved: a new position is stored and shown. Returns 0.
int on_build_menu_details_scroll(BuildMenuChart& chart);

// One wheel step (-1 towards the user: down the chart, +1 away: up) of 4 pixels.
void wheel_build_menu_details(BuildMenuChart& chart, int wheel);

// The Map Editor page's "подробно" button.
void register_build_menu_chart(Registry& registry, MapPageState& page);

} // namespace shell
