// Texts in data operands: the rows of one dialog text up to its terminator, in every form the
// assembler reads, and the text a table spells put back in place.
#include "buildtree/dialog_text.h"

#include "buildtree/asm_layout.h"
#include "buildtree/state.h"
#include "buildtree/tree_tables.h"
#include "support/fresh_state.h"
#include "tree_fixture.h"

#include <gtest/gtest.h>

namespace buildtree {
namespace {

using test::ansi_lines;

const std::string DAMAGED_BOX = "Attention | Внимание / file of dialogs probably is corrupted | "
                                "файл диалогов по всей видимости поврежден";

// The data of the text under the label on line 0, as the game reads them.
std::vector<AsmValue> text_data(const AsmSource& source)
{
    return read_tree_table_at(AsmLayout(source), source, 0, tree_table("name text"));
}

// The name under the label on line 0 brought to `text` by the table writer.
std::optional<TextRefusal> write_name(AsmSource& source, std::string_view text)
{
    return write_tree_text(source, 0, tree_table("name text"), text);
}

AsmSource source_of_lines(const std::vector<std::string>& lines)
{
    return AsmSource::from_bytes(ansi_lines(lines));
}

// The mentat text under the label "t:" standing before `rows`, as the dialogs loader reads it.
std::string dialog_text(const std::vector<std::string>& rows, Problems& problems)
{
    std::vector<std::string> lines = {"t:"};
    lines.insert(lines.end(), rows.begin(), rows.end());
    const AsmSource source = source_of_lines(lines);
    DialogTextBudget budget;
    return read_dialog_text(AsmLayout(source), 0, tree_table("dialog text"), budget, problems);
}

TEST(ReadDialogText, ReadsEachRowUpperCasedWithoutQuotes)
{
    struct Case {
        const char* line;
        const char* text; // the row, then a last row "|" that ends the text
    };
    const Case cases[] = {
        {"\tdc.b\t'Hello'", "HELLO|"}, // the tab after dc.b is layout, not text
        {"\tdc.b \"say 'hi'\"", "SAY HI|"},
        {"\tdc.b '',0", "string cant be empty."},
        {"\tdc.b \"''\",0", "string cant be empty."},
        {"\tdc.b 'привет ёж',0", "ПРИВЕТ ЁЖ"},
        {"\tdc.b  \t 'a b'  ", "A B|"},
        // The directive in any case, texts over several operands, a number for its character.
        {"\tDC.B\t'Hello'", "HELLO|"},
        {"\tDc.b 'semi;colon' ; a comment", "SEMI;COLON|"},
        {"\tdc.b\t\"x\",13,'y'", "X Y|"},
        {"\tdc.b 'a','b', \"c\"", "ABC|"},
        {"\tdc.b 'HI',$21,0", "HI!"},
        {"\tdc.b 'MUAD''DIB',0", "MUADDIB"},
        {"\tdc.b 'Дом',32,'Ё',0", "ДОМ Ё"},
    };
    for (const Case& c : cases) {
        Problems problems;
        EXPECT_EQ(dialog_text({c.line, "\tdc.b '|',0"}, problems), c.text) << c.line;
    }
}

TEST(ReadDialogText, JoinsRowsUpToTheTerminatorOutsideTheQuotes)
{
    struct Case {
        std::vector<std::string> rows;
        std::string text;
    };
    const Case cases[] = {
        {{"\tdc.b\t'Hello',0", "Next:"}, "HELLO"},
        {{"\tdc.b 'ONE '", "\tdc.b 'TWO',0", "x"}, "ONE TWO"},
        // A digit 0 inside the quotes does not end the text.
        {{"\tdc.b 'MISSION 10'", "\tdc.b ' BEGINS',0", "x"}, "MISSION 10 BEGINS"},
        {{"\tdc.b 'TEN: 10',0", "x"}, "TEN: 10"},
        {{"\tdc.b 'A,0'", "\tdc.b 'B', 0", "x"}, "A,0B"},
        {{"\tdc.b 'A',10", "\tdc.b 'B',0", "x"}, "A B"},
        {{"\tdc.b 'a','b',0", "x"}, "AB"},
        {{"\tdc.b '1'", "\tdc.b '2'", "\tdc.b '3'", "\tdc.b '4'", "\tdc.b '5',0", "x"}, "12345"},
        // As many rows as the text takes: the game reads its bytes up to the 0.
        {{"\tdc.b 'A'", "\tdc.b 'B'", "\tdc.b 'C'", "\tdc.b 'D'", "\tdc.b 'E'", "\tdc.b 'F',0"},
         "ABCDEF"},
        // However long: the mentat reads on to the 0, past any list of the game's.
        {{"\tdcb.b 4096,'a'", "\tdc.b 0"}, std::string(4096, 'A')},
        {{"\tdc.b 'x'", "\tdcb.b $20000,'a'", "\tdc.b 'b',0"},
         "X" + std::string(0x20000, 'A') + "B"},
        {{"\tdcb.w $8000,'ab'", "\tdc.b 0"},
         [] {
             std::string ab;
             for (int k = 0; k < 0x8000; ++k) {
                 ab += "AB";
             }
             return ab;
         }()},
        // A comment after the terminator, comment and blank lines between the rows.
        {{"\tdc.b 'A',0 ; comment", "x"}, "A"},
        {{"\tdc.b 'A'\t; first row", "", "* note", "; note", "\tDC.B 'B'", "   ; note",
          "\tdc.b 'C'", "\tdc.b 'D'", "\tdc.b 'E',0", "x"},
         "ABCDE"},
        // The terminator's 0 in another notation, and the operands after it.
        {{"\tdc.b 'A',$00", "x"}, "A"},
        {{"\tdc.b 'A',%0,'B',0", "x"}, "A"},
    };
    for (const Case& c : cases) {
        testenv::reset_every_state();
        Problems problems;
        EXPECT_EQ(dialog_text(c.rows, problems), c.text) << c.rows.front();
        EXPECT_TRUE(problems.empty()) << c.rows.front(); // nothing to report for a sound text
        EXPECT_EQ(state().dialogs_damaged, 0);
    }
}

// The bytes up to the 0 cannot be known, or there is no 0 before the data end.
TEST(ReadDialogText, TextsWithoutTheirZeroOrWithUnreadableBytesMarkTheFileDamaged)
{
    struct Case {
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {{"\tdc.b 'MISSION 10'"}}, // the file ends before the terminator
        {{"\tdc.b 'A' ; ,0"}},
        {{}},
        {{"label: no directive", "\tdc.b 'A',0"}}, // an instruction ends the data
        // Operands that read as no character.
        {{"\tdc.b ,0"}},
        {{"\tdc.b 'MUAD'DIB',0"}},
        {{"\tdc.b 'END '0", "x"}},
        // A 0 past the cartridge ends no text.
        {{"\tdcb.b $400000,'a'", "\tdc.b 0"}},
        {{"\tdc.b 'ab'", "\tdcb.l $100000,'abcd'", "\tdc.b 0"}},
    };
    for (const Case& c : cases) {
        testenv::reset_every_state();
        Problems problems;
        EXPECT_EQ(dialog_text(c.rows, problems), "");
        EXPECT_EQ(state().dialogs_damaged, DIALOGS_DAMAGED);
        EXPECT_EQ(test::boxes_of(problems), std::vector<std::string>{DAMAGED_BOX});
    }
}

// However long one text is, the texts of a file together fit in the cartridge: the reads share
// what is left of it, so repeats under many labels cannot spell gigabytes.
TEST(ReadDialogText, TheTextsOfAFileShareTheCartridge)
{
    const AsmSource source =
        source_of_lines({"a:\tdc.b 'hello',0", "b:", "c:\tdc.b 'world!',0", "d:\tdc.b 0"});
    const AsmLayout layout(source);
    const TreeTable& table = tree_table("dialog text");
    Problems problems;
    DialogTextBudget budget{11};
    EXPECT_EQ(read_dialog_text(layout, 0, table, budget, problems), "HELLO");
    EXPECT_EQ(read_dialog_text(layout, 1, table, budget, problems), "WORLD!");
    EXPECT_EQ(budget.bytes, 0u);
    EXPECT_EQ(read_dialog_text(layout, 3, table, budget, problems), "string cant be empty.");
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(read_dialog_text(layout, 2, table, budget, problems), "");
    EXPECT_EQ(test::boxes_of(problems), std::vector<std::string>{DAMAGED_BOX});
    EXPECT_EQ(state().dialogs_damaged, DIALOGS_DAMAGED);
}

// A table's text put back: only the operands that spelled it change, every other byte stays.
TEST(TableText, NewTextTakesThePlaceOfTheOldOperands)
{
    struct Case {
        const char* bytes;
        const char* old_text;
        const char* expected;
    };
    const Case cases[] = {
        {"nm_a:\tdc.b\t'Tank',0\t; unit\r\nnext:\tdc.b 'x',0\r\n", "Tank",
         "nm_a:\tdc.b\t'Siege Tank',0\t; unit\r\nnext:\tdc.b 'x',0\r\n"},
        {"nm_a\n  DC.B  \"Tank\" , 0", "Tank", "nm_a\n  DC.B  \"Siege Tank\" , 0"},
        // Every value up to the terminator is the text's: numbers are its characters.
        {"nm_a:\tdc.b 1,'Ta','nk',0\n", " Tank", "nm_a:\tdc.b 'Siege Tank',0\n"},
        {"nm_a:\tdc.b\t\"Carry\",$61,'ll',0\r\n", "Carryall", "nm_a:\tdc.b\t\"Siege Tank\",0\r\n"},
        {"p:\tdc.b $41,66,%01000011,0\n", "ABC", "p:\tdc.b 'Siege Tank',0\n"},
        {"p:\tdc.b 'A',$42\n\tdc.b 'C',0,'D'\n", "ABC", "p:\tdc.b 'Siege Tank'\n\tdc.b 0,'D'\n"},
        // An empty text gets the new one in front of its terminator.
        {"p:\tdc.b 0\r\n", "", "p:\tdc.b 'Siege Tank',0\r\n"},
        {"p:\r\n\tdc.b $00\r\n", "", "p:\r\n\tdc.b 'Siege Tank',$00\r\n"},
        // A text split over lines: the later lines lose their part of it.
        {"nm_a:\r\n\tdc.b 'Ta'\r\n\tdc.b 'nk',0\r\n", "Tank",
         "nm_a:\r\n\tdc.b 'Siege Tank'\r\n\tdc.b 0\r\n"},
        {"nm_a:\tdc.b 'T'\n\tdc.b 'ank'\n\tdc.b 0\n", "Tank",
         "nm_a:\tdc.b 'Siege Tank'\n\tdc.b 0\n"},
        {"nm_a: dc.b 'Ta'\n dc.b 'nk'", "Tank", "nm_a: dc.b 'Siege Tank'"},
        {"nm_a: dc.b 'Don''t'\n", "Don't", "nm_a: dc.b 'Siege Tank'\n"},
        // The game reads through a label to the 0: the text from the label on is another's and
        // stays, the new one gets a terminator of its own.
        {"nm: dc.b \"Car\"\r\nnm_tail: dc.b \"ryall\",0\r\n", "Carryall",
         "nm: dc.b \"Siege Tank\",0\r\nnm_tail: dc.b \"ryall\",0\r\n"},
        {"nm:\r\n\tdc.b 'Ca','r'\r\nnm_tail:\r\n\tdc.b 'ryall'\r\n\tdc.b 0\r\n", "Carryall",
         "nm:\r\n\tdc.b 'Siege Tank',0\r\nnm_tail:\r\n\tdc.b 'ryall'\r\n\tdc.b 0\r\n"},
        // Another label's text from the first datum on: the new one goes under its own label.
        {"nm:\r\nnm_next:\tdc.b 'Car',0\r\n", "Car",
         "nm:\r\n\t\tdc.b 'Siege Tank',0\r\nnm_next:\tdc.b 'Car',0\r\n"},
        // The pad byte of an `even` as the terminator would not follow the new text: it brings
        // its own. A word's first byte does, the word's place kept even.
        {"nm:\tdc.b 'Tan'\r\n\teven\r\nnx:\tdc.b 'X',0\r\n", "Tan",
         "nm:\tdc.b 'Siege Tank',0\r\n\teven\r\nnx:\tdc.b 'X',0\r\n"},
        {"nm:\tdc.b 'Tank'\r\n\tdc.w $0041\r\n", "Tank",
         "nm:\tdc.b 'Siege Tank'\r\n\tdc.w $0041\r\n"},
        // Characters laid out by a repeat: its line becomes a dc line, or goes.
        {"nm:\tdcb.b 3,$41\r\n\tdc.b 0\r\n", "AAA", "nm:\tdc.b 'Siege Tank'\r\n\tdc.b 0\r\n"},
        {"nm:\tdc.b 'T'\r\n\tDCB.B 2,$41\r\n\tdc.b 'NK',0\r\n", "TAANK",
         "nm:\tdc.b 'Siege Tank'\r\n\tdc.b 0\r\n"},
        {"nm:\tdc.b 'T'\r\n\tdc.b 'A'\r\n\tdcb.b 2,0\r\n", "TA",
         "nm:\tdc.b 'Siege Tank'\r\n\tdcb.b 2,0\r\n"},
    };
    for (const Case& c : cases) {
        AsmSource source = AsmSource::from_bytes(c.bytes);
        EXPECT_EQ(find_table_text(text_data(source)).text, c.old_text) << c.bytes;
        EXPECT_FALSE(write_name(source, "Siege Tank")) << c.bytes;
        EXPECT_EQ(source.bytes(), c.expected) << c.bytes;
        EXPECT_EQ(find_table_text(text_data(source)).text, "Siege Tank") << c.bytes;
    }
    // A quote of the text's own kind is doubled.
    AsmSource source = AsmSource::from_bytes("p:\tdc.b \"ABC\",0\r\n");
    write_name(source, "SAY \"HI\"");
    EXPECT_EQ(source.bytes(), "p:\tdc.b \"SAY \"\"HI\"\"\",0\r\n");
    EXPECT_EQ(find_table_text(text_data(source)).text, "SAY \"HI\"");
}

// A value that is neither a quoted text nor a number is no character: the text stops before it
// and is not replaced, the source kept as it was.
TEST(TableText, ValuesThatReadAsNoCharacterAreRefused)
{
    struct Case {
        const char* bytes;
        const char* read;
    };
    const Case cases[] = {
        // "=" ends the mnemonic: the operand is `= "DEF"`.
        {"p:\r\n\tdc.b= \"DEF\",0\r\n", ""},
        {"p: dc.b 'END '0\n", ""},
        {"p:\tdc.b 'AB',unknown_name,0\r\n", "AB"},
        // An expression of a name nothing equates; one of numbers is the byte it computes.
        {"p:\tdc.b 'AB',unknown_name+2,0\r\n", "AB"},
    };
    for (const Case& c : cases) {
        AsmSource source = AsmSource::from_bytes(c.bytes);
        const std::vector<AsmValue> values = text_data(source);
        const TableText run = find_table_text(values);
        EXPECT_EQ(run.text, c.read) << c.bytes;
        EXPECT_FALSE(run.readable) << c.bytes;
        const std::optional<TextRefusal> refusal = write_name(source, "X");
        ASSERT_TRUE(refusal) << c.bytes;
        EXPECT_EQ(refusal->english,
                  "holds a value in the text that is neither a text nor a number");
        EXPECT_EQ(source.bytes(), c.bytes);
    }
    // An equated name is a number.
    const AsmSource equated =
        AsmSource::from_bytes("p:\tdc.b 'AB',C_CODE,0\r\nC_CODE\tequ $43\r\n");
    EXPECT_EQ(find_table_text(text_data(equated)).text, "ABC");
}

// A terminator the text's own operands lay out (a 0 byte in its quotes, a repeat of 0) cannot
// be kept apart from them: the text is not replaced.
TEST(TableText, ATerminatorInsideAnOperandIsRefused)
{
    for (const std::string& bytes :
         {std::string("p:\tdc.b 'AB\0CD',1\r\n", 19), std::string("p:\tdcb.b 2,0\r\n"),
          std::string("p:\tdc.b '\0A'\r\n", 14)}) {
        AsmSource source = AsmSource::from_bytes(bytes);
        const std::optional<TextRefusal> refusal = write_name(source, "X");
        ASSERT_TRUE(refusal) << bytes;
        EXPECT_EQ(refusal->english, "ends the text inside a dcb or a quoted text");
        EXPECT_EQ(source.bytes(), bytes);
    }
}

// The new text keeps the blank the line puts after the mnemonic; a repeat's line keeps its own.
TEST(TableText, ABlankPartsTheMnemonicFromTheNewText)
{
    struct Case {
        const char* bytes;
        const char* expected;
    };
    const Case cases[] = {
        {"p:\tdc.b\t'AB',0\r\n", "p:\tdc.b\t'XY',0\r\n"},
        {"p:\tDCB.B\t2,$41\r\n\tdc.b 0\r\n", "p:\tDC.B\t'XY'\r\n\tdc.b 0\r\n"},
        {"p:\tdcb.b 2,$41\r\n\tdc.b 0\r\n", "p:\tdc.b 'XY'\r\n\tdc.b 0\r\n"},
    };
    for (const Case& c : cases) {
        AsmSource source = AsmSource::from_bytes(c.bytes);
        write_name(source, "XY");
        EXPECT_EQ(source.bytes(), c.expected) << c.bytes;
    }
}

} // namespace
} // namespace buildtree
