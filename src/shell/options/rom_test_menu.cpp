// Popup menu 2146: four submenus over SKIP_INTRO, INIT_DIFFICULTY, TEST_HOUSE and TEST_MISSION.
#include "shell/options/rom_test_menu.h"
#include "shell/options/options_page.h"

#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/registry.h"
#include "shell/app/state.h"
#include "shell/options/build_options.h"

#include <array>
#include <string>

namespace shell {

namespace {

struct Entry {
    int item;
    const char* text;
    int value;
};

const Entry INTRO_ENTRIES[] = {{230, "обычный", 0}, {231, "без интро", 1}, {232, "sega", 2}};
const Entry DIFFICULTY_ENTRIES[] = {
    {201, "легко", 0}, {202, "средне", 1}, {203, "сложно", 2}, {204, "муад'диб", 3}};
const Entry HOUSE_ENTRIES[] = {{250, "hrk", 0}, {251, "atr", 1}, {252, "ord", 2},
                               {253, "frm", 3}, {254, "srd", 4}, {256, "выбор дома", 6}};

template <std::size_t N>
void add_submenu(const char* title, const Entry (&entries)[N], int marked_value)
{
    ui::MenuTable& menus = ui::model().menus();
    menus.begin_submenu(MENU_TEST_OPTIONS, title);
    for (const Entry& entry : entries) {
        const std::string text = entry.text;
        menus.add_item(MENU_TEST_OPTIONS, entry.item,
                       entry.value == marked_value ? "* " + text : text);
    }
    menus.end_submenu(MENU_TEST_OPTIONS);
}

void add_mission_submenu(int marked_value)
{
    ui::MenuTable& menus = ui::model().menus();
    menus.begin_submenu(MENU_TEST_OPTIONS, "переход");
    for (int value = 0; value <= 10; ++value) {
        std::string text = value == 0    ? "оригинал"
                           : value == 10 ? "финал"
                                         : std::to_string(value) + " миссия";
        if (value == marked_value)
            text = "* " + text;
        menus.add_item(MENU_TEST_OPTIONS, ITEM_MISSION_FIRST + value, text);
    }
    menus.end_submenu(MENU_TEST_OPTIONS);
}

} // namespace

void build_test_options_menu()
{
    const State& s = state();
    ui::MenuTable& menus = ui::model().menus();
    menus.free_menu(MENU_TEST_OPTIONS);
    menus.create_popup_menu(MENU_TEST_OPTIONS);
    add_submenu("интро", INTRO_ENTRIES, s.skip_intro_option);
    menus.add_separator(MENU_TEST_OPTIONS);
    add_submenu("сложность", DIFFICULTY_ENTRIES, s.init_difficulty_option);
    menus.add_separator(MENU_TEST_OPTIONS);
    // Any house other than the five playable ones is the player's own choice in the game.
    const int house =
        s.test_house_option >= 0 && s.test_house_option <= 4 ? s.test_house_option : 6;
    add_submenu("сразу старт карты за ...", HOUSE_ENTRIES, house);
    menus.add_separator(MENU_TEST_OPTIONS);
    add_mission_submenu(s.test_mission_option);
}

void choose_test_option(int item)
{
    State& s = state();
    if (item >= ITEM_INTRO_FIRST && item <= ITEM_INTRO_LAST)
        s.skip_intro_option = static_cast<std::uint8_t>(item - ITEM_INTRO_FIRST);
    else if (item >= ITEM_DIFFICULTY_FIRST && item <= ITEM_DIFFICULTY_LAST)
        s.init_difficulty_option = static_cast<std::uint8_t>(item - ITEM_DIFFICULTY_FIRST);
    else if (item >= ITEM_MISSION_FIRST && item <= ITEM_MISSION_LAST)
        s.test_mission_option = static_cast<std::uint8_t>(item - ITEM_MISSION_FIRST);
    else if (item >= ITEM_HOUSE_FIRST && item <= ITEM_HOUSE_LAST)
        s.test_house_option = static_cast<std::int8_t>(item - ITEM_HOUSE_FIRST);
    else
        return;
    save_build_rom_info();
    build_test_options_menu();
}

void set_starting_mission(int row)
{
    if (row < 0)
        return;
    State& s = state();
    // Nine missions a house, the houses in the order of the maps list.
    const int n = row + 1;
    int block = n / 9;
    int mission = n - 9 * block;
    if (mission == 0) {
        mission = 9;
        --block;
    }
    static constexpr std::array<std::int8_t, 5> HOUSE_OF_BLOCK = {1, 2, 0, 4, 3};
    s.skip_intro_option = 1;
    s.test_mission_option = static_cast<std::uint8_t>(mission);
    if (block >= 0 && block < static_cast<int>(HOUSE_OF_BLOCK.size()))
        s.test_house_option = HOUSE_OF_BLOCK[static_cast<std::size_t>(block)];
    save_build_rom_info();
    build_test_options_menu();
}

void register_test_options_menu(Registry& registry)
{
    const auto handler = [](const ui::Event& event) { choose_test_option(event.menu_item); };
    registry.add_menu_range(ITEM_DIFFICULTY_FIRST, ITEM_DIFFICULTY_LAST, handler);
    registry.add_menu_range(ITEM_MISSION_FIRST, ITEM_MISSION_LAST, handler);
    registry.add_menu_range(ITEM_INTRO_FIRST, ITEM_INTRO_LAST, handler);
    registry.add_menu_range(ITEM_HOUSE_FIRST, ITEM_HOUSE_LAST, handler);
}

} // namespace shell
