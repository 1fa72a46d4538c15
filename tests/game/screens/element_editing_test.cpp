// The element editor's game side: the layer table, matrix numbering, the tiles cut back from a
// double-size picture, the cell cursor, the tile field, save names, the element drawn from its
// tiles and the transparent colour moved first.
#include "screens/element_editing.h"

#include "objgfx/state.h"
#include "platform/ui/draw.h"
#include "screens_fixture.h"
#include "tile_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace screens {
namespace {

// Eight colours a test can tell apart; working row 4 + p holds them.
constexpr ui::Colour C[] = {0xFF00FF, 0x000000, 0x0000FF, 0x00FF00,
                            0xFF0000, 0xFFFFFF, 0x00FFFF, 0x242424};

class ElementEditing : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int row : {4, 5, 8}) {
            auto& colours = objgfx::state().screen_palettes[std::size_t(row)].colours;
            colours.fill(0x909090);
            for (int i = 0; i < 8; ++i)
                colours[std::size_t(i)] = C[i];
        }
    }
};

MatrixRecord matrix_of(int w, int h, std::vector<int> tiles)
{
    MatrixRecord m;
    init_matrix_numbering(m, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            m.cells[std::size_t(x)][std::size_t(y)].tile =
                std::uint8_t(tiles[std::size_t(y * w + x)]);
    return m;
}

// A double-size picture whose cell (x, y) is filled with colour index fill(x, y), except its
// top-left element pixel, which has index 7.
ui::Picture cells_picture(int w, int h, int (*fill)(int, int))
{
    ui::Picture p(16 * w, 16 * h, 24);
    for (int y = 0; y < 16 * h; ++y)
        for (int x = 0; x < 16 * w; ++x) {
            const bool corner = x % 16 < 2 && y % 16 < 2;
            p.set_pixel(x, y, C[corner ? 7 : fill(x / 16, y / 16)] | 0xFF000000u);
        }
    return p;
}

TEST_F(ElementEditing, LayerCodesGiveFolderListAndPalettes)
{
    const struct {
        int code;
        int passed;
        const char* folder;
        int slot;
        unsigned palettes;
        int palette;
        bool anim;
    } cases[] = {
        {1, 3, "herbs", 1, 0b1111, 3, false},
        {4, 0, "title", 1, 0b1110, 1, false},
        {5, 3, "title", 2, 0b1110, 3, false},
        {6, 3, "title", 1, 0b0001, 0, false},
        {8, 2, "final", 1, 0b0001, 0, false},
        {10, 0, "menu", 1, 0b0100, 2, false},
        {32, 1, "menu", 3, 0b0100, 2, true},
        {35, 0, "starport", 3, 0b0100, 2, true},
        {14, 2, "options", 1, 0b0001, 2, false},
        {21, 1, "victory", 4, 0b0111, 1, false},
        {27, 2, "lose", 4, 0b0111, 2, false},
        {30, 0, "stats3", 1, 0b0001, 0, false},
        {37, 1, "", 0, 0, 1, false},
    };
    for (const auto& c : cases) {
        const ElementLayerInfo info = element_layer_info(c.code);
        EXPECT_EQ(info.folder, c.folder) << c.code;
        EXPECT_EQ(info.list_slot, c.slot) << c.code;
        EXPECT_EQ(info.palettes, c.palettes) << c.code;
        EXPECT_EQ(info.anim, c.anim) << c.code;
        EXPECT_EQ(element_palette_for(c.code, c.passed), c.palette) << c.code;
    }
}

TEST_F(ElementEditing, NumberingGoesRowByRowAndWrapsAfter255)
{
    MatrixRecord m;
    init_matrix_numbering(m, 4, 2);
    EXPECT_EQ(m.w, 4);
    EXPECT_EQ(m.h, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(m.cell(x, y).tile, y * 4 + x + 1) << x << "," << y;

    MatrixRecord big;
    init_matrix_numbering(big, 16, 17);
    EXPECT_EQ(big.cell(14, 15).tile, 255);
    EXPECT_EQ(big.cell(15, 15).tile, 0); // the 256th cell is empty
    EXPECT_EQ(big.cell(0, 16).tile, 1);

    // A new size keeps the flips and priorities of the cells that were there.
    m.cells[1][1].hflip = 1;
    m.cells[1][1].priority = 1;
    init_matrix_numbering(m, 3, 3);
    EXPECT_EQ(m.cell(1, 1).tile, 5);
    EXPECT_EQ(m.cell(1, 1).hflip, 1);
    EXPECT_EQ(m.cell(1, 1).priority, 1);
    EXPECT_EQ(m.cell(2, 2).tile, 9);
    EXPECT_EQ(m.cell(2, 2).hflip, 0);
}

TEST_F(ElementEditing, TilesAreCutFromTheEvenPixelsOfEachCell)
{
    // 3 x 3 cells using tiles 1..5 only; cell (x, y) is painted with index x + y + 1, its
    // corner pixel with index 7.
    const MatrixRecord m = matrix_of(3, 3, {1, 2, 0, 3, 0, 4, 5, 0, 0});
    const ui::Picture picture = cells_picture(3, 3, [](int x, int y) { return x + y + 1; });
    const std::vector<std::uint8_t> tiles = build_element_tile_buffer({}, {}, picture, m, 0);
    ASSERT_EQ(tiles.size(), 160u);
    // Tile 1 is cell (0, 0): byte 0 = corner (7) and index 1; the rest of it index 1.
    EXPECT_EQ(tiles[0], 0x71);
    EXPECT_EQ(tiles[1], 0x11);
    EXPECT_EQ(tiles[31], 0x11);
    // Tile 4 is cell (2, 1): index 4.
    EXPECT_EQ(tiles[3 * 32 + 0], 0x74);
    EXPECT_EQ(tiles[3 * 32 + 5], 0x44);
    // Tile 5 is cell (0, 2): index 3.
    EXPECT_EQ(tiles[4 * 32 + 31], 0x33);
    // Palette 1's working row without index 3's colour: those pixels read as 0.
    objgfx::state().screen_palettes[5].colours[3] = 0x123456;
    EXPECT_EQ(build_element_tile_buffer({}, {}, picture, m, 1)[4 * 32 + 31], 0x00);
}

TEST_F(ElementEditing, TileRebuildEdges)
{
    const ui::Picture picture = cells_picture(2, 2, [](int x, int y) { return 1 + x + 2 * y; });
    // All cells empty: nothing.
    EXPECT_TRUE(
        build_element_tile_buffer({}, {}, picture, matrix_of(2, 2, {0, 0, 0, 0}), 0).empty());
    // Two cells share tile 2: the one read last (columns outer, rows inner) wins: cell (1, 1).
    const auto shared =
        build_element_tile_buffer({}, {}, picture, matrix_of(2, 2, {1, 2, 0, 2}), 0);
    ASSERT_EQ(shared.size(), 64u);
    EXPECT_EQ(shared[32 + 1], 0x44);
    // A number past the cells gets its own room instead of writing past the buffer.
    const auto far = build_element_tile_buffer({}, {}, picture, matrix_of(2, 2, {1, 0, 0, 30}), 0);
    ASSERT_EQ(far.size(), 30u * 32);
    EXPECT_EQ(far[29 * 32 + 1], 0x44);
    EXPECT_EQ(far[32], 0x00);
}

// Sixteen colours a test can tell apart, except that slot 9 repeats slot 3.
std::array<ui::Colour, 16> repeating_colours()
{
    std::array<ui::Colour, 16> colours{};
    for (int k = 0; k < 16; ++k)
        colours[std::size_t(k)] = ui::rgb(16 * k, 255 - 16 * k, 7 * k);
    colours[9] = colours[3];
    return colours;
}

// The element at double size worked out by hand: pixel (c, r) of a cell shows pixel
// (hflip ? 7 - c : c, vflip ? 7 - r : r) of its tile, the left one of a byte in its high nibble.
ui::Picture doubled_by_hand(const std::vector<std::uint8_t>& tiles, const MatrixRecord& m,
                            const std::array<ui::Colour, 16>& colours)
{
    ui::Picture p(16 * m.w, 16 * m.h, 32, colours[0] | 0xFF000000u);
    for (int x = 0; x < m.w; ++x)
        for (int y = 0; y < m.h; ++y) {
            const MatrixCell cell = m.cell(x, y);
            for (int r = 0; r < 8; ++r)
                for (int c = 0; c < 8; ++c) {
                    const int tc = cell.hflip ? 7 - c : c;
                    const int tr = cell.vflip ? 7 - r : r;
                    const std::uint8_t b = tiles[std::size_t(cell.tile - 1) * 32 +
                                                 std::size_t(tr) * 4 + std::size_t(tc) / 2];
                    const int index = tc % 2 == 0 ? b >> 4 : b & 15;
                    ui::Drawing(p).box(16 * x + 2 * c, 16 * y + 2 * r, 2, 2,
                                       colours[std::size_t(index)] | 0xFF000000u);
                }
        }
    return p;
}

void paint_element_pixel(ui::Picture& p, int x, int y, ui::Colour colour)
{
    ui::Drawing(p).box(2 * x, 2 * y, 2, 2, colour | 0xFF000000u);
}

TEST_F(ElementEditing, CutBackRewritesOnlyThePaintedPixelsOfTheFile)
{
    using namespace test;
    const auto colours = repeating_colours();
    objgfx::state().screen_palettes[4].colours = colours;
    // Three tiles and a 16-byte tail. ROWS_A holds 9s, whose colour slot 3 has first.
    std::vector<std::uint8_t> file = tile_set({ROWS_A, ROWS_B, ROWS_C});
    file.insert(file.end(), 16, 0xAB);
    // Tile 1 as it is and mirrored left to right, tile 2 half-turned; tile 3 is named by no cell.
    MatrixRecord m = matrix_of(3, 1, {1, 1, 2});
    m.cells[1][0].hflip = 1;
    m.cells[2][0].hflip = 1;
    m.cells[2][0].vflip = 1;
    const ui::Picture shown = doubled_by_hand(file, m, colours);

    // Read back as shown, with or without the picture it was drawn as: every byte stays.
    EXPECT_EQ(build_element_tile_buffer(file, shown, shown, m, 0), file);
    EXPECT_EQ(build_element_tile_buffer(file, {}, shown, m, 0), file);

    // Colour 5 on the left pixel of the mirrored cell's top row: its tile's right pixel.
    ui::Picture painted = shown;
    paint_element_pixel(painted, 8, 0, colours[5]);
    std::vector<std::uint8_t> expected = file;
    expected[3] = 0x75; // "12345678" -> "12345675"
    const auto once = build_element_tile_buffer(file, shown, painted, m, 0);
    EXPECT_EQ(once, expected);

    // Then colour 6 on the first cell, which still shows the tile as it was: both strokes stay.
    ui::Picture again = painted;
    paint_element_pixel(again, 0, 0, colours[6]);
    expected[0] = 0x62;
    EXPECT_EQ(build_element_tile_buffer(once, painted, again, m, 0), expected);

    // A pixel painted in the colour slots 3 and 9 share, where the tile had 4, takes slot 3.
    ui::Picture shared = shown;
    paint_element_pixel(shared, 3, 0, colours[9]);
    expected = file;
    expected[1] = 0x33;
    EXPECT_EQ(build_element_tile_buffer(file, shown, shared, m, 0), expected);
}

TEST_F(ElementEditing, CellCursorStepsAlongRowsOrColumns)
{
    const struct {
        int x, y;
        bool down, forward;
        int to_x, to_y;
    } cases[] = {
        {0, 0, false, true, 1, 0},  {2, 0, false, true, 0, 1},  {2, 1, false, true, 2, 1},
        {0, 1, false, false, 2, 0}, {0, 0, false, false, 0, 0}, {0, 1, true, true, 1, 0},
        {1, 0, true, false, 0, 1},  {0, 0, true, true, 0, 1},   {2, 1, true, true, 2, 1},
    };
    for (const auto& c : cases) {
        const auto [x, y] = step_matrix_cell(c.x, c.y, 3, 2, c.down, c.forward);
        EXPECT_EQ(x, c.to_x) << c.x << "," << c.y << (c.down ? " down" : " right");
        EXPECT_EQ(y, c.to_y) << c.x << "," << c.y << (c.down ? " down" : " right");
    }
}

TEST_F(ElementEditing, TileFieldAndSaveNames)
{
    const struct {
        const char* text;
        int value;
    } numbers[] = {{"1F", 31}, {"0a", 10}, {"FF", 255}, {"ZZ", 0}, {"3G", 3}, {"", 0}};
    for (const auto& n : numbers)
        EXPECT_EQ(parse_tile_number(n.text), n.value) << n.text;

    const struct {
        const char* answer;
        const char* extension;
        const char* name;
    } names[] = {
        {"C:\\x\\abc", ".smd", "abc.smd"},    {"abc.smd", ".smd", "abc.smd"},
        {"abc.SMD", ".smd", "abc.SMD.smd"},   {"/tmp/other/m1", ".mtrx", "m1.mtrx"},
        {"/tmp/q/x.mtrx", ".mtrx", "x.mtrx"}, {"", ".smd", ""},
    };
    for (const auto& n : names)
        EXPECT_EQ(element_file_name(n.answer, n.extension), n.name) << n.answer;
}

TEST_F(ElementEditing, ElementIsDrawnFromItsTilesWithFlips)
{
    // One tile: its top row 1 2 3 4 5 6 7 0, every other row 0.
    std::vector<std::uint8_t> tiles(32);
    tiles[0] = 0x12;
    tiles[1] = 0x34;
    tiles[2] = 0x56;
    tiles[3] = 0x70;
    // Cell (0, 0) tile 1, cell (1, 0) tile 1 mirrored, cell (2, 0) tile 5 (not in the file).
    MatrixRecord m = matrix_of(3, 1, {1, 1, 5});
    m.cells[1][0].hflip = 1;
    const ui::Picture p = draw_element_tiles(m, tiles, 4);
    ASSERT_EQ(p.width(), 24);
    ASSERT_EQ(p.height(), 8);
    EXPECT_EQ(p.pixel(0, 0) & 0xFFFFFF, C[1]);
    EXPECT_EQ(p.pixel(6, 0) & 0xFFFFFF, C[7]);
    EXPECT_EQ(p.pixel(8 + 7, 0) & 0xFFFFFF, C[1]);
    EXPECT_EQ(p.pixel(8 + 1, 0) & 0xFFFFFF, C[7]);
    EXPECT_EQ(p.pixel(0, 5) & 0xFFFFFF, C[0]);
    for (int x = 16; x < 24; ++x)
        EXPECT_EQ(p.pixel(x, 3) & 0xFFFFFF, C[0]) << x;
}

TEST_F(ElementEditing, TransparentColourMovesToColourZero)
{
    objgfx::ScreenPaletteRow row;
    row.colours.fill(0x101010);
    row.colours[0] = 0x0000FF; // red
    row.colours[7] = 0xFF00FF;
    set_element_transparent_color(row, 0xFF00FF);
    EXPECT_EQ(row.colours[0], 0xFF00FFu);
    EXPECT_EQ(row.colours[7], 0x0000FFu);

    objgfx::ScreenPaletteRow without = row;
    without.colours[0] = 0x0000FF;
    without.colours[7] = 0x00FF00;
    const objgfx::ScreenPaletteRow before = without;
    set_element_transparent_color(without, 0xFF00FF);
    EXPECT_EQ(without.colours, before.colours);
}

} // namespace
} // namespace screens
