// Tile files, matrices and element lists: reading hand-made files and writing them back.
#include "screens/screen_files.h"

#include "screens_fixture.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

using test::bytes;

// A matrix as "tile/h/v/p" per cell, row by row (cells of a row joined by " ", rows by "|").
std::string cells_text(const MatrixRecord& m)
{
    std::string out;
    for (int y = 0; y < m.h; ++y) {
        out += y ? "|" : "";
        for (int x = 0; x < m.w; ++x) {
            const MatrixCell c = m.cell(x, y);
            out += (x ? " " : "") + std::to_string(c.tile) + "/" + std::to_string(c.hflip) + "/" +
                   std::to_string(c.vflip) + "/" + std::to_string(c.priority);
        }
    }
    return out;
}

TEST(MatrixFile, ReadsOneTwoOrThreePlanesAndPadsShortOnes)
{
    const struct {
        const char* what;
        std::string file;
        int planes;
        std::string cells;
    } cases[] = {
        // 2 x 2: tiles 1 2 / 3 0, then flags and priorities.
        {"tile plane only", bytes({2, 2, 1, 2, 3, 0}), 1, "1/0/0/0 2/0/0/0|3/0/0/0 0/0/0/0"},
        {"tiles and flags", bytes({2, 2, 1, 2, 3, 0, 0x11, 0x10, 0x01, 0xEE}), 2,
         "1/1/1/0 2/1/0/0|3/0/1/0 0/0/0/0"},
        {"all three planes", bytes({2, 2, 1, 2, 3, 0, 0x11, 0x10, 0x01, 0xEE, 1, 0, 7, 1}), 3,
         "1/1/1/1 2/1/0/0|3/0/1/7 0/0/0/1"},
        {"ends inside the flag plane", bytes({2, 2, 1, 2, 3, 0, 0x10}), 2,
         "1/1/0/0 2/0/0/0|3/0/0/0 0/0/0/0"},
        {"ends inside the tile plane", bytes({2, 2, 5}), 1, "5/0/0/0 0/0/0/0|0/0/0/0 0/0/0/0"},
        {"only the size bytes", bytes({1, 2}), 1, "0/0/0/0|0/0/0/0"},
        {"bytes after the third plane", bytes({1, 1, 9, 0x10, 2, 0xAA, 0xBB}), 3, "9/1/0/2"},
    };
    for (const auto& c : cases) {
        const MatrixRecord m = parse_matrix(c.file);
        EXPECT_EQ(m.planes, c.planes) << c.what;
        EXPECT_EQ(cells_text(m), c.cells) << c.what;
    }
}

TEST(MatrixFile, ZeroSizeGivesNoCellsAndShortFileNothing)
{
    const MatrixRecord wide = parse_matrix(bytes({0, 5, 1, 2}));
    EXPECT_EQ(wide.w, 0);
    EXPECT_EQ(wide.h, 5);
    EXPECT_EQ(cells_text(wide), "||||");
    const MatrixRecord none = parse_matrix(bytes({3}));
    EXPECT_EQ(none.w, 0);
    EXPECT_EQ(none.h, 0);
    EXPECT_EQ(none.cell(0, 0).tile, 0);
}

TEST(MatrixFile, WritesBackWhatItReadByteForByte)
{
    for (const std::string& file : {bytes({3, 1, 1, 0, 2}), bytes({2, 1, 4, 5, 0x10, 0x01}),
                                    bytes({2, 2, 1, 2, 3, 4, 0x11, 0, 0x10, 0x01, 0, 1, 255, 0})}) {
        testenv::TempTree tree;
        tree.write("m.mtrx", file);
        MatrixRecord m;
        m.name = "m.mtrx";
        ASSERT_TRUE(load_matrix_file(tree / "m.mtrx", m));
        EXPECT_EQ(m.name, "m.mtrx");
        ASSERT_TRUE(write_matrix_file(tree / "again.mtrx", m));
        EXPECT_EQ(tree.read("again.mtrx"), file);
    }
}

TEST(MatrixFile, WritesTheFlagBitsTheGameReads)
{
    MatrixRecord m = parse_matrix(bytes({2, 1, 1, 2, 0xEF, 0x11}));
    // Bits other than 4 and 0 are not kept.
    EXPECT_EQ(matrix_bytes(m, 3), bytes({2, 1, 1, 2, 0x01, 0x11, 0, 0}));
    EXPECT_EQ(matrix_bytes(m, 1), bytes({2, 1, 1, 2}));
}

TEST(MatrixFile, MissingFileGivesAnEmptyMatrixWithItsName)
{
    testenv::TempTree tree;
    MatrixRecord m = parse_matrix(bytes({1, 1, 1}));
    m.name = "gone.mtrx";
    EXPECT_FALSE(load_matrix_file(tree / "gone.mtrx", m));
    EXPECT_EQ(m.name, "gone.mtrx");
    EXPECT_EQ(m.w, 0);
    EXPECT_EQ(m.h, 0);
}

TEST(ElementList, LineFieldsAndNumbers)
{
    const struct {
        const char* line;
        const char* gfx;
        const char* matrix;
        int palette, x, y;
    } cases[] = {
        {"L08P2.smd<>15x14.mtrx<>0<>120<>0", "L08P2.smd", "15x14.mtrx", 0, 120, 0},
        {"a.smd<>b.mtrx<>2<>-8<>16", "a.smd", "b.mtrx", 2, -8, 16},
        {"a.smd<>b.mtrx", "a.smd", "b.mtrx", 0, 0, 0},
        {"", "", "", 0, 0, 0},
        // Leading blanks and tabs, "$" hexadecimal, "%" binary, digits up to the first other
        // character, no number at all.
        {"a<>b<> \t3<>$10<>%101", "a", "b", 3, 16, 5},
        {"a<>b<>1x<>+24px<>y7", "a", "b", 1, 24, 0},
        // Palette kept in 8 bits, positions in signed 16 bits.
        {"a<>b<>258<>40000<>-32769", "a", "b", 2, 40000 - 65536, 32767},
        {"дом.smd<>рамка.mtrx<>1<>8<>8", "дом.smd", "рамка.mtrx", 1, 8, 8},
    };
    for (const auto& c : cases) {
        const ScreenElement e = parse_element_line(c.line);
        EXPECT_EQ(e.gfx, c.gfx) << c.line;
        EXPECT_EQ(e.matrix, c.matrix) << c.line;
        EXPECT_EQ(e.palette, c.palette) << c.line;
        EXPECT_EQ(e.x, c.x) << c.line;
        EXPECT_EQ(e.y, c.y) << c.line;
    }
    EXPECT_EQ(element_line(parse_element_line("a.smd<>b.mtrx<>2<>-8<>16")),
              "a.smd<>b.mtrx<>2<>-8<>16");
}

TEST(ElementList, FileRoundTripKeepsAnsiCrLf)
{
    testenv::TempTree tree;
    // "дом" in Windows-1251, a blank line in the middle (an element with empty names).
    const std::string file = "L1.smd<>15x14.mtrx<>1<>0<>0\r\n\r\n"
                             "\xE4\xEE\xEC.smd<>1x1.mtrx<>3<>-8<>216\r\n";
    tree.write("list.txt", file);
    const auto elements = read_element_list(tree / "list.txt");
    ASSERT_TRUE(elements);
    ASSERT_EQ(elements->size(), 4u);
    EXPECT_EQ((*elements)[2].gfx, "");
    EXPECT_EQ((*elements)[3].gfx, "дом.smd");
    EXPECT_EQ((*elements)[3].x, -8);
    ASSERT_TRUE(write_element_list("again.txt", *elements));
    // The blank line is an element like the others, written with its zeros.
    EXPECT_EQ(tree.read("again.txt"), "L1.smd<>15x14.mtrx<>1<>0<>0\r\n<><>0<>0<>0\r\n"
                                      "\xE4\xEE\xEC.smd<>1x1.mtrx<>3<>-8<>216\r\n");
    tree.write("plain.txt",
               "L1.smd<>15x14.mtrx<>1<>0<>0\r\n\xE4\xEE\xEC.smd<>1x1.mtrx<>3<>-8<>216\r\n");
    ASSERT_TRUE(write_element_list("plain2.txt", *read_element_list(tree / "plain.txt")));
    EXPECT_EQ(tree.read("plain2.txt"), tree.read("plain.txt"));
}

TEST(ElementList, KeepsAtMost255ElementsAndMissingFileIsNothing)
{
    testenv::TempTree tree;
    std::string file;
    for (int i = 0; i < 300; ++i) {
        file += "t.smd<>m.mtrx<>0<>" + std::to_string(i) + "<>0\r\n";
    }
    tree.write("long.txt", file);
    const auto elements = read_element_list(tree / "long.txt");
    ASSERT_TRUE(elements);
    ASSERT_EQ(elements->size(), 256u);
    EXPECT_EQ(elements->back().x, 254);
    EXPECT_FALSE(read_element_list(tree / "none.txt"));
}

TEST(TileFile, ReadsAndWritesTheBytesAsTheyAre)
{
    testenv::TempTree tree;
    std::string tiles(64, '\0');
    tiles[0] = '\x12';
    tiles[63] = '\xF0';
    tree.write("t.smd", tiles + "tail");
    const auto read = read_smd_file(tree / "t.smd");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), 68u);
    EXPECT_EQ(smd_tile_count(read->size()), 2u);
    ASSERT_TRUE(write_smd_file(tree / "u.smd", *read));
    EXPECT_EQ(tree.read("u.smd"), tiles + "tail");
    tree.write("empty.smd", "");
    const auto empty = read_smd_file(tree / "empty.smd");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    EXPECT_FALSE(read_smd_file(tree / "none.smd"));
}

} // namespace
} // namespace screens
