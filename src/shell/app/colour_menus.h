// The colour copy and paste popup menus that every colour editor opens, and the palette line
// menu of the metatile page, all made once at start-up.
#pragma once

namespace shell {

// Popup menus and their one item each: copy stores the colour under the right click in the
// shared clipboard colour, paste takes it back as the editor's pending colour.
constexpr int MENU_ICON_COPY_COLOUR = 912;
constexpr int MENU_ICON_PASTE_COLOUR = 913;
constexpr int MENU_UNIT_GFX_COPY_COLOUR = 1439;
constexpr int MENU_PALETTE_COPY_COLOUR = 1127;
constexpr int MENU_PALETTE_PASTE_COLOUR = 1128;
constexpr int MENU_MENTAT_COPY_COLOUR = 1599;
constexpr int MENU_MENTAT_PASTE_COLOUR = 1600;
constexpr int MENU_ELEMENT_COPY_COLOUR = 1825;
constexpr int MENU_ELEMENT_PASTE_COLOUR = 1826;
constexpr int MENU_ENDING_COPY_COLOUR = 1855;
constexpr int MENU_ENDING_PASTE_COLOUR = 1856;
constexpr int MENU_REGION_COPY_COLOUR = 2072;
constexpr int MENU_REGION_PASTE_COLOUR = 2073;
constexpr int MENU_PALETTE_LINE = 2171;

constexpr int ITEM_ICON_COPY_COLOUR = 10;
constexpr int ITEM_ICON_PASTE_COLOUR = 11;
constexpr int ITEM_UNIT_GFX_COPY_COLOUR = 12;
constexpr int ITEM_PALETTE_COPY_COLOUR = 14;
constexpr int ITEM_PALETTE_PASTE_COLOUR = 15;
constexpr int ITEM_MENTAT_COPY_COLOUR = 16;
constexpr int ITEM_MENTAT_PASTE_COLOUR = 17;
constexpr int ITEM_ELEMENT_COPY_COLOUR = 18;
constexpr int ITEM_ELEMENT_PASTE_COLOUR = 19;
constexpr int ITEM_REGION_COPY_COLOUR = 20;
constexpr int ITEM_REGION_PASTE_COLOUR = 21;
constexpr int ITEM_ENDING_COPY_COLOUR = 22;
constexpr int ITEM_ENDING_PASTE_COLOUR = 23;
constexpr int ITEM_FIRST_PALETTE_LINE = 50; // "pal 0" .. "pal 3": items 50..53

// Creates the thirteen colour menus and the "pal 0".."pal 3" menu.
void create_colour_menus();

} // namespace shell
