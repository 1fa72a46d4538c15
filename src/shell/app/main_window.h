// The main window: the page bar on the right, the Build rom canvas, the item browser (a framed
// list of items with its Save button) shared by the pages that edit lists, and its popup menus.
#pragma once

#include "shell/app/registry.h"

#include <string>
#include <vector>

namespace shell {

constexpr int MAIN_WINDOW = 0;

// The item browser.
constexpr int FRAME_ITEM_BROWSER = 124;
constexpr int BUTTON_SAVE = 125;
constexpr int LIST_ITEMS = 126;
constexpr int LIST_ITEMS_HEIGHT = 485;

// The page bar from top to bottom: the buttons the pages declare.
std::vector<PageButton> page_bar();

// The button of a page of the main window; nullptr for other numbers.
const PageButton* page_button(int page);

// The kind the browser shows; nullptr before any.
const BrowserKind* current_list_kind();

// Opens the main window (invisible) and, when the SplashScreen setting asks for it, the splash;
// writes "2" for SplashScreen on the first start. False when the window cannot be created.
bool create_main_window();

// Has every page make its popup menus.
void create_browser_menus();

// Creates the browser with the first page's kind and the page bar, and hides every page but the
// first.
void create_page_bar();

// Sets the browser to `kind`: caption, columns (removing those the kind has not, adding those it
// has and the list has not yet), the kind's rows. The list is not cleared here.
void show_list_kind(const BrowserKind& kind);

// Re-selects `row` in the browser when it is a row of the list (-1 selects nothing).
void reselect_list_row(int row);

// The main window's own handlers: the page bar's buttons, the browser's list and Save, once the
// pages of the main window are in the registry.
void register_main_window_handlers(Registry& registry);

} // namespace shell
