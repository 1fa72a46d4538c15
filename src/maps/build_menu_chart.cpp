// Drawing the build-menu chart and its column header.
#include "maps/build_menu_chart.h"

#include "buildtree/state.h"
#include "objgfx/state.h"
#include "platform/ui/draw.h"

#include <string>

namespace maps {

namespace {

constexpr int COLUMN_LEFT = 44; // the strip left of it holds the building icons
constexpr int COLUMN_WIDTH = 35;
constexpr int ROW_HEIGHT = 30;
constexpr int ICON_WIDTH = 24;
constexpr int ICON_HEIGHT = 16;

const ui::Colour GREY = ui::rgb(60, 60, 60);
const ui::Colour LIMIT_BLUE = ui::rgb(0, 0, 120);
const ui::Colour LEVEL_GREEN = ui::rgb(0, 120, 0);
const ui::Colour CROSS_RED = ui::rgb(120, 0, 0);

constexpr std::array<int, BUILD_MENU_GROUP_COUNT> BUILD_LISTS = {
    buildtree::CAN_BUILD_LF, buildtree::CAN_BUILD_HF,  buildtree::CAN_BUILD_HI_TECH,
    buildtree::CAN_BUILD_IX, buildtree::CAN_BUILD_WOR, buildtree::CAN_BUILD_BARRACKS};

int column_x(int column)
{
    return COLUMN_LEFT + COLUMN_WIDTH * column;
}

void draw_column_lines(ui::Drawing& d, int height)
{
    for (int c = 0; c < BUILD_MENU_COLUMNS; ++c) {
        d.line_span(column_x(c), 0, 1, height, GREY);
    }
}

void draw_icon(ui::Drawing& d, const ui::Picture& icon, int x, int y)
{
    if (!icon.empty()) {
        d.draw_picture_scaled(icon, x, y, ICON_WIDTH, ICON_HEIGHT);
    }
}

// Two lines each way, so the cross stays visible over any icon.
void draw_cross(ui::Drawing& d, int x, int y)
{
    d.line(x - 2, y - 2, x + 25, y + 17, CROSS_RED);
    d.line(x - 1, y - 2, x + 26, y + 17, CROSS_RED);
    d.line(x - 2, y + 18, x + 25, y - 1, CROSS_RED);
    d.line(x - 1, y + 18, x + 26, y - 1, CROSS_RED);
}

// One row: the limit and level boxes behind the unit's icon. The level's boxes are drawn last,
// so a limit below the level does not show.
void draw_unit_row(ui::Drawing& d, const BuildMenuGroup& group, const BuildMenuUnit& unit, int y,
                   int mission)
{
    d.box(column_x(group.limit) + 2, y - 5, 32, 27, LIMIT_BLUE);
    for (int c = 0; c <= group.level; ++c) {
        d.box(column_x(c) + 2, y - 5, 32, 27, LEVEL_GREEN);
    }
    const int x = column_x(unit.upgrades_needed) + 6;
    draw_icon(d, unit.icon, x, y);
    if (unit.access_level > mission) {
        draw_cross(d, x, y);
    }
}

} // namespace

BuildMenuGroups build_menu_groups()
{
    const buildtree::State& tables = buildtree::state();
    const objgfx::State& graphics = objgfx::state();
    BuildMenuGroups groups;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const auto building = static_cast<std::size_t>(BUILD_MENU_BUILDINGS[g]);
        groups[g].building_icon = graphics.building_icons[building].small_icon_image;
        const buildtree::CanBuildList& list =
            tables.build_rules.can_build[static_cast<std::size_t>(BUILD_LISTS[g])];
        for (int entry = 1; entry <= buildtree::CAN_BUILD_ENTRIES; ++entry) {
            const std::size_t unit = list[static_cast<std::size_t>(entry)].unit_index;
            if (unit < 1 || unit > buildtree::UNIT_COUNT) {
                continue;
            }
            groups[g].units.push_back({tables.units[unit].upgrades_needed,
                                       tables.units[unit].access_level,
                                       graphics.unit_icons[unit].small_icon_image});
        }
    }
    return groups;
}

int build_menu_chart_height(const BuildMenuGroups& groups)
{
    int shown = 0;
    for (const BuildMenuGroup& group : groups) {
        shown += static_cast<int>(group.units.size());
    }
    return ROW_HEIGHT * (shown + 1) + 480;
}

ui::Picture draw_build_menu_chart_picture(const BuildMenuGroups& groups, int mission)
{
    const int height = build_menu_chart_height(groups);
    ui::Picture chart(BUILD_MENU_CHART_WIDTH, height, 24, ui::rgb(0, 0, 0));
    if (chart.empty()) {
        return chart;
    }
    ui::Drawing d(chart);
    draw_column_lines(d, height);
    int y = 10;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const BuildMenuGroup& group = groups[g];
        for (std::size_t k = 0; k < group.units.size(); ++k) {
            if (k == 0) {
                draw_icon(d, group.building_icon, 10, y);
                if (g > 0) {
                    d.line_span(0, y - 7, BUILD_MENU_CHART_WIDTH, 1, GREY);
                }
            }
            draw_unit_row(d, group, group.units[k], y, mission);
            y += ROW_HEIGHT;
        }
    }
    return chart;
}

ui::Picture draw_build_menu_header()
{
    ui::Picture header(BUILD_MENU_CHART_WIDTH, BUILD_MENU_HEADER_HEIGHT, 24, ui::rgb(0, 0, 0));
    ui::Drawing d(header);
    draw_column_lines(d, BUILD_MENU_HEADER_HEIGHT);
    for (int c = 0; c < BUILD_MENU_COLUMNS; ++c) {
        d.draw_text(c < 10 ? column_x(c) + 14 : 404, 5, std::to_string(c));
    }
    d.line_span(0, 24, BUILD_MENU_CHART_WIDTH, 1, GREY);
    return header;
}

} // namespace maps
