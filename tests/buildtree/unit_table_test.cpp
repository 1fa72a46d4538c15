// The unit table's small files: behaviour numbers and graphics flags read in any layout and
// written in the editor's; the extras looked up and changed through the line lists.
#include "buildtree/unit_table.h"

#include "buildtree/asm_line_list.h"
#include "buildtree/state.h"
#include "support/test_env.h"
#include "tree_fixture.h"

#include <gtest/gtest.h>

namespace buildtree {
namespace {

using test::ansi_lines;
using test::TreeCwd;

TEST(ScriptIds, WrittenLayoutReadsBackAndOtherLayoutsGiveTheSameTable)
{
    TreeCwd tree;
    testenv::copy_sample_tree(tree.path());
    read_unit_script_ids();
    std::array<std::uint32_t, UNIT_COUNT + 1> expected{};
    for (int k = 1; k <= UNIT_COUNT; ++k) {
        expected[k] = state().units[k].behaviour;
    }
    EXPECT_EQ(expected[1], 4u);
    EXPECT_EQ(expected[26], 10u);
    EXPECT_EQ(expected[32], 5u);
    ASSERT_TRUE(write_unit_script_ids());
    EXPECT_EQ(testenv::read_bytes(tree.path() / "units/script_id.asm"),
              testenv::read_bytes(testenv::sample_tree() / "units/script_id.asm"));

    // Eight values on one line, the others one per line, decimal and binary, any case, a comment,
    // and values past the 32nd that fill nothing.
    std::vector<std::string> lines = {"; behaviour", "unit_script_id:\t; table",
                                      "\tdc.b 4, 5,1,1,1,1,9,2 ; first eight"};
    for (int k = 9; k <= UNIT_COUNT; ++k) {
        lines.push_back(k == 9    ? "\tdc.b\t%10"
                        : k == 10 ? "\tDC.B\t" + std::to_string(expected[k])
                                  : "\tdc.b\t" + std::to_string(expected[k]));
    }
    lines.push_back("\tdc.b 7,7,7");
    tree.write("units/script_id.asm", ansi_lines(lines));
    reset_state();
    read_unit_script_ids();
    for (int k = 1; k <= UNIT_COUNT; ++k) {
        EXPECT_EQ(state().units[k].behaviour, expected[k]) << k;
    }
}

TEST(ScriptIds, ValuesAreWrittenAsTwoUpperCaseHexDigits)
{
    TreeCwd tree;
    for (int k = 1; k <= UNIT_COUNT; ++k) {
        state().units[k].behaviour = static_cast<std::uint32_t>(k - 1);
    }
    state().units[27].behaviour = 0x1AB; // wider than two digits: its first two stay
    const std::vector<std::string> lines = unit_script_id_lines();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "unit_script_id:");
    EXPECT_EQ(lines[1], "\t\tdc.b\t$00,$01,$02,$03,$04,$05,$06,$07");
    EXPECT_EQ(lines[3], "\t\tdc.b\t$10,$11,$12,$13,$14,$15,$16,$17");
    EXPECT_EQ(lines[4], "\t\tdc.b\t$18,$19,$1A");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[10], "\t\tdc.b\t$1F");
}

TEST(GfxFlags, ReaderTakesAnyLayoutAndIgnoresNumbersOutsideTheTable)
{
    TreeCwd tree;
    tree.write("gfx/sprites_gfx/4_units_enable_flags.asm",
               ansi_lines({"; flags", "UNIT_5_GFX_ENABLE = 0", "UNIT_07_GFX_ENABLE=0 ; saboteur",
                           "UNIT_33_GFX_ENABLE = 0", "UNIT_00_GFX_ENABLE = 0",
                           "\tUNIT_32_GFX_ENABLE\t=\t0", "UNIT_09_GFX_ENABLE\tEQU\t0"}));
    read_unit_gfx_flags();
    for (int k = 1; k <= UNIT_COUNT; ++k) {
        EXPECT_EQ(state().units[k].gfx_enable, k == 5 || k == 7 || k == 9 || k == 32 ? 0 : 1) << k;
    }
    state().gfx_flags_dirty = 1;
    ASSERT_TRUE(write_unit_gfx_flags());
    EXPECT_EQ(state().gfx_flags_dirty, 0);
    const std::string written =
        testenv::read_bytes(tree.path() / "gfx/sprites_gfx/4_units_enable_flags.asm");
    EXPECT_EQ(written.substr(0, 50), "UNIT_01_GFX_ENABLE = 1\r\nUNIT_02_GFX_ENABLE = 1\r\nUN");
    EXPECT_NE(written.find("UNIT_05_GFX_ENABLE = 0\r\n"), std::string::npos);
}

TEST(GfxFlags, SampleFileRoundTripsAndAFailedWriteKeepsTheFlag)
{
    TreeCwd tree;
    testenv::copy_sample_tree(tree.path());
    read_unit_gfx_flags();
    EXPECT_EQ(state().units[29].gfx_enable, 0);
    ASSERT_TRUE(write_unit_gfx_flags());
    const auto file = tree.path() / "gfx/sprites_gfx/4_units_enable_flags.asm";
    EXPECT_EQ(
        testenv::read_bytes(file),
        testenv::read_bytes(testenv::sample_tree() / "gfx/sprites_gfx/4_units_enable_flags.asm"));
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "busy");
    state().gfx_flags_dirty = 1;
    EXPECT_FALSE(write_unit_gfx_flags());
    EXPECT_EQ(state().gfx_flags_dirty, 1);
}

TEST(UnitExtras, LookupsAndChangesOnTheSampleLists)
{
    TreeCwd tree;
    testenv::copy_sample_tree(tree.path());
    load_units_extras();
    load_house_info();
    EXPECT_EQ(units_extras_value("saboteur_dmg", 1), "500");
    EXPECT_EQ(units_extras_value("fst_ranges", 1), "5");
    EXPECT_EQ(units_extras_value("fst_ranges", 4), "5");
    EXPECT_EQ(units_extras_value("fst_cost", 3), "300");
    EXPECT_EQ(units_extras_value("no_such_label", 1), std::nullopt);

    EXPECT_FALSE(set_units_extras_value("fst_cost", 3, "300"));
    EXPECT_EQ(state().units_extras_dirty, 0u);
    EXPECT_TRUE(set_units_extras_value("fst_cost", 3, "310"));
    EXPECT_EQ(state().units_extras_dirty, 1u);
    EXPECT_EQ(units_extras_value("fst_cost", 3), "310");
    EXPECT_FALSE(set_units_extras_value("no_such_label", 1, "1"));

    const auto weakness = house_info_values("house_weakness");
    EXPECT_EQ(weakness[0], "40");
    EXPECT_EQ(weakness[4], "10");
    EXPECT_TRUE(set_house_info_values("house_weakness", {"40", "30", "20", "60", "10"}));
    EXPECT_EQ(state().house_info_dirty, 1u);
    EXPECT_FALSE(set_house_info_values("no_such_label", {"1", "1", "1", "1", "1"}));
    EXPECT_EQ(house_info_values("no_such_label")[0], std::nullopt);
}

} // namespace
} // namespace buildtree
