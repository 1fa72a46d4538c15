// The YAML export from the maps menu: the save requester with the path kept for next time, the
// "ally setting" window's columns and defaults, its checks on "ok" with their messages, the
// mode kept after "Cancel", and a file that cannot be created.
#include "maps/map_grid.h"
#include "maps/map_yaml.h"
#include "maps/state.h"
#include "platform/os/text_codec.h"
#include "shell/app/state.h"
#include "shell/map_editor/map_page.h"
#include "shell/map_editor/map_tools_fixture.h"
#include "shell/map_editor/yaml_export_window.h"
#include "shell/page_of.h"

namespace {

using namespace shell;

constexpr const char* MISSION_REFUSAL =
    "if this map is a mission - should have 2 or more ally | если это карта сценария - должно "
    "быть как минимум 2 альянса";
constexpr const char* PVP_REFUSAL =
    "if this map is a pvp - should have 2 or more spawn points | если это карта pvp - должно "
    "быть как минимум 2 точки спавна";

class YamlExportWindow : public shelltest::MapTools {
protected:
    void SetUp() override
    {
        MapTools::SetUp();
        start();
        select(0); // the atreides (human) and the harkonnen
    }

    static MapPageState& page() { return shelltest::page_of<MapEditorPage>().state(); }
    std::string output(const char* name) const { return (outside() / name).string(); }

    // The menu item chosen, the requester answered with `path`, then the window's clicks; the
    // message boxes are answered "ok".
    static void export_through_menu(const std::string& path, std::initializer_list<int> clicks,
                                    int boxes = 0)
    {
        ui::headless().answer_text(path);
        for (int k = 0; k < boxes; ++k)
            ui::headless().answer_message(ui::MessageAnswer::OK);
        ui::model().user_menu(ITEM_EXPORT_YAML);
        for (int control : clicks)
            ui::post_control_event(WINDOW_YAML_ALLY, control);
        idle();
    }

    static int alliance(int house) { return maps::state().mission_houses[house].alliance; }
    static const std::vector<ui::DialogRequest>& shown() { return ui::headless().shown(); }

    static void expect_closed()
    {
        EXPECT_FALSE(ui::model().window_exists(WINDOW_YAML_ALLY));
        EXPECT_TRUE(ui::model().find_window(MAIN_WINDOW)->enabled);
    }
};

TEST_F(YamlExportWindow, MenuAsksForThePathAndKeepsItAndTheMode)
{
    const std::string first = output("first.yaml");
    export_through_menu(first, {BUTTON_YAML_OK});
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].kind, ui::DialogKind::SAVE_FILE);
    EXPECT_EQ(shown()[0].title, "set file path name | укажите путь файла");
    EXPECT_EQ(shown()[0].pattern, "yaml file (*.yaml)|*.yaml;");
    EXPECT_EQ(shown()[0].start, "");
    EXPECT_EQ(page().yaml_export_path, first);
    // Each house in its own alliance, the human one first: a mission export.
    EXPECT_EQ(alliance(1), 0);
    EXPECT_EQ(alliance(0), 1);
    const std::string text = maps::map_yaml_text(true);
    EXPECT_NE(text.find("  - ALLIANCE: 0\r\n    KEY: ATR\r\n"), std::string::npos);
    EXPECT_EQ(testenv::read_bytes(first), os::utf8_to_ansi(text));
    expect_closed();

    // The last path is offered again; pvp without spawn points is refused, and the dialog
    // stays open until "Cancel", which keeps the mode.
    ui::headless().clear_shown();
    for (auto& row : maps::state().map_cells)
        for (maps::MapCell& cell : row)
            cell.spawn_point = 0;
    const std::string second = output("second.yaml");
    export_through_menu(second, {OPTION_YAML_PVP, BUTTON_YAML_OK, BUTTON_YAML_CANCEL}, 1);
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0].start, first);
    EXPECT_EQ(shown()[1].title, "error");
    EXPECT_EQ(shown()[1].text, PVP_REFUSAL);
    EXPECT_FALSE(std::filesystem::exists(second));
    EXPECT_EQ(page().yaml_mission_mode, 0);
    expect_closed();

    // A cancelled requester only clears the path.
    ui::headless().clear_shown();
    export_through_menu("", {});
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_EQ(page().yaml_export_path, "");
    EXPECT_FALSE(ui::model().window_exists(WINDOW_YAML_ALLY));
}

TEST_F(YamlExportWindow, OkRefusesOneAllianceAndExportsTheChoice)
{
    YamlAllyDialog dialog{output("map.yaml"), {}};
    ASSERT_TRUE(open_yaml_ally_dialog(page(), dialog));
    ui::Model& m = ui::model();
    EXPECT_FALSE(m.find_window(MAIN_WINDOW)->enabled);
    EXPECT_EQ(m.find_window(WINDOW_YAML_ALLY)->title, "ally setting");
    EXPECT_EQ(m.find_window(WINDOW_YAML_ALLY)->rect.width, 275);
    EXPECT_EQ(dialog.columns, (std::vector<int>{1, 0}));
    EXPECT_EQ(m.text(FIRST_YAML_HOUSE_LABEL), "ATR");
    EXPECT_EQ(m.text(FIRST_YAML_HOUSE_LABEL + 1), "HRK");
    EXPECT_FALSE(m.control_exists(FIRST_YAML_HOUSE_LABEL + 2));
    // Column b shows alliance b; the columns are groups of their own.
    for (int k = 0; k < YAML_ALLIANCE_CHOICES; ++k) {
        EXPECT_EQ(m.state(yaml_ally_option(0, k)), k == 0 ? 1 : 0) << k;
        EXPECT_EQ(m.state(yaml_ally_option(1, k)), k == 1 ? 1 : 0) << k;
    }
    EXPECT_EQ(m.find_control(yaml_ally_option(1, 3))->rect.x, 80);
    EXPECT_EQ(m.find_control(yaml_ally_option(1, 3))->rect.y, 120);
    EXPECT_EQ(m.state(OPTION_YAML_MISSION), 1);

    ui::headless().answer_message(ui::MessageAnswer::OK);
    m.user_click(yaml_ally_option(1, 0)); // the harkonnen join the atreides
    EXPECT_EQ(m.state(yaml_ally_option(0, 0)), 1);
    m.user_click(BUTTON_YAML_OK);
    m.user_click(yaml_ally_option(1, 2));
    m.user_click(BUTTON_YAML_OK);
    run_yaml_ally_loop(page(), dialog);

    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "error");
    EXPECT_EQ(shown()[0].text, MISSION_REFUSAL);
    EXPECT_EQ(alliance(0), 2);
    const std::string text = testenv::read_bytes(dialog.path);
    EXPECT_EQ(text, os::utf8_to_ansi(maps::map_yaml_text(true)));
    EXPECT_NE(text.find("  - ALLIANCE: 2\r\n    KEY: HRK\r\n"), std::string::npos);
    expect_closed();
}

// A mission needs a spawn point for every house it writes: an enabled house with nothing on the
// map is named, nothing is written, and the window stays open for "pvp" or "Cancel".
TEST_F(YamlExportWindow, AHouseWithNothingOnTheMapIsNamedAndTheWindowStaysOpen)
{
    maps::State& s = maps::state();
    for (int row = 1; row < s.map_size; ++row) {
        for (int col = 1; col < s.map_size; ++col) {
            maps::MapCell& cell = *maps::map_cell(col, row);
            if (cell.building != 0 && cell.building_house == 2)
                cell.building = 0;
            if (cell.unit_type != 0 && cell.unit_house == 2)
                cell.unit_type = 0;
        }
    }
    s.mission_houses[2].enabled = 1; // the ordos
    YamlAllyDialog dialog{output("map.yaml"), {}};
    ASSERT_TRUE(open_yaml_ally_dialog(page(), dialog));
    ui::headless().answer_message(ui::MessageAnswer::OK);
    ui::model().user_click(BUTTON_YAML_OK);
    ui::model().user_click(BUTTON_YAML_CANCEL);
    run_yaml_ally_loop(page(), dialog);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "error");
    EXPECT_EQ(shown()[0].text,
              "house ORD has nothing on the map, so it has no spawn point: place a structure or a "
              "unit of it, or export as pvp | у дома ORD на карте ничего нет, и точки спавна у "
              "него нет: поставьте его здание или юнит, или экспортируйте как pvp");
    EXPECT_FALSE(std::filesystem::exists(dialog.path));
    expect_closed();
}

TEST_F(YamlExportWindow, FileThatCannotBeCreatedIsReportedAndTheWindowCloses)
{
    const std::string path = (outside() / "missing" / "map.yaml").string();
    export_through_menu(path, {BUTTON_YAML_OK}, 1);
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[1].title, "error");
    EXPECT_EQ(shown()[1].text, "cant create file " + path);
    EXPECT_FALSE(std::filesystem::exists(path));
    expect_closed();
}

TEST_F(YamlExportWindow, FiveHousesGetAFifthColumn)
{
    for (maps::MissionHouse& house : maps::state().mission_houses)
        house.enabled = 1;
    maps::state().mission_houses[5].enabled = 0; // past the five houses
    YamlAllyDialog dialog{output("five.yaml"), {}};
    ASSERT_TRUE(open_yaml_ally_dialog(page(), dialog));
    ui::Model& m = ui::model();
    EXPECT_EQ(dialog.columns, (std::vector<int>{1, 0, 2, 3, 4}));
    EXPECT_EQ(m.find_window(WINDOW_YAML_ALLY)->rect.width, 345);
    EXPECT_EQ(m.text(FIFTH_YAML_HOUSE_LABEL), "COR");
    EXPECT_EQ(m.find_control(FIFTH_YAML_HOUSE_LABEL)->rect.x, 290);
    // The fifth house keeps alliance 4, which no option shows, until one is chosen.
    EXPECT_EQ(alliance(4), 4);
    for (int k = 0; k < YAML_ALLIANCE_CHOICES; ++k)
        EXPECT_EQ(m.state(yaml_ally_option(4, k)), 0);
    m.user_click(yaml_ally_option(4, 1));
    EXPECT_EQ(m.state(yaml_ally_option(3, 3)), 1); // another column's choice stays
    m.user_click(BUTTON_YAML_CANCEL);
    run_yaml_ally_loop(page(), dialog);
    EXPECT_EQ(alliance(4), 1);
    EXPECT_FALSE(std::filesystem::exists(dialog.path));
    expect_closed();
}

} // namespace
