// Editing a sample mission through the Map Editor page, headless: mouse and key events on the map
// canvas place, select, move and delete units and structures, paint terrain and choose templates;
// right Ctrl shows the power balance.
#include "maps/map_edit.h"
#include "maps/map_grid.h"
#include "maps/metatile_strip.h"
#include "maps/placement.h"
#include "maps/state.h"
#include "maps/template_edit.h"
#include "maps/template_strip.h"
#include "platform/ui/model.h"
#include "platform/ui/presenter.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/startup.h"
#include "shell/app/state.h"
#include "shell/map_editor/map_page.h"
#include "shell/map_editor/map_template_editor.h"
#include "shell/map_editor/map_tools_fixture.h"
#include "shell/map_editor/structure_order_window.h"
#include "shell/options/options_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace shell;

class MapCanvas : public shelltest::MapTools {
protected:
    // The page shown with slot 0's mission (32 cells) loaded in the mission view.
    void start_on_mission()
    {
        start();
        select(0);
        ASSERT_EQ(maps::state().map_size, 33);
        click(CHECK_MISSION_VIEW);
        ASSERT_EQ(view().mission_view, 1);
    }

    // A mouse event on the map canvas at the centre of view cell (col, row).
    static void on_cell(int type, int col, int row)
    {
        ui::model().user_mouse(CANVAS_MAP_VIEW, type, (col - view().map_scroll_col) * 32 + 16,
                               (row - view().map_scroll_row) * 32 + 16);
        idle();
    }

    static void key_up(ui::Key key)
    {
        ui::model().user_key(CANVAS_MAP_VIEW, ui::TYPE_KEY_UP, key);
        idle();
    }

    // The first visible cell after (after_col, row 2) where a unit of movement type 0 may stand
    // and nothing is.
    static bool free_unit_cell(int& col, int& row, int after_col = 1)
    {
        for (row = 2; row < 18; ++row) {
            for (col = after_col + 1; col < 20; ++col) {
                const maps::MapCell& cell = *maps::map_cell(col, row);
                if (cell.unit == 0 && cell.spice_blow == 0 &&
                    maps::is_map_cell_blocked(0, col, row, maps::MissionRules::CHECKED) == 0)
                    return true;
            }
        }
        return false;
    }

    // The origin of the first structure with a health bar (not a slab or wall).
    static bool structure_origin(int& col, int& row)
    {
        const maps::State& ms = maps::state();
        for (row = 1; row < ms.map_size; ++row) {
            for (col = 1; col < ms.map_size; ++col) {
                const maps::MapCell& cell = *maps::map_cell(col, row);
                if (cell.origin != 0 && cell.order != 0 && cell.unit == 0)
                    return true;
            }
        }
        return false;
    }

    // That structure's origin, scrolled into view with two cells of map before it.
    static bool structure_in_view(int& col, int& row)
    {
        if (!structure_origin(col, row))
            return false;
        const int size = maps::state().map_size;
        view().map_scroll_col = static_cast<std::int16_t>(std::clamp(col - 2, 1, size - 21));
        view().map_scroll_row = static_cast<std::int16_t>(std::clamp(row - 2, 1, size - 18));
        return true;
    }
};

TEST_F(MapCanvas, UnitsArePlacedSelectedMovedAndDeletedWithTheMouseAndKeys)
{
    start_on_mission();
    ui::Model& m = ui::model();
    int col = 0;
    int row = 0;
    ASSERT_TRUE(free_unit_cell(col, row));

    // The strip's first unit is the tool; a press on the canvas places it.
    ui::model().user_mouse(CANVAS_OBJECT_STRIP, ui::TYPE_LEFT_DOWN, 5, 5);
    idle();
    ASSERT_EQ(view().placing_object, 1);
    on_cell(ui::TYPE_LEFT_DOWN, col, row);
    on_cell(ui::TYPE_LEFT_UP, col, row);
    EXPECT_EQ(maps::map_cell(col, row)->unit_type, 1);
    EXPECT_EQ(maps::map_cell(col, row)->unit_house, view().placing_house);

    // A right click puts the tool aside and selects the unit; the track bar shows its health.
    maps::map_cell(col, row)->unit_health = 99;
    on_cell(ui::TYPE_RIGHT_DOWN, col, row);
    EXPECT_EQ(view().placing_object, 0);
    EXPECT_EQ(view().remembered_unit_tool, 1);
    ASSERT_EQ(view().selected_unit.active, 1);

    // A press with no tool selects; the controls follow the unit.
    on_cell(ui::TYPE_LEFT_DOWN, col, row);
    on_cell(ui::TYPE_LEFT_UP, col, row);
    EXPECT_EQ(m.state(TRACK_PLACING_HEALTH), 99);

    // The next right click moves it; Delete removes it.
    int to_col = 0;
    int to_row = 0;
    ASSERT_TRUE(free_unit_cell(to_col, to_row, col));
    on_cell(ui::TYPE_RIGHT_DOWN, to_col, to_row);
    EXPECT_EQ(maps::map_cell(col, row)->unit, 0);
    EXPECT_EQ(maps::map_cell(to_col, to_row)->unit_health, 99);
    key_up(ui::Key::DELETE);
    EXPECT_EQ(maps::map_cell(to_col, to_row)->unit, 0);
    EXPECT_EQ(view().selected_unit.active, 0);
}

TEST_F(MapCanvas, AClickOnAStructureSwitchesToBuildingsAndDeleteClearsItsFootprint)
{
    start_on_mission();
    ui::Model& m = ui::model();
    int col = 0;
    int row = 0;
    ASSERT_TRUE(structure_in_view(col, row));
    const std::size_t cells = maps::structure_cells(col, row).size();
    ASSERT_GE(cells, 1u);

    on_cell(ui::TYPE_LEFT_DOWN, col, row);
    on_cell(ui::TYPE_LEFT_UP, col, row);
    EXPECT_EQ(view().map_object_kind, maps::KIND_BUILDINGS);
    EXPECT_EQ(m.state(OPTION_KIND_BUILDINGS), 1);
    EXPECT_EQ(view().selected_structure.active, 1);
    EXPECT_EQ(m.state(TRACK_PLACING_HEALTH), maps::map_cell(col, row)->building_health);

    key_up(ui::Key::DELETE);
    EXPECT_TRUE(maps::structure_cells(col, row).empty());
    EXPECT_EQ(maps::map_cell(col, row)->overlay, 0);
}

TEST_F(MapCanvas, TerrainViewPaintsPicksAndChoosesTemplatesByKey)
{
    start_on_mission();
    maps::State& ms = maps::state();
    ui::model().user_click(CHECK_MISSION_VIEW);
    idle();
    ASSERT_EQ(view().mission_view, 0);
    ASSERT_GE(ms.tables.plain_metatiles.size(), 3u);

    view().placing_object = 2;
    on_cell(ui::TYPE_LEFT_DOWN, 4, 4);
    on_cell(ui::TYPE_MOUSE_MOVE, 5, 4); // dragging paints the cells passed
    on_cell(ui::TYPE_LEFT_UP, 5, 4);
    EXPECT_EQ(maps::map_cell(4, 4)->terrain, ms.tables.plain_metatiles[2]);
    EXPECT_EQ(maps::map_cell(5, 4)->terrain, ms.tables.plain_metatiles[2]);

    view().placing_object = 0;
    on_cell(ui::TYPE_MIDDLE_DOWN, 5, 4);
    EXPECT_EQ(view().placing_object, 2);

    ui::model().user_key(CANVAS_MAP_VIEW, ui::TYPE_CHARACTER, ui::Key::OTHER, U'3');
    idle();
    EXPECT_EQ(view().placing_object, maps::TEMPLATE_BASE + 3);
    EXPECT_EQ(view().selected_template, 3);
}

// The program setting that turns the mission rules off holds for the page's next placement: a
// unit may then stand on a structure.
TEST_F(MapCanvas, TheSettingThatTurnsTheMissionRulesOffHoldsForTheNextPlacement)
{
    start_on_mission();
    int col = 0;
    int row = 0;
    ASSERT_TRUE(structure_in_view(col, row));
    ui::model().user_mouse(CANVAS_OBJECT_STRIP, ui::TYPE_LEFT_DOWN, 5, 5);
    idle();
    ASSERT_EQ(view().placing_object, 1);

    on_cell(ui::TYPE_LEFT_DOWN, col, row);
    on_cell(ui::TYPE_LEFT_UP, col, row);
    EXPECT_EQ(maps::map_cell(col, row)->unit, 0);

    shell::state().mission_checks_disabled = 1;
    on_cell(ui::TYPE_LEFT_DOWN, col, row);
    on_cell(ui::TYPE_LEFT_UP, col, row);
    EXPECT_EQ(maps::map_cell(col, row)->unit, 1);
}

// Choosing a template takes the frame off the metatile tool in the strip, whether the template is
// clicked on its strip or typed as a digit on the map.
TEST_F(MapCanvas, ChoosingATemplateRedrawsTheObjectStrip)
{
    struct Way {
        const char* what;
        void (*choose_template_3)();
    };
    const Way ways[] = {
        {"click",
         [] {
             const int x = (3 - view().template_strip_scroll) * maps::TEMPLATE_STRIP_SLOT_PX + 5;
             ui::model().user_mouse(CANVAS_TEMPLATE_STRIP, ui::TYPE_LEFT_DOWN, x, 5);
         }},
        {"key",
         [] { ui::model().user_key(CANVAS_MAP_VIEW, ui::TYPE_CHARACTER, ui::Key::OTHER, U'3'); }},
    };
    start_on_mission();
    ui::Model& m = ui::model();
    m.user_click(CHECK_MISSION_VIEW);
    idle();
    ASSERT_EQ(view().mission_view, 0);
    ASSERT_EQ(view().placing_object, 0);
    const ui::Picture no_tool = m.canvas_picture(CANVAS_OBJECT_STRIP);
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        m.user_mouse(CANVAS_OBJECT_STRIP, ui::TYPE_LEFT_DOWN, 32 + 5, 5);
        idle();
        ASSERT_NE(view().placing_object, 0);
        ASSERT_NE(m.canvas_picture(CANVAS_OBJECT_STRIP), no_tool);

        way.choose_template_3();
        idle();
        EXPECT_EQ(view().placing_object, maps::TEMPLATE_BASE + 3);
        EXPECT_EQ(m.canvas_picture(CANVAS_OBJECT_STRIP), no_tool);
    }
}

// With a structure selected, taking the put-aside building tool back and pressing on that
// structure places nothing over it: only moving it treats its own cells as free.
TEST_F(MapCanvas, ANewBuildingIsRefusedOverTheSelectedStructure)
{
    start_on_mission();
    maps::State& ms = maps::state();
    ui::Model& m = ui::model();
    int col = 0;
    int row = 0;
    ASSERT_TRUE(structure_in_view(col, row));
    const int building = maps::map_cell(col, row)->building;
    const int order = maps::map_cell(col, row)->order;
    const std::uint16_t last_order = ms.max_structure_order;

    // The structure's own kind is the tool; a right click off any structure puts the tool aside.
    m.user_click(OPTION_KIND_BUILDINGS);
    idle();
    const int x = (building - view().metatile_strip_scroll) * maps::STRIP_BUILDING_SLOT_PX + 5;
    m.user_mouse(CANVAS_OBJECT_STRIP, ui::TYPE_LEFT_DOWN, x, 5);
    idle();
    ASSERT_EQ(view().placing_object, building);
    int free_col = view().map_scroll_col;
    const int free_row = view().map_scroll_row;
    while (maps::structure_origin_at(free_col, free_row) != nullptr) {
        ++free_col;
    }
    on_cell(ui::TYPE_RIGHT_DOWN, free_col, free_row);
    ASSERT_EQ(view().placing_object, 0);

    // Selected by a press, then the tool taken back by a right click on it.
    on_cell(ui::TYPE_LEFT_DOWN, col, row);
    on_cell(ui::TYPE_LEFT_UP, col, row);
    ASSERT_EQ(view().selected_structure.active, 1);
    on_cell(ui::TYPE_RIGHT_DOWN, col, row);
    ASSERT_EQ(view().placing_object, building);
    ASSERT_EQ(view().selected_structure.active, 1);

    on_cell(ui::TYPE_LEFT_DOWN, col, row);
    on_cell(ui::TYPE_LEFT_UP, col, row);
    EXPECT_EQ(maps::map_cell(col, row)->order, order);
    EXPECT_EQ(ms.max_structure_order, last_order);
}

// Held on another page nothing happens; on the map's page the balance is computed once per press
// and the view shows it until the key is let go.
TEST_F(MapCanvas, RightCtrlShowsThePowerBalanceOncePerPressWhileHeld)
{
    start_on_mission();
    const auto any_event = [] {
        ui::post_custom_event(ui::EVENT_CUSTOM + 999, MAIN_WINDOW);
        idle();
    };
    const auto picture = [] { return ui::model().pictures().get(maps::PICTURE_MAP_VIEW); };
    const ui::Picture plain = picture();
    click(BUTTON_OPTIONS);
    ui::set_key_state(ui::Key::RIGHT_CTRL, true);
    any_event();
    EXPECT_EQ(view().right_ctrl_down, 0);
    click(BUTTON_MAP_EDITOR);
    any_event();
    EXPECT_EQ(view().right_ctrl_down, 1);
    bool shown = false;
    for (const maps::PowerBalance& p : view().power_balance)
        shown = shown || p.shown != 0;
    EXPECT_TRUE(shown);
    EXPECT_NE(picture(), plain);
    // Not computed again while the key stays down.
    view().power_balance[0].production = 12345;
    any_event();
    EXPECT_EQ(view().power_balance[0].production, 12345);
    ui::set_key_state(ui::Key::RIGHT_CTRL, false);
    any_event();
    EXPECT_EQ(view().right_ctrl_down, 0);
    EXPECT_EQ(picture(), plain);
}

TEST_F(MapCanvas, TemplateEditorOpensEditsAndSavesATemplate)
{
    start_on_mission();
    ui::Model& m = ui::model();
    const maps::State& ms = maps::state();
    m.user_click(CHECK_MISSION_VIEW); // the template tools are the terrain view's
    idle();
    m.user_click(BUTTON_EDIT_TEMPLATES);
    idle();
    EXPECT_FALSE(m.control_visible(CANVAS_MAP_VIEW));
    EXPECT_TRUE(m.control_visible(shell::CANVAS_TEMPLATE_GRID));

    m.user_click(shell::TEMPLATE_ICON_CONTROL + 2);
    idle();
    EXPECT_EQ(ms.edited_template_index, 2);
    EXPECT_TRUE(m.control_enabled(shell::TEMPLATE_NAME_CONTROL + 2));
    EXPECT_FALSE(m.control_enabled(shell::TEMPLATE_NAME_CONTROL + 3));
    m.user_mouse(shell::CANVAS_TEMPLATE_GRID, ui::TYPE_LEFT_DOWN, 40, 5);
    idle();
    EXPECT_EQ(view().edited_template_cell, 2);
    m.user_click(1237); // "x"
    idle();
    m.set_text(shell::TEMPLATE_NAME_CONTROL + 2, "rocks");
    m.user_click(1238); // "save"
    idle();
    const std::string file = testenv::read_bytes(tree() / "ZOQ" / "mapeditor" / "2.ini");
    EXPECT_NE(file.find("name=rocks\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\nblock2=0\r\n"), std::string::npos);
    EXPECT_EQ(ms.map_templates[2].name, "rocks");

    m.user_click(BUTTON_EDIT_TEMPLATES);
    idle();
    EXPECT_TRUE(m.control_visible(CANVAS_MAP_VIEW));
    EXPECT_FALSE(m.control_visible(shell::CANVAS_TEMPLATE_GRID));
}

TEST_F(MapCanvas, TemplatesAreAuthoredFromStripMetatilesAndStampedOnTheMap)
{
    start();
    select(0);
    ui::Model& m = ui::model();
    const maps::State& ms = maps::state();
    const auto file = [this](const char* name) {
        return testenv::read_bytes(tree() / "ZOQ" / "mapeditor" / name);
    };
    const std::string first = file("1.ini");
    m.user_click(BUTTON_EDIT_TEMPLATES);
    idle();
    // The editor shows template 1 at once, but "save" before a row is picked writes nothing.
    EXPECT_EQ(ms.edited_template.blocks, ms.map_templates[1].blocks);
    m.user_click(1238);
    idle();
    EXPECT_EQ(file("1.ini"), first);

    m.user_click(shell::TEMPLATE_ICON_CONTROL + 7);
    idle();
    ui::headless().answer_text("");
    m.user_mouse(shell::TEMPLATE_ICON_CONTROL + 7, ui::TYPE_RIGHT_CLICK, 3, 3);
    idle();
    ASSERT_FALSE(ui::headless().shown().empty());
    EXPECT_EQ(std::filesystem::path(ui::headless().shown().back().start),
              std::filesystem::absolute(tree() / "ZOQ" / "mapeditor"));
    // Cell 1 and cell 2 from strip entries 3 and 5.
    const std::vector<std::uint16_t>& plain = ms.tables.plain_metatiles;
    ASSERT_GT(plain.size(), 5U);
    for (const auto& [x, entry] : {std::pair{5, 3}, std::pair{40, 5}}) {
        m.user_mouse(shell::CANVAS_TEMPLATE_GRID, ui::TYPE_LEFT_DOWN, x, 5);
        idle();
        m.user_mouse(CANVAS_OBJECT_STRIP, ui::TYPE_LEFT_DOWN, (entry - 1) * 32 + 4, 4);
        idle();
    }
    EXPECT_EQ(ms.edited_template.blocks[0], plain[3]);
    EXPECT_EQ(ms.edited_template.blocks[1], plain[5]);
    m.set_text(shell::TEMPLATE_NAME_CONTROL + 7, "ridge");
    m.user_click(1238);
    idle();
    const std::string saved = file("7.ini");
    EXPECT_NE(saved.find("name=ridge\r\nblock1=" + std::to_string(plain[3]) +
                         "\r\nblock2=" + std::to_string(plain[5]) + "\r\n"),
              std::string::npos)
        << saved;

    m.user_click(BUTTON_EDIT_TEMPLATES); // back to the map
    idle();
    ui::model().user_key(CANVAS_MAP_VIEW, ui::TYPE_CHARACTER, ui::Key::OTHER, U'7');
    idle();
    EXPECT_EQ(view().placing_object, maps::TEMPLATE_BASE + 7);
    on_cell(ui::TYPE_LEFT_DOWN, 4, 4);
    on_cell(ui::TYPE_LEFT_UP, 4, 4);
    EXPECT_EQ(maps::map_cell(4, 4)->terrain, plain[3]);
    EXPECT_EQ(maps::map_cell(5, 4)->terrain, plain[5]);
}

TEST_F(MapCanvas, FillMenuSetsTheWholeTerrainAndKeepsTheObjects)
{
    start_on_mission();
    const maps::State& ms = maps::state();
    int units = 0;
    for (int r = 1; r < ms.map_size; ++r)
        for (int c = 1; c < ms.map_size; ++c)
            units += maps::map_cell(c, r)->unit;
    ui::model().user_click(BUTTON_FILL_MENU);
    idle();
    ui::model().user_menu(302, MAIN_WINDOW); // thick spice
    idle();
    int after = 0;
    for (int r = 1; r < ms.map_size; ++r) {
        for (int c = 1; c < ms.map_size; ++c) {
            ASSERT_EQ(maps::map_cell(c, r)->terrain, 207);
            after += maps::map_cell(c, r)->unit;
        }
    }
    EXPECT_EQ(after, units);
}

TEST_F(MapCanvas, SaveModeMenuMarksOneModeAndKeepsItInTheSettings)
{
    start_on_mission();
    const auto marked = [] {
        std::vector<std::string> texts;
        for (const ui::MenuItem& item : ui::model().menus().find(MENU_SAVE_MODE)->items) {
            if (item.text.rfind("* ", 0) == 0)
                texts.push_back(item.text);
        }
        return texts;
    };
    ASSERT_NE(ui::model().menus().find(MENU_SAVE_MODE), nullptr);
    EXPECT_EQ(marked(), std::vector<std::string>{"* Save all | Сохранять все"});
    ui::model().user_menu(62, MAIN_WINDOW);
    idle();
    EXPECT_EQ(state().map_save_mode, 2);
    EXPECT_EQ(marked(), std::vector<std::string>{"* Save mission | Сохранять миссию"});
    const std::string ini = testenv::read_bytes(tree() / "ZOQ" / "ZOQ.ini");
    EXPECT_NE(ini.find("MAPSaveFlag=2"), std::string::npos);
}

// The structure order window closes at the press of Escape; the key's release then reaches the
// map canvas, as the toolkit delivers it to the window under the closed one. It belongs to the
// press: the "123" tool stays, while the next stroke of Escape on the canvas drops it.
TEST_F(MapCanvas, TheEscapeThatClosesTheOrderWindowKeepsTheOrderTool)
{
    start_on_mission();
    ui::Model& m = ui::model();
    click(OPTION_KIND_SPECIALS);
    m.user_mouse(CANVAS_OBJECT_STRIP, ui::TYPE_LEFT_DOWN, (maps::SPECIAL_ORDER - 1) * 32 + 5, 5);
    idle();
    ASSERT_EQ(view().placing_object, maps::SPECIAL_ORDER);
    int col = 0;
    int row = 0;
    ASSERT_TRUE(structure_in_view(col, row));
    const int x = (col - view().map_scroll_col) * 32 + 16;
    const int y = (row - view().map_scroll_row) * 32 + 16;
    on_cell(ui::TYPE_MOUSE_MOVE, col, row);

    // The double click opens the window, whose own loop then takes the press (queued here as the
    // presenter queues a press in that window, which opens only inside the loop).
    m.user_mouse(CANVAS_MAP_VIEW, ui::TYPE_DOUBLE_CLICK, x, y);
    m.user_window_key(WINDOW_OBJECT_ORDER, ui::Key::ESCAPE, true);
    ui::Event press;
    press.kind = ui::EVENT_KEY_DOWN;
    press.window = WINDOW_OBJECT_ORDER;
    press.key = ui::Key::ESCAPE;
    ui::post_event(press);
    idle();
    ASSERT_FALSE(m.window_exists(WINDOW_OBJECT_ORDER));

    m.user_window_key(MAIN_WINDOW, ui::Key::ESCAPE, false);
    m.user_key(CANVAS_MAP_VIEW, ui::TYPE_KEY_UP, ui::Key::ESCAPE);
    idle();
    EXPECT_EQ(view().placing_object, maps::SPECIAL_ORDER);

    m.user_window_key(MAIN_WINDOW, ui::Key::ESCAPE, true);
    m.user_key(CANVAS_MAP_VIEW, ui::TYPE_KEY_DOWN, ui::Key::ESCAPE);
    m.user_window_key(MAIN_WINDOW, ui::Key::ESCAPE, false);
    m.user_key(CANVAS_MAP_VIEW, ui::TYPE_KEY_UP, ui::Key::ESCAPE);
    idle();
    EXPECT_EQ(view().placing_object, 0);
}

} // namespace
