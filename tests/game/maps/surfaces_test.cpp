// Terrain surfaces: reading the three files, writing them and reading back.
#include "maps/state.h"
#include "maps/surfaces.h"
#include "maps_fixture.h"

#include <gtest/gtest.h>

namespace maps {
namespace {

using test::MapsTree;

const std::string EMPTY_FIXES = "";

// A tree with the three files; the crater and harvester files default to the repair's text.
void write_files(const MapsTree& tree, const std::vector<std::string>& surfaces,
                 const std::string& shtt = "\t\tdc.b\t0,0,0,0,1,1\r\n",
                 const std::string& harvester = EMPTY_FIXES)
{
    tree.write("misc/surfaces.asm", test::ansi_lines(surfaces));
    tree.write("plugins/fixes/shtt.asm", shtt);
    tree.write("plugins/fixes/harvesternewsurfaces.asm", harvester);
}

Surface sample_surface(int i)
{
    Surface s;
    s.label = "surface" + std::to_string(i);
    s.name_id = static_cast<std::int16_t>(i);
    s.unk = static_cast<std::int16_t>(-i);
    for (int k = 0; k < 6; ++k) {
        s.speeds[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(i * 16 + k * 40);
    }
    s.shake = 1;
    s.building = static_cast<std::int16_t>(i == 5);
    s.sand_flag = static_cast<std::int16_t>(i == 0);
    s.slab = 2;
    s.spice = 0x1234;
    s.holes = static_cast<std::int16_t>(i % 3);
    s.radar = 0x7FFF;
    s.bullet = static_cast<std::int16_t>(i % 2 == 0 ? -1 : 1);
    s.reserved = -32768;
    s.holes_type = static_cast<std::uint8_t>(i % 2);
    s.harvester_fix = static_cast<std::uint8_t>(i >= 15 ? i % 2 + 1 : 0);
    return s;
}

// Stores record 15 as the surfaces editor does, its crater kind and harvester fix changed on the
// way, so that all three files are written from the table.
void save_through_editor()
{
    Surface& stored = state().surfaces[15];
    const SurfaceEdit edit{stored.name_id,    stored.speeds,       stored.shake, stored.building,
                           stored.sand_flag,  stored.slab,         stored.holes, stored.bullet,
                           stored.holes_type, stored.harvester_fix};
    stored.holes_type = static_cast<std::uint8_t>(stored.holes_type ^ 1);
    stored.harvester_fix = static_cast<std::uint8_t>(stored.harvester_fix == 1 ? 2 : 1);
    buildtree::Problems problems;
    ASSERT_TRUE(save_surface(15, edit, true, true, problems));
    EXPECT_TRUE(problems.empty());
}

TEST(Surfaces, WrittenFilesReadBackToTheSameRecordsAndBytes)
{
    MapsTree tree;
    tree.write("misc/placeholder", "");
    tree.write("plugins/fixes/placeholder", "");
    std::vector<Surface> table;
    for (int i = 0; i < 19; ++i) {
        table.push_back(sample_surface(i));
    }
    table.push_back(Surface{}); // record COUNT stays empty
    state().surfaces = table;
    save_through_editor();
    EXPECT_EQ(state().surfaces, table);
    const std::string written = testenv::read_bytes(tree.path() / "misc/surfaces.asm");
    const std::string fixes =
        testenv::read_bytes(tree.path() / "plugins/fixes/harvesternewsurfaces.asm");
    EXPECT_NE(written.find("\t\tdc.w\t$1, \t$FFFF, \t$1038, "), std::string::npos);
    EXPECT_NE(fixes.find("\t\tcmpi.w #$F,4(sp)\r\n\t\tbeq subFixNewTypesOldWall"),
              std::string::npos);
    EXPECT_NE(fixes.find("cmpi.w #$10,4(sp)\r\n\t\tbeq subFixNewTypesOldMountain"),
              std::string::npos);

    reset_state();
    EXPECT_TRUE(testenv::no_problems(load_surfaces()));
    ASSERT_EQ(state().surfaces.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(state().surfaces[i], table[i]) << i;
    }
    save_through_editor();
    EXPECT_EQ(testenv::read_bytes(tree.path() / "misc/surfaces.asm"), written);
    EXPECT_EQ(testenv::read_bytes(tree.path() / "plugins/fixes/harvesternewsurfaces.asm"), fixes);
}

TEST(Surfaces, ShortRowsSingleValueLinesAndLabels)
{
    MapsTree tree;
    std::vector<std::string> lines{"COUNT = 3", "\t\tdc.w\t$0, $0, $FF10"};
    lines.push_back("; rock: the hard one");
    for (int v = 1; v <= 18; ++v) {
        lines.push_back("\t\tdc.w\t" + std::to_string(v));
    }
    lines.push_back("; no label here");
    write_files(tree, lines);
    EXPECT_TRUE(testenv::no_problems(load_surfaces()));
    const auto& t = state().surfaces;
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].speeds[0], 255);
    EXPECT_EQ(t[0].speeds[1], 16);
    EXPECT_EQ(t[0].speeds[2], 0);
    EXPECT_EQ(t[0].reserved, 0);
    EXPECT_EQ(t[0].label, "");
    EXPECT_EQ(t[1].label, "rock");
    EXPECT_EQ(t[1].name_id, 1);
    EXPECT_EQ(t[1].unk, 2);
    EXPECT_EQ(t[1].speeds[0], 3);
    EXPECT_EQ(t[1].speeds[5], 8);
    EXPECT_EQ(t[1].shake, 9);
    EXPECT_EQ(t[1].reserved, 17);
    // The eighteenth value starts the next surface, which keeps the pending label.
    EXPECT_EQ(t[2].label, "rock");
    EXPECT_EQ(t[2].name_id, 18);
    EXPECT_EQ(t[3], Surface{});
    EXPECT_EQ(t[4 - 4].holes_type, 0);
    EXPECT_EQ(t[2].holes_type, 0);
}

TEST(Surfaces, CountLinesLabelsInFrontAndRowsPastTheTable)
{
    MapsTree tree;
    write_files(tree, {"; sand: x : y", "\t\tdc.w\t1,2", "size = 0",
                       "; dune:", "dune_row: dc.w 5,6", "\t\tdc.w\t7,8"});
    EXPECT_TRUE(testenv::no_problems(load_surfaces()));
    const auto& t = state().surfaces;
    // No count line: only record 0 exists, later rows are dropped.
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].label, "sand");
    EXPECT_EQ(t[0].name_id, 1);

    write_files(tree, {"COUNT = 2", "; sand:", "\t\tdc.w\t1,2", "; dune:", "dune_row: dc.w 5,6",
                       "COUNT = 0", "\t\tdc.w\t7,8"});
    EXPECT_TRUE(testenv::no_problems(load_surfaces()));
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[1].label, "dune");
    EXPECT_EQ(t[1].name_id, 5);
    EXPECT_EQ(t[2].label, "dune");
    EXPECT_EQ(t[2].name_id, 7);
}

TEST(Surfaces, CraterAndHarvesterFiles)
{
    MapsTree tree;
    write_files(tree, {"COUNT = 19"},
                "\t\t; surfaces holes types table\r\n"
                "\t\tdc.b\t0,\t\t0,\t\t0,\t\t0,\t\t1,\t\t1,\t\t0,\t\t0,\t\t0,\t\t0,\t\t0,"
                "\t\t0,\t\t0,\t\t0,\t\t0,\t\t0,\t\t0,\t\t0,\t\t0,\t\t0\r\n",
                "\r\n\t\tcmpi.w #$5,4(sp)\r\n\t\tbeq subFixNewTypesOldWall\r\n"
                "\t\tcmpi.w #$f,4(sp)\r\n\t\tbeq subFixNewTypesOldMountain\r\n"
                "\t\tcmpi.w #$12,4(sp)\r\n\t\tbeq subFixNewTypesOldWall\r\n"
                "\t\tcmpi.w #$11,4(sp)\r\n\t\tnop\r\n");
    EXPECT_TRUE(testenv::no_problems(load_surfaces()));
    const auto& t = state().surfaces;
    ASSERT_EQ(t.size(), 20u);
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].holes_type, (i == 4 || i == 5) ? 1 : 0) << i;
    }
    EXPECT_EQ(t[5].harvester_fix, 0);
    EXPECT_EQ(t[15].harvester_fix, 1);
    EXPECT_EQ(t[17].harvester_fix, 0);
    EXPECT_EQ(t[18].harvester_fix, 2);
}

TEST(Surfaces, MissingFilesAreReportedAndLoadingGoesOn)
{
    MapsTree tree;
    tree.write("plugins/fixes/shtt.asm", "\t\tdc.b\t3\r\n");
    EXPECT_EQ(testenv::problem_lines(load_surfaces()),
              (std::vector<std::string>{"error / cant find file surfaces.asm",
                                        "error / cant find file harvesternewsurfaces.asm"}));
    ASSERT_EQ(state().surfaces.size(), 1u);
    EXPECT_EQ(state().surfaces[0].holes_type, 3);
}

TEST(Surfaces, SpeedLookupStaysInsideTheTable)
{
    MapsTree tree;
    state().surfaces.resize(3);
    state().surfaces[1].speeds = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(surface_speed(1, 5), 6);
    EXPECT_EQ(surface_speed(3, 0), 0);
    EXPECT_EQ(surface_speed(0xFF, 0), 0);
    EXPECT_EQ(surface_speed(1, 6), 0);
}

} // namespace
} // namespace maps
