// Tile bytes, their mirrors and the tile drawers.
#include "objgfx/tiles.h"

#include "objgfx_fixture.h"

#include <numeric>

namespace objgfx {
namespace {

using Tile = std::array<std::uint8_t, 32>;

Tile counting_tile()
{
    Tile t{};
    std::iota(t.begin(), t.end(), std::uint8_t(0x10));
    return t;
}

TEST(TileMirrors, TheThreeMirrorsOfTileBytes)
{
    Tile row{};
    row[0] = 0x12;
    row[1] = 0x34;
    row[2] = 0x56;
    row[3] = 0x78;
    Tile h{}, v{}, hv{}, plain{};
    store_tile_flipped(row.data(), h.data(), 1, 0);
    store_tile_flipped(row.data(), v.data(), 0, 1);
    store_tile_flipped(row.data(), hv.data(), 1, 1);
    store_tile_flipped(row.data(), plain.data(), 0, 0);
    EXPECT_EQ((std::array{h[0], h[1], h[2], h[3]}),
              (std::array<std::uint8_t, 4>{0x87, 0x65, 0x43, 0x21}));
    EXPECT_EQ((std::array{v[28], v[29], v[30], v[31]}),
              (std::array<std::uint8_t, 4>{0x12, 0x34, 0x56, 0x78}));
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(hv[31], 0x21);
    EXPECT_EQ(plain, row);
    const Tile t = counting_tile();
    Tile twice{};
    store_tile_flipped(t.data(), hv.data(), 1, 1);
    store_tile_flipped(hv.data(), twice.data(), 1, 1);
    EXPECT_EQ(twice, t);
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(hv[31 - i], std::uint8_t((t[i] << 4 | t[i] >> 4) & 0xFF));
    }
}

// Draws a tile of the given bytes with the test colours and returns its index map.
std::string drawn(const Tile& tile, int zoom, int hflip, int vflip, int size = 8)
{
    const auto colours = test::test_colours();
    std::array<ui::Colour, 16> opaque{};
    for (int i = 0; i < 16; ++i) {
        opaque[i] = colours[i] | 0xFF000000u;
    }
    ui::Picture picture(size, size, 24, ui::rgba(1, 2, 3, 255));
    draw_tile_pixels(picture, tile.data(), opaque.data(), 0, 0, zoom, hflip, vflip);
    return test::index_map(picture, test::as_vector(colours));
}

TEST(TileDrawing, PixelAddressingAndMirrorsInTheTilesOwnCell)
{
    Tile tile{};
    tile.fill(0x12);
    EXPECT_EQ(drawn(tile, 1, 0, 0).substr(0, 8), "12121212");
    // One marked pixel per corner case: column 1 of row 0 (low nibble of byte 0) and column 6
    // of row 7 (high nibble of byte 31).
    Tile marks{};
    marks[0] = 0x0A;
    marks[31] = 0xB0;
    const std::string plain = "0A000000|00000000|00000000|00000000|00000000|00000000|00000000|"
                              "000000B0";
    EXPECT_EQ(drawn(marks, 1, 0, 0), plain);
    EXPECT_EQ(drawn(marks, 1, 1, 0), "000000A0|00000000|00000000|00000000|00000000|00000000|"
                                     "00000000|0B000000");
    EXPECT_EQ(drawn(marks, 1, 0, 1), "000000B0|00000000|00000000|00000000|00000000|00000000|"
                                     "00000000|0A000000");
    EXPECT_EQ(drawn(marks, 1, 1, 1), "0B000000|00000000|00000000|00000000|00000000|00000000|"
                                     "00000000|000000A0");
    // Zoomed, mirrored or not, the tile covers the same 24 x 24 square.
    for (const int h : {0, 1}) {
        const std::string z3 = drawn(marks, 3, h, h, 25);
        EXPECT_EQ(z3.substr(26 * 24, 25), std::string(25, '?')); // row 24 untouched
        EXPECT_EQ(z3[24], '?');                                  // column 24 untouched
        EXPECT_EQ(z3.substr(0, 24).find('?'), std::string::npos);
    }
    EXPECT_EQ(drawn(marks, 3, 0, 0, 24).substr(0, 6), "000AAA");
}

TEST(TileDrawing, TileSetTilesPastTheEndDrawTileZero)
{
    test::TreeCwd tree;
    State& s = state();
    s.tileset_data.assign(64, 0x11);
    std::fill(s.tileset_data.begin() + 32, s.tileset_data.end(), 0x22);
    s.tileset_tile_count = 2;
    s.game_palettes[1].colours = test::test_colours();
    for (const int tile : {1, 2, 2047}) {
        ui::Picture picture(8, 8, 24);
        Tile stored{};
        draw_tile_flipped_and_store(picture, FULL_SIZE, 1, 0, 0, tile, 0, 0, stored.data());
        EXPECT_EQ(stored[0], tile == 1 ? 0x22 : 0x11) << tile;
        EXPECT_EQ(test::index_map(picture, test::as_vector(test::test_colours()))[0],
                  tile == 1 ? '2' : '1');
    }
}

TEST(TileDrawing, SkipZeroLeavesThePictureUnderIndexZero)
{
    test::TreeCwd tree;
    State& s = state();
    s.screen_palettes[0].colours = test::test_colours();
    std::vector<std::uint8_t> block(32, 0x05);
    ui::Picture picture(8, 8, 24, ui::rgba(1, 2, 3, 255));
    draw_tile_flipped_at(picture, block, 0, 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(test::index_map(picture, test::as_vector(test::test_colours())).substr(0, 8),
              "?5?5?5?5");
    draw_tile_flipped_at(picture, block, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(test::index_map(picture, test::as_vector(test::test_colours())).substr(0, 8),
              "05050505");
    // A tile outside the block draws nothing.
    ui::Picture untouched(8, 8, 24, ui::rgba(1, 2, 3, 255));
    draw_tile_flipped_at(untouched, block, 0, 0, 0, 1, 0, 0, 0);
    EXPECT_EQ(untouched, ui::Picture(8, 8, 24, ui::rgba(1, 2, 3, 255)));
}

TEST(TileDrawing, FontGlyphsMapTheirTwoColourIndexes)
{
    test::TreeCwd tree;
    State& s = state();
    s.screen_palettes[3].colours = test::test_colours();
    s.font_tiles.assign(64, 0);
    s.font_tiles[32] = 0xDF; // glyph 1, row 0: index 13 then 15
    s.font_tiles[33] = 0x70;
    ui::Picture picture(32, 8, 24, ui::rgba(1, 2, 3, 255));
    draw_font_tile(picture, 3, 1, 3, 5, 9);
    const std::string map = test::index_map(picture, test::as_vector(test::test_colours()));
    EXPECT_EQ(map.substr(0, 20), "????????????????597?");
}

TEST(TileReadBack, DoubleSizeTileReadsBackToItsBytes)
{
    test::TreeCwd tree;
    State& s = state();
    s.screen_palettes[5].colours = test::test_colours();
    s.screen_palettes[5].colours[9] = s.screen_palettes[5].colours[3]; // a colour twice
    const Tile t = counting_tile();
    std::array<ui::Colour, 16> opaque{};
    for (int i = 0; i < 16; ++i) {
        opaque[i] = s.screen_palettes[5].colours[i] | 0xFF000000u;
    }
    ui::Picture picture(48, 48, 24, ui::rgba(1, 2, 3, 255));
    draw_tile_pixels(picture, t.data(), opaque.data(), 16, 32, 2, 0, 0);
    Tile back{};
    read_zoomed_tile_to_4bpp(picture, 1, 2, back.data(), 1);
    for (int i = 0; i < 32; ++i) {
        const auto lower = [](int index) { return index == 9 ? 3 : index; };
        EXPECT_EQ(back[i], lower(t[i] >> 4) * 16 + lower(t[i] & 15)) << i;
    }
    Tile outside{};
    read_zoomed_tile_to_4bpp(picture, 0, 0, outside.data(), 1);
    EXPECT_EQ(outside, Tile{}); // colours not in the row read as 0
}

TEST(TileReadBack, APixelKeepsItsSlotWhileTheSlotHasItsColour)
{
    test::TreeCwd tree;
    State& s = state();
    s.screen_palettes[5].colours = test::test_colours();
    s.screen_palettes[5].colours[9] = s.screen_palettes[5].colours[3];
    const auto& colours = s.screen_palettes[5].colours;
    // Slot 9 was drawn; each of the four kept slots below asks to keep its own.
    ui::Picture picture(16, 16, 24, colours[9] | 0xFF000000u);
    Tile kept{};
    kept[0] = 0x93; // 9 and 3: both hold the colour, each stays
    kept[1] = 0x45; // 4 and 5 do not: the first slot of the colour, 3
    Tile back{};
    read_zoomed_tile_to_4bpp(picture, 0, 0, back.data(), 1, kept.data());
    EXPECT_EQ(back[0], 0x93);
    EXPECT_EQ(back[1], 0x33);
    EXPECT_EQ(back[2], 0x33) << "slot 0 kept only while it has the colour";
    // The same rule for any 16 colours; a colour in no slot is 0.
    EXPECT_EQ(slot_of_colour(colours, colours[3] | 0xFF000000u, 9), 9);
    EXPECT_EQ(slot_of_colour(colours, colours[3], -1), 3);
    EXPECT_EQ(slot_of_colour(colours, colours[3], 16), 3);
    EXPECT_EQ(slot_of_colour(colours, ui::rgb(1, 2, 3), 9), 0);
}

TEST(Transparency, OnlyOpaquePixelsOfTheColourIn32BitPictures)
{
    ui::Picture p24(2, 1, 24, ui::rgba(255, 0, 255, 255));
    EXPECT_EQ(make_color_transparent(p24, ui::rgb(255, 0, 255)), 0);
    EXPECT_EQ(p24.pixel(0, 0), ui::rgba(255, 0, 255, 255));
    ui::Picture p32(3, 1, 32, ui::rgba(255, 0, 255, 255));
    p32.set_pixel(1, 0, ui::rgba(255, 0, 255, 128));
    p32.set_pixel(2, 0, ui::rgba(1, 0, 255, 255));
    EXPECT_EQ(make_color_transparent(p32, 0xAAFF00FFu), 1);
    EXPECT_EQ(p32.pixel(0, 0), 0u);
    EXPECT_EQ(p32.pixel(1, 0), ui::rgba(255, 0, 255, 128));
    EXPECT_EQ(p32.pixel(2, 0), ui::rgba(1, 0, 255, 255));
}

} // namespace
} // namespace objgfx
