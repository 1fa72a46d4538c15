// The tile set and metatile files, metatile decoding and drawing.
#include "objgfx/metatiles.h"

#include "objgfx_fixture.h"

namespace objgfx {
namespace {

using test::TreeCwd;

// A tile whose every pixel is `index`, except pixel (0, 0), which is `corner`.
std::string tile(int index, int corner)
{
    std::string t(32, char(index * 17));
    t[0] = char(corner << 4 | index);
    return t;
}

std::string words(std::initializer_list<std::uint16_t> list)
{
    std::string out;
    for (const std::uint16_t w : list) {
        out += char(w >> 8);
        out += char(w & 0xFF);
    }
    return out;
}

class Metatiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tiles 0..5: tile n is colour n with a colour-9 corner; 5 trailing bytes are ignored.
        std::string tiles;
        for (int n = 0; n < 6; ++n) {
            tiles += tile(n, 9);
        }
        tree.write("gfx/game.smd", tiles + "12345");
        std::string mt(32, '\0');
        std::string second = words({0xE805, 0x0001, 0x0002, 0x0003, 0x2004, 0x5005, 0x0006, 0x07FF,
                                    0x1001, 0x1801, 0, 0, 0, 0, 0, 0});
        tree.write("gfx/metatiles.bin", mt + second + "abc");
        for (int row = 1; row <= 4; ++row) {
            state().game_palettes[row].colours = test::test_colours();
            // Each row tells itself apart through colour 0.
            state().game_palettes[row].colours[0] = ui::rgb(0, 0, row);
        }
        state().game_palettes[19].colours = test::test_colours();
        state().game_palettes[19].colours[4] = ui::rgb(1, 1, 1);
        state().game_palettes[19].colours[5] = ui::rgb(2, 2, 2);
    }
    TreeCwd tree;
};

TEST_F(Metatiles, LoadCountsWholeRecordsOnly)
{
    ASSERT_TRUE(load_tileset_and_metatiles().empty());
    EXPECT_EQ(state().tileset_tile_count, 6);
    EXPECT_EQ(state().metatile_count, 2);
    EXPECT_TRUE(test::take_boxes().empty());
}

TEST_F(Metatiles, WordE805DecodesPaletteLinePriorityAndMirroredPixels)
{
    ASSERT_TRUE(load_tileset_and_metatiles().empty());
    allocate_metatile_tables();
    decode_metatile_tiles(1);
    const Metatile& m = state().metatiles[1];
    EXPECT_EQ(m.palette_line[0], 3);
    EXPECT_EQ(m.priority[0], 1);
    // Tile 5 mirrored left to right: its corner pixel moves to the end of row 0.
    EXPECT_EQ(m.pixels[0][0], 0x55);
    EXPECT_EQ(m.pixels[0][3], 0x59);
    EXPECT_EQ(m.palette_line[4], 1);
    EXPECT_EQ(m.palette_line[5], 2);
    EXPECT_EQ(m.priority[5], 0);
    // Tile 2047 and tile 6 (the count) are past the tile set: tile 0.
    EXPECT_EQ(m.pixels[7][0], 0x90);
    // Vertical flip (bit 12) and both flips (bits 11 and 12) of tile 1.
    EXPECT_EQ(m.pixels[8][0], 0x11);
    EXPECT_EQ(m.pixels[8][28], 0x91);
    EXPECT_EQ(m.pixels[9][31], 0x19);
}

TEST_F(Metatiles, ImagesAndDrawingFromWords)
{
    ASSERT_TRUE(load_tileset_and_metatiles().empty());
    rebuild_metatile_images();
    const ui::Picture& image = state().metatile_images[1];
    ASSERT_EQ(image.width(), 32);
    // Cell 0 at (0, 0) in row 4 (palette line 3): its corner pixel mirrored to (7, 0).
    EXPECT_EQ(image.pixel(7, 0) & 0xFFFFFFu, test::test_colours()[9]);
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFFu, test::test_colours()[5]);
    // Cell 5 (tile 5, line 2, vertical flip) starts at (8, 8): corner at (8, 15).
    EXPECT_EQ(image.pixel(8, 15) & 0xFFFFFFu, test::test_colours()[9]);
    EXPECT_EQ(image.pixel(9, 8) & 0xFFFFFFu, test::test_colours()[5]);
    // The work picture is left a plain square of colour 0 of row 1.
    const ui::Picture work = ui::model().pictures().get(METATILE_WORK_PICTURE);
    EXPECT_EQ(work, ui::Picture(32, 32, 24, ui::rgba(0, 0, 1, 255)));

    ui::Picture drawn(40, 40, 24);
    draw_metatile(drawn, 1, 4, 4, 0);
    EXPECT_EQ(ui::grab_picture(drawn, {4, 4, 32, 32}), image);
    // Highlight row 2 (palette line 1: cell 4) draws that cell in row 19.
    ui::Picture highlighted(32, 32, 24);
    draw_metatile(highlighted, 1, 0, 0, 2);
    EXPECT_EQ(highlighted.pixel(1, 8) & 0xFFFFFFu, ui::rgb(1, 1, 1)); // tile 4 pixel in row 19
    EXPECT_EQ(highlighted.pixel(9, 8), image.pixel(9, 8));
    // A metatile number past the file draws metatile 0.
    ui::Picture past(32, 32, 24);
    draw_metatile(past, 600, 0, 0, 0);
    EXPECT_EQ(past, state().metatile_images[0]);
}

TEST_F(Metatiles, ZoomedDrawingKeepsRowsOnRequest)
{
    ASSERT_TRUE(load_tileset_and_metatiles().empty());
    const TileView view{3, 24};
    ui::Picture kept(96, 96, 24);
    ui::Picture highlighted(96, 96, 24);
    draw_metatile_zoomed(kept, view, 1, 0, 0, -1);
    draw_metatile_zoomed(highlighted, view, 1, 0, 0, 4);
    EXPECT_EQ(kept.pixel(0, 0) & 0xFFFFFFu, test::test_colours()[5]);
    EXPECT_EQ(kept.pixel(23, 2) & 0xFFFFFFu, test::test_colours()[9]);
    EXPECT_EQ(highlighted.pixel(0, 0) & 0xFFFFFFu, ui::rgb(2, 2, 2));
    EXPECT_EQ(highlighted.pixel(25, 0), kept.pixel(25, 0));
}

TEST(MetatileFiles, FatalWhenEitherFileIsMissingOrEmpty)
{
    const std::string fatal = "error | ошибка / cant read metatiles and tileset files | не могу "
                              "прочитать файлы метатайлов и тайл сэта";
    {
        TreeCwd tree;
        tree.write("gfx/metatiles.bin", std::string(64, '\0'));
        EXPECT_EQ(test::boxes_of(load_tileset_and_metatiles()), std::vector<std::string>{fatal});
        // The metatile file was still read.
        EXPECT_EQ(state().metatile_count, 2);
    }
    {
        TreeCwd tree;
        tree.write("gfx/game.smd", std::string(64, '\0'));
        tree.write("gfx/metatiles.bin", "");
        EXPECT_EQ(test::boxes_of(load_tileset_and_metatiles()),
                  (std::vector<std::string>{"! / memory error", fatal}));
    }
}

} // namespace
} // namespace objgfx
