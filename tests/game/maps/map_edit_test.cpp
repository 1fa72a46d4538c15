// Editing actions on the map grid: placing, selecting, moving and deleting units, structures and
// markers, painting terrain and templates, with the placement rules; panning and power balance.
#include "maps/map_edit.h"
#include "maps/map_edit_view.h"
#include "maps/map_grid.h"
#include "maps/placement.h"
#include "maps/state.h"
#include "maps_fixture.h"
#include "support/fresh_state.h"

#include <gtest/gtest.h>

namespace maps {
namespace {

using namespace test;

class MapEdit : public ::testing::Test {
protected:
    void SetUp() override { make_map(65); }

    // A map of the given size, sand on the left half and rock on the right, all houses enabled.
    void make_map(int size)
    {
        testenv::reset_every_state();
        view = EditorView{};
        rules = MissionRules::CHECKED;
        State& s = state();
        s.map_size = static_cast<std::int16_t>(size);
        s.minimap_cell_px = static_cast<std::uint8_t>(128 / (size - 1));
        s.map_pos_stride = static_cast<std::uint8_t>(size - 1);
        view.mission_view = 1;
        resize_map_grid(size);
        for (int r = 1; r < size; ++r) {
            for (int c = 1; c < size; ++c) {
                map_cell(c, r)->terrain = static_cast<std::int16_t>(c < size / 2 ? SAND : ROCK);
            }
        }
        set_border_terrain();
        fill_fixture_tables();
        s.tables.units[SOLDIER] = {"soldier", 0, 1, 1};
        s.tables.units[TANK] = {"tank", 1, 3, 1};
        s.tables.units[HARVESTER] = {"harvester", 1, 0, 1};
        s.tables.units[SANDWORM_UNIT] = {"worm", 5, 2, 1};
        for (auto& house : s.mission_houses) {
            house.enabled = 1;
        }
    }

    static MapCell& at(int col, int row) { return *map_cell(col, row); }

    void choose(int mode, int kind, int tool)
    {
        view.mission_view = static_cast<std::uint8_t>(mode);
        view.map_object_kind = static_cast<std::uint8_t>(kind);
        view.placing_object = static_cast<std::int16_t>(tool);
    }

    EditorView view;                            // the page's view and tools
    MissionRules rules = MissionRules::CHECKED; // the program setting, as the page passes it
};

struct UnitCase {
    const char* what;
    int size;
    int unit;
    int col;
    int row;
    int terrain; // -1 keeps the map's
    bool checks_disabled;
    bool placed;
};

TEST_F(MapEdit, UnitPlacementFollowsTheCellRules)
{
    const UnitCase cases[] = {
        {"sand", 65, SOLDIER, 5, 5, -1, false, true},
        {"first column of a 64 map", 65, SOLDIER, 1, 5, -1, false, false},
        {"last row of a 64 map", 65, SOLDIER, 5, 64, -1, false, false},
        {"last column of a 128 map", 129, SOLDIER, 128, 5, -1, false, false},
        {"edge of a 32 map", 33, SOLDIER, 1, 1, -1, false, true},
        {"mountain, footed", 65, SOLDIER, 5, 5, MOUNTAIN, false, true},
        {"mountain, wheeled", 65, TANK, 5, 5, MOUNTAIN, false, false},
        {"mountain, wheeled, checks off", 65, TANK, 5, 5, MOUNTAIN, true, true},
        {"edge of a 64 map, checks off", 65, SOLDIER, 64, 5, -1, true, false},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.what);
        make_map(c.size);
        rules = c.checks_disabled ? MissionRules::OFF : MissionRules::CHECKED;
        if (c.terrain >= 0) {
            at(c.col, c.row).terrain = static_cast<std::int16_t>(c.terrain);
        }
        choose(1, KIND_UNITS, c.unit);
        const int result = place_at_cell(view, c.col, c.row, true, rules);
        EXPECT_EQ(result, c.placed ? EDIT_DONE : EDIT_REFUSED);
        EXPECT_EQ(at(c.col, c.row).unit, c.placed ? 1 : 0);
        EXPECT_EQ(at(c.col, c.row).unit_type, c.placed ? c.unit : 0);
    }
}

TEST_F(MapEdit, UnitTakesThePlacingChoicesAndReplacesWhatIsThere)
{
    view.placing_house = 2;
    view.placing_health = 128;
    view.placing_direction = 5;
    view.placing_behaviour = 2; // harvest
    at(6, 6).spice_blow = 1;
    choose(1, KIND_UNITS, SOLDIER);
    place_at_cell(view, 6, 6, true, rules);
    choose(1, KIND_UNITS, TANK);
    place_at_cell(view, 6, 6, true, rules);
    const MapCell& cell = at(6, 6);
    EXPECT_EQ(cell.unit_type, TANK);
    EXPECT_EQ(cell.unit_house, 2);
    EXPECT_EQ(cell.unit_health, 128);
    EXPECT_EQ(cell.unit_facing, 4 * 32); // four facings: 5 folds to 4
    EXPECT_EQ(cell.unit_command, 5);
    EXPECT_EQ(cell.spice_blow, 0);

    // A spice blow placed on the unit removes it.
    choose(1, KIND_SPECIALS, SPECIAL_SPICE_BLOW);
    EXPECT_EQ(place_at_cell(view, 6, 6, true, rules), EDIT_DONE);
    EXPECT_EQ(at(6, 6).spice_blow, 1);
    EXPECT_EQ(at(6, 6).unit, 0);
    EXPECT_EQ(at(6, 6).unit_type, 0);
}

TEST_F(MapEdit, DraggingPaintsUnitsButSkipsBlockedCellsAndNeverPlacesBuildings)
{
    at(7, 5).terrain = MOUNTAIN;
    choose(1, KIND_UNITS, TANK);
    EXPECT_EQ(place_at_cell(view, 7, 5, false, rules), EDIT_REFUSED);
    EXPECT_EQ(place_at_cell(view, 8, 5, false, rules), EDIT_DONE);
    EXPECT_EQ(at(8, 5).unit_type, TANK);
    choose(1, KIND_BUILDINGS, TURRET);
    EXPECT_EQ(place_at_cell(view, 40, 5, false, rules), EDIT_DONE);
    EXPECT_EQ(at(40, 5).overlay, 0);
}

struct WormCase {
    std::array<int, 5> enabled;
    int house;
};

TEST_F(MapEdit, SandwormBelongsToADisabledHouseAndKeepsIt)
{
    const WormCase cases[] = {
        {{1, 1, 1, 0, 1}, FREMEN}, {{1, 0, 1, 1, 1}, 1},      {{1, 0, 1, 0, 1}, FREMEN},
        {{1, 1, 0, 1, 1}, 2},      {{1, 1, 1, 1, 1}, FREMEN},
    };
    for (const WormCase& c : cases) {
        make_map(65);
        for (int h = 0; h < 5; ++h) {
            state().mission_houses[static_cast<std::size_t>(h)].enabled =
                static_cast<std::uint8_t>(c.enabled[static_cast<std::size_t>(h)]);
        }
        view.placing_house = 0;
        choose(1, KIND_UNITS, SANDWORM_UNIT);
        ASSERT_EQ(place_at_cell(view, 5, 5, true, rules), EDIT_DONE);
        EXPECT_EQ(at(5, 5).unit_house, c.house);
        EXPECT_EQ(at(5, 5).unit_command, 11);
    }
    // The first worm fixed the house: a later one gets the same even after the flags change.
    state().mission_houses[FREMEN].enabled = 0;
    place_at_cell(view, 6, 5, true, rules);
    EXPECT_EQ(at(6, 5).unit_house, FREMEN);

    // The worm refuses another house; the frame is taken away.
    choose(1, KIND_UNITS, 0);
    select_at_cell(view, 6, 5);
    EXPECT_EQ(choose_placing_house(view, 0, rules), HOUSE_FRAME_REMOVED);
    EXPECT_EQ(at(6, 5).unit_house, FREMEN);
}

struct SiteCase {
    const char* what;
    int building;
    int col;
    int row;
    bool checks_disabled;
    bool placed;
};

TEST_F(MapEdit, StructuresNeedAFreeBuildingSite)
{
    const SiteCase cases[] = {
        {"rock", WINDTRAP, 40, 10, false, true},
        {"sand", WINDTRAP, 10, 10, false, false},
        {"half on sand", WINDTRAP, 31, 10, false, false},
        {"margin of a 64 map", WINDTRAP, 1, 10, false, false},
        {"sand, checks off", WINDTRAP, 10, 10, true, true},
    };
    for (const SiteCase& c : cases) {
        SCOPED_TRACE(c.what);
        make_map(65);
        rules = c.checks_disabled ? MissionRules::OFF : MissionRules::CHECKED;
        choose(1, KIND_BUILDINGS, c.building);
        EXPECT_EQ(place_at_cell(view, c.col, c.row, true, rules),
                  c.placed ? EDIT_DONE : EDIT_REFUSED);
        EXPECT_EQ(at(c.col, c.row).origin, c.placed ? 1 : 0);
    }
    // An occupied site is refused too.
    make_map(65);
    choose(1, KIND_BUILDINGS, WINDTRAP);
    ASSERT_EQ(place_at_cell(view, 40, 10, true, rules), EDIT_DONE);
    EXPECT_EQ(place_at_cell(view, 41, 11, true, rules), EDIT_REFUSED);
    EXPECT_EQ(at(41, 11).origin_col, 40);
}

TEST_F(MapEdit, DeletingAThreeByTwoStructureClearsSixCells)
{
    choose(1, KIND_BUILDINGS, FACTORY);
    ASSERT_EQ(place_at_cell(view, 40, 10, true, rules), EDIT_DONE);
    choose(1, KIND_BUILDINGS, 0);
    select_at_cell(view, 42, 11);
    ASSERT_NE(selected_structure_cell(view), nullptr);
    EXPECT_EQ(structure_cells(40, 10).size(), 6u);
    EXPECT_TRUE(delete_selection(view));
    for (int r = 9; r <= 12; ++r) {
        for (int c = 39; c <= 43; ++c) {
            EXPECT_EQ(at(c, r).overlay, 0) << c << "," << r;
            EXPECT_EQ(at(c, r).origin, 0);
        }
    }
    EXPECT_EQ(view.selected_structure.active, 0);
    EXPECT_FALSE(delete_selection(view));
}

TEST_F(MapEdit, AStructureWhoseFrameHasNoMetatileIsStillFoundByItsOrigin)
{
    state().tables.buildings[TURRET].base_metatile = 0;
    choose(1, KIND_BUILDINGS, TURRET);
    ASSERT_EQ(place_at_cell(view, 40, 10, true, rules), EDIT_DONE);
    ASSERT_EQ(at(40, 10).overlay, 0);
    choose(1, KIND_UNITS, 0);
    EXPECT_EQ(select_at_cell(view, 40, 10), KIND_BUILDINGS);
    EXPECT_EQ(view.selected_structure.active, 1);
    EXPECT_TRUE(delete_selection(view));
    EXPECT_EQ(at(40, 10).origin, 0);
}

TEST_F(MapEdit, RightClickMovesTheSelectedStructureKeepingItsValues)
{
    view.placing_house = 1;
    view.placing_health = 100;
    choose(1, KIND_BUILDINGS, WINDTRAP);
    place_at_cell(view, 40, 10, true, rules);
    const int order = at(40, 10).order;
    ASSERT_GT(order, 0);
    choose(1, KIND_BUILDINGS, 0);
    select_at_cell(view, 40, 10);

    // Its own origin: stays. Onto sand: refused. One cell over itself: moves.
    EXPECT_EQ(move_to_cell(view, 40, 10, rules), EDIT_DONE);
    EXPECT_EQ(at(40, 10).origin, 1);
    EXPECT_EQ(move_to_cell(view, 10, 10, rules), EDIT_REFUSED);
    EXPECT_EQ(at(40, 10).origin, 1);
    EXPECT_EQ(move_to_cell(view, 41, 11, rules), EDIT_DONE);
    EXPECT_EQ(at(40, 10).overlay, 0);
    EXPECT_EQ(at(41, 10).overlay, 0);
    EXPECT_EQ(at(40, 11).overlay, 0);
    const MapCell& origin = at(41, 11);
    EXPECT_EQ(origin.origin, 1);
    EXPECT_EQ(origin.order, order);
    EXPECT_EQ(origin.building_house, 1);
    EXPECT_EQ(origin.building_health, 100);
    EXPECT_EQ(at(42, 12).origin_col, 41);
    EXPECT_EQ(view.selected_structure.col, 41);
    EXPECT_EQ(view.selected_structure.row, 11);
}

TEST_F(MapEdit, MovingAStructureWithChecksOffLeavesNoStrayParts)
{
    choose(1, KIND_BUILDINGS, WINDTRAP);
    place_at_cell(view, 40, 10, true, rules);
    rules = MissionRules::OFF;
    choose(1, KIND_BUILDINGS, 0);
    select_at_cell(view, 40, 10);
    EXPECT_EQ(move_to_cell(view, 10, 10, rules), EDIT_DONE);
    for (int r = 10; r <= 11; ++r) {
        for (int c = 40; c <= 41; ++c) {
            EXPECT_EQ(at(c, r).overlay, 0) << c << "," << r;
        }
    }
    // Placed with checks off, a structure takes its origin cell only.
    EXPECT_EQ(at(10, 10).origin, 1);
    EXPECT_EQ(at(11, 10).overlay, 0);
}

TEST_F(MapEdit, UnitsMoveByRightClickWithinTheirRules)
{
    view.placing_house = 4;
    choose(1, KIND_UNITS, TANK);
    place_at_cell(view, 5, 5, true, rules);
    at(8, 5).terrain = MOUNTAIN;
    at(9, 5).spice_blow = 1;

    // The first right click puts the tool aside and selects the unit under the mouse.
    EXPECT_EQ(move_to_cell(view, 5, 5, rules), EDIT_DONE);
    EXPECT_EQ(view.placing_object, 0);
    EXPECT_EQ(view.remembered_unit_tool, TANK);
    EXPECT_EQ(view.selected_unit.active, 1);
    EXPECT_EQ(move_to_cell(view, 8, 5, rules), EDIT_REFUSED);
    EXPECT_EQ(at(5, 5).unit_type, TANK);
    EXPECT_EQ(move_to_cell(view, 9, 5, rules), EDIT_DONE);
    EXPECT_EQ(at(5, 5).unit, 0);
    EXPECT_EQ(at(9, 5).unit_type, TANK);
    EXPECT_EQ(at(9, 5).unit_house, 4);
    EXPECT_EQ(at(9, 5).spice_blow, 0);
    EXPECT_EQ(view.selected_unit.col, 9);

    // Deselected, a right click takes the tool back.
    EXPECT_TRUE(escape_map_canvas(view));
    EXPECT_EQ(move_to_cell(view, 3, 3, rules), EDIT_DONE);
    EXPECT_EQ(view.placing_object, TANK);
}

TEST_F(MapEdit, ClicksSwitchBetweenAUnitAndTheStructureUnderIt)
{
    State& s = state();
    s.tables.buildings[1] = {0, SLAB_MT, "", 0};
    choose(1, KIND_BUILDINGS, BUILDING_SLAB);
    place_at_cell(view, 40, 10, true, rules);
    choose(1, KIND_UNITS, SOLDIER);
    ASSERT_EQ(place_at_cell(view, 40, 10, true, rules), EDIT_DONE); // units may stand on slabs
    choose(1, KIND_UNITS, 0);

    EXPECT_EQ(select_at_cell(view, 40, 10), KIND_UNITS);
    EXPECT_EQ(view.selected_unit.active, 1);
    EXPECT_EQ(select_at_cell(view, 40, 10), KIND_BUILDINGS);
    EXPECT_EQ(view.selected_unit.active, 0);
    EXPECT_EQ(view.selected_structure.active, 1);
    EXPECT_EQ(select_at_cell(view, 40, 10), KIND_UNITS);
    EXPECT_EQ(view.selected_structure.active, 0);
    EXPECT_EQ(select_at_cell(view, 20, 20), KIND_UNITS);
    EXPECT_EQ(view.selected_unit.active, 0);
}

TEST_F(MapEdit, HouseEmblemsFollowTheMissionHouses)
{
    State& s = state();
    choose(1, KIND_BUILDINGS, WINDTRAP);
    place_at_cell(view, 40, 10, true, rules);
    choose(1, KIND_BUILDINGS, 0);
    select_at_cell(view, 40, 10);
    EXPECT_EQ(choose_placing_house(view, 2, rules), HOUSE_CHOSEN);
    for (const CellPosition& p : structure_cells(40, 10)) {
        EXPECT_EQ(at(p.col, p.row).building_house, 2);
    }
    s.mission_houses[4].enabled = 0;
    EXPECT_EQ(choose_placing_house(view, 4, rules), HOUSE_REFUSED);
    EXPECT_EQ(view.placing_house, 2);
    rules = MissionRules::OFF;
    EXPECT_EQ(choose_placing_house(view, 4, rules), HOUSE_CHOSEN);
    view.map_object_kind = KIND_SPECIALS;
    EXPECT_EQ(choose_placing_house(view, 1, rules), HOUSE_REFUSED);
}

TEST_F(MapEdit, SpiceBlowsStayOnSand)
{
    choose(1, KIND_SPECIALS, SPECIAL_SPICE_BLOW);
    EXPECT_EQ(place_at_cell(view, 40, 5, true, rules), EDIT_REFUSED);
    EXPECT_EQ(at(40, 5).spice_blow, 0);
    EXPECT_EQ(place_at_cell(view, 5, 5, true, rules), EDIT_DONE);
    choose(1, KIND_SPECIALS, 0);
    select_at_cell(view, 5, 5);
    EXPECT_EQ(view.selected_spice_blow.active, 1);
    EXPECT_EQ(move_to_cell(view, 40, 5, rules), EDIT_REFUSED);
    EXPECT_EQ(move_to_cell(view, 6, 5, rules), EDIT_DONE);
    EXPECT_EQ(at(5, 5).spice_blow, 0);
    EXPECT_EQ(at(6, 5).spice_blow, 1);
    EXPECT_TRUE(delete_selection(view));
    EXPECT_EQ(at(6, 5).spice_blow, 0);
    rules = MissionRules::OFF;
    choose(1, KIND_SPECIALS, SPECIAL_SPICE_BLOW);
    EXPECT_EQ(place_at_cell(view, 40, 5, true, rules), EDIT_DONE);
}

TEST_F(MapEdit, StartViewAndSpawnMarkers)
{
    State& s = state();
    choose(1, KIND_SPECIALS, SPECIAL_START);
    place_at_cell(view, 12, 13, true, rules);
    choose(1, KIND_SPECIALS, SPECIAL_VIEW);
    place_at_cell(view, 20, 21, true, rules);
    EXPECT_EQ(s.mission_header.start_col, 12);
    EXPECT_EQ(s.mission_header.start_row, 13);
    EXPECT_EQ(s.mission_header.view_col, 20);
    EXPECT_EQ(s.mission_header.view_row, 21);
    choose(1, KIND_SPECIALS, SPECIAL_SPAWN);
    place_at_cell(view, 7, 7, true, rules);
    EXPECT_EQ(at(7, 7).spawn_point, 1);
    place_at_cell(view, 7, 7, true, rules);
    EXPECT_EQ(at(7, 7).spawn_point, 0);

    int col = 0;
    int row = 0;
    choose(1, KIND_BUILDINGS, WINDTRAP);
    place_at_cell(view, 40, 10, true, rules);
    EXPECT_TRUE(order_target_at(41, 11, col, row));
    EXPECT_EQ(col, 40);
    EXPECT_EQ(row, 10);
    choose(1, KIND_BUILDINGS, BUILDING_WALL);
    place_at_cell(view, 45, 10, true, rules);
    EXPECT_FALSE(order_target_at(45, 10, col, row));
    EXPECT_FALSE(order_target_at(46, 10, col, row));
}

// The mission header holds a start or view cell as row * stride + col (the view shifted by 3 and
// 2): some cells of the last columns and rows cannot be held, and the editor moves a position set
// there to the nearest cell that can.
TEST_F(MapEdit, EveryStartAndViewPositionTheEditorSetsComesBackFromTheFile)
{
    struct SizeCase {
        int size;
        int stride;
        int start_last_col; // the last column a start position keeps
        int view_last_col;
        int view_last_row;
    };
    for (const SizeCase& c : {SizeCase{33, 64, 32, 29, 31}, SizeCase{65, 64, 63, 60, 63},
                              SizeCase{129, 128, 127, 124, 127}}) {
        SCOPED_TRACE(c.size);
        make_map(c.size);
        State& s = state();
        s.map_pos_stride = static_cast<std::uint8_t>(c.stride);
        const MissionHeader& h = s.mission_header;
        // Through the canvas: the last cell of the map.
        choose(1, KIND_SPECIALS, SPECIAL_START);
        place_at_cell(view, c.size - 1, c.size - 1, true, rules);
        EXPECT_EQ(h.start_col, c.start_last_col);
        EXPECT_EQ(h.start_row, c.size - 1);
        choose(1, KIND_SPECIALS, SPECIAL_VIEW);
        place_at_cell(view, c.size - 1, c.size - 1, true, rules);
        EXPECT_EQ(h.view_col, c.view_last_col);
        EXPECT_EQ(h.view_row, c.view_last_row);
        // Every cell, as the canvas sets it and the file gives it back.
        for (int row = 1; row < c.size; ++row) {
            for (int col = 1; col < c.size; ++col) {
                int start_col = col;
                int start_row = row;
                clamp_start_position(start_col, start_row);
                int back_col = 0;
                int back_row = 0;
                decode_start_position(encode_start_position(start_col, start_row, c.stride),
                                      c.stride, back_col, back_row);
                ASSERT_EQ(back_col, start_col) << col << ":" << row;
                ASSERT_EQ(back_row, start_row) << col << ":" << row;
                int view_col = col;
                int view_row = row;
                clamp_view_position(view_col, view_row);
                decode_view_position(encode_view_position(view_col, view_row, c.stride, c.size),
                                     c.stride, back_col, back_row);
                ASSERT_EQ(back_col, view_col) << col << ":" << row;
                ASSERT_EQ(back_row, view_row) << col << ":" << row;
                // Cells that can be held stay where the user put them.
                if (col <= c.view_last_col && row <= c.view_last_row) {
                    ASSERT_EQ(view_col, col);
                    ASSERT_EQ(view_row, row);
                }
            }
        }
    }
}

TEST_F(MapEdit, TerrainPaintingRefusesIdsAboveOneByte)
{
    State& s = state();
    view.show_all_blocks = 1;
    choose(0, KIND_UNITS, 255);
    EXPECT_EQ(place_at_cell(view, 5, 5, true, rules), EDIT_DONE);
    EXPECT_EQ(at(5, 5).terrain, 255);
    choose(0, KIND_UNITS, 256);
    EXPECT_EQ(place_at_cell(view, 5, 5, true, rules), EDIT_REFUSED);
    EXPECT_EQ(at(5, 5).terrain, 255);

    // From the plain list the entry names the metatile.
    view.show_all_blocks = 0;
    s.tables.plain_metatiles = {0, 127, 143, 191};
    choose(0, KIND_UNITS, 2);
    place_at_cell(view, 6, 5, false, rules);
    EXPECT_EQ(at(6, 5).terrain, 143);
    EXPECT_TRUE(pick_terrain_tool(view, 5, 5) == false);
    EXPECT_TRUE(pick_terrain_tool(view, 6, 5));
    EXPECT_EQ(view.placing_object, 2);
    // The border ring is never painted.
    EXPECT_EQ(place_at_cell(view, 0, 5, true, rules), EDIT_REFUSED);
    EXPECT_EQ(at(0, 5).terrain, BORDER_METATILE);
}

TEST_F(MapEdit, TemplatesStampInsideTheMapAndDragBlockOne)
{
    State& s = state();
    MapTemplate& t = s.map_templates[3];
    for (int k = 0; k < 25; ++k) {
        t.blocks[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(k == 6 ? 0 : 200 + k);
    }
    choose_map_template(view, 3);
    EXPECT_EQ(view.placing_object, TEMPLATE_BASE + 3);
    EXPECT_EQ(place_at_cell(view, 62, 62, true, rules), EDIT_DONE);
    EXPECT_EQ(at(62, 62).terrain, 200);
    EXPECT_EQ(at(64, 64).terrain, 212);
    EXPECT_EQ(at(63, 63).terrain, ROCK); // block 7 is empty
    EXPECT_EQ(at(65, 62).terrain, BORDER_METATILE);
    EXPECT_EQ(at(62, 65).terrain, BORDER_METATILE);

    place_at_cell(view, 10, 10, false, rules);
    EXPECT_EQ(at(10, 10).terrain, 200);
    EXPECT_EQ(at(11, 10).terrain, SAND);
    t.blocks[0] = 0;
    place_at_cell(view, 12, 10, false, rules);
    EXPECT_EQ(at(12, 10).terrain, SAND);
}

TEST_F(MapEdit, WheelTurnsTheSelectedUnitToDirectionsItCanShow)
{
    view.placing_direction = 0;
    choose(1, KIND_UNITS, TANK);
    place_at_cell(view, 5, 5, true, rules);
    choose(1, KIND_UNITS, SOLDIER);
    place_at_cell(view, 6, 5, true, rules);
    choose(1, KIND_UNITS, HARVESTER);
    place_at_cell(view, 7, 5, true, rules);
    choose(1, KIND_UNITS, 0);

    select_at_cell(view, 5, 5);
    EXPECT_TRUE(rotate_selected_unit(view, 1)); // up from 0: on to 7, folded to 6
    EXPECT_EQ(at(5, 5).unit_facing, 6 * 32);
    EXPECT_TRUE(rotate_selected_unit(view, -1));
    EXPECT_EQ(at(5, 5).unit_facing, 0);
    select_at_cell(view, 6, 5);
    EXPECT_TRUE(rotate_selected_unit(view, -1));
    EXPECT_EQ(at(6, 5).unit_facing, 1 * 32);
    select_at_cell(view, 7, 5);
    EXPECT_FALSE(rotate_selected_unit(view, 1));
    EXPECT_EQ(at(7, 5).unit_facing, 0);

    set_selection_direction(view, 3);
    EXPECT_EQ(at(7, 5).unit_facing, 0);
    select_at_cell(view, 6, 5);
    set_selection_direction(view, 3);
    set_selection_health(view, 77);
    set_selection_behaviour(view, 4);
    EXPECT_EQ(at(6, 5).unit_facing, 3 * 32);
    EXPECT_EQ(at(6, 5).unit_health, 77);
    EXPECT_EQ(at(6, 5).unit_command, 11);
}

TEST_F(MapEdit, EraseDragAndDeleteKeyPerKind)
{
    choose(1, KIND_UNITS, SOLDIER);
    place_at_cell(view, 5, 5, true, rules);
    choose(1, KIND_BUILDINGS, FACTORY);
    place_at_cell(view, 40, 10, true, rules);
    choose(1, KIND_UNITS, 0);
    erase_at_cell(view, 41, 11); // units kind: the structure stays
    EXPECT_EQ(at(40, 10).origin, 1);
    erase_at_cell(view, 5, 5);
    EXPECT_EQ(at(5, 5).unit, 0);
    view.map_object_kind = KIND_BUILDINGS;
    erase_at_cell(view, 42, 11);
    EXPECT_TRUE(structure_cells(40, 10).empty());
    EXPECT_EQ(at(42, 11).overlay, 0);
}

TEST_F(MapEdit, PanningStaysWithinTheMap)
{
    view.map_scroll_col = 10;
    view.map_scroll_row = 10;
    begin_pan(view, 15, 15); // canvas cell (5, 5)
    EXPECT_TRUE(pan_view(view, 6 * 32, 5 * 32));
    EXPECT_EQ(view.map_scroll_col, 9);
    EXPECT_EQ(view.map_scroll_row, 10);
    EXPECT_FALSE(pan_view(view, 6 * 32, 5 * 32)); // the anchor followed

    view.map_scroll_col = 1;
    begin_pan(view, 1, 10);
    EXPECT_FALSE(
        pan_view(view, 3 * 32, 0)); // the mouse moved right: the view cannot go further left
    EXPECT_EQ(view.map_scroll_col, 1);

    EXPECT_EQ(max_scroll_col(), 44);
}

TEST_F(MapEdit, PowerBalanceSumsStructuresPerHouseWhileRightCtrlIsHeld)
{
    State& s = state();
    s.tables.buildings[WINDTRAP].energy = -100;
    s.tables.buildings[FACTORY].energy = 30;
    s.tables.game_palettes[2][14] = 0x123456;
    view.placing_house = 1;
    choose(1, KIND_BUILDINGS, WINDTRAP);
    place_at_cell(view, 40, 10, true, rules);
    choose(1, KIND_BUILDINGS, FACTORY);
    place_at_cell(view, 40, 13, true, rules);
    place_at_cell(view, 44, 13, true, rules);
    view.placing_house = 0;
    choose(1, KIND_BUILDINGS, TURRET);
    place_at_cell(view, 50, 20, true, rules);

    EXPECT_TRUE(update_power_balance(view, true));
    EXPECT_EQ(view.right_ctrl_down, 1);
    EXPECT_EQ(view.power_balance[1].production, 100);
    EXPECT_EQ(view.power_balance[1].consumption, 60);
    EXPECT_EQ(view.power_balance[1].shown, 1);
    EXPECT_EQ(view.power_balance[1].colour, 0x123456u);
    EXPECT_EQ(view.power_balance[0].shown, 0);
    EXPECT_FALSE(update_power_balance(view, true)); // once per press
    EXPECT_TRUE(update_power_balance(view, false));
    EXPECT_EQ(view.right_ctrl_down, 0);
}

TEST_F(MapEdit, PositionTextAndCellUnderTheMouse)
{
    view.map_scroll_col = 3;
    view.map_scroll_row = 4;
    int col = 0;
    int row = 0;
    EXPECT_TRUE(map_cell_at_point(view, 65, 31, col, row));
    EXPECT_EQ(col, 5);
    EXPECT_EQ(row, 4);
    EXPECT_EQ(map_position_text(5, 4, false), "5 : 4");
    // The position display mode: the mission file's position.
    EXPECT_EQ(map_position_text(5, 4, true), std::to_string(3 * 64 + 4));
}

} // namespace
} // namespace maps
