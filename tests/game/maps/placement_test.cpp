// Placement rules: the site, unit and occupancy tests as a table of cases, and the writer.
#include "maps/map_grid.h"
#include "maps/placement.h"
#include "maps/state.h"
#include "maps_fixture.h"

#include <gtest/gtest.h>

namespace maps {
namespace {

using namespace test;

class Placement : public ::testing::Test {
protected:
    // A map of the given size: all rock, except the cells the test changes.
    static void make_map(int size, int ground = ROCK)
    {
        State& s = state();
        s.map_size = static_cast<std::int16_t>(size);
        resize_map_grid(size);
        for (int r = 1; r < size; ++r) {
            for (int c = 1; c < size; ++c) {
                map_cell(c, r)->terrain = static_cast<std::int16_t>(ground);
            }
        }
        set_border_terrain();
        fill_fixture_tables();
        s.surfaces[WALL_MT].speeds = {};
    }
};

struct SiteCase {
    int size;
    int building;
    int col;
    int row;
    int blocked;
};

TEST_F(Placement, SiteTestsByMapSize)
{
    const SiteCase cases[] = {
        {65, WINDTRAP, 62, 10, 0}, {65, WINDTRAP, 63, 10, 1}, {65, WINDTRAP, 1, 10, 1},
        {65, WINDTRAP, 2, 10, 0},  {65, WINDTRAP, 10, 63, 1}, {65, WINDTRAP, 10, 1, 1},
        {129, PALACE, 3, 3, 0},    {129, PALACE, 2, 3, 1},    {129, PALACE, 3, 2, 1},
        {129, PALACE, 124, 5, 0},  {129, PALACE, 125, 5, 1},  {129, PALACE, 5, 125, 1},
        {33, TURRET, 1, 1, 0},     {33, TURRET, 32, 32, 0},   {33, WINDTRAP, 32, 5, 1},
        {33, FACTORY, 30, 31, 0},  {33, FACTORY, 31, 31, 1},  {33, PALACE, 31, 31, 1},
    };
    for (const SiteCase& c : cases) {
        make_map(c.size);
        EXPECT_EQ(
            is_building_site_blocked_for_map(c.building, c.col, c.row, {}, MissionRules::CHECKED),
            c.blocked)
            << "S=" << c.size << " b=" << c.building << " at " << c.col << "," << c.row;
    }
    state().map_size = 0;
    EXPECT_EQ(is_building_site_blocked_for_map(TURRET, 5, 5, {}, MissionRules::CHECKED), 1);
}

TEST_F(Placement, SiteNeedsRockUnderEveryCellAndNoOtherStructure)
{
    make_map(65);
    EXPECT_EQ(is_building_site_blocked_margin1(WINDTRAP, 10, 10, {}, MissionRules::CHECKED), 0);
    map_cell(11, 11)->terrain = EARTH;
    EXPECT_EQ(is_building_site_blocked_margin1(WINDTRAP, 10, 10, {}, MissionRules::CHECKED), 1);
    map_cell(11, 11)->terrain = ROCK;
    map_cell(10, 11)->overlay = 7;
    EXPECT_EQ(is_building_site_blocked_margin1(WINDTRAP, 10, 10, {}, MissionRules::CHECKED), 1);

    map_cell(20, 20)->terrain = SAND;
    EXPECT_EQ(is_building_site_blocked_margin1(PALACE, 20, 20, {}, MissionRules::OFF), 0);
    EXPECT_EQ(is_building_site_blocked_margin1(PALACE, 1, 1, {}, MissionRules::OFF), 0);
}

struct UnitCase {
    int size;
    bool checks_off;
    int terrain;
    int overlay;
    int move_type;
    int col;
    int row;
    int blocked;
};

TEST_F(Placement, UnitTests)
{
    const UnitCase cases[] = {
        {65, false, SAND, 0, 1, 10, 10, 0},
        {65, false, SAND, 0, 1, 1, 10, 1},
        {65, true, SAND, 0, 1, 1, 10, 1}, // the outer ring ignores the setting
        {129, true, SAND, 0, 0, 10, 128, 1},
        {33, false, SAND, 0, 0, 1, 1, 0},     // no ring on the small map
        {33, false, MOUNTAIN, 0, 0, 5, 5, 0}, // footed units climb
        {33, false, MOUNTAIN, 0, 1, 5, 5, 1}, // tracked ones do not
        {33, true, MOUNTAIN, 0, 1, 5, 5, 0},
        {33, false, SAND, SLAB_MT, 1, 5, 5, 0}, // slabs carry units
        {33, false, SAND, WALL_MT, 1, 5, 5, 1},
        {33, true, SAND, WALL_MT, 1, 5, 5, 0},
        {33, false, 350, 0, 0, 5, 5, 1},  // metatile without a block type
        {33, false, SAND, 0, 7, 5, 5, 1}, // movement type outside the table
    };
    for (const UnitCase& c : cases) {
        make_map(c.size, SAND);
        map_cell(c.col, c.row)->terrain = static_cast<std::int16_t>(c.terrain);
        map_cell(c.col, c.row)->overlay = static_cast<std::int16_t>(c.overlay);
        EXPECT_EQ(is_map_cell_blocked(c.move_type, c.col, c.row,
                                      c.checks_off ? MissionRules::OFF : MissionRules::CHECKED),
                  c.blocked)
            << "S=" << c.size << " terrain " << c.terrain << " overlay " << c.overlay << " move "
            << c.move_type << " at " << c.col << "," << c.row;
    }
}

TEST_F(Placement, WritingAStructureFillsItsFootprint)
{
    make_map(65);
    map_cell(11, 11)->unit = 1;
    map_cell(11, 11)->unit_type = 3;
    map_cell(10, 10)->spice_blow = 1;
    state().max_structure_order = 12;
    place_building_on_map(PALACE, 2, 200, 10, 10, 0, MissionRules::CHECKED);
    const int base = 100 + 10 * PALACE;
    for (int k = 0; k < 9; ++k) {
        const MapCell& cell = *map_cell(10 + k % 3, 10 + k / 3);
        EXPECT_EQ(cell.overlay, base + k) << k;
        EXPECT_EQ(cell.building_house, 2) << k;
        EXPECT_EQ(cell.origin_col, 10) << k;
        EXPECT_EQ(cell.origin_row, 10) << k;
        EXPECT_EQ(cell.health_bar, k == 6 ? 1 : 0) << k;
        EXPECT_EQ(cell.terrain, ROCK) << k;
    }
    const MapCell& origin = *map_cell(10, 10);
    EXPECT_EQ(origin.origin, 1);
    EXPECT_EQ(origin.building, PALACE);
    EXPECT_EQ(origin.building_health, 200);
    EXPECT_EQ(origin.order, 13);
    EXPECT_EQ(origin.spice_blow, 1);
    EXPECT_EQ(map_cell(11, 11)->unit, 0);
    EXPECT_EQ(state().max_structure_order, 13);

    // A moved structure keeps its order; walls and slabs take none.
    place_building_on_map(FACTORY, 1, 256, 20, 20, 5, MissionRules::CHECKED);
    EXPECT_EQ(map_cell(20, 20)->order, 5);
    EXPECT_EQ(map_cell(20, 21)->health_bar, 1);
    place_building_on_map(BUILDING_WALL, 1, 256, 30, 30, 0, MissionRules::CHECKED);
    EXPECT_EQ(map_cell(30, 30)->overlay, WALL_MT);
    EXPECT_EQ(map_cell(30, 30)->health_bar, 0);
    EXPECT_EQ(map_cell(30, 30)->order, 0);
    EXPECT_EQ(state().max_structure_order, 13);
}

TEST_F(Placement, SlabsKeepUnitsAndTwoByTwoSlabsRepeatTheirMetatile)
{
    make_map(65);
    map_cell(41, 41)->unit = 1;
    place_building_on_map(BUILDING_SLABX4, 0, 256, 40, 40, 0, MissionRules::CHECKED);
    for (auto [c, r] : {std::pair{40, 40}, {41, 40}, {40, 41}, {41, 41}}) {
        EXPECT_EQ(map_cell(c, r)->overlay, SLAB_MT);
        EXPECT_EQ(map_cell(c, r)->health_bar, 0);
    }
    EXPECT_EQ(map_cell(41, 41)->unit, 1);
    EXPECT_EQ(is_map_cell_blocked(0, 41, 41, MissionRules::CHECKED), 0);
}

TEST_F(Placement, FootprintIsCutWhereTheTileSetEnds)
{
    make_map(65);
    state().tables.buildings[WINDTRAP].base_metatile = 298;
    place_building_on_map(WINDTRAP, 0, 256, 10, 10, 0, MissionRules::CHECKED);
    EXPECT_EQ(map_cell(10, 10)->overlay, 298);
    EXPECT_EQ(map_cell(11, 10)->overlay, 299);
    EXPECT_EQ(map_cell(10, 11)->overlay, 0);
    EXPECT_EQ(map_cell(10, 11)->health_bar, 0);
    EXPECT_EQ(map_cell(11, 11)->overlay, 0);
}

TEST_F(Placement, MovingAStructureIgnoresItsOwnCells)
{
    make_map(65);
    place_building_on_map(PALACE, 0, 256, 10, 10, 0, MissionRules::CHECKED);
    EXPECT_EQ(is_building_site_blocked_margin1(PALACE, 11, 10, {}, MissionRules::CHECKED), 1);
    CellSelection moved{1, 10, 10}; // the selected structure
    EXPECT_EQ(is_building_site_blocked_margin1(PALACE, 11, 10, moved, MissionRules::CHECKED), 0);
    EXPECT_EQ(is_map_cell_occupied(0, 12, 12, moved, MissionRules::CHECKED), 0);
    moved.active = 0;
    EXPECT_EQ(is_map_cell_occupied(0, 12, 12, moved, MissionRules::CHECKED), 1);
}

TEST_F(Placement, ChecksOffWritesEveryStructureAsOneCell)
{
    make_map(65);
    place_building_on_map(PALACE, 0, 256, 10, 10, 0, MissionRules::OFF);
    EXPECT_EQ(map_cell(10, 10)->health_bar, 1);
    EXPECT_EQ(map_cell(11, 10)->overlay, 0);
    EXPECT_EQ(map_cell(10, 11)->overlay, 0);
}

TEST_F(Placement, StructuresAtTheGridEdgeStayInsideIt)
{
    make_map(33);
    place_building_on_map(PALACE, 0, 256, 32, 32, 0, MissionRules::CHECKED);
    EXPECT_EQ(map_cell(32, 32)->building, PALACE);
    EXPECT_EQ(map_cell(33, 33)->overlay, 100 + 10 * PALACE + 4);
    EXPECT_EQ(map_cell(34, 34), nullptr);
}

} // namespace
} // namespace maps
