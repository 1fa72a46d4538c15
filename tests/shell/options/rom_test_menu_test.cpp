// The ROM test options menu and the build options file it writes: the sample tree's file read
// and written back byte for byte, every option in its place, a refused write reported.
#include "shell/options/build_options.h"

#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/pages.h"
#include "shell/app/registry.h"
#include "shell/app/state.h"
#include "shell/map_editor/map_page.h"
#include "shell/options/rom_test_menu.h"
#include "shell/shell_fixture.h"
#include "support/temp_tree.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class BuildOptionsTest : public ::testing::Test {
protected:
    const fs::path& tree() const { return m_tree.path(); }
    fs::path file() const { return tree() / "build_rom_info.asm"; }
    std::string bytes() const { return testenv::read_bytes(file()); }
    // The line of the written file that starts with `key`, up to its comment.
    std::string written(const std::string& key) const
    {
        const std::string text = bytes();
        const std::size_t at = text.find(key);
        if (at == std::string::npos)
            return "";
        const std::size_t end = text.find_first_of(";\r", at);
        return text.substr(at, end - at);
    }

    testenv::TempTree m_tree{testenv::TreeStart::SAMPLE, shelltest::reset_every_state};
};

TEST_F(BuildOptionsTest, SampleTreeFileRoundTripsByteForByte)
{
    const std::string before = bytes();
    shell::read_build_rom_info();
    const shell::State& s = shell::state();
    EXPECT_EQ(s.expanded_map_option, "0");
    EXPECT_EQ(s.init_difficulty_option, 1);
    EXPECT_EQ(s.test_house_option, 6);
    EXPECT_EQ(s.new_move_type_option, 1);
    EXPECT_EQ(s.fix_timer_option, 1);
    shell::save_build_rom_info();
    EXPECT_EQ(bytes(), before);
    EXPECT_TRUE(ui::headless().shown().empty());
}

TEST_F(BuildOptionsTest, EveryOptionIsWrittenInTheFileLayout)
{
    shell::read_build_rom_info();
    shell::State& s = shell::state();
    s.expanded_map_option = "1";
    s.ext_res_option = "1";
    s.new_sound_driver_option = 1;
    s.test_mission_option = 10;
    s.skip_intro_option = 2;
    s.init_difficulty_option = 3;
    s.test_house_option = -1;
    s.map_loadmodif_option = 1;
    s.new_move_type_option = 0;
    s.add_electro_option = 1;
    s.mixed_teams_option = 1;
    s.cust_palace_option = 1;
    s.cust_splurgeola_option = 1;
    s.fix_timer_option = 0;
    s.fix_holes_option = 1;
    s.fix_harvester_option = 255;
    shell::save_build_rom_info();
    const std::vector<std::string> expected = {
        "EXPANDED_MAP    = 1\t", "EXT_RES         = 1\t", "NEW_SOUND_DRV   = 1\t",
        "TEST_MISSION    = 10 ", "SKIP_INTRO      = 2 ",  "INIT_DIFFICULTY = 3 ",
        "TEST_HOUSE      = -1 ", "MAP_LOADMODIF   = 1 ",  "NEW_MOVE_TYPE   = 0 ",
        "ADD_ELECTRO     = 1 ",  "MIXED_TEAMS     = 1 ",  "CUST_PALACE     = 1 ",
        "CUST_SPLURGEOLA = 1 ",  "FIX_TIMER       = 0 ",  "FIX_HOLES       = 1 ",
        "FIX_HARVESTER   = 255 "};
    for (const std::string& line : expected)
        EXPECT_EQ(written(line.substr(0, line.find(' '))), line);
    // Twenty CR LF lines, the comments exactly as before.
    const std::string text = bytes();
    int lines = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 20);
    // Read back, every value survives.
    shelltest::reset_every_state();
    shell::read_build_rom_info();
    EXPECT_EQ(shell::state().test_house_option, -1);
    EXPECT_EQ(shell::state().fix_harvester_option, 255);
    EXPECT_EQ(shell::state().test_mission_option, 10);
    EXPECT_EQ(shell::state().expanded_map_option, "1");
}

TEST_F(BuildOptionsTest, UnwritableFileIsReported)
{
    shell::read_build_rom_info();
    const std::string before = bytes();
    fs::remove(file());
    fs::create_directory(file()); // a folder in the way: the file cannot be created
    ui::headless().answer_message(ui::MessageAnswer::OK);
    shell::save_build_rom_info();
    ASSERT_EQ(ui::headless().shown().size(), 1u);
    EXPECT_EQ(ui::headless().shown()[0].text,
              "cant create build_rom_info.asm | не могу создать файл build_rom_info.asm");
    EXPECT_FALSE(before.empty());
}

// The texts of the submenu `title` of menu 2146.
std::vector<std::string> submenu_texts(const std::string& title)
{
    std::vector<std::string> texts;
    const ui::Menu* menu = ui::model().menus().find(shell::MENU_TEST_OPTIONS);
    if (!menu)
        return texts;
    for (const ui::MenuItem& entry : menu->items) {
        if (entry.text != title)
            continue;
        for (const ui::MenuItem& item : entry.submenu)
            texts.push_back(item.text);
    }
    return texts;
}

TEST_F(BuildOptionsTest, MenuMarksTheCurrentValues)
{
    shell::read_build_rom_info(); // difficulty 1, house 6, mission 0, intro 0
    shell::build_test_options_menu();
    EXPECT_EQ(submenu_texts("интро"), (std::vector<std::string>{"* обычный", "без интро", "sega"}));
    EXPECT_EQ(submenu_texts("сложность"),
              (std::vector<std::string>{"легко", "* средне", "сложно", "муад'диб"}));
    EXPECT_EQ(submenu_texts("сразу старт карты за ..."),
              (std::vector<std::string>{"hrk", "atr", "ord", "frm", "srd", "* выбор дома"}));
    const std::vector<std::string> missions = submenu_texts("переход");
    ASSERT_EQ(missions.size(), 11u);
    EXPECT_EQ(missions[0], "* оригинал");
    EXPECT_EQ(missions[1], "1 миссия");
    EXPECT_EQ(missions[9], "9 миссия");
    EXPECT_EQ(missions[10], "финал");
    const ui::Menu* menu = ui::model().menus().find(shell::MENU_TEST_OPTIONS);
    ASSERT_EQ(menu->items.size(), 7u);
    EXPECT_TRUE(menu->items[1].separator && menu->items[3].separator && menu->items[5].separator);

    // A house outside 0..4 marks the player's choice; a mission outside 0..10 marks nothing.
    shell::state().test_house_option = 5;
    shell::state().test_mission_option = 11;
    shell::state().skip_intro_option = 7;
    shell::build_test_options_menu();
    EXPECT_EQ(submenu_texts("сразу старт карты за ...").back(), "* выбор дома");
    for (const std::string& text : submenu_texts("переход"))
        EXPECT_NE(text.substr(0, 2), "* ");
    for (const std::string& text : submenu_texts("интро"))
        EXPECT_NE(text.substr(0, 2), "* ");
}

TEST_F(BuildOptionsTest, MenuItemsSetSaveAndRemark)
{
    shell::read_build_rom_info();
    shell::build_test_options_menu();
    // The Maps menu's item (the Map Editor page's) sets the Options page's starting mission.
    shell::Registry& registry = shell::state().registry;
    shell::register_pages(registry);
    struct Case {
        int item;
        const char* line;
        const char* submenu;
        const char* marked;
    };
    const Case cases[] = {
        {232, "SKIP_INTRO      = 2 ", "интро", "* sega"},
        {230, "SKIP_INTRO      = 0 ", "интро", "* обычный"},
        {204, "INIT_DIFFICULTY = 3 ", "сложность", "* муад'диб"},
        {201, "INIT_DIFFICULTY = 0 ", "сложность", "* легко"},
        {215, "TEST_MISSION    = 5 ", "переход", "* 5 миссия"},
        {220, "TEST_MISSION    = 10 ", "переход", "* финал"},
        {250, "TEST_HOUSE      = 0 ", "сразу старт карты за ...", "* hrk"},
        {254, "TEST_HOUSE      = 4 ", "сразу старт карты за ...", "* srd"},
        {256, "TEST_HOUSE      = 6 ", "сразу старт карты за ...", "* выбор дома"},
    };
    for (const Case& c : cases) {
        ui::Event event;
        event.kind = ui::EVENT_MENU;
        event.menu_item = c.item;
        ASSERT_TRUE(registry.dispatch_menu(event)) << c.item;
        const std::string key = std::string(c.line).substr(0, std::string(c.line).find(' '));
        EXPECT_EQ(written(key), c.line);
        int marks = 0;
        for (const std::string& text : submenu_texts(c.submenu))
            marks += text == c.marked ? 1 : (text.substr(0, 2) == "* " ? 100 : 0);
        EXPECT_EQ(marks, 1) << c.item;
    }
}

// Nine missions a house, the houses of the maps list in the order atr, ord, hrk, srd, frm.
TEST_F(BuildOptionsTest, SetStartingMissionTakesTheSelectedMapsRow)
{
    shell::read_build_rom_info();
    ui::Model& m = ui::model();
    m.open_window(shell::MAIN_WINDOW, 0, 0, 100, 100, "ZOQ");
    m.create_control(shell::LIST_ITEMS, ui::ControlKind::LIST_VIEW, 0, 0, 90, 90);
    for (int row = 0; row < 46; ++row)
        m.add_item(shell::LIST_ITEMS, -1, "map\nmission");
    // The Maps menu's item (the Map Editor page's) sets the Options page's starting mission.
    shell::Registry& registry = shell::state().registry;
    shell::register_pages(registry);
    ui::Event event;
    event.kind = ui::EVENT_MENU;
    event.menu_item = shell::ITEM_SET_STARTING_MISSION;

    // Without a selection nothing is written.
    const std::string before = bytes();
    ASSERT_TRUE(registry.dispatch_menu(event));
    EXPECT_EQ(bytes(), before);

    struct Case {
        int row;
        const char* mission;
        const char* house;
    };
    const Case cases[] = {
        {0, "TEST_MISSION    = 1 ", "TEST_HOUSE      = 1 "},
        {8, "TEST_MISSION    = 9 ", "TEST_HOUSE      = 1 "},
        {9, "TEST_MISSION    = 1 ", "TEST_HOUSE      = 2 "},
        {18, "TEST_MISSION    = 1 ", "TEST_HOUSE      = 0 "},
        {35, "TEST_MISSION    = 9 ", "TEST_HOUSE      = 4 "},
        {36, "TEST_MISSION    = 1 ", "TEST_HOUSE      = 3 "},
        {44, "TEST_MISSION    = 9 ", "TEST_HOUSE      = 3 "},
        // Past the five houses the house stays as it was.
        {45, "TEST_MISSION    = 1 ", "TEST_HOUSE      = 3 "},
    };
    for (const Case& c : cases) {
        shell::state().skip_intro_option = 0;
        m.set_state(shell::LIST_ITEMS, c.row);
        ASSERT_TRUE(registry.dispatch_menu(event));
        EXPECT_EQ(written("SKIP_INTRO"), "SKIP_INTRO      = 1 ") << c.row;
        EXPECT_EQ(written("TEST_MISSION"), c.mission) << c.row;
        EXPECT_EQ(written("TEST_HOUSE"), c.house) << c.row;
    }
    EXPECT_TRUE(m.menus().exists(shell::MENU_TEST_OPTIONS));
}

} // namespace
