// Terrain surfaces: reading the three files, writing them and reading back.
#include "maps/state.h"
#include "maps/surfaces.h"
#include "maps_fixture.h"
#include "support/fresh_state.h"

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

    testenv::reset_every_state();
    EXPECT_TRUE(testenv::no_problems(load_surfaces()));
    ASSERT_EQ(state().surfaces.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(state().surfaces[i], table[i]) << i;
    }
    save_through_editor();
    EXPECT_EQ(testenv::read_bytes(tree.path() / "misc/surfaces.asm"), written);
    EXPECT_EQ(testenv::read_bytes(tree.path() / "plugins/fixes/harvesternewsurfaces.asm"), fixes);
}

// Record k is the k-th run of 28 bytes however the lines split it (speeds as words or as bytes);
// a Save with no edit leaves the file as it was, an edit changes only the operand it lands in.
TEST(Surfaces, RecordsAreRunsOfTheirBytesInEveryFormTheAssemblerTakes)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string edited; // dune's fifth speed made $80
    };
    const std::string sand_row = "\t\tdc.w\t$1, \t$0, \t$C8FF, \t$C8E6, \t$FFA0, \t$0, \t$0, \t$1, "
                                 "\t$0, \t$0, \t$1, \t$0, \t$FFFF, \t$0\r\n";
    const Case cases[] = {
        {"sample",
         "COUNT = 2\r\n; sand:\r\n" + sand_row +
             "; dune:\r\n\t\tdc.w\t$2, \t$0, \t$7800, \t$0, \t$FF00, \t$0, \t$0, \t$0, \t$0, \t$0, "
             "\t$1, \t$6, \t$1, \t$0\r\n",
         "COUNT = 2\r\n; sand:\r\n" + sand_row +
             "; dune:\r\n\t\tdc.w\t$2, \t$0, \t$7800, \t$0, \t$8000, \t$0, \t$0, \t$0, \t$0, \t$0, "
             "\t$1, \t$6, \t$1, \t$0\r\n"},
        {"values split anyhow, equ, LF, no last line end",
         "count\tequ\t2\n; sand:\n\tDC.W 1,0\n\tdc.w $c8ff,51430,%1111111110100000\n\tdc.w "
         "0,0,1,0\n"
         "\tdc.w 0,1,0,-1,0\n; dune:\n\tdc.w 2,0,$7800,0,$ff00\n\n* tail\n\tdc.w 0,0,0,0,0,1,6,1,0",
         "count\tequ\t2\n; sand:\n\tDC.W 1,0\n\tdc.w $c8ff,51430,%1111111110100000\n\tdc.w "
         "0,0,1,0\n"
         "\tdc.w 0,1,0,-1,0\n; dune:\n\tdc.w 2,0,$7800,0,$8000\n\n* tail\n\tdc.w "
         "0,0,0,0,0,1,6,1,0"},
        {"a record's last value on the next record's line",
         "COUNT=2\r\n; sand:\r\n\tdc.w $1,$0,$C8FF,$C8E6,$FFA0,$0,$0,$1,$0,$0,$1,$0,$FFFF\r\n"
         "; dune:\r\n\tdc.w $0,  $2,$0,$7800,$0,$FF00,$0,$0,$0,$0,$0,$1,$6,$1,$0\r\n",
         "COUNT=2\r\n; sand:\r\n\tdc.w $1,$0,$C8FF,$C8E6,$FFA0,$0,$0,$1,$0,$0,$1,$0,$FFFF\r\n"
         "; dune:\r\n\tdc.w $0,  $2,$0,$7800,$0,$8000,$0,$0,$0,$0,$0,$1,$6,$1,$0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapsTree tree;
        write_files(tree, {});
        tree.write("misc/surfaces.asm", c.bytes);
        EXPECT_TRUE(testenv::no_problems(load_surfaces()));
        auto& t = state().surfaces;
        ASSERT_EQ(t.size(), 3u);
        EXPECT_EQ(t[0].label, "sand");
        EXPECT_EQ(t[0].name_id, 1);
        EXPECT_EQ(t[0].speeds, (std::array<std::uint8_t, 6>{0xC8, 0xFF, 0xC8, 0xE6, 0xFF, 0xA0}));
        EXPECT_EQ(t[0].sand_flag, 1);
        EXPECT_EQ(t[0].holes, 1);
        EXPECT_EQ(t[0].bullet, -1);
        EXPECT_EQ(t[0].reserved, 0);
        EXPECT_EQ(t[1].label, "dune");
        EXPECT_EQ(t[1].name_id, 2);
        EXPECT_EQ(t[1].speeds, (std::array<std::uint8_t, 6>{0x78, 0, 0, 0, 0xFF, 0}));
        EXPECT_EQ(t[1].radar, 6);
        EXPECT_EQ(t[1].bullet, 1);

        SurfaceEdit edit{t[1].name_id, t[1].speeds, t[1].shake,  t[1].building,   t[1].sand_flag,
                         t[1].slab,    t[1].holes,  t[1].bullet, t[1].holes_type, 0};
        buildtree::Problems problems;
        ASSERT_TRUE(save_surface(1, edit, false, false, problems));
        EXPECT_EQ(tree.read("misc/surfaces.asm"), c.bytes);
        edit.speeds[4] = 0x80;
        ASSERT_TRUE(save_surface(1, edit, false, false, problems));
        EXPECT_EQ(tree.read("misc/surfaces.asm"), c.edited);
    }
}

// Speeds written as bytes among word rows: the record is still its 28 bytes.
TEST(Surfaces, SpeedsWrittenAsBytesAreReadAsTheirWords)
{
    const std::string file =
        "count\tequ\t2\n; sand:\n\tDC.W 1,0\n\tdc.b $c8,255,200,$E6,%11111111,$a0\n\tdc.w "
        "0,0,1,0\n\tdc.w 0,1,0,-1,0\n; dune:\n\tdc.w 2,0,$7800,0,$ff00\n\n* tail\n\tdc.w "
        "0,0,0,0,0,1,6,1,0";
    MapsTree tree;
    write_files(tree, {});
    tree.write("misc/surfaces.asm", file);
    EXPECT_TRUE(testenv::no_problems(load_surfaces()));
    auto& t = state().surfaces;
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].speeds, (std::array<std::uint8_t, 6>{0xC8, 0xFF, 0xC8, 0xE6, 0xFF, 0xA0}));
    EXPECT_EQ(t[0].holes, 1);
    EXPECT_EQ(t[0].bullet, -1);
    EXPECT_EQ(t[1].name_id, 2);
    EXPECT_EQ(t[1].radar, 6);
    SurfaceEdit edit{t[1].name_id, t[1].speeds, t[1].shake,  t[1].building,   t[1].sand_flag,
                     t[1].slab,    t[1].holes,  t[1].bullet, t[1].holes_type, 0};
    buildtree::Problems problems;
    ASSERT_TRUE(save_surface(1, edit, false, false, problems));
    EXPECT_EQ(tree.read("misc/surfaces.asm"), file);
    edit.speeds[4] = 0x80;
    ASSERT_TRUE(save_surface(1, edit, false, false, problems));
    EXPECT_EQ(tree.read("misc/surfaces.asm"),
              "count\tequ\t2\n; sand:\n\tDC.W 1,0\n\tdc.b $c8,255,200,$E6,%11111111,$a0\n\tdc.w "
              "0,0,1,0\n\tdc.w 0,1,0,-1,0\n; dune:\n\tdc.w 2,0,$7800,0,$8000\n\n* tail\n\tdc.w "
              "0,0,0,0,0,1,6,1,0");
}

// Repeated words are as many words as the repeat's count: the records after them read right, and
// an edit of one record changes only its own operand.
TEST(Surfaces, RepeatsCountTheirCopiesInRecordsAndCraterKinds)
{
    const std::vector<std::string> surfaces = {
        "COUNT = 3",
        "; sand:",
        "\t\tdc.w\t$0, $0, $C8FF, $C8E6, $FFA0, $0, $0, $1, $0, $0, $1",
        "\t\tdcb.w\t3,$0",
        "; dune:",
        "\t\tdc.w\t$1, $0, $7800, $0, $FF00, $0, $0, $0, $0, $0, $2, $6, $1, $0",
        "; rock:",
        "\t\tdc.w\t$2, $0, $0, $0, $FF00, $1, $0, $0, $0, $0, $0, $B, $1, $0"};
    const std::string shtt = "\t\tdcb.b\t2,0\r\n\t\tdc.b\t1,0\r\n";
    MapsTree tree;
    write_files(tree, surfaces, shtt);
    EXPECT_TRUE(testenv::no_problems(load_surfaces()));
    auto& t = state().surfaces;
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].radar, 0);
    EXPECT_EQ(t[0].reserved, 0);
    EXPECT_EQ(t[1].label, "dune");
    EXPECT_EQ(t[1].name_id, 1);
    EXPECT_EQ(t[1].speeds, (std::array<std::uint8_t, 6>{0x78, 0, 0, 0, 0xFF, 0}));
    EXPECT_EQ(t[2].label, "rock");
    EXPECT_EQ(t[2].shake, 1);
    EXPECT_EQ(t[2].radar, 0xB);
    EXPECT_EQ(t[2].bullet, 1);
    EXPECT_EQ(t[2].holes_type, 1);
    EXPECT_EQ(t[1].holes_type, 0);

    SurfaceEdit edit{t[2].name_id, t[2].speeds, t[2].shake,  t[2].building,   t[2].sand_flag,
                     t[2].slab,    t[2].holes,  t[2].bullet, t[2].holes_type, 0};
    buildtree::Problems problems;
    ASSERT_TRUE(save_surface(2, edit, true, false, problems));
    EXPECT_EQ(tree.read("misc/surfaces.asm"), test::ansi_lines(surfaces));
    EXPECT_EQ(tree.read("plugins/fixes/shtt.asm"), shtt);

    edit.bullet = -1;
    edit.holes_type = 0;
    ASSERT_TRUE(save_surface(2, edit, true, false, problems));
    std::vector<std::string> edited = surfaces;
    edited.back() = "\t\tdc.w\t$2, $0, $0, $0, $FF00, $1, $0, $0, $0, $0, $0, $B, $FFFF, $0";
    EXPECT_EQ(tree.read("misc/surfaces.asm"), test::ansi_lines(edited));
    EXPECT_EQ(tree.read("plugins/fixes/shtt.asm"), "\t\tdcb.b\t2,0\r\n\t\tdc.b\t0,0\r\n");
    EXPECT_TRUE(problems.empty());
}

// Crater kinds are bytes, whatever directive lays them out.
TEST(Surfaces, CraterKindsWrittenAsWordsAreTheirBytes)
{
    MapsTree tree;
    write_files(tree, {"COUNT = 3"}, "\t\tdc.w\t$0001,$0100\r\n");
    EXPECT_TRUE(testenv::no_problems(load_surfaces()));
    const auto& t = state().surfaces;
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].holes_type, 0);
    EXPECT_EQ(t[1].holes_type, 1);
    EXPECT_EQ(t[2].holes_type, 1);
    EXPECT_EQ(t[3].holes_type, 0);
}

// Records the file lacks cannot go where other statements follow: the Save says so, the file
// and the table stay as they were and the edit can be saved again.
TEST(Surfaces, ARecordThatCannotBeWrittenIsRefusedAndKeptPending)
{
    const std::vector<std::string> surfaces = {
        "COUNT = 2",
        "; sand:", "\t\tdc.w\t$0, $0, $C8FF, $C8E6, $FFA0, $0, $0, $1, $0, $0, $1, $0, $0, $0",
        "\t\tincbin\tmore.bin"};
    MapsTree tree;
    write_files(tree, surfaces);
    EXPECT_TRUE(testenv::no_problems(load_surfaces()));
    const Surface before = state().surfaces[0];
    SurfaceEdit edit{before.name_id,
                     before.speeds,
                     1,
                     before.building,
                     before.sand_flag,
                     before.slab,
                     before.holes,
                     before.bullet,
                     before.holes_type,
                     0};
    buildtree::Problems problems;
    EXPECT_FALSE(save_surface(0, edit, false, false, problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].text.find("misc\\surfaces.asm"), std::string::npos);
    EXPECT_EQ(tree.read("misc/surfaces.asm"), test::ansi_lines(surfaces));
    EXPECT_EQ(state().surfaces[0], before);
}

// The crater kinds are the file's values in order, however the lines split them; a changed
// kind changes only its operand.
TEST(Surfaces, CraterKindsAreChangedInPlace)
{
    MapsTree tree;
    const std::string shtt = "\t\t; holes\n\t\tDC.B\t0, 1 ; sand, earth part\n\n\t\tdc.b 1";
    write_files(tree, {"COUNT = 3", "\t\tdc.w\t0,0,0,0,0,0,0,0,0,0,0,0,0,0"}, shtt);
    EXPECT_TRUE(testenv::no_problems(load_surfaces()));
    const auto& t = state().surfaces;
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[1].holes_type, 1);
    EXPECT_EQ(t[2].holes_type, 1);
    SurfaceEdit edit{};
    edit.holes_type = 0;
    buildtree::Problems problems;
    ASSERT_TRUE(save_surface(2, edit, true, false, problems));
    EXPECT_EQ(tree.read("plugins/fixes/shtt.asm"),
              "\t\t; holes\n\t\tDC.B\t0, 1 ; sand, earth part\n\n\t\tdc.b 0");
}

// Crater kinds laid out by a repeat are a kind per copy: the kinds after it stay with their
// surfaces, a Save that keeps them keeps every byte, and a change rewrites only its operand.
TEST(Surfaces, CraterKindsInARepeatKeepTheirSurfaces)
{
    MapsTree tree;
    const std::string shtt = "\t\tdcb.b\t4,0\r\n\t\tdc.b\t1,1,0,0\r\n";
    write_files(tree, {"COUNT = 8", "\t\tdc.w\t0,0,0,0,0,0,0,0,0,0,0,0,0,0"}, shtt);
    EXPECT_TRUE(testenv::no_problems(load_surfaces()));
    const auto& t = state().surfaces;
    ASSERT_EQ(t.size(), 9u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(t[i].holes_type, (i == 4 || i == 5) ? 1 : 0) << i;
    }
    SurfaceEdit edit{};
    edit.holes_type = 1;
    buildtree::Problems problems;
    ASSERT_TRUE(save_surface(4, edit, true, false, problems));
    EXPECT_EQ(tree.read("plugins/fixes/shtt.asm"), shtt);
    edit.holes_type = 0;
    ASSERT_TRUE(save_surface(5, edit, true, false, problems));
    EXPECT_EQ(tree.read("plugins/fixes/shtt.asm"), "\t\tdcb.b\t4,0\r\n\t\tdc.b\t1,0,0,0\r\n");
    EXPECT_TRUE(problems.empty());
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

    // A count of 0 counts for nothing; the values run on into one record.
    write_files(tree, {"COUNT = 2", "; sand:", "\t\tdc.w\t1,2", "; dune:", "dune_row: dc.w 5,6",
                       "COUNT = 0", "\t\tdc.w\t7,8"});
    EXPECT_TRUE(testenv::no_problems(load_surfaces()));
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].label, "sand");
    EXPECT_EQ(t[0].unk, 2);
    EXPECT_EQ(t[0].speeds, (std::array<std::uint8_t, 6>{0, 5, 0, 6, 0, 7}));
    EXPECT_EQ(t[1], Surface{});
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
