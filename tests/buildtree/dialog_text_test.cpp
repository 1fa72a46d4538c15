// Dialog string rows: the rows of one dialog text up to its terminator.
#include "buildtree/dialog_text.h"

#include "tree_fixture.h"

#include <gtest/gtest.h>

namespace buildtree {
namespace {

using test::file_of_lines;

const std::string DAMAGED_BOX = "Attention | Внимание / file of dialogs probably is corrupted | "
                                "файл диалогов по всей видимости поврежден";

TEST(ReadDialogText, ReadsEachRowUpperCasedWithoutQuotes)
{
    struct Case {
        const char* line;
        const char* text; // the row, then a last row "|" that ends the text
    };
    const Case cases[] = {
        {"\tdc.b\t'Hello'", "HELLO|"}, // the tab after dc.b is layout, not text
        {"\tdc.b 'MUAD'DIB'", "MUADDIB|"},      {"\tdc.b \"say 'hi'\"", "SAY HI|"},
        {"\tdc.b ,0", "string cant be empty."}, {"\tdc.b '',0", "string cant be empty."},
        {"\tdc.b 'привет ёж',0", "ПРИВЕТ ЁЖ"},  {"\tdc.b  \t 'a b'  ", "A B|"},
        {"label: no directive", "|"},
    };
    for (const Case& c : cases) {
        TreeFile file = file_of_lines({c.line, "\tdc.b '|',0"});
        Problems problems;
        EXPECT_EQ(read_dialog_text(file, problems), c.text) << c.line;
    }
}

TEST(ReadDialogText, JoinsRowsUpToTheTerminatorOutsideTheQuotes)
{
    struct Case {
        std::vector<std::string> rows;
        const char* text;
        const char* next_line; // what the file reads after the text
    };
    const Case cases[] = {
        {{"\tdc.b\t'Hello',0", "Next:"}, "HELLO", "Next:"},
        {{"\tdc.b 'ONE '", "\tdc.b 'TWO',0", "x"}, "ONE TWO", "x"},
        {{"\tdc.b ,0", "x"}, "string cant be empty.", "x"},
        // A digit 0 inside the quotes does not end the text.
        {{"\tdc.b 'MISSION 10'", "\tdc.b ' BEGINS',0", "x"}, "MISSION 10 BEGINS", "x"},
        {{"\tdc.b 'TEN: 10',0", "x"}, "TEN: 10", "x"},
        {{"\tdc.b 'A,0'", "\tdc.b 'B', 0", "x"}, "A,0B", "x"},
        {{"\tdc.b 'A',10", "\tdc.b 'B',0", "x"}, "A,10B", "x"},
        {{"\tdc.b 'MUAD'DIB',0", "x"}, "MUADDIB", "x"},
        {{"\tdc.b 'END '0", "x"}, "END ", "x"},
        {{"\tdc.b 'a','b',0", "x"}, "A,B", "x"},
        {{"\tdc.b '1'", "\tdc.b '2'", "\tdc.b '3'", "\tdc.b '4'", "\tdc.b '5',0", "x"},
         "12345",
         "x"},
    };
    for (const Case& c : cases) {
        reset_state();
        TreeFile file = file_of_lines(c.rows);
        Problems problems;
        EXPECT_EQ(read_dialog_text(file, problems), c.text) << c.rows.front();
        EXPECT_TRUE(problems.empty()) << c.rows.front(); // nothing to report for a sound text
        EXPECT_EQ(file.read_line(), c.next_line) << c.rows.front();
        EXPECT_EQ(state().dialogs_damaged, 0);
    }
}

TEST(ReadDialogText, FiveRowsWithoutTerminatorMarkTheFileDamaged)
{
    struct Case {
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {{"\tdc.b 'A'", "\tdc.b 'B'", "\tdc.b 'C'", "\tdc.b 'D'", "\tdc.b 'E'", "\tdc.b 'F',0"}},
        {{"\tdc.b 'MISSION 10'"}}, // the file ends before the terminator
        {{"\tdc.b 'A',0 ; comment"}},
        {{}},
    };
    for (const Case& c : cases) {
        reset_state();
        TreeFile file = file_of_lines(c.rows);
        Problems problems;
        EXPECT_EQ(read_dialog_text(file, problems), "");
        EXPECT_EQ(state().dialogs_damaged, DIALOGS_DAMAGED);
        EXPECT_EQ(test::boxes_of(problems), std::vector<std::string>{DAMAGED_BOX});
    }
}

} // namespace
} // namespace buildtree
