// Showing and hiding the main window's pages: each page is a fixed range of control numbers of
// the main window, created once and shown or hidden as a whole. The pages are those the registry
// holds (main_page.h), by number.
#pragma once

#include "shell/app/main_page.h"

#include <vector>

namespace shell {

// The pages of the main window by ascending number (not the buttons that open no page).
std::vector<const MainPage*> pages_by_number();

// Shows or hides the controls first..last; of those only the ones that exist (generated controls
// exist only while an item is shown).
void show_range(int first, int last, bool visible);
void show_existing(int first, int last, bool visible);

// Shows or hides the item browser (frame, Save, list).
void show_item_browser(bool visible);

// Shows (hide = 0) or hides (hide = 1) the controls of `page`; a number of no page only asks the
// faces shown as it. Result 0.
int show_page_gadgets(int page, int hide);

// Makes `page` the shown page: the page buttons' pictures, then every other page hidden in
// ascending order, then `page` shown. Result 0.
int select_main_page(int page);

} // namespace shell
