// The save-mode menu of the browser's Save button on the Map Editor page.
#pragma once

#include "shell/app/registry.h"

namespace shell {

// Builds popup menu 2300 with the three save modes, the current one marked "* ".
void build_save_mode_menu();

// Registers the save-mode menu's items; the menu is built before the event loop starts (the
// Map Editor page's build_menus_and_post_first_clicks).
void register_save_mode_menu(Registry& registry);

} // namespace shell
