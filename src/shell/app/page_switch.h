// Showing and hiding the main window's pages: each page is a fixed range of control numbers of
// the main window, created once and shown or hidden as a whole.
#pragma once

namespace shell {

constexpr int PAGE_COUNT = 10;

// The pages by number.
enum PageNumber : int {
    PAGE_UNITS = 1,
    PAGE_BUILDINGS = 2,
    PAGE_DIALOGS = 3,
    PAGE_SOUNDS = 4,
    PAGE_ABOUT = 5,
    PAGE_LANGUAGE = 6,
    PAGE_OPTIONS = 7,
    PAGE_MAP_EDITOR = 8,
    PAGE_MENTATS = 9,
    PAGE_METATILE_EDITOR = 10,
};

// Shows or hides the controls first..last; of those only the ones that exist (generated controls
// exist only while an item is shown).
void show_range(int first, int last, bool visible);
void show_existing(int first, int last, bool visible);

// Shows (hide = 0) or hides (hide = 1) the controls of `page` 1..10; other numbers do nothing.
// Pages 3, 5, 6 and 9 hide the item browser while shown and show it while hidden. Result 0.
int show_page_gadgets(int page, int hide);

// Makes `page` the shown page: the page buttons' pictures, then every other page hidden in
// ascending order, then `page` shown. Result 0.
int select_main_page(int page);

// Frees the Buildings page's generated controls 300..418 that exist. Result 0.
int free_gadgets_300_to_418();

// Disables (state 1) or enables (state 0) the Buildings page's controls 386..395. Result 0.
int disable_gadgets_386_to_395(int state);

} // namespace shell
