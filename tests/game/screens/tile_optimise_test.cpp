// Optimising an element's tile file and matrix: hand-made pairs and the files that come out.
#include "screens/tile_optimise.h"

#include "screens/state.h"
#include "screens_fixture.h"
#include "support/test_env.h"
#include "tile_fixture.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

using namespace test;

const Rows ROWS_D = {"00F00000", "00000000", "00000000", "00000000",
                     "00000000", "00000000", "00000000", "00000000"};
const Rows ROWS_E = {"000F0000", "00000000", "00000000", "00000000",
                     "00000000", "00000000", "00000000", "00000000"};
// Unchanged by a left-right mirror.
const Rows ROWS_SYMMETRIC = {"10000001", "00000000", "00000000", "00000000",
                             "00000000", "00000000", "00000000", "00000000"};

std::string as_string(const std::vector<std::uint8_t>& b)
{
    return std::string(b.begin(), b.end());
}

TEST(OptimiseTiles, KeepsEachTileOnceAndRenumbersTheMatrix)
{
    const struct {
        const char* what;
        std::vector<Rows> tiles;
        std::string matrix;
        std::vector<Rows> out_tiles;
        std::string out_matrix;
    } cases[] = {
        {"tile 3 mirrors tile 1, tile 5 is blank, tile 7 repeats tile 2",
         {ROWS_A, ROWS_B, ROWS_A_LEFT_RIGHT, ROWS_C, ROWS_EMPTY, ROWS_D, ROWS_B, ROWS_E},
         bytes({4, 2, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0}),
         {ROWS_A, ROWS_B, ROWS_C, ROWS_D, ROWS_E},
         bytes({4, 2, 1, 2, 1, 3, 0, 4, 2, 5, 0, 0, 0x10, 0, 0, 0, 0, 0})},
        {"an input flip on a mirrored tile cancels; a blank cell keeps its flags",
         {ROWS_A, ROWS_A_LEFT_RIGHT, ROWS_EMPTY},
         bytes({3, 1, 1, 2, 3, 0x00, 0x10, 0x11}),
         {ROWS_A},
         bytes({3, 1, 1, 1, 0, 0x00, 0x00, 0x11})},
        {"upside-down and half-turned copies",
         {ROWS_A, ROWS_A_UPSIDE_DOWN, ROWS_A_HALF_TURN},
         bytes({3, 1, 1, 2, 3, 0x00, 0x00, 0x01}),
         {ROWS_A},
         bytes({3, 1, 1, 1, 1, 0x00, 0x01, 0x10})},
        {"a copy of a symmetric tile joins without flags",
         {ROWS_SYMMETRIC, ROWS_SYMMETRIC},
         bytes({2, 1, 1, 2, 0, 0}),
         {ROWS_SYMMETRIC},
         bytes({2, 1, 1, 1, 0, 0})},
        {"a tile both mirrors give is matched as left-right",
         {ROWS_S, ROWS_T},
         bytes({2, 1, 1, 2, 0, 0}),
         {ROWS_S},
         bytes({2, 1, 1, 1, 0, 0x10})},
        {"representatives are numbered by their own tile numbers",
         {ROWS_A, ROWS_B},
         bytes({2, 1, 2, 1}),
         {ROWS_A, ROWS_B},
         bytes({2, 1, 2, 1, 0, 0})},
        {"no flag plane in, a flag plane out; no priority plane out",
         {ROWS_A},
         bytes({1, 1, 1}),
         {ROWS_A},
         bytes({1, 1, 1, 0})},
        {"the priority plane is kept, each value with its cell",
         {ROWS_A, ROWS_B, ROWS_A_LEFT_RIGHT},
         bytes({3, 1, 1, 2, 3, 0x10, 0, 0, 1, 0, 0x80}),
         {ROWS_A, ROWS_B},
         bytes({3, 1, 1, 2, 1, 0x10, 0, 0x10, 1, 0, 0x80})},
        {"one blank cell: an empty tile file",
         {ROWS_EMPTY},
         bytes({1, 1, 1, 0}),
         {},
         bytes({1, 1, 0, 0})},
        {"tile numbers 0 and past the file, and cells past a short file, are empty",
         {ROWS_A},
         bytes({4, 1, 0, 9, 1}),
         {ROWS_A},
         bytes({4, 1, 0, 0, 1, 0, 0, 0, 0, 0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TreeCwd tree;
        tree.write("ZOQ/title/logo.smd", as_string(tile_set(c.tiles)));
        tree.write("ZOQ/title/logo.mtrx", c.matrix);
        const OptimisedFiles written =
            optimize_smd_and_matrix("ZOQ\\title\\logo.smd", "ZOQ\\title\\logo.mtrx");
        ASSERT_EQ(written.result, OPTIMISE_DONE);
        EXPECT_EQ(tree.read("ZOQ/title/logoopt00.smd"), as_string(tile_set(c.out_tiles)));
        EXPECT_EQ(tree.read("ZOQ/title/logoopt00.mtrx"), c.out_matrix);
        EXPECT_EQ(written.tile_path, "ZOQ\\title\\logoopt00.smd");
        EXPECT_EQ(written.matrix_path, "ZOQ\\title\\logoopt00.mtrx");
        // The old pair is left as it was.
        EXPECT_EQ(tree.read("ZOQ/title/logo.mtrx"), c.matrix);
        EXPECT_EQ(tree.read("ZOQ/title/logo.smd"), as_string(tile_set(c.tiles)));
    }
}

TEST(OptimiseTiles, TakesTheFirstFreeNumberForEachFileApart)
{
    TreeCwd tree;
    tree.write("ZOQ/herbs/logo.smd", as_string(tile_set({ROWS_A})));
    tree.write("ZOQ/herbs/logo.mtrx", bytes({1, 1, 1}));
    tree.write("ZOQ/herbs/logoopt00.smd", "x");
    tree.write("ZOQ/herbs/logoopt01.smd", "x");
    const OptimisedFiles written =
        optimize_smd_and_matrix("ZOQ\\herbs\\logo.smd", "ZOQ\\herbs\\logo.mtrx");
    EXPECT_EQ(written.result, OPTIMISE_DONE);
    EXPECT_EQ(written.tile_path, "ZOQ\\herbs\\logoopt02.smd");
    EXPECT_EQ(written.matrix_path, "ZOQ\\herbs\\logoopt00.mtrx");
    EXPECT_EQ(tree.read("ZOQ/herbs/logoopt01.smd"), "x");
}

TEST(OptimiseTiles, WritesNothingWhenAnInputCannotBeRead)
{
    const struct {
        const char* what;
        bool tile_file;
        bool matrix;
        int result;
    } cases[] = {
        {"no tile file", false, true, OPTIMISE_NO_TILE_FILE},
        {"no matrix", true, false, OPTIMISE_NO_MATRIX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TreeCwd tree;
        if (c.tile_file) {
            tree.write("ZOQ/herbs/logo.smd", as_string(tile_set({ROWS_A})));
        }
        if (c.matrix) {
            tree.write("ZOQ/herbs/logo.mtrx", bytes({1, 1, 1}));
        }
        const std::uint64_t before = testenv::hash_tree(tree.path());
        EXPECT_EQ(optimize_smd_and_matrix("ZOQ\\herbs\\logo.smd", "ZOQ\\herbs\\logo.mtrx").result,
                  c.result);
        EXPECT_EQ(testenv::hash_tree(tree.path()), before);
    }
}

TEST(OptimiseTiles, AllNamesTakenFailsWithoutWriting)
{
    TreeCwd tree;
    tree.write("ZOQ/herbs/logo.smd", as_string(tile_set({ROWS_A})));
    tree.write("ZOQ/herbs/logo.mtrx", bytes({1, 1, 1}));
    for (int n = 0; n < 256; ++n) {
        char name[40];
        std::snprintf(name, sizeof name, "ZOQ/herbs/logoopt%02X.mtrx", n);
        tree.write(name, "");
    }
    const OptimisedFiles written =
        optimize_smd_and_matrix("ZOQ\\herbs\\logo.smd", "ZOQ\\herbs\\logo.mtrx");
    EXPECT_EQ(written.result, OPTIMISE_MATRIX_NOT_WRITTEN);
    // The pair is written whole or not at all: no tile file without its matrix.
    EXPECT_EQ(written.tile_path, "");
    EXPECT_FALSE(std::filesystem::exists(tree.path() / "ZOQ/herbs/logoopt00.smd"));
}

} // namespace
} // namespace screens
