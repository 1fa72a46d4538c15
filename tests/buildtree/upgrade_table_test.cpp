// misc\upgrades.asm: the sample file and a written file read back to the same bytes, the reader's
// tolerance for comments, blanks, labels and short rows, and the slot numbering.
#include "buildtree/upgrade_table.h"

#include "buildtree/state.h"
#include "tree_fixture.h"

#include <gtest/gtest.h>

namespace buildtree {
namespace {

TEST(UpgradeTable, SampleFileReadsAndWritesBackToTheSameBytes)
{
    test::TreeCwd tree;
    const std::string sample = testenv::read_bytes(testenv::sample_tree() / "misc/upgrades.asm");
    tree.write("misc/upgrades.asm", sample);
    EXPECT_TRUE(load_upgrades().empty());
    const UpgradeTables& tables = state().upgrade_tables;
    // mission 9, sardaukar: the last row of each table
    EXPECT_EQ(tables[1].values[45][1], 2);
    EXPECT_EQ(tables[2].values[1][1], 1);
    EXPECT_EQ(tables[2].values[44][1], 3);
    ASSERT_TRUE(write_upgrades_file());
    EXPECT_EQ(testenv::read_bytes(tree.path() / "misc/upgrades.asm"), sample);
}

TEST(UpgradeTable, AnyTablesSurviveAWriteAndARead)
{
    test::TreeCwd tree;
    std::filesystem::create_directories(tree.path() / "misc");
    UpgradeTables& tables = state().upgrade_tables;
    for (int t = 1; t <= UPGRADE_TABLE_COUNT; ++t) {
        for (int row = 1; row <= UPGRADE_ROWS; ++row) {
            for (int column = 1; column <= UPGRADE_COLUMNS; ++column) {
                tables[t].values[row][column] =
                    static_cast<std::uint8_t>((t * 97 + row * 13 + column * 7) % 256);
            }
        }
    }
    const UpgradeTables written = tables;
    state().upgrades_loaded = 1;
    ASSERT_TRUE(write_upgrades_file());
    const std::string bytes = testenv::read_bytes(tree.path() / "misc/upgrades.asm");
    load_upgrades();
    EXPECT_EQ(state().upgrade_tables, written);
    ASSERT_TRUE(write_upgrades_file());
    EXPECT_EQ(testenv::read_bytes(tree.path() / "misc/upgrades.asm"), bytes);
}

TEST(UpgradeTable, WritesTheDocumentedLines)
{
    UpgradeTables tables{};
    tables[1].values[1] = {0, 1, 1, 0, 0, 0, 1, 1, 1};
    tables[3].values[45][8] = 10;
    TreeFile file = TreeFile::from_bytes(upgrades_file_bytes(tables));
    std::vector<std::string> lines;
    while (!file.at_end()) {
        lines.push_back(file.read_line());
    }
    // three tables of a comment, a label, the heading, 45 rows and 9 empty lines; two rulers
    ASSERT_EQ(lines.size(), 3u * 57 + 2);
    EXPECT_EQ(lines[0], "; Сколько апгрейдов даётся игроку изначально: дом, миссия, здание.");
    EXPECT_EQ(lines[1], "PL_upgrades_tbl:");
    EXPECT_EQ(lines[2], "\t\t;\t   lf, hf, hth, ix,wor, cy,wnd,brk");
    EXPECT_EQ(lines[3], "\t\tdc.b\t1,\t1,\t0,\t0,\t0,\t1,\t1,\t1\t; mission1-hark");
    EXPECT_EQ(lines[4], "\t\tdc.b\t0,\t0,\t0,\t0,\t0,\t0,\t0,\t0\t; mission1-atr");
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[57], "; " + std::string(75, '-'));
    EXPECT_EQ(lines[58],
              "; До какого уровня апгрейда можно повышать максимум:  дом, миссия, здание.");
    EXPECT_EQ(lines[59], "PL_upgrades_max:");
    EXPECT_EQ(lines[lines.size() - 2], "\t\tdc.b\t0,\t0,\t0,\t0,\t0,\t0,\t0,\t10\t; mission9-sard");
    EXPECT_EQ(lines.back(), "");
}

TEST(UpgradeTable, ReaderSkipsCommentsBlanksAndForeignLabels)
{
    UpgradeTables tables{};
    TreeFile file = test::file_of_lines({
        "\t\tdc.b 9,9,9,9,9,9,9,9 ; before any table: not kept",
        "PL_upgrades_max:  ; the maximum",
        "\t\t;\t   lf, hf, hth, ix,wor, cy,wnd,brk",
        "  dc.b  1 , $2,%11,\t4,5,6,7,8,99 ; a ninth value is ignored",
        "",
        "dc.b 300, 2",
        "\tdc.b\tx,,5",
        "AI_upgrades_tbl:",
        "\tdc.b\t1,1",
        "\tdc.b\t2,2",
        "other_label:",
        "\tdc.b\t7",
    });
    read_upgrades(file, tables);
    using Row = std::array<std::uint8_t, 9>;
    EXPECT_EQ(tables[1], UpgradeTable{});
    EXPECT_EQ(tables[2].values[1], (Row{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(tables[2].values[2], (Row{0, 300 & 0xFF, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(tables[2].values[3], (Row{0, 0, 0, 5, 0, 0, 0, 0, 0}));
    // The other label restarts the row count within the current table.
    EXPECT_EQ(tables[3].values[1], (Row{0, 7, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(tables[3].values[2], (Row{0, 2, 2, 0, 0, 0, 0, 0, 0}));
}

TEST(UpgradeTable, RowsPastTheFortyFifthAreIgnored)
{
    std::vector<std::string> lines = {"PL_upgrades_tbl:"};
    for (int row = 1; row <= 47; ++row) {
        lines.push_back("\tdc.b\t" + std::to_string(row));
    }
    lines.push_back("PL_upgrades_max:");
    lines.push_back("\tdc.b\t5");
    UpgradeTables tables{};
    TreeFile file = test::file_of_lines(lines);
    read_upgrades(file, tables);
    EXPECT_EQ(tables[1].values[45][1], 45);
    EXPECT_EQ(tables[2].values[1][1], 5);
}

TEST(UpgradeTable, MissingFileIsReportedAndLeavesZeros)
{
    test::TreeCwd tree;
    state().upgrade_tables[2].values[3][4] = 6;
    EXPECT_EQ(test::boxes_of(load_upgrades()),
              std::vector<std::string>{"error / cant read file upgrades.asm"});
    EXPECT_EQ(state().upgrade_tables, UpgradeTables{});
    // Zeros from a file that never loaded are not written over it.
    std::filesystem::create_directories(tree.path() / "misc");
    EXPECT_FALSE(write_upgrades_file());
    EXPECT_FALSE(std::filesystem::exists(tree.path() / "misc/upgrades.asm"));
}

TEST(UpgradeTable, MissionNumberOfASlot)
{
    const std::pair<int, int> cases[] = {{0, 1},  {8, 9},  {9, 1},  {26, 9},
                                         {44, 9}, {45, 0}, {-1, 0}, {255, 0}};
    for (const auto& [slot, mission] : cases) {
        EXPECT_EQ(mission_number_from_slot(slot), mission) << slot;
    }
}

} // namespace
} // namespace buildtree
