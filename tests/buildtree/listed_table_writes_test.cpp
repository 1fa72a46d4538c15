// Listed tables written into their file from the program's own layout of it.
#include "buildtree/listed_table_writes.h"

#include "tree_fixture.h"

#include <gtest/gtest.h>

namespace buildtree {
namespace {

// The program's layout of the face positions: ten words under each label.
const std::vector<std::string> LAYOUT = {
    "eyes_pos:\tdc.w\t$1,\t$2",  "\t\t\tdc.w\t$3,\t$4",  "\t\t\tdc.w\t$5,\t$6",
    "\t\t\tdc.w\t$7,\t$8",       "\t\t\tdc.w\t$9,\t$A",  "",
    "mouth_pos:\tdc.w\t$B,\t$C", "\t\t\tdc.w\t$D,\t$E",  "\t\t\tdc.w\t$F,\t$10",
    "\t\t\tdc.w\t$11,\t$12",     "\t\t\tdc.w\t$13,\t$14"};

TEST(ListedTableWrites, EachTableGoesInPlaceOrIsAddedAsTheLayoutHasIt)
{
    const struct {
        const char* what;
        std::string file;
        std::string written;
    } cases[] = {
        {"a file without code becomes the layout", "; nothing yet\r\n",
         testenv::ansi_lines(LAYOUT)},
        // Decimal and a label among the eyes: only the changed words, in their own notation.
        {"values in place, past a label among them",
         "eyes_pos: dc.w 1,2,3,4\r\neyes_3: dc.w 5,6,7,8,9,9\r\n"
         "mouth_pos: dc.w 11,12,13,14,15,16,17,18,19,20\r\n",
         "eyes_pos: dc.w 1,2,3,4\r\neyes_3: dc.w 5,6,7,8,9,10\r\n"
         "mouth_pos: dc.w 11,12,13,14,15,16,17,18,19,20\r\n"},
        {"a missing table added at the end", "eyes_pos: dc.w 1,2,3,4,5,6,7,8,9,10\r\n",
         "eyes_pos: dc.w 1,2,3,4,5,6,7,8,9,10\r\nmouth_pos:\tdc.w\t$B,\t$C\r\n"
         "\t\t\tdc.w\t$D,\t$E\r\n\t\t\tdc.w\t$F,\t$10\r\n\t\t\tdc.w\t$11,\t$12\r\n"
         "\t\t\tdc.w\t$13,\t$14\r\n"},
    };
    for (const auto& c : cases) {
        test::TreeCwd tree;
        tree.write("face_pos.asm", c.file);
        const ListedTablesWrite write =
            write_listed_tables("face_pos.asm", LAYOUT, {"eyes_pos", "mouth_pos"});
        EXPECT_EQ(write.refusal, "") << c.what;
        EXPECT_EQ(write.bytes, c.written) << c.what;
    }
}

TEST(ListedTableWrites, ATableWithNoRoomIsRefusedByName)
{
    test::TreeCwd tree;
    tree.write("face_pos.asm", "eyes_pos: dc.w 1,2,3,4,5,6,7,8\r\n\tincbin\tfaces.bin\r\n"
                               "mouth_pos: dc.w 11,12,13,14,15,16,17,18,19,20\r\n");
    const ListedTablesWrite write =
        write_listed_tables("face_pos.asm", LAYOUT, {"eyes_pos", "mouth_pos"});
    EXPECT_NE(write.refusal.find("eyes_pos"), std::string::npos) << write.refusal;
    EXPECT_EQ(write.bytes, "");
}

} // namespace
} // namespace buildtree
