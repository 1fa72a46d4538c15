// The unit table's small files: behaviour numbers and graphics flags read in any form the
// assembler takes and changed in place, the editor's layout only for what a file lacks; the
// extras looked up and changed through the line lists.
#include "buildtree/unit_table.h"

#include "buildtree/asm_line_list.h"
#include "buildtree/state.h"
#include "support/fresh_state.h"
#include "support/test_env.h"
#include "tree_fixture.h"

#include <gtest/gtest.h>

namespace buildtree {
namespace {

using test::ansi_lines;
using test::TreeCwd;
using test::units_save_with;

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
    ASSERT_TRUE(units_save_with(&State::script_ids_dirty).empty());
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
    testenv::reset_every_state();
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

// The sample's behaviour numbers of records 1..32.
constexpr std::array<std::uint32_t, UNIT_COUNT> SAMPLE_SCRIPT_IDS = {
    4, 5, 1, 1, 1, 1, 9, 2, 2, 0,  0,  3, 2, 0, 0, 0,
    6, 7, 8, 8, 8, 8, 8, 8, 8, 10, 11, 2, 2, 0, 0, 5};

// The sample's table in other forms the assembler takes, each between tables of other labels.
const std::string SCRIPT_ID_FORMS[] = {
    // The label without its colon and values on its line, directives in any case, numbers in
    // every notation, a comment line and a blank line inside, no last line end.
    "; behaviour numbers\r\n"
    "unit_count:\tdc.b\t32\r\n"
    "unit_script_id\tDC.B\t4, 5,1 ,1,\t1,1,9,2 ; first eight\r\n"
    "\tDc.B %10,0,0,3,2,0,0,0\r\n"
    "*\tthe rest\r\n"
    "\r\n"
    " dc.b $06,$07,$08,$08,$08,$08,$08,$08,$08,$0a,$0B\r\n"
    "\tdc.b 2,2,0,0,5\r\n"
    "unit_script_end: dc.b 7,7",
    // An indented label with its colon, every value on its line; LF.
    "\tdc.b\t$FF\n"
    "\tunit_script_id: dc.b 4,5,1,1,1,1,9,2,2,0,0,3,2,0,0,0,6,7,8,8,8,8,8,8,8,10,11,2,2,0,0,5\n"
    "\teven\n",
    // No label: it stands in the file that includes this one.
    "; behaviour numbers, under the label of the including file\r\n"
    "\t\tdc.b\t$04,$05,$01,$01,$01,$01,$09,$02\r\n"
    "\t\tdc.b\t$02,$00,$00,$03,$02,$00,$00,$00\r\n"
    "\t\tdc.b\t$06,$07,$08,$08,$08,$08,$08,$08,$08,$0A,$0B\r\n"
    "\t\tdc.b\t$02,$02,$00,$00,$05\r\n",
    // No label, and a word holding two units' numbers.
    "\t\tdc.b\t$04,$05,$01,$01,$01,$01,$09,$02\r\n"
    "\t\tdc.w\t$0200\r\n"
    "\t\tdc.b\t$00,$03,$02,$00,$00,$00\r\n"
    "\t\tdc.b\t$06,$07,$08,$08,$08,$08,$08,$08,$08,$0A,$0B\r\n"
    "\t\tdc.b\t$02,$02,$00,$00,$05\r\n",
    // One value a line, the label alone on its line.
    "before:\r\n\tdc.b\t1,2,3\r\nunit_script_id:\t; by record\r\n"
    "\tdc.b 4\r\n\tdc.b 5\r\n\tdc.b 1\r\n\tdc.b 1\r\n\tdc.b 1\r\n\tdc.b 1\r\n\tdc.b 9\r\n"
    "\tdc.b 2\r\n\tdc.b 2\r\n\tdc.b 0\r\n\tdc.b 0\r\n\tdc.b 3\r\n\tdc.b 2\r\n\tdc.b 0\r\n"
    "\tdc.b 0\r\n\tdc.b 0\r\n\tdc.b 6\r\n\tdc.b 7\r\n\tdc.b 8\r\n\tdc.b 8\r\n\tdc.b 8\r\n"
    "\tdc.b 8\r\n\tdc.b 8\r\n\tdc.b 8\r\n\tdc.b 8\r\n\tdc.b 10\r\n\tdc.b 11\r\n\tdc.b 2\r\n"
    "\tdc.b 2\r\n\tdc.b 0\r\n\tdc.b 0\r\n\tdc.b 5\r\n",
};

std::array<std::uint32_t, UNIT_COUNT> script_ids()
{
    std::array<std::uint32_t, UNIT_COUNT> ids{};
    for (int k = 1; k <= UNIT_COUNT; ++k) {
        ids[k - 1] = state().units[k].behaviour;
    }
    return ids;
}

TEST(ScriptIds, EveryFormReadsAsTheTableUnderItsLabelAndIsKeptByAWrite)
{
    for (const std::string& form : SCRIPT_ID_FORMS) {
        TreeCwd tree;
        tree.write("units/script_id.asm", form);
        read_unit_script_ids();
        EXPECT_EQ(script_ids(), SAMPLE_SCRIPT_IDS) << form;
        ASSERT_TRUE(units_save_with(&State::script_ids_dirty).empty());
        EXPECT_EQ(tree.read("units/script_id.asm"), form);
    }
}

TEST(ScriptIds, ChangedValuesAreReplacedInTheirOwnNotationAndMissingOnesAdded)
{
    TreeCwd tree;
    tree.write("units/script_id.asm", SCRIPT_ID_FORMS[0]);
    read_unit_script_ids();
    state().units[2].behaviour = 26;
    state().units[25].behaviour = 3;
    state().units[30].behaviour = 1;
    state().script_ids_dirty = 1;
    ASSERT_TRUE(units_save_with(&State::script_ids_dirty).empty());
    EXPECT_EQ(state().script_ids_dirty, 0);
    EXPECT_EQ(tree.read("units/script_id.asm"),
              "; behaviour numbers\r\n"
              "unit_count:\tdc.b\t32\r\n"
              "unit_script_id\tDC.B\t4, 26,1 ,1,\t1,1,9,2 ; first eight\r\n"
              "\tDc.B %10,0,0,3,2,0,0,0\r\n"
              "*\tthe rest\r\n"
              "\r\n"
              " dc.b $06,$07,$08,$08,$08,$08,$08,$08,$03,$0a,$0B\r\n"
              "\tdc.b 2,2,1,0,5\r\n"
              "unit_script_end: dc.b 7,7");

    // A table short of values gets them one a line after its last, in its notation; a file
    // without the table gets it at its end as the program lays it out.
    tree.write("units/script_id.asm",
               "unit_script_id:\n\tdc.b\t$04,$05\n\tdc.b\t$01 ; third\n; end\n");
    testenv::reset_every_state();
    read_unit_script_ids();
    for (int k = 4; k <= UNIT_COUNT; ++k) {
        state().units[k].behaviour = k == 32 ? 26 : 0;
    }
    ASSERT_TRUE(units_save_with(&State::script_ids_dirty).empty());
    std::string expected = "unit_script_id:\n\tdc.b\t$04,$05\n\tdc.b\t$01 ; third\n";
    for (int k = 4; k <= UNIT_COUNT; ++k) {
        expected += k == 32 ? "\tdc.b\t$1A\n" : "\tdc.b\t$00\n";
    }
    EXPECT_EQ(tree.read("units/script_id.asm"), expected + "; end\n");

    tree.write("units/script_id.asm", "; no table\r\n\teven\r\n");
    ASSERT_TRUE(units_save_with(&State::script_ids_dirty).empty());
    EXPECT_EQ(tree.read("units/script_id.asm"),
              "; no table\r\n\teven\r\n" + ansi_lines(unit_script_id_lines()));
}

// The game reads a behaviour per unit type from the label, whatever labels stand among them: one
// change rewrites only its own operand, and a table short where other data follow is refused, not
// written in front of them.
TEST(ScriptIds, ALabelInsideTheTableNeitherCutsNorMovesIt)
{
    TreeCwd tree;
    const std::string form = "unit_script_id:\r\n"
                             "\t\tdc.b\t$04,$05,$01,$01,$01,$01,$09,$02\r\n"
                             "script_rest:\r\n"
                             "\t\tdc.b\t$02,$00,$00,$03,$02,$00,$00,$00\r\n"
                             "\t\tdc.b\t$06,$07,$08,$08,$08,$08,$08,$08\r\n"
                             "\t\tdc.b\t$08,$0A,$0B,$02,$02,$00,$00,$05\r\n"
                             "after_table:\tdc.b\t$FF\r\n";
    tree.write("units/script_id.asm", form);
    read_unit_script_ids();
    EXPECT_EQ(script_ids(), SAMPLE_SCRIPT_IDS);
    state().script_ids_dirty = 1;
    ASSERT_TRUE(units_save_with(&State::script_ids_dirty).empty());
    EXPECT_EQ(tree.read("units/script_id.asm"), form);

    state().units[10].behaviour = 3;
    ASSERT_TRUE(units_save_with(&State::script_ids_dirty).empty());
    std::string edited = form;
    edited.replace(edited.find("$02,$00,$00,$03"), 15, "$02,$03,$00,$03");
    EXPECT_EQ(tree.read("units/script_id.asm"), edited);

    const std::string short_table = "unit_script_id:\r\n\t\tdc.b\t$04,$05\r\n"
                                    "\t\tinclude\t\"more.asm\"\r\nafter_table:\tdc.b\t$FF\r\n";
    tree.write("units/script_id.asm", short_table);
    const Problems refused = units_save_with(&State::script_ids_dirty);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused[0].text.find("unit_script_id"), std::string::npos) << refused[0].text;
    EXPECT_EQ(tree.read("units/script_id.asm"), short_table);
}

// A name the file equates to a number is read as that number, and a write that keeps the value
// keeps the name.
TEST(ScriptIds, NamesTheFileEquatesAreReadAsTheirNumbers)
{
    TreeCwd tree;
    std::string form = "HARVEST equ $1A\r\nGUARD = 2\r\nunit_script_id:\tdc.b\t4,HARVEST,GUARD";
    for (int k = 4; k <= UNIT_COUNT; ++k) {
        form += ",0";
    }
    form += "\r\n";
    tree.write("units/script_id.asm", form);
    read_unit_script_ids();
    EXPECT_EQ(state().units[2].behaviour, 0x1Au);
    EXPECT_EQ(state().units[3].behaviour, 2u);
    ASSERT_TRUE(units_save_with(&State::script_ids_dirty).empty());
    EXPECT_EQ(tree.read("units/script_id.asm"), form);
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
    // The flags the file lacks get their lines after its last one.
    state().gfx_flags_dirty = 1;
    ASSERT_TRUE(units_save_with(&State::gfx_flags_dirty).empty());
    EXPECT_EQ(state().gfx_flags_dirty, 0);
    std::vector<std::string> expected = {"; flags",
                                         "UNIT_5_GFX_ENABLE = 0",
                                         "UNIT_07_GFX_ENABLE=0 ; saboteur",
                                         "UNIT_33_GFX_ENABLE = 0",
                                         "UNIT_00_GFX_ENABLE = 0",
                                         "\tUNIT_32_GFX_ENABLE\t=\t0",
                                         "UNIT_09_GFX_ENABLE\tEQU\t0"};
    for (const char* k :
         {"01", "02", "03", "04", "06", "08", "10", "11", "12", "13", "14", "15", "16", "17",
          "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31"}) {
        expected.push_back(std::string("UNIT_") + k + "_GFX_ENABLE = 1");
    }
    EXPECT_EQ(testenv::read_bytes(tree.path() / "gfx/sprites_gfx/4_units_enable_flags.asm"),
              ansi_lines(expected));
}

// Flags 1..6 in the forms the assembler takes, a line the program does not know, flag 7 defined
// twice (the last one counts) and the others as the program writes them; no last line end.
std::string flags_in_forms()
{
    std::string text = "; graphics of every unit\r\n"
                       "UNIT_01_GFX_ENABLE = 0\r\n"
                       "UNIT_02_GFX_ENABLE\tEQU\t1\r\n"
                       "UNIT_03_GFX_ENABLE equ $1 ; infantry\r\n"
                       "UNIT_04_GFX_ENABLE:\t=\t%1\r\n"
                       "\tUNIT_05_GFX_ENABLE:\tequ\t0\r\n"
                       "\tUNIT_06_GFX_ENABLE = 0\r\n"
                       "UNIT_07_GFX_ENABLE = 0\r\n"
                       "DEBUG_SPRITES = 1\r\n"
                       "\r\n";
    for (int k = 8; k <= UNIT_COUNT; ++k) {
        text += "UNIT_" + std::to_string(k / 10) + std::to_string(k % 10) + "_GFX_ENABLE = 1\r\n";
    }
    return text + "UNIT_07_GFX_ENABLE = 1 ; again";
}

TEST(GfxFlags, AWriteChangesOnlyTheValuesThatChanged)
{
    TreeCwd tree;
    const std::string file = "gfx/sprites_gfx/4_units_enable_flags.asm";
    tree.write(file, flags_in_forms());
    read_unit_gfx_flags();
    for (int k = 1; k <= UNIT_COUNT; ++k) {
        EXPECT_EQ(state().units[k].gfx_enable, k == 1 || k == 5 || k == 6 ? 0 : 1) << k;
    }
    ASSERT_TRUE(units_save_with(&State::gfx_flags_dirty).empty());
    EXPECT_EQ(tree.read(file), flags_in_forms());

    state().units[3].gfx_enable = 0;
    state().units[5].gfx_enable = 1;
    state().units[6].gfx_enable = 1;
    state().units[7].gfx_enable = 0;
    ASSERT_TRUE(units_save_with(&State::gfx_flags_dirty).empty());
    std::string expected = flags_in_forms();
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"equ $1 ; infantry", "equ $0 ; infantry"},
             {"\tequ\t0\r\n", "\tequ\t1\r\n"},
             {"UNIT_06_GFX_ENABLE = 0", "UNIT_06_GFX_ENABLE = 1"},
             {"= 1 ; again", "= 0 ; again"}}) {
        expected.replace(expected.find(from), from.size(), to);
    }
    EXPECT_EQ(tree.read(file), expected);
}

TEST(GfxFlags, ANameTheFileEquatesIsReadAsItsNumber)
{
    TreeCwd tree;
    const std::string file = "gfx/sprites_gfx/4_units_enable_flags.asm";
    const std::string text = "SHOWN equ 1\r\nUNIT_01_GFX_ENABLE = SHOWN\r\n";
    tree.write(file, text);
    read_unit_gfx_flags();
    EXPECT_EQ(state().units[1].gfx_enable, 1);
    ASSERT_TRUE(units_save_with(&State::gfx_flags_dirty).empty());
    EXPECT_EQ(tree.read(file).substr(0, text.size()), text);
}

TEST(GfxFlags, SampleFileRoundTripsAndAFailedWriteKeepsTheFlag)
{
    TreeCwd tree;
    testenv::copy_sample_tree(tree.path());
    read_unit_gfx_flags();
    EXPECT_EQ(state().units[29].gfx_enable, 0);
    ASSERT_TRUE(units_save_with(&State::gfx_flags_dirty).empty());
    const auto file = tree.path() / "gfx/sprites_gfx/4_units_enable_flags.asm";
    EXPECT_EQ(
        testenv::read_bytes(file),
        testenv::read_bytes(testenv::sample_tree() / "gfx/sprites_gfx/4_units_enable_flags.asm"));
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "busy");
    state().gfx_flags_dirty = 1;
    EXPECT_FALSE(units_save_with(&State::gfx_flags_dirty).empty());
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
    EXPECT_EQ(units_extras_value("fst_cost", 5), std::nullopt);

    EXPECT_TRUE(set_units_extras_value("fst_cost", 3, "300").empty());
    EXPECT_EQ(state().units_extras_dirty, 0u);
    EXPECT_TRUE(set_units_extras_value("fst_cost", 3, "310").empty());
    EXPECT_EQ(state().units_extras_dirty, 1u);
    EXPECT_EQ(units_extras_value("fst_cost", 3), "310");
    const std::string bytes = state().units_extras.bytes();
    EXPECT_TRUE(set_units_extras_value("fst_cost", 5, "1").empty());
    EXPECT_EQ(state().units_extras.bytes(), bytes);

    const auto weakness = house_info_values("house_weakness");
    EXPECT_EQ(weakness[0], "40");
    EXPECT_EQ(weakness[4], "10");
    // The values the file holds leave it as it is: nothing waits for a write.
    EXPECT_TRUE(set_house_info_values("house_weakness", {"40", "30", "20", "60", "10"}).empty());
    EXPECT_EQ(state().house_info_dirty, 0u);
    EXPECT_TRUE(set_house_info_values("house_weakness", {"40", "30", "25", "60", "10"}).empty());
    EXPECT_EQ(state().house_info_dirty, 1u);
    EXPECT_EQ(house_info_values("house_weakness")[2], "25");
    state().house_info = AsmSource::from_bytes("house_decay:\tdc.b\t2,3,3,1,2\r\n");
    EXPECT_FALSE(set_house_info_values("house_weakness", {"1", "1", "1", "1", "1"}).empty());
    EXPECT_EQ(house_info_values("house_weakness")[0], std::nullopt);
}

} // namespace
} // namespace buildtree
