// What a source lays out, and tables read and written as the game reads them: every datum form
// with its offset and size, tables that run past labels, and writers that change only the
// operand of an edited datum.
#include "buildtree/asm_layout.h"
#include "buildtree/asm_table_writer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace buildtree {
namespace {

std::vector<std::uint8_t> laid_out(const char* bytes)
{
    return AsmLayout(AsmSource::from_bytes(bytes)).bytes();
}

std::vector<std::string> texts(const std::vector<AsmValue>& data)
{
    std::vector<std::string> out;
    for (const AsmValue& datum : data) {
        out.push_back(datum.text);
    }
    return out;
}

TEST(AsmLayout, LaysOutEveryDatumFormAsTheAssemblerDoes)
{
    struct Case {
        const char* source;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"t:\tdc.b\t1,$02,%11,-1\n", {1, 2, 3, 0xFF}},
        {"\tdc.w\t1,$FFF3\n", {0, 1, 0xFF, 0xF3}},
        {"\tdc.l\t$10203\n", {0, 1, 2, 3}},
        // A size-less dc lays out words.
        {"\tdc\t5,$106\n", {0, 5, 1, 6}},
        {"\tdcb.b\t3,7\n", {7, 7, 7}},
        {"\tDCB.W\t2,$102\n", {1, 2, 1, 2}},
        {"\tdcb.l\t1,1\n", {0, 0, 0, 1}},
        {"\tdcb\t2,9\n", {0, 9, 0, 9}},
        {"\tdcb.b\t0,9\n\tdc.b\t1\n", {1}},
        {"\tdc.b\t\"AB\",0\n", {'A', 'B', 0}},
        {"\tdc.b\t'it''s'\n", {'i', 't', '\'', 's'}},
        // Cyrillic as the tree has it (Windows-1251).
        {"\tdc.b\t\"\xDF\xE0\"\n", {0xDF, 0xE0}},
        {"\tdc.b\t1\n\teven\n\tdc.w\t2\n", {1, 0, 0, 2}},
        {"\tdc.b\t1,2\n\teven\n\tdc.b\t3\n", {1, 2, 3}},
        {"N\tequ\t3\nV = $FF\n\tdcb.b\tN,V\n", {0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(laid_out(c.source), c.bytes) << c.source;
    }
}

TEST(AsmLayout, EveryDatumKnowsItsOffsetSizeAndOperand)
{
    const AsmLayout layout(AsmSource::from_bytes("t:\tdc.b\t1,\"ab\"\n\teven\n\tdcb.w\t2,$10\n"));
    struct Expected {
        std::size_t line, operand, offset;
        int size;
        AsmDatumForm form;
        std::size_t part;
        const char* text;
    };
    const Expected expected[] = {
        {0, 0, 0, 1, AsmDatumForm::VALUE, 0, "1"},
        {0, 1, 1, 1, AsmDatumForm::CHARACTER, 0, "\"a\""},
        {0, 1, 2, 1, AsmDatumForm::CHARACTER, 1, "\"b\""},
        {2, 1, 4, 2, AsmDatumForm::REPEAT, 0, "$10"},
        {2, 1, 6, 2, AsmDatumForm::REPEAT, 1, "$10"},
    };
    ASSERT_EQ(layout.data().size(), std::size(expected));
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        const AsmValue& datum = layout.data()[k];
        const Expected& e = expected[k];
        EXPECT_EQ(datum.line, e.line) << k;
        EXPECT_EQ(datum.operand, e.operand) << k;
        EXPECT_EQ(datum.offset, e.offset) << k;
        EXPECT_EQ(datum.size, e.size) << k;
        EXPECT_EQ(datum.form, e.form) << k;
        EXPECT_EQ(datum.part, e.part) << k;
        EXPECT_EQ(datum.text, e.text) << k;
    }
}

TEST(AsmLayout, ATableIsWhatTheGameReadsFromItsLabelWhateverLabelsStandAmongIt)
{
    struct Case {
        const char* source;
        std::size_t count;
        std::vector<std::string> data;
    };
    const Case cases[] = {
        {"t:\tdc.b\t1,2\nu:\tdc.b\t3\n\tdc.b\t4\n", 4, {"1", "2", "3", "4"}},
        {"t:\tdc.b\t1,2\nu:\tdc.b\t3\n", 2, {"1", "2"}},
        // Two labels stacked on one offset.
        {"a:\nb:\n\tdc.w\t5,6\n", 2, {"5", "6"}},
        {"t:\tdcb.b\t2,40\n\tdc\t30\n", 3, {"40", "40", "30"}},
        // Equates name numbers, not offsets.
        {"t:\tdc.b\t1\nN equ 2\n\tdc.b\t2\n", 2, {"1", "2"}},
        // The data end: fewer than the game reads.
        {"t:\tdc.b\t1\n", 3, {"1"}},
        // What the layout cannot count ends the data it reads.
        {"t:\tdc.b\t1\n\tincbin\t\"x.bin\"\n\tdc.b\t2\n", 2, {"1"}},
        {"t:\tdc.b\t1\n\trts\n\tdc.b\t2\n", 2, {"1"}},
        {"t:\tincbin\t\"x.bin\"\n\tdc.b\t2\n", 1, {}},
        // So does a repeat larger than a cartridge, which no table holds.
        {"t:\tdc.b\t1\n\tdcb.w\t7222722722270,1\n\tdc.b\t2\n", 2, {"1"}},
    };
    for (const Case& c : cases) {
        const AsmSource source = AsmSource::from_bytes(c.source);
        EXPECT_EQ(texts(source.table(source.statement(0).label, c.count)), c.data) << c.source;
    }
}

TEST(AsmLayout, AListReadsToItsTerminatorOrToTheNextLabel)
{
    const AsmSource source =
        AsmSource::from_bytes("t:\tdc.b\t3\n\tdcb.b\t2,4\nu:\tdc.b\t$FF,5\nv:\tdc.b\t6\n");
    const AsmLayout layout(source);
    EXPECT_EQ(texts(layout.read_to(0, -1)), (std::vector<std::string>{"3", "4", "4", "$FF"}));
    EXPECT_EQ(texts(layout.read_to(2, 7)), (std::vector<std::string>{"$FF", "5", "6"}));
    EXPECT_EQ(texts(source.table("t")), (std::vector<std::string>{"3", "4", "4"}));
}

// Puts `values` (empty text: kept) into the table under line 0's label.
std::pair<std::string, std::string> put(const char* bytes,
                                        const std::vector<std::optional<std::string>>& values)
{
    AsmSource source = AsmSource::from_bytes(bytes);
    TableWrite how;
    how.per_line = 2;
    how.name = "t";
    const std::string refusal = write_table(source, 0, values, how);
    return {source.bytes(), refusal};
}

TEST(AsmLayout, AWriteReplacesOnlyTheEditedOperandInItsOwnNotation)
{
    struct Case {
        const char* source;
        std::vector<std::optional<std::string>> values;
        const char* expected;
    };
    const Case cases[] = {
        {"t:\tdc.w\t$10, 0, 1\t; part\r\n", {"24", "5", "1"}, "t:\tdc.w\t$18, 5, 1\t; part\r\n"},
        {"t:\tdc.w\t$0E0,%0011\n", {"$AE0", "5"}, "t:\tdc.w\t$AE0,%0101\n"},
        {"t:\tdc.w\t$FFF3\n", {"-1"}, "t:\tdc.w\t$FFFF\n"},
        {"t:\tdc.w\t10\n", {"$FFF3"}, "t:\tdc.w\t65523\n"},
        // The same datum in another notation is kept.
        {"t:\tdc.b\t$0A,-1\n", {"10", "255"}, "t:\tdc.b\t$0A,-1\n"},
        // Past a label inside the table, the datum the game reads there changes.
        {"t:\tdc.b\t1\nu:\tdc.b\t2\n", {std::nullopt, "7"}, "t:\tdc.b\t1\nu:\tdc.b\t7\n"},
        // A character: into the quotes when printable, apart from them when not.
        {"t:\tdc.b\t\"Carry\",0\n", {std::nullopt, "111"}, "t:\tdc.b\t\"Corry\",0\n"},
        {"t:\tdc.b\t\"Carry\",0\n", {std::nullopt, "200"}, "t:\tdc.b\t\"C\",200,\"rry\",0\n"},
    };
    for (const Case& c : cases) {
        const auto [bytes, refusal] = put(c.source, c.values);
        EXPECT_EQ(bytes, c.expected) << c.source;
        EXPECT_EQ(refusal, "") << c.source;
    }
}

TEST(AsmLayout, AnEditInsideADcbSplitsItIntoTheFewestLinesKeepingEveryOtherByte)
{
    struct Case {
        std::vector<std::optional<std::string>> values;
        const char* expected;
    };
    const std::optional<std::string> keep;
    const char* source = "t:\tdcb.b\t5,40\t; w\r\nu:\tdc.b\t1\r\n";
    const Case cases[] = {
        {{"50"}, "t:\tdc.b\t50\t; w\r\n\t\tdcb.b\t4,40\r\nu:\tdc.b\t1\r\n"},
        {{keep, "50"}, "t:\tdc.b\t40,50\t; w\r\n\t\tdcb.b\t3,40\r\nu:\tdc.b\t1\r\n"},
        {{keep, keep, "50"},
         "t:\tdcb.b\t2,40\t; w\r\n\t\tdc.b\t50\r\n\t\tdcb.b\t2,40\r\nu:\tdc.b\t1\r\n"},
        {{keep, keep, keep, "50"}, "t:\tdcb.b\t3,40\t; w\r\n\t\tdc.b\t50,40\r\nu:\tdc.b\t1\r\n"},
        {{keep, keep, keep, keep, "50"}, "t:\tdcb.b\t4,40\t; w\r\n\t\tdc.b\t50\r\nu:\tdc.b\t1\r\n"},
        // Two edits in one dcb, each split kept to its own copy.
        {{"50", keep, keep, keep, "60"},
         "t:\tdc.b\t50\t; w\r\n\t\tdcb.b\t3,40\r\n\t\tdc.b\t60\r\nu:\tdc.b\t1\r\n"},
        {{"40", "40", "40", "40", "40"}, "t:\tdcb.b\t5,40\t; w\r\nu:\tdc.b\t1\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(put(source, c.values).first, c.expected) << c.expected;
    }
    // The count and the new value keep the dcb's notation.
    EXPECT_EQ(put("t:\n\tdcb.w\t$4,$28\n", {keep, keep, keep, "$30"}).first,
              "t:\n\tdcb.w\t$3,$28\n\tdc.w\t$30\n");
}

TEST(AsmLayout, ValuesATableLacksGoOnAtTheEndOfTheFileAndNeverInFrontOfOtherData)
{
    // At the end of the file, after the table's last line, laid out like it.
    EXPECT_EQ(put("t:\tdc.b\t1,\t2\r\n; end\r\n", {"1", "2", "3", "4", "5"}),
              std::make_pair(std::string("t:\tdc.b\t1,\t2\r\n\t\tdc.b\t3,\t4\r\n\t\tdc.b\t5\r\n; "
                                         "end\r\n"),
                             std::string()));
    // Values left empty past the end are not needed: nothing is added for them.
    EXPECT_EQ(put("t:\tdc.b\t1\n", {"1", std::nullopt}).first, "t:\tdc.b\t1\n");
    // Other data after the table: refused, the source as it was, the table named.
    const char* source = "t:\tdc.b\t1\n\tincbin\t\"x.bin\"\n";
    const auto [bytes, refusal] = put(source, {"2", "3"});
    EXPECT_EQ(bytes, source);
    EXPECT_NE(refusal.find("table t "), std::string::npos) << refusal;
}

} // namespace
} // namespace buildtree
