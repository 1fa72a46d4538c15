// The build-menu chart window: modal over the main window, the chart drawn from the upgrades
// panel and the browser's mission, scrolled by the wheel up to its limit and by its bar.
#include "buildtree/state.h"
#include "maps/build_menu_chart.h"
#include "objgfx/state.h"
#include "platform/ui/events.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/pages.h"
#include "shell/app/registry.h"
#include "shell/app/state.h"
#include "shell/map_editor/build_menu_chart_window.h"
#include "shell/map_editor/map_page.h"
#include "shell/map_editor/mission_panel.h"
#include "shell/page_of.h"

#include <gtest/gtest.h>

namespace {

using namespace shell;

constexpr int LIMIT_SPINS = FIRST_UPGRADE_SPIN + 8;

class BuildMenuChartWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell::state().registry.add_page(make_map_editor_page());
        ui::Model& m = ui::model();
        m.open_window(MAIN_WINDOW, 0, 0, 1015, 680, "ZOQ");
        // Five units in all: a 660-pixel chart.
        auto& lists = buildtree::state().build_rules.can_build;
        lists[buildtree::CAN_BUILD_LF][1].unit_index = 1;
        lists[buildtree::CAN_BUILD_LF][2].unit_index = 2;
        lists[buildtree::CAN_BUILD_HF][4].unit_index = 3;
        lists[buildtree::CAN_BUILD_BARRACKS][1].unit_index = 4;
        lists[buildtree::CAN_BUILD_BARRACKS][2].unit_index = 4;
        for (int u = 1; u <= 4; ++u) {
            buildtree::state().units[static_cast<std::size_t>(u)].upgrades_needed =
                static_cast<std::uint8_t>(2 * u);
            buildtree::state().units[static_cast<std::size_t>(u)].access_level =
                static_cast<std::uint16_t>(u + 1);
            objgfx::state().unit_icons[static_cast<std::size_t>(u)].small_icon_image =
                ui::Picture(64, 48, 24, ui::rgb(40 * u, 200, 200));
        }
        objgfx::state().building_icons[4].small_icon_image =
            ui::Picture(64, 48, 24, ui::rgb(250, 250, 0));
    }

    // The upgrades panel's player and limit spins, `levels` and `limits` by panel column.
    static void make_panel(const std::array<int, 8>& levels, const std::array<int, 8>& limits)
    {
        ui::Model& m = ui::model();
        for (int c = 0; c < 8; ++c) {
            m.create_control(FIRST_UPGRADE_SPIN + c, ui::ControlKind::SPIN, 0, 0, 30, 20);
            m.set_range(FIRST_UPGRADE_SPIN + c, 0, 10);
            m.set_text(FIRST_UPGRADE_SPIN + c, std::to_string(levels[static_cast<std::size_t>(c)]));
            m.create_control(LIMIT_SPINS + c, ui::ControlKind::SPIN, 0, 0, 30, 20);
            m.set_range(LIMIT_SPINS + c, 0, 10);
            m.set_text(LIMIT_SPINS + c, std::to_string(limits[static_cast<std::size_t>(c)]));
        }
    }

    // The part of the chart the canvas should show from `top` down.
    static ui::Picture chart_from(int top)
    {
        return ui::grab_picture(ui::model().pictures().get(PICTURE_BUILD_MENU_CHART),
                                {0, top, 430, BUILD_MENU_VIEW_HEIGHT});
    }

    static bool shows(int top)
    {
        return ui::model().canvas_picture(CANVAS_BUILD_MENU_CHART) == chart_from(top);
    }

    // Runs the events waiting in the queue through the window's handler.
    static void handle_pending(BuildMenuChart& chart)
    {
        while (const std::optional<ui::Event> event = ui::model().poll_event()) {
            handle_build_menu_details_event(chart, *event);
        }
    }

    static void wheel(BuildMenuChart& chart, int delta)
    {
        ui::model().user_mouse(CANVAS_BUILD_MENU_CHART, ui::TYPE_WHEEL, 100, 100, delta);
        handle_pending(chart);
    }

    // The Map Editor page's state: the chart shows its map row's mission.
    static MapPageState& page() { return shelltest::page_of<MapEditorPage>().state(); }

    static void close(BuildMenuChart& chart)
    {
        ui::model().user_close_window(WINDOW_BUILD_MENU_DETAILS);
        run_build_menu_details_loop(chart);
    }
};

TEST_F(BuildMenuChartWindow, OpensModalAndGivesTheMainWindowBack)
{
    ui::Model& m = ui::model();
    BuildMenuChart chart;
    ASSERT_TRUE(open_build_menu_details(chart, page()));
    EXPECT_FALSE(m.find_window(MAIN_WINDOW)->enabled);
    const ui::Window* window = m.find_window(WINDOW_BUILD_MENU_DETAILS);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title, "подробно");
    EXPECT_EQ(window->rect.width, 446);
    EXPECT_EQ(window->rect.height, 425);
    EXPECT_EQ(window->owner, MAIN_WINDOW);
    EXPECT_EQ(m.active_window(), WINDOW_BUILD_MENU_DETAILS);
    EXPECT_EQ(m.focused_control(), CANVAS_BUILD_MENU_CHART);
    struct Placed {
        int control;
        ui::Rect rect;
    };
    for (const Placed& p : {Placed{CANVAS_BUILD_MENU_HEADER, {0, 0, 430, 26}},
                            Placed{CANVAS_BUILD_MENU_CHART, {0, 25, 430, 400}},
                            Placed{SCROLL_BUILD_MENU_CHART, {431, 25, 16, 400}}}) {
        const ui::Control* control = m.find_control(p.control);
        ASSERT_NE(control, nullptr) << p.control;
        EXPECT_EQ(control->window, WINDOW_BUILD_MENU_DETAILS) << p.control;
        EXPECT_EQ(control->rect.x, p.rect.x) << p.control;
        EXPECT_EQ(control->rect.y, p.rect.y) << p.control;
        EXPECT_EQ(control->rect.width, p.rect.width) << p.control;
        EXPECT_EQ(control->rect.height, p.rect.height) << p.control;
    }
    EXPECT_EQ(m.canvas_picture(CANVAS_BUILD_MENU_HEADER), maps::draw_build_menu_header());
    EXPECT_EQ(m.pictures().height(PICTURE_BUILD_MENU_CHART), 660);
    EXPECT_TRUE(shows(0));
    // The bar's range ends 10 short of the wheel's limit H - 400, with a page of 10.
    EXPECT_EQ(chart.build_menu_chart_scroll_max, 260);
    EXPECT_EQ(m.find_control(SCROLL_BUILD_MENU_CHART)->maximum, 250);
    EXPECT_EQ(m.find_control(SCROLL_BUILD_MENU_CHART)->page, 10);

    close(chart);
    EXPECT_FALSE(m.window_exists(WINDOW_BUILD_MENU_DETAILS));
    EXPECT_TRUE(m.find_window(MAIN_WINDOW)->enabled);
    EXPECT_EQ(m.active_window(), MAIN_WINDOW);
    EXPECT_EQ(m.current_window(), MAIN_WINDOW);
    // The chart picture stays after the window has closed.
    EXPECT_TRUE(m.pictures().exists(PICTURE_BUILD_MENU_CHART));
}

TEST_F(BuildMenuChartWindow, ChartReadsThePanelAndTheSelectedMission)
{
    const std::array<int, 8> levels = {1, 2, 3, 4, 5, 9, 9, 10};
    const std::array<int, 8> limits = {3, 4, 5, 6, 7, 9, 9, 8};
    make_panel(levels, limits);
    struct Case {
        int row;
        int mission;
    };
    for (const Case c : {Case{-1, 0}, Case{11, 3}, Case{44, 9}, Case{45, 0}}) {
        page().list_row = static_cast<std::int8_t>(c.row);
        BuildMenuChart chart;
        ASSERT_TRUE(open_build_menu_details(chart, page()));
        maps::BuildMenuGroups groups = maps::build_menu_groups();
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const auto column = static_cast<std::size_t>(maps::BUILD_MENU_PANEL_COLUMNS[g]);
            groups[g].level = levels[column];
            groups[g].limit = limits[column];
        }
        EXPECT_EQ(ui::model().pictures().get(PICTURE_BUILD_MENU_CHART),
                  maps::draw_build_menu_chart_picture(groups, c.mission))
            << c.row;
        close(chart);
    }
}

TEST_F(BuildMenuChartWindow, MissingSpinsReadAsZero)
{
    BuildMenuChart chart;
    ASSERT_TRUE(open_build_menu_details(chart, page()));
    maps::BuildMenuGroups groups = maps::build_menu_groups();
    EXPECT_EQ(ui::model().pictures().get(PICTURE_BUILD_MENU_CHART),
              maps::draw_build_menu_chart_picture(groups, 0));
    close(chart);
}

TEST_F(BuildMenuChartWindow, WheelStepsOfFourUpToTheLimit)
{
    ui::Model& m = ui::model();
    BuildMenuChart chart;
    ASSERT_TRUE(open_build_menu_details(chart, page()));
    for (int step = 1; step <= 70; ++step) {
        wheel(chart, -1);
        const int expected = std::min(4 * step, 260);
        ASSERT_EQ(chart.shown_pos, expected) << step;
        ASSERT_TRUE(shows(expected)) << step;
    }
    // The bar follows as far as it reaches.
    EXPECT_EQ(m.state(SCROLL_BUILD_MENU_CHART), 241);
    m.set_focus(SCROLL_BUILD_MENU_CHART);
    wheel(chart, -1);
    EXPECT_EQ(m.focused_control(), CANVAS_BUILD_MENU_CHART);
    wheel(chart, 1);
    EXPECT_EQ(chart.shown_pos, 256);
    EXPECT_TRUE(shows(256));
    for (int step = 0; step < 70; ++step) {
        wheel(chart, 1);
    }
    EXPECT_EQ(chart.shown_pos, 0);
    EXPECT_EQ(m.state(SCROLL_BUILD_MENU_CHART), 0);
    EXPECT_TRUE(shows(0));
    close(chart);
}

TEST_F(BuildMenuChartWindow, ScrollBarMovesTheChartAndBackToTheTop)
{
    ui::Model& m = ui::model();
    BuildMenuChart chart;
    ASSERT_TRUE(open_build_menu_details(chart, page()));
    m.set_focus(SCROLL_BUILD_MENU_CHART);
    m.user_scroll(SCROLL_BUILD_MENU_CHART, 100, false); // dragging: the live callback
    EXPECT_EQ(chart.build_menu_chart_scroll_pos, 100);
    EXPECT_TRUE(shows(100));
    EXPECT_EQ(m.focused_control(), CANVAS_BUILD_MENU_CHART);
    m.user_scroll(SCROLL_BUILD_MENU_CHART, 400, true); // the bar stops at 250 - 10 + 1
    handle_pending(chart);
    EXPECT_EQ(chart.build_menu_chart_scroll_pos, 241);
    EXPECT_TRUE(shows(241));
    m.user_scroll(SCROLL_BUILD_MENU_CHART, 0, true);
    handle_pending(chart);
    EXPECT_TRUE(shows(0));

    // After the wheel, the bar moved back to where it was still shows the top.
    wheel(chart, -1);
    wheel(chart, -1);
    EXPECT_TRUE(shows(8));
    m.user_scroll(SCROLL_BUILD_MENU_CHART, 0, true);
    handle_pending(chart);
    EXPECT_TRUE(shows(0));
    close(chart);
}

TEST_F(BuildMenuChartWindow, ButtonRunsTheWindowToItsClose)
{
    Registry registry;
    register_pages(registry);
    ui::Event close_box;
    close_box.kind = ui::EVENT_CLOSE_WINDOW;
    close_box.window = WINDOW_BUILD_MENU_DETAILS;
    ui::post_event(close_box);
    ui::Event click;
    click.kind = ui::EVENT_CONTROL;
    click.window = MAIN_WINDOW;
    click.control = BUTTON_BUILD_MENU_DETAILS;
    EXPECT_TRUE(registry.dispatch_control(click));
    ui::Model& m = ui::model();
    EXPECT_EQ(m.pictures().height(PICTURE_BUILD_MENU_CHART), 660);
    EXPECT_FALSE(m.window_exists(WINDOW_BUILD_MENU_DETAILS));
    EXPECT_TRUE(m.find_window(MAIN_WINDOW)->enabled);
}

} // namespace
