// The one reading of an assembler source: lines cut as the assembler cuts them, tables however
// their values are split, and operands replaced with every other byte kept.
#include "buildtree/asm_source.h"

#include "buildtree/asm_layout.h"
#include "buildtree/asm_table_writer.h"
#include "buildtree/tree_tables.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace buildtree {
namespace {

std::string operand_texts(const AsmStatement& statement)
{
    std::string out;
    for (const AsmOperand& operand : statement.operands) {
        out += (out.empty() ? "" : "|") + operand.text;
    }
    return out;
}

TEST(AsmStatement, CutsEveryFormTheAssemblerAccepts)
{
    struct Case {
        const char* line;
        const char* label;
        const char* mnemonic;
        const char* operands; // joined with "|"
        bool comment;
    };
    const Case cases[] = {
        {"house_weakness:\tdc.b\t40, 30, 20, 60, 10", "house_weakness", "dc.b", "40|30|20|60|10",
         false},
        {"house_weakness\tDC.B 40 ,30,\t20", "house_weakness", "DC.B", "40|30|20", false},
        {"_TRIKE:\tEQU\t$D", "_TRIKE", "EQU", "$D", false},
        {"_QUAD = $F", "_QUAD", "=", "$F", false},
        {"_QUAD=$f ; quad", "_QUAD", "=", "$f", true},
        {"\tDc.L icons_thopter,icons_trike", "", "Dc.L", "icons_thopter|icons_trike", false},
        {"  local_label:  dc.w %1010", "local_label", "dc.w", "%1010", false},
        {"\teven", "", "even", "", false},
        {"label", "label", "", "", false},
        {"label:", "label", "", "", false},
        {"* a comment line", "", "", "", true},
        {"; a comment line", "", "", "", true},
        {"   \t ", "", "", "", false},
        {"", "", "", "", false},
        {"\tdc.b\t\"a; b, c\",0 ; text", "", "dc.b", "\"a; b, c\"|0", true},
        {"\tdc.b 'it''s',0", "", "dc.b", "'it''s'|0", false},
        {"\tincbin\t\"gfx\\units\\trike.bin\"", "", "incbin", "\"gfx\\units\\trike.bin\"", false},
        {"lbl: dc.w (1,2),3", "lbl", "dc.w", "(1,2)|3", false},
        {"\tdc.b\t$0003, 7\t;\tcount", "", "dc.b", "$0003|7", true},
    };
    for (const Case& c : cases) {
        const AsmStatement statement = parse_asm_statement(c.line);
        EXPECT_EQ(statement.label, c.label) << c.line;
        EXPECT_EQ(statement.mnemonic, c.mnemonic) << c.line;
        EXPECT_EQ(operand_texts(statement), c.operands) << c.line;
        EXPECT_EQ(statement.comment_begin != std::string::npos, c.comment) << c.line;
    }
}

TEST(AsmStatement, KnowsDataDirectivesInAnyCase)
{
    EXPECT_EQ(parse_asm_statement("\tdc.b 1").data_size(), 1);
    EXPECT_EQ(parse_asm_statement("\tDC.W 1").data_size(), 2);
    EXPECT_EQ(parse_asm_statement("x Dc.L 1").data_size(), 4);
    EXPECT_EQ(parse_asm_statement("\tdcb.b 4,0").data_size(), 0);
    EXPECT_TRUE(parse_asm_statement("x\tEqU\t1").is("equ"));
}

TEST(AsmNumber, ReadsEveryNotationAndRefusesTheRest)
{
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
    };
    const Case cases[] = {
        {"40", 40},
        {"$0D", 13},
        {"$ff", 255},
        {"$FfE0", 0xFFE0},
        {"%1010", 10},
        {"-2", -2},
        {"+$10", 16},
        {" \t7 ", 7},
        {"$", std::nullopt},
        {"", std::nullopt},
        {"_TRIKE", std::nullopt},
        {"1+2", std::nullopt},
        {"0x10", std::nullopt},
        {"%102", std::nullopt},
        {"$10000000000000000", std::nullopt},
        {"$7FFFFFFFFFFFFFFF", INT64_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse_asm_number(c.text), c.value) << c.text;
    }
    const std::tuple<const char*, std::int64_t, const char*> formats[] = {
        {"$03", 30, "$1E"},    {"$ff", 254, "$fe"}, {"$0003", 3, "$0003"}, {"$1", 300, "$12C"},
        {"%0000", 5, "%0101"}, {"12", 300, "300"},  {"_TRIKE", 7, "7"},    {"-$2", -16, "-$10"},
    };
    for (const auto& [model, value, text] : formats) {
        EXPECT_EQ(format_asm_number_like(model, value), text) << model;
    }
    EXPECT_EQ(parse_asm_quoted("\"a \"\"b\"\"\""), "a \"b\"");
    EXPECT_EQ(parse_asm_quoted("'x'"), "x");
    EXPECT_EQ(parse_asm_quoted("x"), std::nullopt);
}

std::vector<std::string> value_texts(const std::vector<AsmValue>& values)
{
    std::vector<std::string> out;
    for (const AsmValue& value : values) {
        out.push_back(value.text);
    }
    return out;
}

TEST(AsmSource, ATableIsEveryValueTheGameReadsHoweverItIsSplit)
{
    const AsmSource source = AsmSource::from_bytes("; house values\r\n"
                                                   "house_weakness:\tdc.b\t40, 30\r\n"
                                                   "* the rest\r\n"
                                                   "\r\n"
                                                   "\tDC.B 20\r\n"
                                                   "\tdc.b\t60,10\r\n"
                                                   "\teven\r\n"
                                                   "house_frigate_time\tdc.w 1,2,3,4,5\r\n");
    const TreeTable weakness{.name = "house_weakness", .count = 5};
    const TreeTable frigate{.name = "house_frigate_time", .element_size = 2, .count = 5};
    EXPECT_EQ(value_texts(read_tree_table(source, weakness)),
              (std::vector<std::string>{"40", "30", "20", "60", "10"}));
    EXPECT_EQ(value_texts(read_tree_table(source, frigate)),
              (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_TRUE(read_tree_table(source, TreeTable{.name = "missing", .count = 1}).empty());
    EXPECT_EQ(read_tree_table(source, frigate)[0].size, 2);
}

TEST(AsmSource, AFieldShowsADatumAsTheNumberItReadsAs)
{
    const AsmSource source = AsmSource::from_bytes("N equ 4\r\n"
                                                   "t:\tdc.b\t$28,\"<\",' ',N,a+1\r\n"
                                                   "\tdc.w\t'AB',-2\r\n");
    std::vector<std::string> shown;
    for (const AsmValue& value : AsmLayout(source).read(1, 7)) {
        shown.push_back(value.shown());
    }
    // A name or an expression stays as written: a field of names shows the name.
    EXPECT_EQ(shown, (std::vector<std::string>{"40", "60", "32", "N", "a+1", "16706", "-2"}));
}

TEST(AsmSource, AnEditChangesOnlyTheOperandAndKeepsEveryOtherByte)
{
    struct Case {
        const char* bytes;
        const char* label;
        std::size_t value;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        // LF line ends, no last line end, odd indents, comments: all kept.
        {"x:  DC.B  $0A , 2\t; two\n* c\ny dc.b 1", "x", 1, "$1F",
         "x:  DC.B  $0A , $1F\t; two\n* c\ny dc.b 1"},
        {"x:\tdc.w\t1\r\n\tdc.w\t2\r\n", "x", 1, "300", "x:\tdc.w\t1\r\n\tdc.w\t300\r\n"},
        {"a dc.b 1\r\nb dc.b 5,6", "b", 0, "7", "a dc.b 1\r\nb dc.b 7,6"},
    };
    for (const Case& c : cases) {
        AsmSource source = AsmSource::from_bytes(c.bytes);
        EXPECT_EQ(source.bytes(), c.bytes) << "no edit";
        EXPECT_FALSE(source.changed());
        source.set_value(AsmLayout(source).read(*source.find_label(c.label), c.value + 1)[c.value],
                         c.text);
        EXPECT_EQ(source.bytes(), c.expected) << c.bytes;
        EXPECT_TRUE(source.changed());
    }
}

TEST(AsmSource, KeepsCyrillicAndLineEndsOfInsertedAndRemovedLines)
{
    // "Дюна" in Windows-1251.
    const std::string cyrillic = "; \xC4\xFE\xED\xE0";
    AsmSource source = AsmSource::from_bytes(cyrillic + "\nx dc.b 1");
    EXPECT_EQ(source.text(0), "; Дюна");
    source.insert_line(2, "\tdc.b 2");
    EXPECT_EQ(source.bytes(), cyrillic + "\nx dc.b 1\n\tdc.b 2");
    source.erase_line(2);
    EXPECT_EQ(source.bytes(), cyrillic + "\nx dc.b 1");
    source.set_line(0, "; Дюна!");
    EXPECT_EQ(source.bytes(), cyrillic + "!\nx dc.b 1");
}

// A line added to a table takes the layout of its last data line; a table without one gets two
// tabs and the directive.
TEST(AsmSource, AnAddedTableLineFollowsTheTablesLayout)
{
    struct Case {
        const char* bytes;
        const char* expected;
    };
    const Case cases[] = {
        {"t:\n  DC.B  1 ,  2\n* end\nu: dc.b 9",
         "t:\n  DC.B  1 ,  2\n  DC.B  7 ,  8\n* end\nu: dc.b 9"},
        {"t: dc.b 1,2\r\nu:", "t: dc.b 1,2\r\n\t\tdc.b 7,8\r\nu:"},
        {"t:\r\nu:\r\n", "t:\r\n\tdc.b\t7,8\r\nu:\r\n"},
    };
    const TreeTable table{
        .name = "t", .element_size = 1, .extent = TableExtent::END_LABEL, .end_label = "u"};
    for (const Case& c : cases) {
        AsmSource source = AsmSource::from_bytes(c.bytes);
        TableWrite how;
        how.place = TablePlace::AFTER_DATA;
        how.per_line = 2;
        how.grows_to_end_label = true;
        EXPECT_EQ(write_tree_table(source, 0, table, {"7", "8"}, how), "") << c.bytes;
        EXPECT_EQ(source.bytes(), c.expected) << c.bytes;
        EXPECT_EQ(value_texts(read_tree_table(source, table)).back(), "8") << c.bytes;
    }
    EXPECT_EQ(incbin_file(parse_asm_statement("x: INCBIN \"a b.bin\",4,2 ; c")), "a b.bin");
    EXPECT_EQ(incbin_file(parse_asm_statement("\tincbin\tgfx\\t(2).smd")), "gfx\\t(2).smd");
    EXPECT_EQ(incbin_file(parse_asm_statement("\tinclude\tx.asm")), "");
}

// A table grows after its last value, in that line's own separator, or on a line of its own.
TEST(AsmSource, ValuesAreAppendedInTheTablesOwnStyle)
{
    struct Case {
        const char* bytes;
        const char* expected;
    };
    const Case cases[] = {
        {"x:\tdc.w\t1, 2\t; c\r\ny:\r\n", "x:\tdc.w\t1, 2, 8, 9\t; c\r\ny:\r\n"},
        {"x:\n\tDC.W 1\n* c\n\ny:\n", "x:\n\tDC.W 1,8,9\n* c\n\ny:\n"},
        {"x: ; none\r\ny dc.w 1", "x: ; none\r\n\tdc.w\t8,9\r\ny dc.w 1"},
        {"x:", "x:\r\n\tdc.w\t8,9"},
    };
    const TreeTable table{
        .name = "x", .element_size = 2, .extent = TableExtent::END_LABEL, .end_label = "y"};
    for (const Case& c : cases) {
        AsmSource source = AsmSource::from_bytes(c.bytes);
        TableWrite how;
        how.place = TablePlace::AFTER_DATA;
        how.growth = TableGrowth::SAME_LINE;
        how.per_line = 2;
        how.directive = "dc.w";
        how.grows_to_end_label = true;
        const std::size_t x = *source.find_label("x");
        EXPECT_EQ(write_tree_table(source, x, table, {"8", "9"}, how), "") << c.bytes;
        EXPECT_EQ(source.bytes(), c.expected) << c.bytes;
    }
}

TEST(AsmSource, APutTableChangesOnlyValuesThatDifferAndGrowsOrShrinksInTheFilesStyle)
{
    struct Case {
        const char* bytes;
        int size;
        std::vector<std::string> values;
        TableRest rest;
        const char* expected;
    };
    const Case cases[] = {
        // Same data in another notation, a symbol read as 0, -8 as the word $FFF8: all
        // kept.
        {"t:\tDC.W $00A,\tSYM ; c\r\n\tdc.w -8\r\nu dc.w 1\r\n",
         2,
         {"$A", "0", "$FFF8"},
         TableRest::CUT,
         "t:\tDC.W $00A,\tSYM ; c\r\n\tdc.w -8\r\nu dc.w 1\r\n"},
        // One value changed in place, in the notation of the operand it replaces.
        {"t dc.b 1,2,3\nu:\n", 1, {"1", "$20", "3"}, TableRest::CUT, "t dc.b 1,32,3\nu:\n"},
        // Growing: new lines after the last data line, laid out like it.
        {"t:\tdc.w\t1,\t2\r\n\t\tdc.w\t3,\t4\r\n; end\r\nu:\r\n",
         2,
         {"1", "2", "3", "4", "5", "6", "7"},
         TableRest::CUT,
         "t:\tdc.w\t1,\t2\r\n\t\tdc.w\t3,\t4\r\n\t\tdc.w\t5,\t6\r\n\t\tdc.w\t7\r\n; "
         "end\r\nu:\r\n"},
        // Shrinking: values cut from the end, an emptied line removed, the label's line
        // kept.
        {"t:\tdc.b 1, 2 ; two\n\tdc.b 3\nu dc.b 9",
         1,
         {"1"},
         TableRest::CUT,
         "t:\tdc.b 1 ; two\nu dc.b 9"},
        {"t:\tdc.b 1\n\tdc.b 3\nu:\n", 1, {}, TableRest::CUT, "t:\nu:\n"},
        {"t:\tdc.b 1, 2 ; two\n\tdc.b 3\nu:\n",
         1,
         {"4"},
         TableRest::KEEP,
         "t:\tdc.b 4, 2 ; two\n\tdc.b 3\nu:\n"},
    };
    for (const Case& c : cases) {
        AsmSource source = AsmSource::from_bytes(c.bytes);
        const TreeTable table{.name = "t",
                              .element_size = c.size,
                              .extent = TableExtent::END_LABEL,
                              .end_label = "u"};
        TableWrite how;
        how.per_line = 2;
        how.style = "\tdc.b\t0";
        how.rest = c.rest;
        how.grows_to_end_label = true;
        EXPECT_EQ(write_tree_table(source, 0, table, {c.values.begin(), c.values.end()}, how), "")
            << c.bytes;
        EXPECT_EQ(source.bytes(), c.expected) << c.bytes;
    }
}

TEST(AsmNumber, IsWrittenInTheNotationOfTheNumberItReplaces)
{
    struct Case {
        const char* old;
        std::int64_t value;
        const char* text;
    };
    const Case cases[] = {
        {"12", 20, "20"},        {"$0C", 20, "$14"},    {"$c", 255, "$ff"},
        {"$0003", 300, "$012C"}, {"%0011", 5, "%0101"}, {"%1", 6, "%110"},
        {"-4", -5, "-5"},        {" $17 ", 19, "$13"},  {"_SYMBOL", 3, "3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format_asm_number_like(c.old, c.value), c.text) << c.old;
    }
}

} // namespace
} // namespace buildtree
