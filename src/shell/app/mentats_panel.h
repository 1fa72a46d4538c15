// The panel of the Mentats Herbs Screens Regions page: one tab for each of its pages, each tab
// holding the one container that its page fills with its controls.
#pragma once

namespace shell {

// The page of the main window the panel's three pages are shown as.
constexpr int PAGE_MENTATS = 9;

constexpr int PANEL_MENTATS = 1479;
constexpr int CONTAINER_MENTAT = 1480;
constexpr int CONTAINER_SCREENS = 1604;
constexpr int CONTAINER_REGIONS = 1933;

// The panel's place: the page area left of the page bar.
constexpr int PANEL_MENTATS_X = 5;
constexpr int PANEL_MENTATS_Y = 3;
constexpr int PANEL_MENTATS_WIDTH = 935;
constexpr int PANEL_MENTATS_HEIGHT = 674;
// Each container fills its tab below the tab row.
constexpr int MENTATS_TAB_WIDTH = 927;
constexpr int MENTATS_TAB_HEIGHT = 640;

// The tabs in the panel's order; the state of panel 1479 is the tab shown.
enum MentatsTab : int { TAB_MENTAT = 0, TAB_SCREENS = 1, TAB_REGIONS = 2, MENTATS_TAB_COUNT = 3 };

// Creates panel 1479 in the main window with its tabs "Mentat | Ментат", "Screens | Экраны" and
// "Regions | Регионы", each holding its empty container (1480, 1604, 1933); the Mentat tab shown.
void create_mentats_panel();

// New controls go into the container of `tab` until close_container; nothing changes when the
// panel has not been created.
void open_mentats_tab(MentatsTab tab);

} // namespace shell
