// What an import writes: tile and matrix files of a screen layer, screen palette files, and
// the blocks appended to a region part.
#include "screens/importer_targets.h"

#include "game/screens/screens_fixture.h"
#include "maps/regions.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace screens::test {
namespace {

// An element of w x h pixels whose index at (x, y) is (x + 2y) mod 16.
maps::RegionBlock element(int x, int y, int w, int h)
{
    maps::RegionBlock e;
    e.x = std::int16_t(x);
    e.y = std::int16_t(y);
    e.pixels.assign(std::size_t(w) + 1, std::vector<std::uint8_t>(std::size_t(h) + 1, 0));
    for (int px = 0; px < w; ++px)
        for (int py = 0; py < h; ++py)
            e.pixels[std::size_t(px)][std::size_t(py)] = std::uint8_t((px + 2 * py) & 15);
    return e;
}

// The elements and the spare record a conversion leaves.
std::vector<maps::RegionBlock> converted(std::initializer_list<maps::RegionBlock> list)
{
    std::vector<maps::RegionBlock> out(list);
    out.emplace_back();
    return out;
}

std::string numbered_matrix_bytes(int w, int h)
{
    std::string out{char(w), char(h)};
    for (int k = 1; k <= w * h; ++k)
        out += char(k);
    return out;
}

TEST(ImporterTargets, TileNamesAndTileBytes)
{
    const struct {
        int code, k;
        const char* name;
    } names[] = {
        {4, 1, "L04P1.smd"}, {4, 10, "L04P10.smd"}, {18, 1, "L18P1.smd"}, {0, 3, "L00P3.smd"}};
    for (const auto& n : names)
        EXPECT_EQ(import_tile_name(n.code, n.k), n.name);

    // 16 x 8: two tiles. Row r of tile 0 holds indices 2r, 2r+1, ..., 2r+7.
    const std::vector<std::uint8_t> tiles = element_tiles(element(0, 0, 16, 8));
    ASSERT_EQ(tiles.size(), 64u);
    EXPECT_EQ(tiles[0], 0x01);
    EXPECT_EQ(tiles[1], 0x23);
    EXPECT_EQ(tiles[3], 0x67);
    EXPECT_EQ(tiles[4], 0x23);  // row 1 starts at 2
    EXPECT_EQ(tiles[28], 0xEF); // row 7: 14, 15, then 16.. wrap to 0..
    EXPECT_EQ(tiles[31], 0x45);
    EXPECT_EQ(tiles[32], 0x89); // tile 1 starts at column 8
}

TEST(ImporterTargets, FixedBlocksOfAWideScreenImportAsTenElements)
{
    TreeCwd tree;
    tree.write("ZOQ/title/1_ElementsConfigs.txt", "");
    std::vector<maps::RegionBlock> elements;
    for (const auto& [x, y, w, h] : std::vector<std::array<int, 4>>{{0, 0, 15, 14},
                                                                    {120, 0, 15, 14},
                                                                    {240, 0, 10, 14},
                                                                    {0, 112, 15, 14},
                                                                    {120, 112, 15, 14},
                                                                    {240, 112, 10, 14},
                                                                    {320, 0, 12, 14},
                                                                    {416, 0, 12, 14},
                                                                    {320, 112, 12, 14},
                                                                    {416, 112, 12, 14}})
        elements.push_back(element(x, y, 8 * w, 8 * h));
    elements.emplace_back();
    const ScreenImportPlan plan = plan_screen_import(4, "title", {}, elements);
    ASSERT_EQ(plan.elements.size(), 10u);
    EXPECT_TRUE(plan.replaced_tile_files.empty());
    EXPECT_TRUE(plan.edited_matrices.empty());
    const ScreenImportResult result = write_screen_import(plan, 1, false);
    ASSERT_FALSE(result.failed) << result.message;
    ASSERT_EQ(result.added.size(), 10u);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(result.added[std::size_t(k)].gfx, "L04P" + std::to_string(k + 1) + ".smd");
        EXPECT_EQ(result.added[std::size_t(k)].palette, 1);
    }
    EXPECT_EQ(result.added[6].matrix, "12x14.mtrx");
    EXPECT_EQ(result.added[9].x, 416);
    EXPECT_EQ(result.added[9].y, 112);
    EXPECT_EQ(tree.read("ZOQ/title/L04P1.smd").size(), 6720u); // 210 tiles
    EXPECT_EQ(tree.read("ZOQ/title/L04P3.smd").size(), 140u * 32u);
    EXPECT_EQ(tree.read("ZOQ/title/15x14.mtrx"), numbered_matrix_bytes(15, 14));
    EXPECT_EQ(tree.read("ZOQ/title/15x14.mtrx").size(), 212u);
    EXPECT_EQ(tree.read("ZOQ/title/10x14.mtrx"), numbered_matrix_bytes(10, 14));
    EXPECT_EQ(tree.read("ZOQ/title/12x14.mtrx"), numbered_matrix_bytes(12, 14));
    // The second tile of L04P1.smd is the element's second tile column: indices from 8.
    const std::string tiles = tree.read("ZOQ/title/L04P1.smd");
    EXPECT_EQ(std::uint8_t(tiles[32]), 0x89);
    // Tile 16 starts the second tile row (y = 8): indices 16.. wrap to 0..
    EXPECT_EQ(std::uint8_t(tiles[15 * 32]), 0x01);
    EXPECT_EQ(std::uint8_t(tiles[15 * 32 + 4]), 0x23);
}

TEST(ImporterTargets, NamesInUseAndEditedMatricesAreNeverOverwrittenSilently)
{
    TreeCwd tree;
    // A matrix of the element's size that the user edited (its first cell points to tile 5),
    // and a tile file left from an element no longer listed.
    std::string edited = numbered_matrix_bytes(2, 1);
    edited[2] = 5;
    tree.write("ZOQ/lose/2x1.mtrx", edited);
    tree.write("ZOQ/lose/L24P3.smd", std::string(64, '\x11'));
    tree.write("ZOQ/lose/1x1.mtrx", numbered_matrix_bytes(1, 1));
    // Rows out of order: a single pass would hand out L24P2.smd, which a row already uses.
    const std::vector<std::string> rows = {"L24P2.smd", "L24P1.smd"};
    const ScreenImportPlan plan = plan_screen_import(
        24, "lose", rows, converted({element(8, 16, 16, 8), element(0, 0, 8, 8)}));
    ASSERT_EQ(plan.elements.size(), 2u);
    EXPECT_EQ(plan.elements[0].tile_name, "L24P3.smd");
    EXPECT_EQ(plan.elements[1].tile_name, "L24P4.smd");
    EXPECT_EQ(plan.elements[0].matrix, ImportMatrix::EDITED);
    EXPECT_EQ(plan.elements[1].matrix, ImportMatrix::KEEP);
    EXPECT_EQ(plan.replaced_tile_files, std::vector<std::string>{"L24P3.smd"});
    EXPECT_EQ(plan.edited_matrices, std::vector<std::string>{"2x1.mtrx"});

    const ScreenImportResult kept = write_screen_import(plan, 2, false);
    ASSERT_FALSE(kept.failed);
    EXPECT_EQ(tree.read("ZOQ/lose/2x1.mtrx"), edited);
    EXPECT_EQ(tree.read("ZOQ/lose/L24P3.smd").size(), 64u);
    EXPECT_NE(tree.read("ZOQ/lose/L24P3.smd"), std::string(64, '\x11'));
    EXPECT_EQ(kept.added[1].gfx, "L24P4.smd");
    EXPECT_EQ(kept.added[1].matrix, "1x1.mtrx");

    const ScreenImportResult replaced = write_screen_import(plan, 2, true);
    ASSERT_FALSE(replaced.failed);
    EXPECT_EQ(tree.read("ZOQ/lose/2x1.mtrx"), numbered_matrix_bytes(2, 1));
}

TEST(ImporterTargets, AFileThatCannotBeWrittenStopsWithItsMessage)
{
    TreeCwd tree;
    tree.write("ZOQ/menu/keep.txt", "");
    std::filesystem::create_directories(tree / "ZOQ/menu/L10P2.smd"); // a folder in the way
    const ScreenImportPlan plan = plan_screen_import(
        10, "menu", {},
        converted({element(0, 0, 8, 8), element(8, 0, 8, 8), element(16, 0, 8, 8)}));
    const ScreenImportResult result = write_screen_import(plan, 2, false);
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.message, "Cant create image file ZOQ\\menu\\L10P2.smd");
    ASSERT_EQ(result.added.size(), 1u);
    EXPECT_EQ(tree.read("ZOQ/menu/L10P1.smd").size(), 32u);
    EXPECT_FALSE(std::filesystem::exists(tree / "ZOQ/menu/L10P3.smd"));

    std::filesystem::create_directories(tree / "ZOQ/menu/3x1.mtrx");
    const ScreenImportPlan wide =
        plan_screen_import(10, "menu", {}, converted({element(0, 0, 24, 8)}));
    const ScreenImportResult matrix = write_screen_import(wide, 2, false);
    EXPECT_TRUE(matrix.failed);
    EXPECT_EQ(matrix.message, "Cant create matrix file ZOQ\\menu\\3x1.mtrx");
    EXPECT_TRUE(matrix.added.empty());
}

TEST(ImporterTargets, ScreenPaletteFileAsWorkedOut)
{
    TreeCwd tree;
    tree.write("ZOQ/title/title_pal2.bin", std::string(32, '\x7f'));
    objgfx::ScreenPaletteRow row;
    row.path = "ZOQ\\title\\title_pal2.bin";
    std::array<ui::Colour, 16> colours{};
    colours[0] = ui::rgb(255, 0, 255);
    colours[1] = ui::rgb(255, 0, 0);      // red 14: 00 0E
    colours[2] = ui::rgb(36, 72, 109);    // blue 6, green 4, red 2: 06 42
    colours[15] = ui::rgb(255, 255, 255); // 0E EE
    ASSERT_TRUE(replace_screen_palette(row, colours));
    std::string expected(32, '\0');
    expected[3] = '\x0E';
    expected[4] = '\x06';
    expected[5] = '\x42';
    expected[30] = '\x0E';
    expected[31] = '\xEE';
    EXPECT_EQ(tree.read("ZOQ/title/title_pal2.bin"), expected);
    EXPECT_EQ(row.colours[2], ui::rgb(36, 72, 109));

    objgfx::ScreenPaletteRow unwritable;
    unwritable.path = "ZOQ\\..\\..\\pal.bin";
    EXPECT_FALSE(replace_screen_palette(unwritable, colours));
    EXPECT_EQ(unwritable.colours[1], ui::rgb(255, 0, 0));
}

TEST(ImporterTargets, RegionBlocksAreAppendedAsOffsets)
{
    // Blocks (5, 5) and (10, 0): the last lies at (15, 5).
    maps::RegionPart part;
    part.blocks.push_back(maps::make_region_block(5, 5, 0));
    part.blocks.push_back(maps::make_region_block(10, 0, 5));
    part.blocks.push_back(maps::make_region_block(0, 0, 0));
    maps::RegionBlock a = element(10, 20, 8, 8);
    a.size_code = 0;
    maps::RegionBlock b = element(40, 20, 16, 16);
    b.size_code = 5;
    const auto [first, last] = maps::append_import_blocks(part, converted({a, b}));
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 4);
    ASSERT_EQ(part.blocks.size(), 6u);
    EXPECT_EQ(part.blocks[3].x, -5);
    EXPECT_EQ(part.blocks[3].y, 15);
    EXPECT_EQ(part.blocks[4].x, 30);
    EXPECT_EQ(part.blocks[4].y, 0);
    EXPECT_EQ(part.blocks[4].size_code, 5);
    EXPECT_EQ(part.blocks[4].pixels, b.pixels);
    EXPECT_TRUE(part.blocks[5].is_closing());

    maps::RegionPart empty; // a part without blocks gets its closing block after them
    maps::append_import_blocks(empty, converted({a}));
    ASSERT_EQ(empty.blocks.size(), 3u);
    EXPECT_EQ(empty.blocks[1].x, 10);
    EXPECT_EQ(empty.blocks[1].y, 20);
    EXPECT_TRUE(empty.blocks[2].is_closing());
}

} // namespace
} // namespace screens::test
