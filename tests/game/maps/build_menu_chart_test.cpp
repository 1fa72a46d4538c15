// The build-menu chart: its height, the rows of each factory, the limit and level boxes, the icons'
// columns, the crosses, and the groups as the build rules and the unit table give them.
#include "buildtree/state.h"
#include "maps/build_menu_chart.h"
#include "objgfx/state.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

namespace maps {
namespace {

constexpr ui::Colour BLACK = ui::rgb(0, 0, 0);
constexpr ui::Colour GREY = ui::rgb(60, 60, 60);
constexpr ui::Colour BLUE = ui::rgb(0, 0, 120);
constexpr ui::Colour GREEN = ui::rgb(0, 120, 0);
constexpr ui::Colour RED = ui::rgb(120, 0, 0);
constexpr ui::Colour UNIT = ui::rgb(200, 200, 200);
constexpr ui::Colour FACTORY = ui::rgb(250, 250, 0);

ui::Colour at(const ui::Picture& picture, int x, int y)
{
    return picture.pixel(x, y) & 0xFFFFFFu;
}

// Small icons as the graphics side keeps them: 64 x 48, one colour.
ui::Picture icon(ui::Colour colour)
{
    return ui::Picture(64, 48, 24, colour);
}

BuildMenuUnit unit(int upgrades, int access)
{
    return {upgrades, access, icon(UNIT)};
}

// Light factory: two units; heavy factory: one; hi-tech, IX and WOR empty; barracks: two.
BuildMenuGroups small_lists()
{
    BuildMenuGroups groups;
    for (BuildMenuGroup& group : groups) {
        group.building_icon = icon(FACTORY);
    }
    groups[0].units = {unit(0, 0), unit(2, 5)};
    groups[0].limit = 3;
    groups[0].level = 1;
    groups[1].units = {unit(1, 1)};
    groups[1].limit = 2;
    groups[1].level = 0;
    groups[5].units = {unit(4, 2), unit(4, 2)};
    groups[5].limit = 6;
    groups[5].level = 10;
    return groups;
}

int column_x(int c)
{
    return 44 + 35 * c;
}

TEST(BuildMenuChart, HeightAndColumnLines)
{
    BuildMenuGroups groups;
    EXPECT_EQ(build_menu_chart_height(groups), 510);
    groups = small_lists();
    EXPECT_EQ(build_menu_chart_height(groups), 660);
    const ui::Picture chart = draw_build_menu_chart_picture(groups, 3);
    ASSERT_EQ(chart.width(), 430);
    ASSERT_EQ(chart.height(), 660);
    for (int c = 0; c <= 10; ++c) {
        EXPECT_EQ(at(chart, column_x(c), 0), GREY) << c;
        EXPECT_EQ(at(chart, column_x(c), 659), GREY) << c;
        EXPECT_EQ(at(chart, column_x(c) + 1, 659), BLACK) << c;
    }
    // Five rows from y 10 at 30-pixel steps: the last row's boxes end at y 151.
    EXPECT_EQ(at(chart, 46, 151), GREEN);
    EXPECT_EQ(at(chart, 46, 152), BLACK);
}

TEST(BuildMenuChart, BoxesIconsAndSeparators)
{
    const ui::Picture chart = draw_build_menu_chart_picture(small_lists(), 3);
    // First row (y 10): level 1 greens columns 0 and 1, limit 3 is blue, column 2 stays black.
    EXPECT_EQ(at(chart, column_x(0) + 2, 5), GREEN);
    EXPECT_EQ(at(chart, column_x(0) + 33, 31), GREEN);
    EXPECT_EQ(at(chart, column_x(0) + 34, 31), BLACK);
    EXPECT_EQ(at(chart, column_x(0) + 2, 32), BLACK);
    EXPECT_EQ(at(chart, column_x(1) + 2, 5), GREEN);
    EXPECT_EQ(at(chart, column_x(2) + 2, 5), BLACK);
    EXPECT_EQ(at(chart, column_x(3) + 2, 5), BLUE);
    EXPECT_EQ(at(chart, column_x(4) + 2, 5), BLACK);
    // The unit's icon at 24 x 16 on its box; the factory's icon only on the group's first row.
    EXPECT_EQ(at(chart, 50, 10), UNIT);
    EXPECT_EQ(at(chart, 73, 25), UNIT);
    EXPECT_EQ(at(chart, 74, 25), GREEN);
    EXPECT_EQ(at(chart, 50, 26), GREEN);
    EXPECT_EQ(at(chart, 10, 10), FACTORY);
    EXPECT_EQ(at(chart, 33, 25), FACTORY);
    EXPECT_EQ(at(chart, 34, 25), BLACK);
    EXPECT_EQ(at(chart, 10, 40), BLACK);
    // No line above the first group; one above the heavy factory (row y 70) and, the three empty
    // groups drawing nothing, one above the barracks (row y 100).
    EXPECT_EQ(at(chart, 20, 3), BLACK);
    for (const int y : {63, 93}) {
        EXPECT_EQ(at(chart, 0, y), GREY) << y;
        EXPECT_EQ(at(chart, 200, y), GREY) << y;
        EXPECT_EQ(at(chart, 429, y), GREY) << y;
    }
    EXPECT_EQ(at(chart, 10, 70), FACTORY);
    EXPECT_EQ(at(chart, 10, 100), FACTORY);
    EXPECT_EQ(at(chart, 10, 130), BLACK);
    // The same unit twice: two rows.
    EXPECT_EQ(at(chart, 50 + 35 * 4, 100), UNIT);
    EXPECT_EQ(at(chart, 50 + 35 * 4, 130), UNIT);
}

TEST(BuildMenuChart, LevelTenGreensEveryColumnAndHidesTheLimit)
{
    const ui::Picture chart = draw_build_menu_chart_picture(small_lists(), 9);
    for (const int y : {100, 130}) {
        for (int c = 0; c <= 10; ++c) {
            EXPECT_EQ(at(chart, column_x(c) + 2, y - 5), GREEN) << c;
        }
        for (int x = 0; x < 430; ++x) {
            ASSERT_NE(at(chart, x, y + 19), BLUE) << x;
        }
    }
    // A negative level greens nothing.
    BuildMenuGroups groups = small_lists();
    groups[0].level = -1;
    const ui::Picture none = draw_build_menu_chart_picture(groups, 9);
    EXPECT_EQ(at(none, column_x(0) + 2, 5), BLACK);
    EXPECT_EQ(at(none, column_x(3) + 2, 5), BLUE);
}

TEST(BuildMenuChart, IconColumnFollowsTheUpgradesNeeded)
{
    for (int upgrades = 0; upgrades <= 10; ++upgrades) {
        BuildMenuGroups groups;
        groups[2].units = {unit(upgrades, 0)};
        groups[2].level = -1;
        groups[2].limit = -5; // off the picture
        const ui::Picture chart = draw_build_menu_chart_picture(groups, 0);
        const int x = 50 + 35 * upgrades;
        EXPECT_EQ(at(chart, x, 10), UNIT) << upgrades;
        EXPECT_EQ(at(chart, x + 23, 25), UNIT) << upgrades;
        EXPECT_EQ(at(chart, x - 1, 10), BLACK) << upgrades;
        EXPECT_EQ(at(chart, x + 24, 25), BLACK) << upgrades;
    }
}

TEST(BuildMenuChart, UnitsOfLaterMissionsAreCrossed)
{
    struct Case {
        int access;
        int mission;
        bool crossed;
    };
    const Case cases[] = {
        {0, 0, false}, {1, 0, true}, // no mission selected: every unit from mission 1 on
        {3, 3, false}, {4, 3, true}, {9, 9, false}, {10, 9, true},
    };
    for (const Case& c : cases) {
        BuildMenuGroups groups;
        groups[4].units = {unit(2, c.access)};
        groups[4].level = -1;
        groups[4].limit = 2;
        const ui::Picture chart = draw_build_menu_chart_picture(groups, c.mission);
        const int x = 50 + 70;
        const int y = 10;
        // The four lines' ends, and the lines across the icon.
        const std::pair<int, int> points[] = {{x - 2, y - 2},   {x + 25, y + 17}, {x - 1, y - 2},
                                              {x + 26, y + 17}, {x - 2, y + 18},  {x + 25, y - 1},
                                              {x - 1, y + 18},  {x + 26, y - 1}};
        for (const auto& [px, py] : points) {
            EXPECT_EQ(at(chart, px, py) == RED, c.crossed)
                << c.access << " in " << c.mission << " at " << px << "," << py;
        }
        int red_on_icon = 0;
        for (int py = y; py < y + 16; ++py) {
            for (int px = x; px < x + 24; ++px) {
                red_on_icon += at(chart, px, py) == RED ? 1 : 0;
            }
        }
        EXPECT_EQ(red_on_icon > 30, c.crossed) << c.access << ": " << red_on_icon;
    }
}

TEST(BuildMenuChart, HeaderShowsTheLevels)
{
    const ui::Picture header = draw_build_menu_header();
    ASSERT_EQ(header.width(), 430);
    ASSERT_EQ(header.height(), 26);
    for (int c = 0; c <= 10; ++c) {
        EXPECT_EQ(at(header, column_x(c), 0), GREY) << c;
        EXPECT_EQ(at(header, column_x(c), 25), GREY) << c;
    }
    EXPECT_EQ(at(header, 0, 24), GREY);
    EXPECT_EQ(at(header, 429, 24), GREY);
    EXPECT_EQ(at(header, 0, 25), BLACK);
    // Each number is written inside its column, "10" further right.
    const auto written = [&](int left, int right) {
        for (int y = 5; y < 24; ++y) {
            for (int x = left; x < right; ++x) {
                if (at(header, x, y) != BLACK && at(header, x, y) != GREY) {
                    return true;
                }
            }
        }
        return false;
    };
    for (int c = 0; c < 10; ++c) {
        EXPECT_TRUE(written(column_x(c) + 14, column_x(c) + 35)) << c;
        EXPECT_FALSE(written(column_x(c) + 1, column_x(c) + 14)) << c;
    }
    EXPECT_TRUE(written(404, 430));
}

TEST(BuildMenuGroupsFromTables, ListsUnitsAndIconsInListOrder)
{
    buildtree::State& tables = buildtree::state();
    objgfx::State& graphics = objgfx::state();
    auto& hf = tables.build_rules.can_build[buildtree::CAN_BUILD_HF];
    const std::uint8_t entries[] = {3, 0, 3, 40, 7, 33};
    for (std::size_t k = 0; k < std::size(entries); ++k) {
        hf[k + 1].unit_index = entries[k];
    }
    tables.build_rules.can_build[buildtree::CAN_BUILD_BARRACKS][16].unit_index = 1;
    tables.units[3].upgrades_needed = 2;
    tables.units[3].access_level = 4;
    tables.units[7].upgrades_needed = 5;
    tables.units[7].access_level = 1;
    graphics.unit_icons[3].small_icon_image = icon(UNIT);
    graphics.unit_icons[7].small_icon_image = icon(RED);
    graphics.building_icons[5].small_icon_image = icon(FACTORY);
    graphics.building_icons[11].small_icon_image = icon(GREEN);

    const BuildMenuGroups groups = build_menu_groups();
    // Empty entries and unit numbers beyond the table are left out; a repeated unit stays.
    ASSERT_EQ(groups[1].units.size(), 3u);
    EXPECT_EQ(groups[1].units[0].upgrades_needed, 2);
    EXPECT_EQ(groups[1].units[0].access_level, 4);
    EXPECT_EQ(groups[1].units[1].icon, icon(UNIT));
    EXPECT_EQ(groups[1].units[2].upgrades_needed, 5);
    EXPECT_EQ(groups[1].units[2].icon, icon(RED));
    EXPECT_EQ(groups[1].building_icon, icon(FACTORY));
    ASSERT_EQ(groups[5].units.size(), 1u);
    EXPECT_EQ(groups[5].building_icon, icon(GREEN));
    for (const int g : {0, 2, 3, 4}) {
        EXPECT_TRUE(groups[static_cast<std::size_t>(g)].units.empty()) << g;
    }
    EXPECT_EQ(build_menu_chart_height(groups), 30 * 5 + 480);
}

} // namespace
} // namespace maps
