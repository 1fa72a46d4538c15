// Colour reduction of pictures, the colour count and palette choice behind it, the dithered
// remap, the importer's colour collection and the tile conversion of picture regions.
#include "objgfx/colour_reduction.h"

#include "objgfx/colours.h"
#include "objgfx/palette_lookup.h"
#include "objgfx/state.h"
#include "platform/ui/model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace objgfx {
namespace {

using ui::rgb;

constexpr ui::Colour OPAQUE = 0xFF000000u;
constexpr int IMAGE = 1874;

// A picture from rows of letters and the colour of each letter.
ui::Picture picture_of(const std::vector<std::string>& rows,
                       const std::map<char, ui::Colour>& legend, int depth = 24)
{
    ui::Picture picture(int(rows[0].size()), int(rows.size()), depth);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.set_pixel(x, y, legend.at(rows[std::size_t(y)][std::size_t(x)]) | OPAQUE);
        }
    }
    return picture;
}

// The picture as rows of letters ('?' for a colour the legend lacks).
std::vector<std::string> letters_of(const ui::Picture& picture,
                                    const std::map<char, ui::Colour>& legend)
{
    std::vector<std::string> rows;
    for (int y = 0; y < picture.height(); ++y) {
        std::string row;
        for (int x = 0; x < picture.width(); ++x) {
            char letter = '?';
            for (const auto& [key, colour] : legend) {
                if ((colour & 0xFFFFFF) == (picture.pixel(x, y) & 0xFFFFFF)) {
                    letter = key;
                }
            }
            row += letter;
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(ColourReduction, CountAddsAPlaceForEachMissingKeepColour)
{
    const ui::Picture one(1, 1, 24, rgb(10, 20, 30));
    const auto pixel = std::int32_t(rgb(10, 20, 30));
    const auto other = std::int32_t(rgb(1, 2, 3));
    const auto third = std::int32_t(rgb(4, 5, 6));
    struct Case {
        std::int32_t keep_1;
        std::int32_t keep_2;
        std::uint32_t count;
    };
    const Case cases[] = {
        {-1, -1, 1},
        {-1, other, 1},
        {pixel, -1, 1},
        {other, -1, 2},
        {other, third, 3},
        {pixel, other, 2},
        {other, pixel, 2},
        {-1, pixel, 1},
        // One colour given twice holds two places and gives back one when it is met.
        {other, other, 3},
        {pixel, pixel, 2},
        // Only the colour bits count: a keep colour with a high byte is that colour.
        {std::int32_t(ui::Colour(pixel) | 0x7F000000u), -1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(count_image_colors(one, c.keep_1, c.keep_2), c.count)
            << std::hex << c.keep_1 << " " << c.keep_2;
    }
    // Pixels that differ only in alpha are one colour.
    ui::Picture alpha(3, 1, 32, ui::rgba(7, 8, 9, 0));
    alpha.set_pixel(1, 0, ui::rgba(7, 8, 9, 128));
    alpha.set_pixel(2, 0, ui::rgba(7, 8, 9, 255));
    EXPECT_EQ(count_image_colors(alpha, -1, -1), 1u);
}

TEST(ColourReduction, PaletteTakesBrightestDarkestThenTheMiddleGroupsInTurn)
{
    std::vector<ui::Colour> chosen;
    const ui::Colour white = rgb(255, 255, 255); // 2R + 4G + B = 1785, brightest group
    const ui::Colour light = rgb(219, 219, 219); // 1533, brightest group
    const ui::Colour upper = rgb(145, 145, 145); // 1015, upper middle (893..1338)
    const ui::Colour lower = rgb(109, 109, 109); // 763, lower middle (447..892)
    const ui::Colour dark = rgb(36, 36, 36);     // 252, darkest (up to 446)
    const ui::Colour black = rgb(0, 0, 0);
    struct Case {
        std::vector<std::string> rows;
        int count;
        std::int32_t keep_1;
        std::int32_t keep_2;
        std::vector<ui::Colour> palette;
    };
    const std::map<char, ui::Colour> legend = {{'W', white}, {'L', light}, {'U', upper},
                                               {'O', lower}, {'D', dark},  {'K', black}};
    const Case cases[] = {
        {{"WUOD"}, 4, -1, -1, {white, dark, upper, lower}},
        // Most pixels first inside a group; groups without colours are passed over.
        {{"WWWLKK"}, 2, -1, -1, {white, black}},
        {{"LWWKK"}, 3, -1, -1, {white, black, light}},
        // Fewer colours than asked: as many as there are.
        {{"WWK"}, 16, -1, -1, {white, black}},
        {{"UUUU"}, 16, -1, -1, {upper}},
        // A keep colour the picture lacks counts 10000 pixels: magenta (765) heads the lower
        // middle group, black the darkest.
        {{"WWWWWLL"}, 2, std::int32_t(rgb(255, 0, 255)), -1, {white, rgb(255, 0, 255)}},
        {{"WWWWWLLD"}, 3, std::int32_t(rgb(255, 0, 255)), 0, {white, black, rgb(255, 0, 255)}},
        // Both keep colours the same: one entry.
        {{"WWLD"}, 16, 0, 0, {white, black, light, dark}},
    };
    for (const Case& c : cases) {
        chosen = {1, 2, 3};
        ASSERT_TRUE(
            pick_image_palette(picture_of(c.rows, legend), c.count, c.keep_1, c.keep_2, chosen))
            << c.rows[0];
        EXPECT_EQ(chosen, c.palette) << c.rows[0];
    }
}

TEST(ColourReduction, PaletteOfManyColoursIsTakenFromTheCoarseCopy)
{
    std::vector<ui::Colour> chosen;
    // The 512 Mega Drive colours and a keep colour none of them is: 513 colours, so every
    // channel keeps its top three bits and gets 15 below them (0x0F, 0x2F .. 0xEF).
    ui::Picture grid(512, 1, 24);
    for (int i = 0; i < 512; ++i) {
        grid.set_pixel(i, 0, md_color_grid()[std::size_t(1 + i)] | OPAQUE);
    }
    const auto keep = std::int32_t(rgb(1, 2, 3));
    ASSERT_TRUE(pick_image_palette(grid, 16, keep, -1, chosen));
    const std::vector<ui::Colour>& palette = chosen;
    ASSERT_EQ(palette.size(), 16u);
    EXPECT_EQ(std::count(palette.begin(), palette.end(), rgb(1, 2, 3)), 1);
    for (ui::Colour c : palette) {
        if (c != rgb(1, 2, 3)) {
            EXPECT_EQ(c & 0x1F1F1F, 0x0F0F0Fu) << std::hex << c;
        }
    }
    // Without the keep colour there are 512: nothing is coarsened.
    ASSERT_TRUE(pick_image_palette(grid, 16, -1, -1, chosen));
    for (ui::Colour c : chosen) {
        EXPECT_NE(std::find(md_color_grid().begin(), md_color_grid().end(), c),
                  md_color_grid().end())
            << std::hex << c;
    }
}

TEST(ColourReduction, PaletteRefusesNothingToPickFrom)
{
    std::vector<ui::Colour> chosen = {42};
    EXPECT_FALSE(pick_image_palette(ui::Picture(), 16, -1, -1, chosen));
    EXPECT_FALSE(pick_image_palette(ui::Picture(2, 2, 24), 0, -1, -1, chosen));
    EXPECT_FALSE(pick_image_palette(ui::Picture(4097, 1, 24), 16, -1, -1, chosen));
    EXPECT_EQ(chosen, std::vector<ui::Colour>{42});
}

// Black and white: a grey (v, v, v) is nearer black up to 127 (both distances are
// 4606 x the square of the grey step). Worked by hand, strength 128: e = floor((up + left) / 2),
// half = floor((v - chosen) / 2), up = floor((half + left) / 2), up[0] doubled after each row.
TEST(ColourReduction, DitherDiffusesHalfTheErrorRightAndBelow)
{
    const std::vector<ui::Colour> palette = {rgb(0, 0, 0), rgb(255, 255, 255)};
    struct Case {
        std::vector<int> greys; // row by row
        int width;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // Grey 100 everywhere. Row 0: v = 100, 125, 131, 69 -> up = 25, 56, 0, -14, up[0]
        // doubled to 50. Row 1: v = 125, 159, 76, 112 -> up = 62 (after doubling), 7, -5, 47.
        // Row 2: v = 131, 72, 115, 152 -> up = -62, -13, 46, 2. Row 3: v = 69, 110, 150, 74.
        {std::vector<int>(16, 100), 4, {"KKWK", "KWKK", "WKKW", "KKWK"}},
        // Row 0: v = 60, 215 -> up = 30 (after doubling), 5. Row 1: v = 156 is white with
        // half = floor(-99 / 2) = -50, so the next pixel gets floor((5 - 50) / 2) = -23:
        // 150 - 23 = 127 is black (halves rounded towards 0 would give -22 and white).
        {{60, 200, 141, 150}, 2, {"KW", "WK"}},
        // Colours already in the palette carry no error.
        {{0, 255, 255, 0}, 2, {"KW", "WK"}},
    };
    const std::map<char, ui::Colour> legend = {{'K', palette[0]}, {'W', palette[1]}};
    for (const Case& c : cases) {
        const int height = int(c.greys.size()) / c.width;
        ui::Picture grey(c.width, height, 24);
        for (std::size_t i = 0; i < c.greys.size(); ++i) {
            const int v = c.greys[i];
            grey.set_pixel(int(i) % c.width, int(i) / c.width, rgb(v, v, v) | OPAQUE);
        }
        EXPECT_EQ(letters_of(remap_image_with_dither(palette, grey, 1), legend), c.expected);
    }
    // Without dithering every grey 100 is black; dither 2 has no strength left in its low byte.
    const ui::Picture flat(4, 4, 24, rgb(100, 100, 100));
    for (std::uint8_t dither : {0, 2}) {
        const ui::Picture plain = remap_image_with_dither(palette, flat, dither);
        EXPECT_EQ(letters_of(plain, legend),
                  (std::vector<std::string>{"KKKK", "KKKK", "KKKK", "KKKK"}));
        EXPECT_EQ(plain.pixel(0, 0), rgb(0, 0, 0) | OPAQUE);
    }
}

// Forty Mega Drive colours: sixteen with the levels 36, 109, 181 and 255 only, four to each
// brightness group with 6, 5, 4 and 3 pixels, and 24 one pixel each that lie one level step from
// one of the sixteen (lower case) and two or more steps from every other. The sixteen are chosen
// in turns, most pixels first, and every other colour becomes the colour it is one step from.
TEST(ColourReduction, FortyColoursPastedIntoSixteen)
{
    std::vector<ui::Colour> chosen;
    const std::map<char, ui::Colour> legend = {
        // brightest
        {'A', rgb(255, 255, 255)},
        {'B', rgb(181, 255, 255)},
        {'C', rgb(255, 255, 181)},
        {'D', rgb(255, 181, 255)},
        // darkest
        {'E', rgb(36, 36, 36)},
        {'F', rgb(109, 36, 36)},
        {'G', rgb(36, 36, 109)},
        {'H', rgb(36, 36, 181)},
        // upper middle
        {'I', rgb(255, 109, 255)},
        {'J', rgb(109, 181, 109)},
        {'K', rgb(255, 181, 36)},
        {'L', rgb(36, 181, 255)},
        // lower middle
        {'M', rgb(255, 36, 36)},
        {'N', rgb(36, 109, 36)},
        {'O', rgb(36, 36, 255)},
        {'P', rgb(181, 36, 109)},
        // one step from B, B, C, C, D, D
        {'a', rgb(145, 255, 255)},
        {'b', rgb(181, 219, 255)},
        {'c', rgb(255, 255, 145)},
        {'d', rgb(255, 219, 181)},
        {'e', rgb(219, 181, 255)},
        {'f', rgb(255, 181, 219)},
        // from E, E, F, F, G, G
        {'g', rgb(0, 36, 36)},
        {'h', rgb(36, 0, 36)},
        {'i', rgb(145, 36, 36)},
        {'j', rgb(109, 0, 36)},
        {'k', rgb(0, 36, 109)},
        {'l', rgb(36, 0, 109)},
        // from H, H, I, J, J, K
        {'m', rgb(0, 36, 181)},
        {'n', rgb(36, 0, 181)},
        {'o', rgb(255, 72, 255)},
        {'p', rgb(109, 145, 109)},
        {'q', rgb(109, 219, 109)},
        {'r', rgb(255, 181, 0)},
        // from L, M, M, N, O, P
        {'s', rgb(0, 181, 255)},
        {'t', rgb(255, 0, 36)},
        {'u', rgb(255, 36, 0)},
        {'v', rgb(36, 145, 36)},
        {'w', rgb(36, 0, 255)},
        {'x', rgb(181, 0, 109)},
    };
    const std::vector<std::string> pasted = {
        "AAAAAABBBBBa", "CCCCDDDbcdef", "EEEEEEFFFFFg", "GGGGHHHhijkl",
        "IIIIIIJJJJJm", "KKKKLLLnopqr", "MMMMMMNNNNNs", "OOOOPPPtuvwx",
    };
    const std::vector<std::string> expected = {
        "AAAAAABBBBBB", "CCCCDDDBCCDD", "EEEEEEFFFFFE", "GGGGHHHEFFGG",
        "IIIIIIJJJJJH", "KKKKLLLHIJJK", "MMMMMMNNNNNL", "OOOOPPPMMNOP",
    };
    ASSERT_EQ(legend.size(), 40u);
    ui::model().pictures().set(IMAGE, picture_of(pasted, legend, 32));
    ASSERT_EQ(reduce_image_colors(IMAGE, 16, 0, -1, -1, chosen), 1);

    const ui::Picture reduced = ui::model().pictures().get(IMAGE);
    EXPECT_EQ(letters_of(reduced, legend), expected);
    std::vector<ui::Colour> palette;
    for (char letter : std::string("AEIMBFJNCGKODHLP")) {
        palette.push_back(legend.at(letter));
    }
    EXPECT_EQ(chosen, palette);
    for (int y = 0; y < reduced.height(); ++y) {
        for (int x = 0; x < reduced.width(); ++x) {
            ASSERT_EQ(ui::alpha(reduced.pixel(x, y)), 255);
        }
    }
}

TEST(ColourReduction, ReductionSnapsToTheGridAndKeepsKeyColours)
{
    std::vector<ui::Colour> chosen;
    ui::PictureTable& pictures = ui::model().pictures();
    // Colours on the grid and no more than asked come back as they were, with or without
    // dithering.
    const std::map<char, ui::Colour> grid_colours = {
        {'R', rgb(219, 36, 0)}, {'G', rgb(0, 145, 72)}, {'B', rgb(36, 72, 255)}};
    const std::vector<std::string> rows = {"RGB", "BRG", "GBR"};
    for (std::uint8_t dither : {0, 1}) {
        pictures.set(IMAGE, picture_of(rows, grid_colours));
        ASSERT_EQ(
            reduce_image_colors(IMAGE, 16, dither, std::int32_t(rgb(255, 0, 255)), -1, chosen), 1);
        EXPECT_EQ(letters_of(pictures.get(IMAGE), grid_colours), rows);
        std::vector<ui::Colour> palette = chosen;
        std::sort(palette.begin(), palette.end());
        EXPECT_EQ(palette, (std::vector<ui::Colour>{rgb(219, 36, 0), rgb(0, 145, 72),
                                                    rgb(255, 0, 255), rgb(36, 72, 255)}));
    }
    // An off-grid colour is white by the time the palette is chosen, so an off-grid keep colour
    // is never found in the picture and takes a place of its own, first of its group.
    pictures.set(IMAGE, ui::Picture(2, 1, 24, rgb(254, 254, 254)));
    ASSERT_EQ(reduce_image_colors(IMAGE, 16, 1, std::int32_t(rgb(254, 254, 254)), -1, chosen), 1);
    EXPECT_EQ(chosen, (std::vector<ui::Colour>{rgb(254, 254, 254), rgb(255, 255, 255)}));
    EXPECT_EQ(pictures.get(IMAGE).pixel(1, 0), rgb(255, 255, 255) | OPAQUE);
    // Afterwards the search holds the reduced palette.
    EXPECT_EQ(nearest_palette_color(rgb(250, 250, 250)), rgb(254, 254, 254) | OPAQUE);
}

TEST(ColourReduction, ReductionRefusesWithoutTouchingThePicture)
{
    std::vector<ui::Colour> chosen;
    ui::PictureTable& pictures = ui::model().pictures();
    struct Case {
        const char* what;
        int width;
        int height;
        std::uint16_t count;
    };
    const Case cases[] = {
        {"no picture", 0, 0, 16},
        {"no colours asked", 3, 2, 0},
        {"too wide", 4097, 1, 16},
        {"too high", 1, 4097, 16},
    };
    for (const Case& c : cases) {
        pictures.free(IMAGE);
        if (c.width > 0) {
            pictures.create(IMAGE, c.width, c.height, 24, rgb(1, 2, 3));
        }
        const ui::Picture before = pictures.get(IMAGE);
        chosen = {42};
        EXPECT_EQ(reduce_image_colors(IMAGE, c.count, 1, -1, -1, chosen), 0) << c.what;
        EXPECT_EQ(pictures.get(IMAGE), before) << c.what;
        EXPECT_EQ(chosen, std::vector<ui::Colour>{42}) << c.what;
    }
    // The largest picture taken.
    pictures.create(IMAGE, 4096, 1, 24, rgb(1, 2, 3));
    EXPECT_EQ(reduce_image_colors(IMAGE, 16, 1, -1, -1, chosen), 1);
    EXPECT_EQ(pictures.get(IMAGE).pixel(4095, 0), OPAQUE); // black
}

TEST(ColourReduction, CollectionListsColoursInTheOrderMetUpTo512)
{
    ui::Picture picture(3, 2, 32, ui::rgba(5, 5, 5, 0));
    picture.set_pixel(1, 0, ui::rgba(9, 9, 9, 255));
    picture.set_pixel(2, 0, ui::rgba(5, 5, 5, 255)); // the first colour again
    picture.set_pixel(0, 1, ui::rgba(1, 1, 1, 255));
    const ImageColours few = collect_image_colors(picture);
    EXPECT_EQ(few.list, (std::vector<ui::Colour>{rgb(5, 5, 5), rgb(9, 9, 9), rgb(1, 1, 1)}));
    EXPECT_EQ(few.places.at(rgb(1, 1, 1)), 2);
    EXPECT_EQ(few.places.size(), 3u);

    ui::Picture many(600, 1, 24);
    for (int i = 0; i < 600; ++i) {
        many.set_pixel(i, 0, rgb(i & 255, i >> 8, 7));
    }
    const ImageColours first = collect_image_colors(many);
    ASSERT_EQ(first.list.size(), 512u);
    EXPECT_EQ(first.list.back(), rgb(255, 1, 7));
    EXPECT_EQ(first.places.count(rgb(0, 2, 7)), 0u);

    const ImageColours none = collect_image_colors(ui::Picture());
    EXPECT_TRUE(none.list.empty());
    EXPECT_TRUE(none.places.empty());
}

// Palette row 1: black, then 15 colours, the fourteenth the same as the second. Pixel (x, y)
// holds colour (x + y) mod 16.
class TileConversion : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& colours = state().game_palettes[1].colours;
        colours[0] = rgb(0, 0, 0);
        for (int i = 1; i < 16; ++i) {
            colours[std::size_t(i)] = rgb(17 * i, 255 - 17 * i, 8 * i);
        }
        colours[14] = colours[2];
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 12; ++x) {
                source.set_pixel(x, y, colours[std::size_t((x + y) & 15)] | OPAQUE);
            }
        }
    }
    ui::Picture source{12, 8, 24};
};

TEST_F(TileConversion, EightByEightRegionsBecomeFourBitTiles)
{
    std::array<std::uint8_t, 32> first{};
    std::array<std::uint8_t, 32> second{};
    std::array<std::uint8_t, 32> untouched{};
    untouched.fill(0xEE);
    const std::vector<TileSlot> slots = {{0, &first}, {0, &second}, {0, &untouched}};
    convert_image_region_to_tile(source, slots, 0, 1, 0, 7, 0, 7);
    // Colour 14 is written as 2, the lowest index of its colour.
    const std::array<std::uint8_t, 32> expected_first = {
        0x01, 0x23, 0x45, 0x67, 0x12, 0x34, 0x56, 0x78, 0x23, 0x45, 0x67,
        0x89, 0x34, 0x56, 0x78, 0x9A, 0x45, 0x67, 0x89, 0xAB, 0x56, 0x78,
        0x9A, 0xBC, 0x67, 0x89, 0xAB, 0xCD, 0x78, 0x9A, 0xBC, 0xD2,
    };
    // Columns 8..11, then 12..15 beyond the picture's edge, which read as black.
    const std::array<std::uint8_t, 32> expected_second = {
        0x89, 0xAB, 0x00, 0x00, 0x9A, 0xBC, 0x00, 0x00, 0xAB, 0xCD, 0x00,
        0x00, 0xBC, 0xD2, 0x00, 0x00, 0xCD, 0x2F, 0x00, 0x00, 0xD2, 0xF0,
        0x00, 0x00, 0x2F, 0x01, 0x00, 0x00, 0xF0, 0x12, 0x00, 0x00,
    };
    EXPECT_EQ(first, expected_first);
    EXPECT_EQ(second, expected_second);
    EXPECT_EQ(untouched[0], 0xEE);

    // The next slot's columns wrap as bytes: 248..255 (beyond the edge), then 0..7.
    convert_image_region_to_tile(source, slots, 0, 1, 248, 255, 0, 7);
    EXPECT_EQ(first, (std::array<std::uint8_t, 32>{}));
    EXPECT_EQ(second, expected_first);
}

TEST_F(TileConversion, SlotsOutsideTheTablesArePassedOver)
{
    std::array<std::uint8_t, 32> tile{};
    tile.fill(0xEE);
    const auto kept = tile;
    // A palette number whose row lies beyond the game palettes, a slot without a tile, and slots
    // past the end of the list.
    std::vector<TileSlot> slots = {{GAME_PALETTE_ROWS - 1, &tile}, {0, nullptr}};
    convert_image_region_to_tile(source, slots, 0, 255, 0, 7, 0, 7);
    EXPECT_EQ(tile, kept);
    // A region larger than a tile fills the 32 bytes and no more.
    struct Guarded {
        std::array<std::uint8_t, 32> tile{};
        std::uint8_t guard = 0x5A;
    } guarded;
    guarded.tile.fill(0xEE);
    slots = {{0, &guarded.tile}};
    convert_image_region_to_tile(source, slots, 0, 0, 252, 255, 0, 255);
    EXPECT_EQ(guarded.guard, 0x5A);
    // Pixels 252..255 of every row lie outside the picture: black.
    EXPECT_EQ(guarded.tile, (std::array<std::uint8_t, 32>{}));
}

} // namespace
} // namespace objgfx
