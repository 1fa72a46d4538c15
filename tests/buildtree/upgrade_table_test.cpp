// misc\upgrades.asm: the sample file and a written file read back to the same bytes, rows read as
// groups of eight values in every form, changes made in place, and the slot numbering.
#include "buildtree/upgrade_table.h"

#include "buildtree/state.h"
#include "buildtree/tree_text.h"
#include "platform/os/text_codec.h"
#include "tree_fixture.h"

#include <gtest/gtest.h>

namespace buildtree {
namespace {

// The layer's tables written into the file as a Save writes them; false with the reason in
// `refusal` when a table cannot take its rows.
bool write_upgrades_file(std::string* refusal = nullptr)
{
    const UpgradesFileBytes file = upgrades_new_bytes(state().upgrade_tables);
    if (!file.refusal.empty()) {
        if (refusal != nullptr) {
            *refusal = file.refusal;
        }
        return false;
    }
    return write_tree_bytes("misc\\upgrades.asm", file.bytes);
}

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

// A label between the rows of a table names an offset and ends nothing: the rows after it are
// still the table's, and a change of one of them replaces its operand, no rows inserted.
TEST(UpgradeTable, ALabelAmongTheRowsIsReadPastAndKeptByAChange)
{
    test::TreeCwd tree;
    const std::string sample = testenv::read_bytes(testenv::sample_tree() / "misc/upgrades.asm");
    const std::string row6 = "\t\tdc.b\t0,\t0,\t0,\t0,\t0,\t0,\t0,\t0\t; mission2-hark\r\n";
    const std::size_t at = sample.find(row6);
    ASSERT_NE(at, std::string::npos);
    std::string labelled = sample;
    labelled.insert(at, "pl_mission2:\r\n");
    tree.write("misc/upgrades.asm", sample);
    ASSERT_TRUE(load_upgrades().empty());
    const UpgradeTables from_sample = state().upgrade_tables;
    tree.write("misc/upgrades.asm", labelled);
    ASSERT_TRUE(load_upgrades().empty());
    EXPECT_EQ(state().upgrade_tables, from_sample);
    EXPECT_EQ(state().upgrade_tables[1].values[45][1], 2);

    state().upgrade_tables[1].values[6][1] = 3;
    ASSERT_TRUE(write_upgrades_file());
    std::string expected = labelled;
    expected.replace(at + std::string("pl_mission2:\r\n").size(), 8, "\t\tdc.b\t3");
    EXPECT_EQ(testenv::read_bytes(tree.path() / "misc/upgrades.asm"), expected);
}

// Rows a table lacks are never put in front of what the layout cannot count: the Save is
// refused, named, and the file stays.
TEST(UpgradeTable, RowsAreNotAddedInFrontOfOtherData)
{
    test::TreeCwd tree;
    const std::string bytes = "PL_upgrades_tbl:\tdc.b\t0,0,0,0,0,0,0,0\r\n"
                              "\tincbin\t\"misc\\more.bin\"\r\n";
    tree.write("misc/upgrades.asm", bytes);
    ASSERT_TRUE(load_upgrades().empty());
    state().upgrade_tables[1].values[2][1] = 1;
    std::string refusal;
    EXPECT_FALSE(write_upgrades_file(&refusal));
    EXPECT_NE(refusal.find("PL_upgrades_tbl"), std::string::npos) << refusal;
    EXPECT_EQ(testenv::read_bytes(tree.path() / "misc/upgrades.asm"), bytes);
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

AsmSource source_of(const std::vector<std::string>& lines)
{
    return AsmSource::from_bytes(test::ansi_lines(lines));
}

// Row r of a table is its r-th group of eight values, however the file splits them: values on
// the label's own line first, rows over several lines, any case and notation, comments and blanks
// between; a table ends at the next label.
TEST(UpgradeTable, ReaderTakesRowsAsGroupsOfEightValues)
{
    UpgradeTables tables{};
    read_upgrades(source_of({
                      "\t\tdc.b 9,9,9,9,9,9,9,9 ; before any table: not kept",
                      "PL_upgrades_tbl:\tdc.b\t1,1,0,0,0,1,1,1 ; row 1 on the label's line",
                      "\t\tDC.B\t2,2",
                      "* the rest of row 2",
                      "",
                      "\t\tdc.b 2,2,2,2,2,2",
                      "PL_upgrades_max  ; the maximum",
                      "\t\t;\t   lf, hf, hth, ix,wor, cy,wnd,brk",
                      "  dc.b  1 , $2,%11,\t4,5,6,7,8,99",
                      "\tdc.b 300, 2",
                      "AI_upgrades_tbl:",
                      "\tdc.b\t1,1",
                      "other_label:",
                      "\tdc.b\t7",
                  }),
                  tables);
    using Row = std::array<std::uint8_t, 9>;
    EXPECT_EQ(tables[1].values[1], (Row{0, 1, 1, 0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(tables[1].values[2], (Row{0, 2, 2, 2, 2, 2, 2, 2, 2}));
    // A table runs on past the next label, as the game reads it.
    EXPECT_EQ(tables[1].values[3], (Row{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(tables[1].values[4], (Row{0, 99, 300 & 0xFF, 2, 1, 1, 7, 0, 0}));
    EXPECT_EQ(tables[1].values[5], Row{});
    EXPECT_EQ(tables[2].values[1], (Row{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(tables[2].values[2], (Row{0, 99, 300 & 0xFF, 2, 1, 1, 7, 0, 0}));
    EXPECT_EQ(tables[3].values[1], (Row{0, 1, 1, 7, 0, 0, 0, 0, 0}));
    EXPECT_EQ(tables[3].values[2], Row{});
}

TEST(UpgradeTable, ValuesPastTheFortyFifthRowAreIgnored)
{
    std::vector<std::string> lines = {"PL_upgrades_tbl:"};
    for (int row = 1; row <= 47; ++row) {
        lines.push_back("\tdc.b\t" + std::to_string(row) + ",0,0,0,0,0,0,0");
    }
    lines.push_back("PL_upgrades_max:");
    lines.push_back("\tdc.b\t5");
    UpgradeTables tables{};
    read_upgrades(source_of(lines), tables);
    EXPECT_EQ(tables[1].values[45][1], 45);
    EXPECT_EQ(tables[2].values[1][1], 5);
}

// A change replaces the operands of the cells whose value changed, in their notation; every other
// byte stays. A short table gets the rows it needs after its last row, in its own layout.
TEST(UpgradeTable, AChangeEditsOnlyTheChangedCells)
{
    test::TreeCwd tree;
    const std::string kept = "; апгрейды\n"
                             "PL_upgrades_tbl:\tdc.b\t0,0,0,0,0,0,0,0 ; hark\n"
                             "\tDC.B $0,$1,\t2,3, %100,5,6,7\n"
                             "PL_upgrades_max\n"
                             "\tdc.b 1,1,1,1,1,1,1,1\n"
                             "AI_upgrades_tbl: dc.b 0,0,0,0\n"
                             "\tdc.b 0,0,0,0";
    tree.write("misc/upgrades.asm", os::utf8_to_ansi(kept));
    ASSERT_TRUE(load_upgrades().empty());
    ASSERT_TRUE(write_upgrades_file());
    EXPECT_EQ(os::ansi_to_utf8(tree.read("misc/upgrades.asm")), kept) << "no change";

    UpgradeTables& tables = state().upgrade_tables;
    tables[1].values[2][2] = 10;
    tables[1].values[2][5] = 3;
    tables[3].values[3][2] = 9;
    ASSERT_TRUE(write_upgrades_file());
    EXPECT_EQ(os::ansi_to_utf8(tree.read("misc/upgrades.asm")),
              "; апгрейды\n"
              "PL_upgrades_tbl:\tdc.b\t0,0,0,0,0,0,0,0 ; hark\n"
              "\tDC.B $0,$A,\t2,3, %011,5,6,7\n"
              "PL_upgrades_max\n"
              "\tdc.b 1,1,1,1,1,1,1,1\n"
              "AI_upgrades_tbl: dc.b 0,0,0,0\n"
              "\tdc.b 0,0,0,0\n"
              "\tdc.b 0,0,0,0,0,0,0,0\n"
              "\tdc.b 0,9,0,0,0,0,0,0");
    load_upgrades();
    EXPECT_EQ(state().upgrade_tables[3].values[3][2], 9);
    EXPECT_EQ(state().upgrade_tables[1].values[2][5], 3);
}

// A name the file equates to a number is read as that number, and a change elsewhere keeps it.
TEST(UpgradeTable, ANameTheFileEquatesIsReadAsItsNumber)
{
    const std::string bytes = "TOP equ 3\r\nMID = TOP-1\r\nLOW equ 1\r\n"
                              "PL_upgrades_tbl:\tdc.b\tTOP,LOW,0,0,0,0,0,0\r\n";
    AsmSource source = AsmSource::from_bytes(bytes);
    UpgradeTables tables{};
    read_upgrades(source, tables);
    EXPECT_EQ(tables[1].values[1][1], 3);
    EXPECT_EQ(tables[1].values[1][2], 1);
    tables[1].values[1][3] = 2;
    ASSERT_EQ(change_upgrades(source, tables), "");
    EXPECT_EQ(source.bytes(), "TOP equ 3\r\nMID = TOP-1\r\nLOW equ 1\r\n"
                              "PL_upgrades_tbl:\tdc.b\tTOP,LOW,2,0,0,0,0,0\r\n");
}

TEST(UpgradeTable, MissingFileIsReportedAndLeavesZeros)
{
    test::TreeCwd tree;
    state().upgrade_tables[2].values[3][4] = 6;
    EXPECT_EQ(test::boxes_of(load_upgrades()),
              std::vector<std::string>{"error / cant read file upgrades.asm"});
    EXPECT_EQ(state().upgrade_tables, UpgradeTables{});
    // A Save writes no zeros over a file that never loaded: it asks this flag.
    EXPECT_EQ(state().upgrades_loaded, 0);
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
