// Mission loading: the sample missions, and damaged, cut and out-of-table files.
#include "maps/map_grid.h"
#include "maps/map_lists.h"
#include "maps/mission_load.h"
#include "maps/state.h"
#include "maps_fixture.h"

#include <gtest/gtest.h>

namespace maps {
namespace {

using test::MapsTree;

// The sample tile set's numbers: 512 metatiles, slab 1, wall 9, buildings from 256.
void sample_tables()
{
    GameTables& t = state().tables;
    t.metatile_count = 512;
    t.block_types.assign(512, 0);
    t.slab_metatile = 1;
    t.wall_metatile = 9;
    const int codes[20] = {0, 0, 1, 3, 1, 2, 2, 1, 1, 1, 1, 1, 3, 2, 2, 0, 0, 0, 1, 1};
    for (int b = 1; b <= 19; ++b) {
        t.buildings[static_cast<std::size_t>(b)] = {static_cast<std::uint8_t>(codes[b]),
                                                    256 + 9 * b, "b" + std::to_string(b)};
    }
    for (int u = 1; u <= 32; ++u) {
        t.units[static_cast<std::size_t>(u)] = {"unit" + std::to_string(u), 0, 7, 1};
    }
    t.units[14].sprite_kind = 3; // the trike shows four facings
}

// Mission file bytes built word by word.
struct MissionBytes {
    std::string bytes;

    MissionBytes& word(int value)
    {
        bytes += static_cast<char>((value >> 8) & 0xFF);
        bytes += static_cast<char>(value & 0xFF);
        return *this;
    }
    MissionBytes& raw(std::string_view text)
    {
        bytes += text;
        return *this;
    }
    MissionBytes& pair(int kind, int key)
    {
        bytes += static_cast<char>(kind);
        bytes += static_cast<char>(key);
        return *this;
    }
    // A header with the given picture bytes and values.
    static MissionBytes header(std::string_view lose, int start, int view)
    {
        MissionBytes m;
        m.word(0).word(static_cast<int>(lose.size())).raw(lose);
        m.word(1).word(10).raw(std::string_view("WIN1.WSA\0W", 10));
        m.word(2).word(14).raw(std::string_view("HEADQRTS.WSA\0\0", 14));
        m.word(3).word(500).word(4).word(0).word(5).word(start).word(6).word(view);
        m.word(7).word(0x41).word(8).word(0x802);
        return m;
    }
};

const std::string LOSE_PICTURE("LOSTBILD.WSA\0\0", 14);

TEST(MissionLoad, SampleMissionWithBaseUnitsSpiceAndSpawnPoints)
{
    MapsTree tree(true);
    sample_tables();
    load_map_lists("0");
    EXPECT_TRUE(testenv::no_problems(
        load_mission(slot_map_path(0, "0"), slot_mission_path(0, "0"), MissionRules::CHECKED)));
    const State& s = state();
    ASSERT_EQ(s.map_size, 33);
    EXPECT_EQ(s.map_pos_stride, 64);
    EXPECT_EQ(s.mission_damaged, 0);

    const MissionHeader& h = s.mission_header;
    EXPECT_EQ(h.lose_picture, 1);
    EXPECT_EQ(h.win_picture, 2);
    EXPECT_EQ(h.briefing_picture, 6);
    EXPECT_EQ(h.map_scale, 1);
    EXPECT_EQ(h.start_col, 9);
    EXPECT_EQ(h.start_row, 9);
    EXPECT_EQ(h.view_col, 1);
    EXPECT_EQ(h.view_row, 2);

    EXPECT_EQ(s.mission_houses[1].enabled, 1);
    EXPECT_EQ(s.mission_houses[1].human, 1);
    EXPECT_EQ(s.mission_houses[0].enabled, 1);
    EXPECT_EQ(s.mission_houses[0].human, 0);
    EXPECT_EQ(s.mission_houses[2].enabled, 0);
    const MissionPanel& p = s.mission_panel;
    EXPECT_EQ(p.human_house, 1);
    EXPECT_EQ(p.map_number, "1");
    EXPECT_EQ(p.credits[1], "1200");
    EXPECT_EQ(p.spice_limit[1], "1000");
    EXPECT_EQ(p.max_units[0], "20");
    EXPECT_EQ(p.max_units[3], "1");
    const MissionLists& lists = s.mission_lists;
    EXPECT_EQ(lists.starport, (std::vector<StarportRow>{{13, 3}, {15, 2}}));
    EXPECT_EQ(lists.groups, (std::vector<GroupRow>{{0, GroupAi::NORMAL, GroupMove::WHEEL, 2, 4}}));
    EXPECT_EQ(lists.reinforcements,
              (std::vector<ReinforcementRow>{{0, 13, 6, 30, 2}, {1, 15, 7, 45, 1}}));

    const MapCell& trike = *map_cell(14, 14);
    EXPECT_EQ(trike.unit, 1);
    EXPECT_EQ(trike.unit_type, 14);
    EXPECT_EQ(trike.unit_house, 1);
    EXPECT_EQ(trike.unit_facing, 2 * 32);
    EXPECT_EQ(trike.unit_command, 3);
    EXPECT_EQ(trike.unit_health, 256);
    EXPECT_EQ(s.sandworm_present, 1);
    EXPECT_EQ(s.sandworm_house, 0);

    // Construction yard (2 x 2, order 1) at (7, 7); the 2 x 2 slab at (5, 8); walls.
    const MapCell& yard = *map_cell(7, 7);
    EXPECT_EQ(yard.origin, 1);
    EXPECT_EQ(yard.building, 9);
    EXPECT_EQ(yard.order, 1);
    EXPECT_EQ(yard.overlay, 256 + 81);
    EXPECT_EQ(map_cell(8, 8)->overlay, 256 + 84);
    EXPECT_EQ(map_cell(7, 8)->health_bar, 1);
    EXPECT_EQ(map_cell(8, 8)->origin_col, 7);
    for (auto [c, r] : {std::pair{5, 8}, {6, 8}, {5, 9}, {6, 9}}) {
        EXPECT_EQ(map_cell(c, r)->overlay, 1) << c << "," << r;
    }
    EXPECT_EQ(map_cell(22, 25)->overlay, 9);
    EXPECT_EQ(map_cell(22, 25)->building, 15);
    EXPECT_EQ(s.max_structure_order, 8);

    EXPECT_EQ(map_cell(20, 12)->spice_blow, 1);
    EXPECT_EQ(map_cell(9, 22)->spice_blow, 1);
    EXPECT_EQ(map_cell(3, 30)->spawn_point, 1);
    EXPECT_EQ(map_cell(30, 3)->spawn_point, 1);
    EXPECT_EQ(map_cell(0, 0)->terrain, 127);
    EXPECT_EQ(map_cell(33, 12)->terrain, 127);
    EXPECT_GE(map_cell(9, 9)->terrain, 118); // rock under the base
    EXPECT_LE(map_cell(9, 9)->terrain, 126);
}

TEST(MissionLoad, EverySampleMissionLoadsInBothBuilds)
{
    MapsTree tree(true);
    sample_tables();
    for (const char* option : {"0", "1"}) {
        load_map_lists(option);
        for (int slot = 0; slot < 45; ++slot) {
            EXPECT_TRUE(testenv::no_problems(load_mission(slot_map_path(slot, option),
                                                          slot_mission_path(slot, option),
                                                          MissionRules::CHECKED)));
            EXPECT_NE(state().map_size, 0) << option << " " << slot;
            EXPECT_EQ(state().mission_damaged, 0) << option << " " << slot;
            EXPECT_GE(state().max_structure_order, 2) << option << " " << slot;
        }
    }
    // Both builds carry every map size.
    load_map_lists("1");
    EXPECT_TRUE(testenv::no_problems(
        load_mission(slot_map_path(0, "1"), slot_mission_path(0, "1"), MissionRules::CHECKED)));
    EXPECT_EQ(state().map_size, 129);
    EXPECT_EQ(state().map_pos_stride, 128);
}

class SyntheticMission : public ::testing::Test {
protected:
    MapsTree tree;
    MissionRules rules = MissionRules::CHECKED; // the program setting, as the page passes it

    void SetUp() override { sample_tables(); }

    buildtree::Problems load_telling(const std::string& mission, int map_bytes = 4096)
    {
        tree.write("m.bin", std::string(static_cast<std::size_t>(map_bytes), '\x05'));
        tree.write("s.bin", mission);
        return load_mission("m.bin", "s.bin", rules);
    }
    void load(const std::string& mission, int map_bytes = 4096)
    {
        EXPECT_TRUE(testenv::no_problems(load_telling(mission, map_bytes)));
    }
};

TEST_F(SyntheticMission, PositionsPicturesAndViewOffsets)
{
    MissionBytes m = MissionBytes::header(std::string("WIN1.WSA\0X", 10), 3 * 64 + 5, 10 * 64 + 10);
    m.pair(3, 'B').word('C').pair(8, 1).word(1).word(4).word(256).word(65).word(5 * 32).word(11);
    m.pair(0xFF, 0xFF);
    load(m.bytes);
    const State& s = state();
    EXPECT_EQ(s.mission_header.lose_picture, 1); // other padding: no entry matches
    EXPECT_EQ(s.mission_header.timer, 500);
    EXPECT_EQ(s.mission_header.start_col, 5);
    EXPECT_EQ(s.mission_header.start_row, 3);
    EXPECT_EQ(s.mission_header.view_col, 7);
    EXPECT_EQ(s.mission_header.view_row, 8);
    EXPECT_EQ(s.mission_header.lose_conditions, 0x41);
    EXPECT_EQ(s.mission_header.win_conditions, 0x802);
    EXPECT_EQ(map_cell(2, 2)->unit_type, 5);
    EXPECT_EQ(map_cell(2, 2)->unit_facing, 5 * 32);
    EXPECT_EQ(s.mission_houses[1].enabled, 1);
    EXPECT_EQ(map_cell(10, 10)->terrain, 5);

    MissionBytes small = MissionBytes::header(std::string("WIN1.WSA\0W", 10), 0, 1 * 64 + 2);
    small.pair(11, 'B').word('H').pair(0xFF, 0);
    load(small.bytes);
    EXPECT_EQ(s.mission_header.lose_picture, 2);
    EXPECT_EQ(s.mission_header.view_col, 2);
    EXPECT_EQ(s.mission_header.view_row, 1);
    EXPECT_EQ(s.mission_houses[3].human, 1);
    EXPECT_EQ(s.mission_panel.house_control[3], 1);
    EXPECT_EQ(s.mission_panel.human_house, 3);
    EXPECT_EQ(s.mission_houses[1].enabled, 0);
}

TEST_F(SyntheticMission, RecordsOutsideTheirTablesAreSkipped)
{
    MissionBytes m = MissionBytes::header(LOSE_PICTURE, 0, 0);
    m.pair(8, 1).word(7).word(4).word(256).word(70).word(0).word(3);     // house 7
    m.pair(8, 2).word(1).word(40).word(256).word(71).word(0).word(3);    // unit type 41
    m.pair(8, 3).word(1).word(4).word(256).word(0xFFFF).word(0).word(3); // off the map
    m.pair(9, 'I').word(1).word(1).word(30).word(256).word(72);          // building type 31
    m.pair(9, 'I').word(2).word(9).word(3).word(256).word(73);           // house 9
    m.pair(9, 'G').word(0xFFF0).word(0).word(14);                        // off the map
    m.pair(6, 40).word(3);                                               // starport unit 41
    m.pair(10, 1).word(0).word(77).word(6).raw("\x05\x01");              // reinforcement unit 78
    m.pair(1, 'B').word(2).word(0xFFFF).word(74);
    m.pair(8, 4).word(2).word(4).word(256).word(75).word(0).word(3); // a good one
    m.pair(0xFF, 0xFF);
    tree.write("s.bin.toyaml", "[SPAWNPOINTS]\r\n99:99\r\n12 7\r\n12:7\r\n0:3\r\n");
    load(m.bytes);
    for (int col = 1; col < 65; ++col) {
        for (int row = 1; row < 65; ++row) {
            const MapCell& cell = *map_cell(col, row);
            const bool good_unit = col == 12 && row == 2;
            EXPECT_EQ(cell.unit, good_unit ? 1 : 0) << col << "," << row;
            EXPECT_EQ(cell.overlay, 0) << col << "," << row;
            EXPECT_EQ(cell.spice_blow, col == 11 && row == 2 ? 1 : 0) << col << "," << row;
            EXPECT_EQ(cell.spawn_point, col == 12 && row == 7 ? 1 : 0) << col << "," << row;
        }
    }
    EXPECT_TRUE(state().mission_lists.starport.empty());
    EXPECT_TRUE(state().mission_lists.reinforcements.empty());
}

// The save writes structures by their order numbers: one with none, or with a number an earlier
// one has, would be lost, so the load numbers them on from the highest and says so.
TEST_F(SyntheticMission, StructuresWithoutOrOfATakenOrderGetTheNextFreeNumbers)
{
    MissionBytes m = MissionBytes::header(LOSE_PICTURE, 0, 0);
    m.pair(9, 'I').word(2).word(1).word(8).word(256).word(2 * 64 + 2);   // (3, 3)
    m.pair(9, 'I').word(0).word(1).word(8).word(256).word(2 * 64 + 20);  // (21, 3)
    m.pair(9, 'I').word(2).word(1).word(8).word(256).word(20 * 64 + 2);  // (3, 21)
    m.pair(9, 'I').word(5).word(1).word(8).word(256).word(20 * 64 + 20); // (21, 21)
    m.pair(9, 'I').word(0).word(1).word(8).word(256).word(40 * 64 + 40); // (41, 41)
    m.pair(9, 'G').word(30 * 64 + 30).word(1).word(14);                  // a wall: no order
    m.pair(0xFF, 0xFF);
    const std::vector<std::string> boxes = testenv::problem_lines(load_telling(m.bytes));
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_NE(boxes[0].find("3 building(s) had no order number or shared one"), std::string::npos)
        << boxes[0];
    struct Expected {
        int col, row, order;
    };
    for (const Expected& e : {Expected{3, 3, 2}, Expected{21, 3, 6}, Expected{3, 21, 7},
                              Expected{21, 21, 5}, Expected{41, 41, 8}, Expected{31, 31, 0}}) {
        EXPECT_EQ(map_cell(e.col, e.row)->order, e.order) << e.col << ":" << e.row;
    }
    EXPECT_EQ(state().max_structure_order, 8);
    EXPECT_EQ(state().map_changed, 1);

    // Numbers that are all distinct stay as they are, with no message.
    MissionBytes good = MissionBytes::header(LOSE_PICTURE, 0, 0);
    good.pair(9, 'I').word(3).word(1).word(8).word(256).word(2 * 64 + 2);
    good.pair(9, 'I').word(1).word(1).word(8).word(256).word(2 * 64 + 20);
    good.pair(0xFF, 0xFF);
    load(good.bytes);
    EXPECT_EQ(map_cell(3, 3)->order, 3);
    EXPECT_EQ(map_cell(21, 3)->order, 1);
    EXPECT_EQ(state().map_changed, 0);
}

TEST_F(SyntheticMission, FileCutShortLoadsWhatItHolds)
{
    MissionBytes m = MissionBytes::header(LOSE_PICTURE, 0, 0);
    m.pair(8, 1).word(1).word(4).word(256).word(70).word(0).word(3);
    m.pair(9, 'I').word(4).word(1).word(8).word(256).word(200);
    m.pair(8, 2).word(1).word(4).word(256); // cut inside the record
    load(m.bytes);
    EXPECT_EQ(map_cell(7, 2)->unit, 1);
    EXPECT_EQ(map_cell(9, 4)->building, 9);
    EXPECT_EQ(state().max_structure_order, 4);
    EXPECT_EQ(map_cell(1, 1)->unit, 0);
    EXPECT_EQ(state().mission_damaged, 0);

    // Cut inside the header: whatever was read stays, and the terrain still loads.
    load(m.bytes.substr(0, 40));
    EXPECT_EQ(state().map_size, 65);
    EXPECT_EQ(map_cell(3, 3)->terrain, 5);
}

TEST_F(SyntheticMission, DamagedMissingAndWrongSizedFiles)
{
    MissionBytes damaged;
    damaged.word(0).word(14).raw(LOSE_PICTURE).word(1).word(0).pair(8, 1).word(1);
    tree.write("s.bin.toyaml", "12:7\r\n");
    EXPECT_EQ(testenv::problem_lines(load_telling(damaged.bytes)),
              (std::vector<std::string>{"error /  mission is damaged"}));
    EXPECT_EQ(state().mission_damaged, 1);
    EXPECT_EQ(state().mission_header.lose_picture, 1);
    EXPECT_EQ(map_cell(12, 7)->spawn_point, 1);
    EXPECT_EQ(map_cell(12, 7)->terrain, 5);

    state().mission_header.timer = 99;
    std::filesystem::remove(tree.path() / "s.bin");
    tree.write("m.bin", std::string(1024, '\x07'));
    EXPECT_EQ(testenv::problem_lines(load_mission("m.bin", "missing.bin", MissionRules::CHECKED)),
              (std::vector<std::string>{"error | ошибка / mission's file missing.bin is missed | "
                                        "файл миссии missing.bin отсутствует"}));
    EXPECT_EQ(state().map_size, 33);
    EXPECT_EQ(state().mission_header.timer, 0);
    EXPECT_EQ(map_cell(32, 32)->terrain, 7);

    tree.write("m.bin", std::string(2000, '\x07'));
    EXPECT_TRUE(testenv::no_problems(load_mission("m.bin", "missing.bin", MissionRules::CHECKED)));
    EXPECT_EQ(state().map_size, 0); // no map: nothing is edited or saved
    EXPECT_EQ(state().map_cells.size(), 1u);
}

TEST_F(SyntheticMission, ChecksOffWritesOneCellAndSlabsStillCoverFour)
{
    rules = MissionRules::OFF;
    MissionBytes m = MissionBytes::header(LOSE_PICTURE, 0, 0);
    m.pair(9, 'I').word(3).word(0).word(2).word(128).word(10 * 64 + 10); // palace, 3 x 3
    m.pair(9, 'G').word(20 * 64 + 20).word(0).word(1);                   // 2 x 2 slab
    m.pair(0xFF, 0xFF);
    load(m.bytes);
    EXPECT_EQ(map_cell(11, 11)->health_bar, 1);
    EXPECT_EQ(map_cell(11, 11)->building_health, 128);
    EXPECT_EQ(map_cell(12, 11)->overlay, 0);
    EXPECT_EQ(map_cell(22, 22)->overlay, 1);
    EXPECT_EQ(map_cell(22, 22)->origin_col, 21);
}

} // namespace
} // namespace maps
