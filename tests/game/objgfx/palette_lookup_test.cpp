// The nearest-colour search: exact colours, equal distances, the ends of the set.
#include "objgfx/palette_lookup.h"

#include "objgfx/colours.h"
#include "objgfx/state.h"

#include <gtest/gtest.h>

#include <vector>

namespace objgfx {
namespace {

constexpr ui::Colour OPAQUE = 0xFF000000u;

TEST(PaletteLookup, EveryMegaDriveColourFindsItself)
{
    const auto& grid = md_color_grid();
    prepare_palette_lookup(std::span(grid).first(513));
    for (std::size_t i = 1; i <= 512; ++i) {
        ASSERT_EQ(nearest_palette_color(grid[i]), grid[i] | OPAQUE) << i;
    }
    // The grid's layout: red fastest, blue slowest.
    EXPECT_EQ(grid[1 + 3 + 8 * 5 + 64 * 6], ui::rgb(109, 181, 219));
    EXPECT_EQ(grid[0], 0u);
    EXPECT_EQ(grid[513], 0u);
}

// Worked by hand from the sorted grid (by green, then red, blue ascending inside): the search
// starts at the first entry greener than the query, so of two levels equally far in green the
// upper one is met first and the lower direction closes on the equal green distance; in blue
// the lower direction walks down the red-0 entries and meets (0, 0, 36) before black.
TEST(PaletteLookup, GridMidpointsFollowTheSearchOrder)
{
    prepare_palette_lookup(std::span(md_color_grid()).first(513));
    struct Case {
        ui::Colour query;
        ui::Colour nearest;
    };
    const Case cases[] = {
        {ui::rgb(0, 18, 0), ui::rgb(0, 36, 0)},
        {ui::rgb(0, 54, 0), ui::rgb(0, 72, 0)},
        {ui::rgb(0, 127, 0), ui::rgb(0, 145, 0)},
        {ui::rgb(0, 0, 18), ui::rgb(0, 0, 36)},
        // Red is weighted by the two reds, so its midpoint is no tie: the darker red is nearer.
        {ui::rgb(18, 0, 0), ui::rgb(0, 0, 0)},
        {ui::rgb(254, 254, 254), ui::rgb(255, 255, 255)},
        {ui::rgb(1, 0, 0) | OPAQUE, ui::rgb(0, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nearest_palette_color(c.query), c.nearest | OPAQUE) << std::hex << c.query;
    }
}

// The grid's shortcut must give what the search gives, ties included: every channel value near
// a level or half-way between two.
TEST(PaletteLookup, GridShortcutAgreesWithTheSearch)
{
    const auto& grid = md_color_grid();
    std::vector<ui::Colour> changed(grid.begin(), grid.begin() + 513);
    changed[100] = ui::rgb(1, 2, 3);
    prepare_palette_lookup(changed);
    EXPECT_FALSE(state().palette_lookup_is_grid);
    prepare_palette_lookup(std::span(grid).first(513));
    ASSERT_TRUE(state().palette_lookup_is_grid);
    std::vector<int> values;
    for (int level : {0, 36, 72, 109, 145, 181, 219, 255}) {
        for (int near = level - 1; near <= level + 1; ++near) {
            values.push_back(near);
        }
    }
    for (int half : {18, 54, 90, 91, 127, 163, 200, 237}) {
        values.push_back(half);
    }
    for (int r : values) {
        for (int g : values) {
            for (int b : values) {
                const ui::Colour query = ui::rgb(r, g, b); // -1 and 256 wrap to 255 and 0
                state().palette_lookup_is_grid = true;
                const ui::Colour quick = nearest_palette_color(query);
                state().palette_lookup_is_grid = false;
                ASSERT_EQ(quick, nearest_palette_color(query)) << r << " " << g << " " << b;
            }
        }
    }
}

TEST(PaletteLookup, EqualColoursAndTheEndsOfTheSet)
{
    // Equal green and red keep the given order, and of equal distances the first met wins.
    const std::vector<ui::Colour> blues = {ui::rgb(0, 0, 10), ui::rgb(0, 0, 20)};
    prepare_palette_lookup(blues);
    EXPECT_EQ(nearest_palette_color(ui::rgb(0, 0, 15)), blues[0] | OPAQUE);
    const std::vector<ui::Colour> reversed = {blues[1], blues[0]};
    prepare_palette_lookup(reversed);
    EXPECT_EQ(nearest_palette_color(ui::rgb(0, 0, 15)), blues[1] | OPAQUE);

    // Two greens: the midpoint starts between them and takes the lower one, tried first; a query
    // above every green starts at the last entry.
    const std::vector<ui::Colour> greens = {ui::rgb(0, 20, 0), ui::rgb(0, 10, 0)};
    prepare_palette_lookup(greens);
    EXPECT_EQ(nearest_palette_color(ui::rgb(0, 15, 0)), ui::rgb(0, 10, 0) | OPAQUE);
    EXPECT_EQ(nearest_palette_color(ui::rgb(0, 200, 0)), ui::rgb(0, 20, 0) | OPAQUE);
    EXPECT_EQ(nearest_palette_color(ui::rgb(255, 0, 255)), ui::rgb(0, 10, 0) | OPAQUE);

    prepare_palette_lookup({});
    EXPECT_EQ(nearest_palette_color(ui::rgb(0, 15, 0)), 0u);
    EXPECT_EQ(state().palette_lookup.size(), 2u);
}

// The distance weighs green most and shares the rest between red and blue by the reds: a
// colour one red step off is nearer than one the same step off in green.
TEST(PaletteLookup, DistanceWeighsGreenAboveRedAndBlue)
{
    const std::vector<ui::Colour> set = {ui::rgb(100, 130, 100), ui::rgb(130, 100, 100),
                                         ui::rgb(100, 100, 130)};
    prepare_palette_lookup(set);
    // Query (100, 100, 100): green 2048 x 900 = 1,843,200; red (1024 + 230) x 900 = 1,128,600;
    // blue (1534 - 200) x 900 = 1,200,600.
    EXPECT_EQ(nearest_palette_color(ui::rgb(100, 100, 100)), set[1] | OPAQUE);
    // Query (10, 100, 100): the first 2048 x 900 + 1134 x 8,100 = 11,028,600; the second
    // 1164 x 14,400 = 16,761,600; the third 1134 x 8,100 + 1424 x 900 = 10,467,000.
    EXPECT_EQ(nearest_palette_color(ui::rgb(10, 100, 100)), set[2] | OPAQUE);
}

} // namespace
} // namespace objgfx
