// The ROM test options menu (popup menu 2146 of the Build rom control): intro, difficulty, the
// house to start with and the mission, each chosen item written to build_rom_info.asm at once.
#pragma once

#include "platform/ui/events.h"

namespace shell {

class Registry;

constexpr int MENU_TEST_OPTIONS = 2146;

// Items of menu 2146.
constexpr int ITEM_DIFFICULTY_FIRST = 201; // 201..204: difficulty 0..3
constexpr int ITEM_DIFFICULTY_LAST = 204;
constexpr int ITEM_MISSION_FIRST = 210; // 210: original start, 211..219: mission 1..9
constexpr int ITEM_MISSION_LAST = 220;  // 220: the finale (mission 10)
constexpr int ITEM_INTRO_FIRST = 230;   // 230..232: skip intro 0..2
constexpr int ITEM_INTRO_LAST = 232;
constexpr int ITEM_HOUSE_FIRST = 250; // 250..254: house 0..4
constexpr int ITEM_HOUSE_LAST = 256;  // 256: the player chooses (6)

// (Re)builds menu 2146 from the build options, marking each current value with "* ".
void build_test_options_menu();

// Sets the option of a menu item of 2146, saves build_rom_info.asm and rebuilds the menu.
// Items outside the menu's ranges do nothing.
void choose_test_option(int item);

// "Set starting mission" for row `row` (0-based) of the maps list: no intro, the row's mission
// and house, then the file saved and the menu rebuilt. Nothing for a row below 0.
void set_starting_mission(int row);

// Menu handlers of the test options menu and the maps list's "Set starting mission".
void register_test_options_menu(Registry& registry);

} // namespace shell
