// The build-menu chart window and its own event loop.
#include "shell/map_editor/build_menu_chart_window.h"

#include "buildtree/asm_text.h"
#include "buildtree/upgrade_table.h"
#include "maps/build_menu_chart.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "shell/app/state.h"
#include "shell/app/tool_window.h"
#include "shell/map_editor/map_page.h"
#include "shell/map_editor/mission_panel.h"

#include <algorithm>

namespace shell {

namespace {

constexpr int PANEL_COLUMNS = 8; // the limit row's spins follow the player's eight

// A spin of the upgrades panel as a number ("" for a missing one reads 0). Spins hold 0..10; the
// bound only keeps the column arithmetic in range, far outside the picture either way.
int panel_value(int spin)
{
    return std::clamp(buildtree::read_number(ui::model().text(spin)), -1000, 1000);
}

void create_chart_controls(BuildMenuChart& chart, const MapPageState& page)
{
    ui::Model& m = ui::model();
    m.create_control(SCROLL_BUILD_MENU_CHART, ui::ControlKind::SCROLL_BAR, 431, 25, 16,
                     BUILD_MENU_VIEW_HEIGHT, "", ui::OPTION_VERTICAL);
    m.set_range(SCROLL_BUILD_MENU_CHART, 0, 100);
    m.set_page(SCROLL_BUILD_MENU_CHART, 10);
    m.create_control(CANVAS_BUILD_MENU_HEADER, ui::ControlKind::CANVAS, 0, 0,
                     maps::BUILD_MENU_CHART_WIDTH, maps::BUILD_MENU_HEADER_HEIGHT);
    m.set_canvas_picture(CANVAS_BUILD_MENU_HEADER, maps::draw_build_menu_header());
    m.create_control(CANVAS_BUILD_MENU_CHART, ui::ControlKind::CANVAS, 0, 25,
                     maps::BUILD_MENU_CHART_WIDTH, BUILD_MENU_VIEW_HEIGHT, "", ui::OPTION_KEYBOARD);
    draw_build_menu_chart(chart, page);
    m.set_scroll_callback(SCROLL_BUILD_MENU_CHART,
                          [&chart](int) { on_build_menu_details_scroll(chart); });
}

} // namespace

bool open_build_menu_details(BuildMenuChart& chart, const MapPageState& page)
{
    chart.build_menu_chart_scroll_pos = 0;
    chart.shown_pos = 0;
    if (!open_tool_window(WINDOW_BUILD_MENU_DETAILS, 446, 425, "подробно",
                          ui::WINDOW_MINIMISE_ONLY)) {
        return false;
    }
    create_chart_controls(chart, page);
    ui::model().set_focus(CANVAS_BUILD_MENU_CHART);
    return true;
}

bool handle_build_menu_details_event(BuildMenuChart& chart, const ui::Event& event)
{
    if (event.window != WINDOW_BUILD_MENU_DETAILS) {
        return true;
    }
    if (event.kind == ui::EVENT_CLOSE_WINDOW) {
        return false;
    }
    if (event.kind != ui::EVENT_CONTROL) {
        return true;
    }
    if (event.control == CANVAS_BUILD_MENU_CHART && event.type == ui::TYPE_WHEEL) {
        wheel_build_menu_details(chart, event.wheel);
    } else if (event.control == SCROLL_BUILD_MENU_CHART) {
        on_build_menu_details_scroll(chart);
    }
    return true;
}

void run_build_menu_details_loop(BuildMenuChart& chart)
{
    bool quit = false;
    run_tool_window_loop(quit, [&chart, &quit](const ui::Event& event) {
        quit = !handle_build_menu_details_event(chart, event);
    });
    close_tool_window(WINDOW_BUILD_MENU_DETAILS);
}

int run_build_menu_details(const MapPageState& page)
{
    BuildMenuChart chart;
    if (open_build_menu_details(chart, page)) {
        run_build_menu_details_loop(chart);
    }
    return 0;
}

int draw_build_menu_chart(BuildMenuChart& chart, const MapPageState& page)
{
    ui::Model& m = ui::model();
    const int mission = buildtree::mission_number_from_slot(page.list_row);
    maps::BuildMenuGroups groups = maps::build_menu_groups();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const int column = maps::BUILD_MENU_PANEL_COLUMNS[g];
        groups[g].level = panel_value(FIRST_UPGRADE_SPIN + column);
        groups[g].limit = panel_value(FIRST_UPGRADE_SPIN + PANEL_COLUMNS + column);
    }
    const int height = maps::build_menu_chart_height(groups);
    chart.build_menu_chart_scroll_max = static_cast<std::int16_t>(height - BUILD_MENU_VIEW_HEIGHT);
    // The bar's range ends a page short of the wheel's limit.
    m.set_range(SCROLL_BUILD_MENU_CHART, 0, height - BUILD_MENU_VIEW_HEIGHT - 10);
    chart.build_menu_chart_scrollable = 1;
    m.pictures().free(PICTURE_BUILD_MENU_CHART);
    ui::Picture picture = maps::draw_build_menu_chart_picture(groups, mission);
    if (picture.empty()) {
        return 0;
    }
    m.pictures().set(PICTURE_BUILD_MENU_CHART, std::move(picture));
    ui::Drawing view = ui::draw_on_canvas(CANVAS_BUILD_MENU_CHART);
    view.draw_numbered_picture(PICTURE_BUILD_MENU_CHART, 0, 0);
    return 0;
}

int scroll_build_menu_details(const BuildMenuChart& chart)
{
    {
        ui::Drawing view = ui::draw_on_canvas(CANVAS_BUILD_MENU_CHART);
        view.draw_numbered_picture(PICTURE_BUILD_MENU_CHART, 0, -chart.shown_pos);
    }
    ui::model().set_focus(CANVAS_BUILD_MENU_CHART);
    return 0;
}

int on_build_menu_details_scroll(BuildMenuChart& chart)
{
    const int position = ui::model().state(SCROLL_BUILD_MENU_CHART);
    if (position != chart.build_menu_chart_scroll_pos) {
        chart.build_menu_chart_scroll_pos = position;
        chart.shown_pos = position;
        scroll_build_menu_details(chart);
    }
    return 0;
}

void wheel_build_menu_details(BuildMenuChart& chart, int wheel)
{
    if (chart.build_menu_chart_scrollable != 1 || (wheel != -1 && wheel != 1)) {
        return;
    }
    const int limit = chart.build_menu_chart_scroll_max;
    const int p = chart.shown_pos;
    if (wheel == -1 && p < limit) {
        chart.shown_pos = std::min(p + BUILD_MENU_WHEEL_STEP, limit);
    } else if (wheel == 1 && p > 0) {
        chart.shown_pos = std::max(p - BUILD_MENU_WHEEL_STEP, 0);
    }
    ui::Model& m = ui::model();
    m.set_state(SCROLL_BUILD_MENU_CHART, chart.shown_pos);
    // Taken as handled, so that moving the bar back to where it was before the wheel still
    // redraws.
    chart.build_menu_chart_scroll_pos = m.state(SCROLL_BUILD_MENU_CHART);
    scroll_build_menu_details(chart);
}

void register_build_menu_chart(Registry& registry, MapPageState& page)
{
    registry.add_controls({BUTTON_BUILD_MENU_DETAILS}, [&page](const ui::Event& event) {
        if (event.type == ui::TYPE_LEFT_CLICK) {
            run_build_menu_details(page);
        }
    });
}

} // namespace shell
