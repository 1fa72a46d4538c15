// What a source lays out, and tables read and written as the game reads them: every datum form
// with its offset and size, tables that run past labels, and writers that change only the
// operand of an edited datum.
#include "buildtree/asm_layout.h"
#include "buildtree/asm_table_writer.h"
#include "buildtree/tree_tables.h"

#include <gtest/gtest.h>

#include <cstdint>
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
        // Word and long data at an odd offset are evened as `even` would, bytes never.
        {"\tdc.b\t1\n\tdc.w\t2\n", {1, 0, 0, 2}},
        {"\tdc.b\t1,2,3\n\tdc.l\t4\n", {1, 2, 3, 0, 0, 0, 0, 4}},
        {"\tdc.b\t\"abc\"\n\tdc\t5\n\tdc.b\t6\n\tdcb.w\t2,7\n",
         {'a', 'b', 'c', 0, 0, 5, 6, 0, 0, 7, 0, 7}},
        {"\tdc.b\t1,2\n\tdc.w\t3\n\tdc.b\t4\n\tdcb.b\t2,5\n", {1, 2, 0, 3, 4, 5, 5}},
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
        EXPECT_EQ(texts(AsmLayout(source).read(0, c.count)), c.data) << c.source;
    }
}

TEST(AsmLayout, AListReadsToItsTerminator)
{
    const AsmSource source =
        AsmSource::from_bytes("t:\tdc.b\t3\n\tdcb.b\t2,4\nu:\tdc.b\t$FF,5\nv:\tdc.b\t6\n");
    const AsmLayout layout(source);
    EXPECT_EQ(texts(layout.read_to(0, -1)), (std::vector<std::string>{"3", "4", "4", "$FF"}));
    EXPECT_EQ(texts(layout.read_to(2, 7)), (std::vector<std::string>{"$FF", "5", "6"}));
}

using Readings = std::vector<std::optional<std::int64_t>>;

Readings readings(const std::vector<AsmValue>& elements)
{
    Readings out;
    for (const AsmValue& element : elements) {
        out.push_back(element.number());
    }
    return out;
}

std::vector<bool> composed(const std::vector<AsmValue>& elements)
{
    std::vector<bool> out;
    for (const AsmValue& element : elements) {
        out.push_back(element.composed);
    }
    return out;
}

TEST(AsmLayout, ATableIsReadByBytesWhateverDataLayThemOut)
{
    struct Case {
        const char* source;
        int size;
        std::size_t count;
        Readings expected;
        std::vector<bool> composed;
    };
    const std::nullopt_t none = std::nullopt;
    const Case cases[] = {
        // Two colours in each long.
        {"pal:\tdc.l\t$0EEE0CCC,$0AAA0888\n",
         2,
         4,
         {0x0EEE, 0x0CCC, 0x0AAA, 0x0888},
         {true, true, true, true}},
        // A size-less dc lays out words: read as bytes, 00 28 00 1E.
        {"w:\tdc\t40,30,20,60,10\n", 1, 5, {0, 40, 0, 30, 0}, {true, true, true, true, true}},
        // A dc.b row among a word table's rows pairs up into a word.
        {"t:\tdc.w\t$102\n\tdc.b\t3,4\n\tdc.w\t5\n", 2, 3, {0x102, 0x304, 5}, {false, true, false}},
        // The game reads past a short table into the next label's bytes.
        {"house_weakness:\tdc.b\t40,30,20,60\nhouse_frigate_time:\tdc.w\t900\n",
         1,
         5,
         {40, 30, 20, 60, 3},
         {false, false, false, false, true}},
        // The pad byte of `even` is a byte of the table.
        {"t:\tdc.b\t1,2,3\n\teven\nu:\tdc.b\t9\n",
         1,
         5,
         {1, 2, 3, 0, 9},
         {false, false, false, true, false}},
        {"t:\tdcb.w\t2,$102\n\tdc.b\t3\n", 1, 5, {1, 2, 1, 2, 3}, {true, true, true, true, false}},
        {"t:\tdcb.b\t1,$12\n\tdc.b\t$34\n", 2, 1, {0x1234}, {true}},
        // A datum that reads as no number leaves its element's reading empty.
        {"t:\tdc.w\tfoo,5\n", 1, 4, {none, none, 0, 5}, {true, true, true, true}},
        {"t:\tdc.b\tfoo,5\n", 2, 1, {none}, {true}},
        // The run ends before the last element is whole.
        {"t:\tdc.b\t1,2,3\n", 2, 2, {0x102}, {true}},
        {"t:\tdc.b\t1,2,3\n\trts\n\tdc.b\t4\n", 2, 2, {0x102}, {true}},
    };
    for (const Case& c : cases) {
        const AsmLayout layout(AsmSource::from_bytes(c.source));
        const std::vector<AsmValue> elements = layout.elements(0, c.size, c.count);
        EXPECT_EQ(readings(elements), c.expected) << c.source;
        EXPECT_EQ(composed(elements), c.composed) << c.source;
        for (const AsmValue& element : elements) {
            EXPECT_EQ(element.size, c.size) << c.source;
        }
    }
}

TEST(AsmLayout, ALabelOnEvenedDataNamesTheDataAndOneBeforeItThePad)
{
    struct Case {
        const char* source;
        std::size_t line;
        int size;
        std::size_t count;
        Readings expected;
        std::vector<bool> composed;
    };
    const Case cases[] = {
        {"t:\tdc.b\t1\nu:\tdc.w\t$203\n", 1, 2, 1, {0x203}, {false}},
        {"t:\tdc.b\t1\nu:\tdcb.l\t2,$4050607\n", 1, 4, 2, {0x4050607, 0x4050607}, {false, false}},
        // A label on a line of its own names the pad byte the word data follow.
        {"t:\tdc.b\t1\nu:\n\tdc.w\t$203\n", 1, 2, 1, {0x0002}, {true}},
        {"t:\tdc.b\t1\nu:\n\tdc.w\t$203\n", 1, 1, 3, {0, 2, 3}, {true, true, true}},
        {"t:\tdc.b\t1\nu:\tdc.w\t$203\n", 0, 1, 4, {1, 0, 2, 3}, {false, true, true, true}},
    };
    for (const Case& c : cases) {
        const AsmLayout layout(AsmSource::from_bytes(c.source));
        const std::vector<AsmValue> elements = layout.elements(c.line, c.size, c.count);
        EXPECT_EQ(readings(elements), c.expected) << c.source << " line " << c.line;
        EXPECT_EQ(composed(elements), c.composed) << c.source << " line " << c.line;
    }
}

TEST(AsmLayout, AnElementOneDatumLaysOutIsThatDatum)
{
    const AsmLayout layout(AsmSource::from_bytes(
        "t:\tdc.b\t1\n\tdcb.b\t$400000,7\n\tdc.b\t\"ab\",$FF\nu:\tdc.w\t2\n"));
    const std::vector<AsmValue> bytes = layout.elements(0, 1, 3);
    ASSERT_EQ(bytes.size(), 3u);
    EXPECT_EQ(bytes[2].line, 1u);
    EXPECT_EQ(bytes[2].form, AsmDatumForm::REPEAT);
    EXPECT_EQ(bytes[2].part, 1u);
    EXPECT_EQ(bytes[2].offset, 2u);
    EXPECT_FALSE(bytes[2].composed);
    // Past a repeat of four million copies, each offset as the assembler counts it.
    const std::vector<AsmValue> text = layout.elements_until(2, 1, 3);
    ASSERT_EQ(text.size(), 3u);
    EXPECT_EQ(text[1].form, AsmDatumForm::CHARACTER);
    EXPECT_EQ(text[1].part, 1u);
    EXPECT_EQ(text[1].offset, 0x400002u);
    EXPECT_EQ(text[2].number(), 0xFF);
    const std::vector<AsmValue> word = layout.elements(3, 2, 1);
    ASSERT_EQ(word.size(), 1u);
    EXPECT_EQ(word[0].offset, 0x400004u);
    EXPECT_EQ(word[0].text, "2");
    EXPECT_EQ(layout.repeat_count(1), 0x400000u);
}

TEST(AsmLayout, AListEndsAtItsTerminatorOrEndLabelCountedInElements)
{
    const AsmSource source = AsmSource::from_bytes(
        "t:\tdc.w\t1,2\n\tdc.b\t$FF,$FF\n\tdc.w\t3\nu:\tdc.b\t4\nend:\tdc.b\t5\n");
    const AsmLayout layout(source);
    EXPECT_EQ(readings(layout.elements_to(0, 2, -1)), (Readings{1, 2, 0xFFFF}));
    EXPECT_EQ(readings(layout.elements_to(0, 1, 3)), (Readings{0, 1, 0, 2, 0xFF, 0xFF, 0, 3}));
    // Up to the end label's offset, in whole elements.
    EXPECT_EQ(readings(layout.elements_until(0, 2, 4)), (Readings{1, 2, 0xFFFF, 3}));
    EXPECT_EQ(readings(layout.elements_until(0, 1, 2)), (Readings{0, 1, 0, 2, 0xFF, 0xFF}));
    // A name past a label inside it is read on to its end.
    const AsmLayout name(AsmSource::from_bytes("nm:\tdc.b\t\"Car\"\nnm_tail:\tdc.b\t\"ry\",0\n"));
    EXPECT_EQ(readings(name.elements_to(0, 1, 0)), (Readings{'C', 'a', 'r', 'r', 'y', 0}));
    // No terminator: the whole run.
    EXPECT_EQ(readings(layout.elements_to(3, 1, 9)), (Readings{4, 5}));
}

TEST(AsmLayout, AListThroughARepeatEndsWhereItsTerminatorIs)
{
    struct Case {
        const char* source;
        int size;
        std::int64_t terminator;
        Readings elements;
    };
    const Case cases[] = {
        // After the repeat, before it, inside it.
        {"t:\tdc.b\t1\n\tdcb.b\t5,2\n\tdc.b\t0\n", 1, 0, {1, 2, 2, 2, 2, 2, 0}},
        {"t:\tdcb.b\t4,3\n\tdcb.b\t300,0\n\tdc.b\t9\n", 1, 0, {3, 3, 3, 3, 0}},
        {"t:\tdc.b\t1\n\tdcb.b\t1000,$FF\n", 1, -1, {1, 0xFF}},
        // Elements of another size than the repeat's copies, on and off their bounds.
        {"t:\tdcb.b\t6,1\n\tdc.b\t0,0\n", 2, 0, {0x0101, 0x0101, 0x0101, 0}},
        {"t:\tdc.b\t5\n\tdcb.b\t5,1\n\tdc.b\t0,0\n", 2, 0, {0x0501, 0x0101, 0x0101, 0}},
        {"t:\tdcb.w\t3,$0201\n\tdc.b\t0\n", 1, 0, {2, 1, 2, 1, 2, 1, 0}},
        {"t:\tdcb.w\t300,$0100\n", 1, 0, {1, 0}},
        {"t:\tdcb.l\t200,$00020001\n", 2, 1, {2, 1}},
        // No terminator: the whole run, the copies of the repeat each an element.
        {"t:\tdcb.w\t3,7\n\trts\n\tdc.w\t0\n", 2, 0, {7, 7, 7}},
    };
    for (const Case& c : cases) {
        const AsmLayout layout(AsmSource::from_bytes(c.source));
        EXPECT_EQ(readings(layout.elements_to(0, c.size, c.terminator)), c.elements) << c.source;
    }
    // Up to an end label past a repeat.
    const AsmLayout ended(AsmSource::from_bytes("t:\tdcb.w\t3,7\nu:\tdc.b\t1\n"));
    EXPECT_EQ(readings(ended.elements_until(0, 2, 1)), (Readings{7, 7, 7}));
}

TEST(AsmLayout, AListLongerThanAnyTheGameReadsReadsNothing)
{
    const AsmSource source =
        AsmSource::from_bytes("t:\tdc.b\t\"Car\"\n\tdcb.b\t$10000,1\n\tdc.b\t0\nu:\tdc.b\t2\nv:"
                              "\tdcb.b\t$FFFF,1\n\tdc.b\t0\n");
    const AsmLayout layout(source);
    EXPECT_TRUE(layout.elements_to(0, 1, 0).empty());
    EXPECT_TRUE(layout.read_to(0, 0).empty());
    EXPECT_TRUE(layout.elements_until(0, 1, 3).empty());
    EXPECT_TRUE(layout.elements_until(0, 1, 99).empty());
    // What lies past the repeat still reads; 64 KB is still a list.
    EXPECT_EQ(readings(layout.elements_to(2, 1, 0)), (Readings{0}));
    EXPECT_EQ(readings(layout.elements_until(3, 1, 4)), (Readings{2}));
    const std::vector<AsmValue> longest = layout.elements_to(4, 1, 0);
    ASSERT_EQ(longest.size(), 0x10000u);
    EXPECT_EQ(longest[0xFFFE].number(), 1);
    EXPECT_EQ(longest.back().number(), 0);
    EXPECT_EQ(layout.read_to(4, 0).size(), 0x10000u);
    // A list of fewer bytes whose data spell megabytes: a repeat of a 100-character operand.
    const AsmLayout spelled(
        AsmSource::from_bytes("t:\tdcb.b\t$F000,$" + std::string(98, '1') + "\n\tdc.b\t0\n"));
    EXPECT_TRUE(spelled.elements_to(0, 1, 0).empty());
    EXPECT_TRUE(spelled.read_to(0, 0).empty());
    EXPECT_EQ(spelled.elements_to(0, 2, 0).size(), 0x7800u); // words read from the bytes
}

// The bytes the game reads from line 0's label on, as the assembler lays out the source with the
// build options `outside`.
Readings assembled(const char* source, const AsmEquates& outside = {})
{
    return readings(AsmLayout(AsmSource::from_bytes(source), outside).elements(0, 1, 16));
}

TEST(AsmLayout, AssemblesWhatTheAssemblerAssembles)
{
    struct Case {
        const char* source;
        Readings expected;
    };
    const Case cases[] = {
        {"tbl:\n\tif 0\n\tdc.b\t1,2\n\telse\n\tdc.b\t3,4\n\tendif\n", {3, 4}},
        {"tbl:\n\tIF (UNIT_01_GFX_ENABLE)\n\tdc.b\t1\n\tENDIF\n\tdc.b\t2\n", {1, 2}},
        {"tbl:\n\tIF (UNIT_02_GFX_ENABLE)\n\tdc.b\t1\n\tENDC\n\tdc.b\t2\n", {2}},
        {"N equ 3\ntbl:\n\tif N=3 && (1<<2)==4 && !(N<>3) && ~0=-1\n\tdc.b\t1\n\tendif\n", {1}},
        {"tbl:\tif (2+3*4)/2 = 7 || 0\n\tdc.b\t1\n\tendif\n", {1}},
        {"tbl:\tif (6 & 3) = 2 & (8|1) = 9 & 5 >= 5 & 4 <= 3\n\tdc.b\t1\n\telse\n\tdc.b\t2\n"
         "\tendif\n",
         {2}},
        {"tbl:\tif 1 > 2\n\tdc.b\t1\n\telseif 2 != 2\n\tdc.b\t2\n\telseif -2 < 3\n\tdc.b\t3\n"
         "\telse\n\tdc.b\t4\n\tendif\n",
         {3}},
        // A branch inside one not taken is not taken either.
        {"tbl:\tif 0\n\tif 1\n\tdc.b\t1\n\telse\n\tdc.b\t2\n\tendif\n\tendif\n\tdc.b\t3\n", {3}},
        {"N = 0\ntbl:\tifeq N\n\tdc.b\t1\n\tendif\n\tifne N\n\tdc.b\t2\n\tendif\n", {1}},
        {"tbl:\tifd\tUNIT_01_GFX_ENABLE\n\tdc.b\t1\n\tendif\n\tifnd\tNOWHERE\n\tdc.b\t2\n\tendif\n",
         {1, 2}},
        // A condition the layout cannot evaluate ends the table.
        {"tbl:\tdc.b\t1\n\tif NOWHERE\n\tdc.b\t2\n\tendif\n\tdc.b\t3\n", {1}},
        {"tbl:\tdc.b\t1\n\tif 0\n\tdc.b\t2\n\telseif NOWHERE\n\tdc.b\t3\n\tendif\n", {1}},
        // A macro's definition lays out nothing; a call to it ends the table.
        {"tbl:\tdc.b\t1\nput macro\n\tdc.b\t9\n\tendm\n\tdc.b\t2\n", {1, 2}},
        {"tbl:\tdc.b\t1\n\tput\t5\n\tdc.b\t2\n", {1}},
        // A set name reads the value set last before its use.
        {"X set 1\ntbl:\tdc.b\tX\nX set 2\n\tdc.b\tX\nX set X+1\n\tdcb.b\tX,X\n", {1, 2, 3, 3, 3}},
        // Characters as values.
        {"tbl:\tdcb.b\t3,' '\n\tdc.w\t'AB'\n\tdc.b\t\"<\"\n", {32, 32, 32, 0, 0x41, 0x42, 60}},
        {"tbl:\tdc.l\t'AB'\n", {0, 0, 0x41, 0x42}},
    };
    const AsmEquates options = {{"UNIT_01_GFX_ENABLE", 1}, {"UNIT_02_GFX_ENABLE", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(assembled(c.source, options), c.expected) << c.source;
    }
    // Without the build options, a condition on them cannot be evaluated.
    EXPECT_EQ(assembled("tbl:\tdc.b\t1\n\tIF (UNIT_01_GFX_ENABLE)\n\tdc.b\t2\n\tENDIF\n"),
              Readings{1});
}

TEST(AsmLayout, TheEquatesOfOneFileAreTheOutsideEquatesOfAnother)
{
    const AsmLayout options(AsmSource::from_bytes("EXPANDED_MAP = 1\nTEST_HOUSE equ $2\n"));
    EXPECT_EQ(assembled("t:\tif EXPANDED_MAP=1\n\tdc.b\tTEST_HOUSE\n\tendif\n", options.equates()),
              Readings{2});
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
    // A list cut short after an edit inside its dcb: the copies past the values go.
    AsmSource list = AsmSource::from_bytes("t:\tdcb.b\t5,0\r\nu:\r\n");
    const TreeTable ended{.name = "t", .extent = TableExtent::END_LABEL, .end_label = "u"};
    TableWrite cut;
    cut.rest = TableRest::CUT;
    EXPECT_EQ(write_tree_table(list, 0, ended, {"1", "0"}, cut), "");
    EXPECT_EQ(list.bytes(), "t:\tdc.b\t1\r\n\t\tdcb.b\t1,0\r\nu:\r\n");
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

// Puts `values` into the table of `count` elements of `size` bytes under line 0's label, as the
// game reads it.
std::pair<std::string, std::string>
put_listed(const char* bytes, int size, std::size_t count,
           const std::vector<std::optional<std::string>>& values)
{
    AsmSource source = AsmSource::from_bytes(bytes);
    const TreeTable table{.name = "t", .element_size = size, .count = count};
    TableWrite how;
    how.reach = TableReach::LISTED;
    how.table = &table;
    how.name = "t";
    const std::string refusal = write_table(source, 0, values, how);
    return {source.bytes(), refusal};
}

TEST(AsmLayout, AnEditedElementRewritesTheDatumThatLaysItOut)
{
    struct Case {
        const char* source;
        int size;
        std::size_t count;
        std::vector<std::optional<std::string>> values;
        const char* expected;
    };
    const std::optional<std::string> keep;
    const Case cases[] = {
        // Past a label and a dc.b row, the word the game reads there.
        {"t:\tdc.w\t1\r\n\tdc.b\t2,3\r\nu:\tdc.w\t$0004\r\n",
         2,
         3,
         {keep, keep, "$10"},
         "t:\tdc.w\t1\r\n\tdc.b\t2,3\r\nu:\tdc.w\t$0010\r\n"},
        // The byte after a pad is the next label's first.
        {"t:\tdc.b\t1,2,3\r\n\teven\r\nu:\tdc.b\t9\r\n",
         1,
         5,
         {"1", "2", "3", "0", "8"},
         "t:\tdc.b\t1,2,3\r\n\teven\r\nu:\tdc.b\t8\r\n"},
        // Several copies of one dcb and characters of one text, each line rewritten once.
        {"t:\tdcb.w\t4,0\t; r\r\n\tdc.w\t7\r\n",
         2,
         5,
         {keep, "5", keep, "6", "8"},
         "t:\tdc.w\t0,5\t; r\r\n\t\tdc.w\t0,6\r\n\tdc.w\t8\r\n"},
        {"t:\tdc.b\t\"Carry\",0\r\n",
         1,
         6,
         {"84", "97", "110", "107", "115"},
         "t:\tdc.b\t\"Tanks\",0\r\n"},
        {"t:\tdc.b\t\"Carry\",0\r\n",
         1,
         6,
         {"200", keep, keep, keep, "1"},
         "t:\tdc.b\t200,\"arr\",1,0\r\n"},
        // A quoted value keeps its place; a value read the same is not written.
        {"t:\tdcb.b\t3,' '\r\n", 1, 3, {"32", "65", "$20"}, "t:\tdc.b\t' ',65,' '\r\n"},
        {"t:\tdc.l\t$0EEE0CCC\r\n", 2, 2, {"$EEE", "3276"}, "t:\tdc.l\t$0EEE0CCC\r\n"},
        // A text laid out by a dcb, renamed copy by copy.
        {"t:\tdcb.b\t5,'A'\r\n\tdc.b\t0\r\n",
         1,
         6,
         {"84", keep, "78", "75", "83"},
         "t:\tdc.b\t84\r\n\t\tdc.b\t'A',78\r\n\t\tdc.b\t75,83\r\n\tdc.b\t0\r\n"},
        // The branch the assembler assembles.
        {"t:\r\n\tif 0\r\n\tdc.b\t1,2\r\n\telse\r\n\tdc.b\t3,4\r\n\tendif\r\n",
         1,
         2,
         {"5", keep},
         "t:\r\n\tif 0\r\n\tdc.b\t1,2\r\n\telse\r\n\tdc.b\t5,4\r\n\tendif\r\n"},
    };
    for (const Case& c : cases) {
        const auto [bytes, refusal] = put_listed(c.source, c.size, c.count, c.values);
        EXPECT_EQ(bytes, c.expected) << c.source;
        EXPECT_EQ(refusal, "") << c.source;
    }
}

TEST(AsmLayout, AnElementNoDatumHoldsByItselfIsRefusedAndNothingOfTheTableWritten)
{
    struct Case {
        const char* source;
        int size;
        std::size_t count;
        std::vector<std::optional<std::string>> values;
    };
    const std::optional<std::string> keep;
    const Case cases[] = {
        // A word across two dc.b.
        {"t:\tdc.w\t1\r\n\tdc.b\t2,3\r\n", 2, 2, {"5", "9"}},
        // Two elements in one dc.l.
        {"t:\tdc.l\t$0EEE0CCC,$0AAA0888\r\n", 2, 4, {keep, "$CCD"}},
        // An element across a dcb and a dc.
        {"t:\tdcb.b\t3,0\r\n\tdc.b\t1\r\n", 2, 2, {keep, "2"}},
        // A short table's fifth byte is the next table's word.
        {"t:\tdc.b\t40,30,20,60\r\nhouse_frigate_time:\tdc.w\t900\r\n",
         1,
         5,
         {keep, keep, keep, keep, "15"}},
        // A byte of a word; the pad byte of `even`.
        {"t:\tdc\t40,30\r\n", 1, 4, {keep, "41"}},
        {"t:\tdc.b\t1\r\n\teven\r\nu:\tdc.b\t9\r\n", 1, 3, {"2", "5", "9"}},
    };
    for (const Case& c : cases) {
        const auto [bytes, refusal] = put_listed(c.source, c.size, c.count, c.values);
        EXPECT_EQ(bytes, c.source) << c.source;
        EXPECT_EQ(refusal.rfind("The table t ", 0), 0u) << refusal;
    }
    // Nor does a listed table grow into the next table.
    const char* source = "t:\tdc.b\t1,2\r\nu:\tdc.b\t3\r\n";
    const auto [bytes, refusal] = put_listed(source, 2, 2, {"1", "2"});
    EXPECT_EQ(bytes, source);
    EXPECT_EQ(refusal.rfind("The table t ", 0), 0u) << refusal;
}

TEST(AsmLayout, ATableGrownByLinesAfterAShortLastLineKeepsEveryLine)
{
    // Eight lines, the table's last one short enough to sit inside its line's own storage.
    AsmSource source = AsmSource::from_bytes("; house\r\n"
                                             "house_credits:\tdc.w\t1000\r\n"
                                             "house_frigate_time:\tdc.w\t900\r\n"
                                             "house_armor:\tdc.b\t5\r\n"
                                             "; weakness\r\n"
                                             "house_weakness:\tdc.b\t40\r\n"
                                             "\tdc.b\t30\r\n"
                                             "\tdc.b\t20\r\n");
    TableWrite how;
    how.name = "house_weakness";
    EXPECT_EQ(write_table(source, 5, {"40", "30", "20", "60", "10"}, how), "");
    EXPECT_EQ(source.bytes(), "; house\r\n"
                              "house_credits:\tdc.w\t1000\r\n"
                              "house_frigate_time:\tdc.w\t900\r\n"
                              "house_armor:\tdc.b\t5\r\n"
                              "; weakness\r\n"
                              "house_weakness:\tdc.b\t40\r\n"
                              "\tdc.b\t30\r\n"
                              "\tdc.b\t20\r\n"
                              "\tdc.b\t60\r\n"
                              "\tdc.b\t10\r\n");
}

TEST(AsmLayout, AValueForAnOperandTheLineLacksChangesNothing)
{
    // A datum taken before its line was rewritten with fewer operands.
    AsmSource source = AsmSource::from_bytes("t:\tdc.b\t\"ab\"\r\n");
    const AsmValue stale{0, 2, 1, "\"c\"", AsmDatumForm::CHARACTER, 0};
    source.set_value(stale, "7");
    EXPECT_EQ(source.bytes(), "t:\tdc.b\t\"ab\"\r\n");
    EXPECT_FALSE(source.changed());
}

} // namespace
} // namespace buildtree
