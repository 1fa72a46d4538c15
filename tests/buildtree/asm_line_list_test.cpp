// Parsed line lists: parsing, lookup by label, and writing back (untouched lines unchanged,
// changed ones in the writer's own form, failures reported with the flag kept).
#include "buildtree/asm_line_list.h"

#include "tree_fixture.h"

#include <gtest/gtest.h>

namespace buildtree {
namespace {

using test::ansi_lines;
using test::TreeCwd;

TEST(ParseAsmLine, SplitsLabelCommentDirectiveAndOperand)
{
    struct Case {
        const char* line;
        const char* label;
        const char* comment;
        const char* directive;
        const char* operand;
    };
    const Case cases[] = {
        {"\t\tdc.w\t100\t; fremen range", "", " fremen range", "dc.w", "100"},
        {"house_decay:", "house_decay", "", "", ""},
        {"house_decay: dc.b 5", "house_decay", "", "dc.b", "5"},
        {"house_decay:\tdc.b\t5", "house_decay", "", "dc.b", "5"},
        // A value on the label's own line is the label's value, in either list file.
        {"saboteur_dmg:\tdc.w 300", "saboteur_dmg", "", "dc.w", "300"},
        {"saboteur_dmg:\t\tdc.w\t500\t; урон", "saboteur_dmg", " урон", "dc.w", "500"},
        {"; note", "", " note", "", ""},
        {"\tdc.b 1, 2 ; a ; b", "", " a ", "dc.b", "1,"},
        {"   ", "", "", "", ""},
        {"label:dc.w 5", "label", "", "dc.w", "5"}, // no blank before the directive
    };
    for (const Case& c : cases) {
        const AsmLine record = parse_asm_line(c.line);
        EXPECT_EQ(record.label, c.label) << c.line;
        EXPECT_EQ(record.comment, c.comment) << c.line;
        EXPECT_EQ(record.directive, c.directive) << c.line;
        EXPECT_EQ(record.operand, c.operand) << c.line;
    }
}

TEST(FormatAsmLine, BuildsTheWritersForm)
{
    EXPECT_EQ(format_asm_line(parse_asm_line("\t\tdc.w\t100\t; fremen range")),
              "\tdc.w\t100\t; fremen range");
    EXPECT_EQ(format_asm_line(parse_asm_line("house_decay:")), "house_decay:");
    EXPECT_EQ(format_asm_line(parse_asm_line("x: dc.b 5 ;c")), "x:\tdc.b\t5\t;c");
    EXPECT_EQ(format_asm_line(parse_asm_line("; note")), "; note");
    EXPECT_EQ(format_asm_line(AsmLine{}), "");
}

// A units_extras.asm with the awkward lines a modder may write.
const std::vector<std::string> EXTRAS_LINES = {
    "; extra unit parameters",
    "",
    "saboteur_dmg:",
    "\t\tdc.w\t300\t; damage",
    "fst_ranges:",
    "\t\tdc.b\t1, 2, 3\t; list with blanks ; second comment",
    "\t\tdc.w\t$40",
    "   ",
    "\t\t",
    "worm_eat_cnt:\tdc.b 4",
    "\t\tdc.b\t3",
    "Текст:  ; кириллица",
};

TEST(AsmLineList, ReadsOneRecordPerLineAndWritesUntouchedLinesBackUnchanged)
{
    TreeCwd tree;
    const std::string bytes = ansi_lines(EXTRAS_LINES);
    tree.write("units/units_extras.asm", bytes);
    load_units_extras();
    ASSERT_EQ(state().units_extras_lines.size(), EXTRAS_LINES.size());

    ASSERT_TRUE(save_units_extras().empty());
    std::vector<std::string> expected = EXTRAS_LINES;
    expected[7] = ""; // a line of blanks holds nothing and comes back empty
    EXPECT_EQ(testenv::read_bytes("units/units_extras.asm"), ansi_lines(expected));
}

TEST(AsmLineList, AChangedOperandRewritesOnlyItsLine)
{
    TreeCwd tree;
    tree.write("units/units_extras.asm", ansi_lines(EXTRAS_LINES));
    load_units_extras();
    const std::int16_t index = find_units_extras_line("saboteur_dmg", 1);
    ASSERT_EQ(index, 3);
    state().units_extras_lines[3].operand = "450";
    state().units_extras_dirty = 1;
    ASSERT_TRUE(save_units_extras().empty());
    EXPECT_EQ(state().units_extras_dirty, 0u);

    std::vector<std::string> expected = EXTRAS_LINES;
    expected[3] = "\tdc.w\t450\t; damage";
    expected[7] = "";
    EXPECT_EQ(testenv::read_bytes("units/units_extras.asm"), ansi_lines(expected));

    // Setting the value back gives the line as the file had it before.
    state().units_extras_lines[3].operand = "300";
    ASSERT_TRUE(save_units_extras().empty());
    expected[3] = "\tdc.w\t300\t; damage";
    EXPECT_EQ(testenv::read_bytes("units/units_extras.asm"), ansi_lines(expected));
}

TEST(AsmLineList, AFileInTheWritersFormReadsAndWritesBackToTheSameBytes)
{
    TreeCwd tree;
    std::filesystem::create_directories("misc");
    std::vector<AsmLine> lines;
    lines.push_back({"house_decay", "", "", "", ""});
    lines.push_back({"", " per house", "dc.b", "5", ""});
    lines.push_back({"fremen_quanity", " on the label line", "dc.b", "3", ""});
    lines.push_back({});
    lines.push_back({"", " комментарий", "", "", ""});
    ASSERT_TRUE(write_asm_line_list("misc/house_info.asm", lines));
    const std::string written = testenv::read_bytes("misc/house_info.asm");
    EXPECT_EQ(written,
              ansi_lines({"house_decay:", "\tdc.b\t5\t; per house",
                          "fremen_quanity:\tdc.b\t3\t; on the label line", "", "; комментарий"}));

    load_house_info();
    ASSERT_EQ(state().house_info_lines.size(), 5u);
    for (AsmLine& record : state().house_info_lines) {
        record.text.clear(); // forget the text as read: write from the parts alone
    }
    ASSERT_TRUE(save_house_info().empty());
    EXPECT_EQ(testenv::read_bytes("misc/house_info.asm"), written);
}

TEST(FindLine, FindsTheNthValueRowAtOrAfterTheLabel)
{
    TreeCwd tree;
    tree.write("misc/house_info.asm",
               ansi_lines({"house_decay: dc.b 5", "lock_time:", "\tdc.b 1", "\tdc.b 2", "",
                           "house_select_sound:", "\tdc.b 10", "; gap", "\tdc.b 11",
                           "lock_time:", "\tdc.b 9", "last_label:"}));
    load_house_info();
    struct Case {
        const char* label;
        int n;
        std::int16_t index;
    };
    const Case cases[] = {
        {"house_decay", 0, 0},        {"house_decay", 1, 0}, // the value stands on the label line
        {"house_decay", 2, 2},        {"lock_time", 0, 1},   // the first occurrence wins
        {"lock_time", 1, 2},          {"lock_time", 2, 3},   {"house_select_sound", 2, 8},
        {"house_select_sound", 5, 5}, // the list ends first
        {"last_label", 1, 11},        {"missing", 0, -1},    {"LOCK_TIME", 1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(find_house_info_line(c.label, c.n), c.index) << c.label << " " << c.n;
    }
    EXPECT_EQ(find_units_extras_line("lock_time", 0), -1);
}

TEST(AsmLineList, MissingFilesGiveEmptyLists)
{
    TreeCwd tree;
    state().units_extras_lines.resize(3);
    state().house_info_lines.resize(3);
    load_units_extras(); // silently
    EXPECT_EQ(test::boxes_of(load_house_info()),
              std::vector<std::string>{"Error! / Cant find house_info.asm file"});
    EXPECT_TRUE(state().units_extras_lines.empty());
    EXPECT_TRUE(state().house_info_lines.empty());
    EXPECT_EQ(find_units_extras_line("saboteur_dmg", 1), -1);
}

TEST(AsmLineList, AFailedWriteKeepsTheFileAndTheDirtyFlag)
{
    TreeCwd tree;
    tree.write("units/units_extras.asm", ansi_lines(EXTRAS_LINES));
    tree.write("misc/house_info.asm", ansi_lines({"house_decay:", "\tdc.b 5"}));
    load_units_extras();
    load_house_info();
    // A folder standing where the files should go: neither can be replaced.
    std::filesystem::remove("units/units_extras.asm");
    std::filesystem::create_directories("units/units_extras.asm/inside");
    std::filesystem::remove("misc/house_info.asm");
    std::filesystem::create_directories("misc/house_info.asm");
    const std::uint64_t before = testenv::hash_tree(tree.path());

    state().units_extras_lines[3].operand = "1";
    state().units_extras_dirty = 0; // even a flag cleared before the copy comes back set
    EXPECT_EQ(test::boxes_of(save_units_extras()),
              std::vector<std::string>{"error | ошибка / file units_extras.asm is busy for rewrite "
                                       "| файл units_extras.asm занят другим приложением"});
    EXPECT_NE(state().units_extras_dirty, 0u);
    EXPECT_EQ(state().units_extras_lines[3].operand, "1");
    EXPECT_EQ(test::boxes_of(save_house_info()),
              std::vector<std::string>{"error | ошибка / file house_info.asm is busy for rewrite | "
                                       "файл house_info.asm занят другим приложением"});
    EXPECT_NE(state().house_info_dirty, 0u);
    EXPECT_EQ(testenv::hash_tree(tree.path()), before);
}

} // namespace
} // namespace buildtree
