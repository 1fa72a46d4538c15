// The save-mode menu of the browser's Save button on the Map Editor page: save all, the map only
// or the mission only, kept in ZOQ.ini.
#include "shell/map_editor/map_save_mode.h"

#include "platform/ui/model.h"
#include "shell/app/settings.h"
#include "shell/app/state.h"
#include "shell/map_editor/map_page.h"

#include <array>
#include <string>

namespace shell {

namespace {

constexpr int MENU_SAVE_ALL = 60;
constexpr int MENU_SAVE_MISSION = 62;
constexpr std::array<const char*, 3> SAVE_MODE_ITEMS = {
    "Save all | Сохранять все", "Save map | Сохранять карту", "Save mission | Сохранять миссию"};

void on_save_mode_item(const ui::Event& event)
{
    State& s = state();
    s.map_save_mode = static_cast<std::uint8_t>(event.menu_item - MENU_SAVE_ALL);
    write_setting(SETTING_MAP_SAVE_FLAG, std::to_string(s.map_save_mode));
    build_save_mode_menu();
}

} // namespace

void build_save_mode_menu()
{
    ui::MenuTable& menus = ui::model().menus();
    menus.create_popup_menu(MENU_SAVE_MODE);
    for (int k = 0; k < static_cast<int>(SAVE_MODE_ITEMS.size()); ++k) {
        const std::string text = SAVE_MODE_ITEMS[static_cast<std::size_t>(k)];
        menus.add_item(MENU_SAVE_MODE, MENU_SAVE_ALL + k,
                       k == state().map_save_mode ? "* " + text : text);
    }
}

void register_save_mode_menu(Registry& registry)
{
    registry.add_menu_range(MENU_SAVE_ALL, MENU_SAVE_MISSION, on_save_mode_item);
}

} // namespace shell
