// The main window: the page bar on the right, the Build rom canvas, the item browser (a framed
// list of items with its Save button) shared by the pages that edit lists, and its popup menus.
#pragma once

#include "shell/app/registry.h"

#include <string>
#include <vector>

namespace shell {

constexpr int MAIN_WINDOW = 0;
constexpr int MAIN_WINDOW_WIDTH = 1015;
constexpr int MAIN_WINDOW_HEIGHT = 680;

// The item browser.
constexpr int FRAME_ITEM_BROWSER = 124;
constexpr int BUTTON_SAVE = 125;
constexpr int LIST_ITEMS = 126;
constexpr int LIST_ITEMS_HEIGHT = 485;
constexpr int LIST_ITEMS_MAP_HEIGHT = 455;

// The page bar's own controls; the pages' buttons are the pages' (main_page.h).
constexpr int BUTTON_PALETTE_EDITOR = 915;
constexpr int CANVAS_BUILD_ROM = 838;
constexpr int PICTURE_BUILD_ROM = 839;
constexpr int PICTURE_PALETTE_EDITOR_HIGHLIGHTED = 916;
constexpr int PICTURE_PALETTE_EDITOR_NORMAL = 917;

// Picture control 121 of the Units page, made with the browser.
constexpr int PICTURE_UNIT_LARGE = 121;
constexpr int PICTURE_UNIT_ICON_SHEET = 35;

// Popup menus of the browser and the other pages, with their items.
constexpr int MENU_UNITS = 156;
constexpr int MENU_BUILDINGS = 155;
constexpr int MENU_MAPS = 157;
constexpr int MENU_TRACKS = 497;
constexpr int MENU_FOLDERS = 496;
constexpr int MENU_COPY_UNITS = 2301;
constexpr int MENU_COPY_BUILDINGS = 2302;
constexpr int ITEM_RENAME = 1;
constexpr int ITEM_GFX_ON_OFF = 55;
constexpr int ITEM_ALL_GFX_ON_OFF = 56;
constexpr int ITEM_OPEN_MAP_FOLDER = 30;
constexpr int ITEM_OPEN_MISSION_FOLDER = 31;
constexpr int ITEM_SET_STARTING_MISSION = 32;
constexpr int ITEM_EXPORT_YAML = 33;
constexpr int ITEM_OPEN_FOLDER = 24;
constexpr int ITEM_FOLDER_OPTIONS = 25;
constexpr int ITEM_COPY_UNITS = 40;
constexpr int ITEM_COPY_BUILDINGS = 41;

// The page bar from top to bottom: the pages' buttons and the Palette Editor's.
std::vector<PageButton> page_bar();

// The button of a page of the main window; nullptr for other numbers.
const PageButton* page_button(int page);

// The kind named by the caption of frame 124; nullptr when it names none.
const BrowserKind* current_list_kind();

// Opens the main window (invisible) and, when the SplashScreen setting asks for it, the splash;
// writes "2" for SplashScreen on the first start. False when the window cannot be created.
bool create_main_window();

// Creates the popup menus of the browser and of the other pages (156, 155, 157, 496, 2301,
// 2302; 497 is built before each use).
void create_browser_menus();

// Creates the browser with the first page's kind, picture 121, the page bar and the Build rom
// canvas, and hides every page but the first.
void create_page_bar();

// Sets the browser to `kind`: caption, columns (removing those the kind has not, adding those it
// has and the list has not yet), the kind's rows. The list is not cleared here.
void show_list_kind(const BrowserKind& kind);

// Re-selects `row` in the browser when it is a row of the list (-1 selects nothing).
void reselect_list_row(int row);

// The main window's own handlers: the pages' buttons, Palette Editor, the browser's list and Save,
// once the pages of the main window are in the registry.
void register_main_window_handlers(Registry& registry);

} // namespace shell
