// The Map Editor's whole user path in the program, headless: a map selected, terrain painted, a
// base and units placed through the canvas, two structures swapped in the build order through the
// order window, the terrain formatted, the mission saved; after a restart the same map comes back
// as it was saved and is exported as YAML.
#include "maps/map_grid.h"
#include "maps/map_yaml.h"
#include "maps/placement.h"
#include "platform/os/text_codec.h"
#include "shell/map_editor/map_program_fixture.h"
#include "shell/map_editor/map_save_page.h"
#include "shell/map_editor/structure_order_window.h"
#include "shell/map_editor/terrain_format_window.h"
#include "shell/map_editor/yaml_export_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

using namespace shell;
using shelltest::MapProgram;
using testenv::take_boxes;

constexpr int CONSTRUCTION_YARD = 9; // building records
constexpr int WINDTRAP = 10;
constexpr int BUILDING_SLOT = 35; // strip width of a building in the buildings kind
constexpr int SPECIAL_ORDER_NUMBERS = 4;

// Answers the order window the moment it waits for the user: the scroll bar set to `position`,
// then "ok".
class OrderAnsweringPresenter : public ui::HeadlessPresenter {
public:
    int position = 0;
    int answered = 0;

    bool pump(int) override
    {
        ui::Model& m = ui::model();
        if (position == 0 || !m.window_exists(WINDOW_OBJECT_ORDER))
            return false;
        m.user_set_state(SCROLL_ORDER_POSITION, position);
        m.user_click(BUTTON_ORDER_OK);
        position = 0;
        ++answered;
        return true;
    }
};

// Everything a cell holds, for comparing grids.
auto cell_tuple(const maps::MapCell& c)
{
    return std::tuple(c.terrain, c.overlay, c.health_bar, c.order, c.origin, c.building,
                      c.building_health, c.building_house, c.origin_col, c.origin_row, c.unit,
                      c.unit_type, c.unit_health, c.unit_command, c.unit_facing, c.unit_house,
                      c.spice_blow, c.spawn_point);
}

using CellTuple = decltype(cell_tuple(maps::MapCell{}));

std::vector<CellTuple> grid()
{
    const maps::State& ms = maps::state();
    std::vector<CellTuple> cells;
    for (int row = 1; row < ms.map_size; ++row)
        for (int col = 1; col < ms.map_size; ++col)
            cells.push_back(cell_tuple(*maps::map_cell(col, row)));
    return cells;
}

class MapProgramPath : public MapProgram {
protected:
    OrderAnsweringPresenter* presenter = nullptr;

    void install_presenter()
    {
        auto owned = std::make_unique<OrderAnsweringPresenter>();
        presenter = owned.get();
        ui::model().set_presenter(std::move(owned));
    }

    // A press and release of the left button at the centre of view cell (col, row).
    static void press(int col, int row)
    {
        mouse(ui::TYPE_MOUSE_MOVE, col, row);
        mouse(ui::TYPE_LEFT_DOWN, col, row);
        mouse(ui::TYPE_LEFT_UP, col, row);
    }
    static void mouse(int type, int col, int row)
    {
        ui::model().user_mouse(CANVAS_MAP_VIEW, type, (col - view().map_scroll_col) * 32 + 16,
                               (row - view().map_scroll_row) * 32 + 16);
        idle();
    }
    static void strip(int x)
    {
        ui::model().user_mouse(CANVAS_OBJECT_STRIP, ui::TYPE_LEFT_DOWN, x, 5);
        idle();
    }

    // The first visible cell where a structure of `building` may have its origin.
    static bool building_site(int building, int& col, int& row)
    {
        for (row = 2; row < MAP_VIEW_ROWS - 2; ++row)
            for (col = 2; col < MAP_VIEW_COLUMNS - 2; ++col)
                if (maps::is_building_site_blocked_for_map(building, col, row,
                                                           view().selected_structure,
                                                           maps::MissionRules::CHECKED) == 0)
                    return true;
        return false;
    }
    static bool unit_cell(int& col, int& row)
    {
        for (row = 2; row < MAP_VIEW_ROWS; ++row)
            for (col = 2; col < MAP_VIEW_COLUMNS; ++col) {
                const maps::MapCell& cell = *maps::map_cell(col, row);
                if (cell.unit == 0 && cell.overlay == 0 && cell.spice_blow == 0 &&
                    maps::is_map_cell_blocked(0, col, row, maps::MissionRules::CHECKED) == 0)
                    return true;
            }
        return false;
    }
};

TEST_F(MapProgramPath, EditedMapSavedAndReloadedAfterARestart)
{
    install_presenter();
    ui::headless().set_unexpected_dialog_hook([](const ui::DialogRequest& request) {
        ADD_FAILURE() << "unexpected dialog: " << request.title << " / " << request.text;
    });
    start();
    constexpr int SLOT = 1;
    select(SLOT);
    maps::State& ms = maps::state();
    const int size = ms.map_size;
    ASSERT_NE(size, 0);
    const std::vector<CellTuple> loaded = grid();

    // Terrain: the strip's first metatile painted with one drag along a row.
    strip(5);
    ASSERT_EQ(view().placing_object, 1);
    mouse(ui::TYPE_MOUSE_MOVE, 3, 16);
    mouse(ui::TYPE_LEFT_DOWN, 3, 16);
    for (int col = 4; col <= 8; ++col)
        mouse(ui::TYPE_MOUSE_MOVE, col, 16);
    mouse(ui::TYPE_LEFT_UP, 8, 16);
    const std::vector<CellTuple> painted = grid();
    ASSERT_NE(painted, loaded);

    // A base: construction yard and windtrap of the house to place, then two units.
    click(CHECK_MISSION_VIEW);
    click(OPTION_KIND_BUILDINGS);
    const int house = view().placing_house;
    int yard_col = 0;
    int yard_row = 0;
    strip((CONSTRUCTION_YARD - 1) * BUILDING_SLOT + 5);
    ASSERT_EQ(view().placing_object, CONSTRUCTION_YARD);
    ASSERT_TRUE(building_site(CONSTRUCTION_YARD, yard_col, yard_row));
    press(yard_col, yard_row);
    ASSERT_EQ(maps::map_cell(yard_col, yard_row)->building, CONSTRUCTION_YARD);
    int trap_col = 0;
    int trap_row = 0;
    strip((WINDTRAP - 1) * BUILDING_SLOT + 5);
    ASSERT_TRUE(building_site(WINDTRAP, trap_col, trap_row));
    press(trap_col, trap_row);
    const maps::MapCell& yard = *maps::map_cell(yard_col, yard_row);
    const maps::MapCell& trap = *maps::map_cell(trap_col, trap_row);
    ASSERT_EQ(trap.building, WINDTRAP);
    EXPECT_EQ(trap.building_house, house);
    ASSERT_EQ(trap.order, yard.order + 1);
    const int yard_order = yard.order;

    click(OPTION_KIND_UNITS);
    strip(5);
    for (int k = 0; k < 2; ++k) {
        int col = 0;
        int row = 0;
        ASSERT_TRUE(unit_cell(col, row));
        press(col, row);
        ASSERT_NE(maps::map_cell(col, row)->unit, 0);
    }

    // The windtrap moves before the yard in the build order.
    click(OPTION_KIND_SPECIALS);
    strip((SPECIAL_ORDER_NUMBERS - 1) * 32 + 5);
    ASSERT_EQ(view().placing_object, SPECIAL_ORDER_NUMBERS);
    presenter->position = yard_order;
    mouse(ui::TYPE_MOUSE_MOVE, trap_col, trap_row);
    mouse(ui::TYPE_DOUBLE_CLICK, trap_col, trap_row);
    EXPECT_EQ(presenter->answered, 1);
    EXPECT_FALSE(ui::model().window_exists(WINDOW_OBJECT_ORDER));
    EXPECT_EQ(trap.order, yard_order);
    EXPECT_EQ(yard.order, yard_order + 1);

    // The terrain formatted through its window, confirmed and run to the end: the base stays.
    const std::vector<CellTuple> reordered = grid();
    click(CHECK_MISSION_VIEW); // back to the terrain tools
    ASSERT_TRUE(ui::model().control_visible(BUTTON_TERRAIN_FORMATTING));
    ui::model().user_click(BUTTON_TERRAIN_FORMATTING);
    ui::post_control_event(WINDOW_TERRAIN_FORMAT, BUTTON_TERRAIN_FORMAT_YES);
    idle();
    EXPECT_FALSE(ui::model().window_exists(WINDOW_TERRAIN_FORMAT));
    EXPECT_NE(grid(), reordered);
    EXPECT_EQ(trap.building, WINDTRAP);
    EXPECT_EQ(yard.building, CONSTRUCTION_YARD);

    // A setting changed in the settings, and everything saved.
    open_settings();
    type(FIELD_TIMER, "120");
    const std::vector<CellTuple> edited = grid();
    const maps::MissionForm form = mission_form_from_controls();
    save();
    EXPECT_TRUE(take_boxes().empty());

    // A fresh start shows the same map and mission.
    shell::common_end();
    shelltest::reset_program();
    start();
    select(SLOT);
    ASSERT_EQ(ms.map_size, size);
    EXPECT_EQ(grid(), edited);
    const maps::MissionForm again = mission_form_from_controls();
    EXPECT_EQ(again.timer, "120");
    EXPECT_EQ(again.credits, form.credits);
    EXPECT_EQ(again.lists, form.lists);
    EXPECT_EQ(again.win_checked, form.win_checked);
    EXPECT_EQ(maps::map_cell(trap_col, trap_row)->order, yard_order);

    // The reloaded map exported as YAML through the maps menu and the alliance window.
    const std::string yaml = (tree() / "edited.yaml").string();
    ui::headless().answer_text(yaml);
    ui::model().user_menu(ITEM_EXPORT_YAML);
    ui::post_control_event(WINDOW_YAML_ALLY, BUTTON_YAML_OK);
    idle();
    EXPECT_EQ(testenv::read_bytes(yaml), os::utf8_to_ansi(maps::map_yaml_text(true)));
}

} // namespace
