// The picture importer's picture work: brightness and contrast, scale, fixed blocks, the
// import palette's slots, the colour index rule and the conversion of a hand-made picture.
#include "screens/importer_picture.h"

#include "objgfx/state.h"
#include "platform/ui/model.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace screens {
namespace {

constexpr ui::Colour MAGENTA = ui::rgb(255, 0, 255);
constexpr ui::Colour BLACK = ui::rgb(0, 0, 0);
constexpr ui::Colour WHITE = ui::rgb(255, 255, 255);
constexpr ui::Colour RED = ui::rgb(255, 0, 0);
constexpr ui::Colour GREEN = ui::rgb(0, 255, 0);
constexpr ui::Colour BLUE = ui::rgb(0, 0, 255);

TEST(ImporterPicture, BrightnessAndContrastMoveLevelsAsWorkedOut)
{
    const struct {
        int contrast, brightness, in, out;
    } cases[] = {
        {255, 0, 200, 255}, {255, 0, 100, 73},   {255, 0, 127, 127}, {255, 0, 128, 129},
        {0, -250, 255, 5},  {0, 246, 0, 246},    {0, 0, 77, 77},     {991, 0, 0, 0},
        {991, 0, 255, 255}, {510, 10, 130, 146}, // d = round(3 x 510 / 255) = 6
    };
    for (const auto& c : cases) {
        ui::Picture p(2, 1, 32, ui::rgba(c.in, c.in, c.in, 77));
        p.set_pixel(1, 0, ui::rgba(c.in, 0, 255, 9));
        adjust_brightness_contrast(p, c.contrast, c.brightness);
        EXPECT_EQ(p.pixel(0, 0), ui::rgba(c.out, c.out, c.out, 77)) << c.contrast << " " << c.in;
        EXPECT_EQ(ui::red(p.pixel(1, 0)), c.out);
        EXPECT_EQ(ui::alpha(p.pixel(1, 0)), 9);
    }
}

TEST(ImporterPicture, ScaleBarPositionsAndTexts)
{
    const struct {
        int position;
        const char* text;
    } cases[] = {{0, "x1.90"}, {45, "x1.00"}, {90, "x0.10"}, {33, "x1.24"}};
    for (const auto& c : cases)
        EXPECT_EQ(importer_scale_text(importer_scale_at(c.position)), c.text);
    EXPECT_EQ(importer_scale_at(45), 1.0f);

    ui::Picture source(10, 4, 32, RED);
    source.set_pixel(3, 1, BLUE);
    EXPECT_EQ(scale_import_picture(source, 1.0f), source);
    const ui::Picture half = scale_import_picture(source, importer_scale_at(70));
    EXPECT_EQ(half.width(), 5);
    EXPECT_EQ(half.height(), 2);
    const ui::Picture big = scale_import_picture(source, importer_scale_at(0));
    EXPECT_EQ(big.width(), 19);
    EXPECT_EQ(big.height(), 8);
}

TEST(ImporterPicture, FixedBlocksCoverTheTargetOnceWithTilesThatFitAByte)
{
    for (const bool wide : {false, true}) {
        const std::vector<ImportRow> rows = fixed_screen_blocks(wide);
        const int width = wide ? IMPORT_WIDE : IMPORT_NARROW;
        EXPECT_EQ(rows.size(), wide ? 10u : 6u);
        std::vector<int> cover(std::size_t(width * IMPORT_HIGH), 0);
        for (const ImportRow& row : rows) {
            EXPECT_LE(row.wd * row.hg, 210);
            for (int y = row.y; y < row.y + 8 * row.hg; ++y)
                for (int x = row.x; x < row.x + 8 * row.wd; ++x) {
                    ASSERT_LT(x, width);
                    ASSERT_LT(y, IMPORT_HIGH);
                    ++cover[std::size_t(y * width + x)];
                }
        }
        EXPECT_EQ(std::set<int>(cover.begin(), cover.end()), std::set<int>{1});
    }
    const std::vector<ImportRow> wide = fixed_screen_blocks(true);
    EXPECT_EQ(wide[2].x, 240);
    EXPECT_EQ(wide[2].wd, 10);
    EXPECT_EQ(wide[9].x, 416);
    EXPECT_EQ(wide[9].y, 112);
}

TEST(ImporterPicture, TransparentColourTakesSlotZero)
{
    using Slots = std::array<ui::Colour, 16>;
    Slots base{};
    for (std::size_t k = 0; k < 16; ++k)
        base[k] = ui::rgb(int(k) * 10, 1, 2);
    const ui::Colour c5 = base[5];
    const ui::Colour c3 = base[3];
    const ui::Colour c8 = base[8];
    const ui::Colour c0 = base[0];

    Slots moved = base; // the colour in slot 5 swaps with slot 0
    set_import_transparent_color(moved, c5, -1);
    EXPECT_EQ(moved[0], c5);
    EXPECT_EQ(moved[5], c0);

    Slots kept = base; // already in slot 0, or nowhere: nothing moves
    set_import_transparent_color(kept, c0, -1);
    EXPECT_EQ(kept, base);
    set_import_transparent_color(kept, MAGENTA, -1);
    EXPECT_EQ(kept, base);

    Slots region = base; // a second colour: its slot takes slot 8's colour, 8..15 become it
    set_import_transparent_color(region, c5, std::int32_t(c3));
    EXPECT_EQ(region[0], c5);
    EXPECT_EQ(region[5], c0);
    EXPECT_EQ(region[3], c8);
    for (std::size_t k = 8; k < 16; ++k)
        EXPECT_EQ(region[k], c3) << k;
    EXPECT_EQ(region[1], base[1]);
    EXPECT_EQ(region[7], base[7]);
}

TEST(ImporterPicture, IndexRuleOfScreensAndRegions)
{
    std::array<ui::Colour, 16> p{};
    p.fill(WHITE);
    p[0] = MAGENTA;
    p[2] = RED;
    p[9] = GREEN;
    p[15] = BLACK;
    p[4] = BLACK;
    const struct {
        int mode;
        ui::Colour colour;
        int index;
    } cases[] = {
        {IMPORT_SCREEN, MAGENTA, 0},
        {IMPORT_SCREEN, RED, 2},
        {IMPORT_SCREEN, BLACK, 4},
        {IMPORT_SCREEN, GREEN, 9},
        {IMPORT_SCREEN, BLUE, 0},
        {IMPORT_SCREEN, WHITE, 1},
        {IMPORT_REGION, BLACK, 15},
        {IMPORT_REGION, GREEN, 0}, // slots 8..14 never
        {IMPORT_REGION, RED | 0xFF000000u, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(import_colour_index(c.mode, c.colour, p), c.index)
            << c.mode << " " << std::hex << c.colour;
}

// A 320 x 224 area of the background with a 16 x 8 patch at (8, 8): columns 8..15 red, 16..23
// blue, and the patch's top-left pixel white.
ui::Picture hand_area(ui::Colour background)
{
    ui::Picture area(IMPORT_NARROW, IMPORT_HIGH, 32, background | 0xFF000000u);
    for (int y = 8; y < 16; ++y)
        for (int x = 8; x < 24; ++x)
            area.set_pixel(x, y, (x < 16 ? RED : BLUE) | 0xFF000000u);
    area.set_pixel(8, 8, WHITE | 0xFF000000u);
    return area;
}

TEST(ImporterPicture, ConvertingToAGivenPaletteFillsEachElement)
{
    std::array<ui::Colour, 16> target{};
    target.fill(GREEN);
    target[0] = MAGENTA;
    target[3] = RED;
    target[7] = BLUE;
    target[12] = WHITE;
    std::array<ui::Colour, 16> import{};
    import.fill(ui::rgb(1, 2, 3));
    const std::array<ui::Colour, 16> import_before = import;
    // A 3 x 1 tile element over the patch and a 1 x 1 element hanging past the 320 edge.
    const std::vector<ImportRow> rows = {{8, 8, 3, 1, 0}, {316, 0, 1, 1, 0}};
    const ImportConversion c = convert_import_area(IMPORT_SCREEN, hand_area(MAGENTA), IMPORT_NARROW,
                                                   rows, false, false, MAGENTA, target, import);
    ASSERT_TRUE(c.ready);
    EXPECT_FALSE(c.error);
    EXPECT_FALSE(c.palette_taken);
    EXPECT_EQ(import, import_before);
    ASSERT_EQ(c.elements.size(), 3u);
    const objgfx::RegionBlock& e = c.elements[0];
    EXPECT_EQ(e.x, 8);
    EXPECT_EQ(e.y, 8);
    ASSERT_EQ(e.width(), 24);
    ASSERT_EQ(e.height(), 8);
    EXPECT_EQ(e.pixels[0][0], 12); // white
    EXPECT_EQ(e.pixels[1][0], 3);  // red
    EXPECT_EQ(e.pixels[8][7], 7);  // blue
    EXPECT_EQ(e.pixels[16][3], 0); // the background beyond the patch
    EXPECT_EQ(e.pixels[24][8], 0); // the spare column and row
    const objgfx::RegionBlock& edge = c.elements[1];
    ASSERT_EQ(edge.width(), 8);
    EXPECT_EQ(edge.pixels[3][0], 0);
    EXPECT_EQ(edge.pixels[7][0], 0);
    EXPECT_TRUE(c.elements[2].pixels.empty());
    // The result shows the elements converted and the rest as background.
    EXPECT_EQ(c.result.width(), IMPORT_NARROW);
    EXPECT_EQ(c.result.pixel(9, 9) & 0xFFFFFFu, RED);
    EXPECT_EQ(c.result.pixel(100, 100) & 0xFFFFFFu, MAGENTA);
    EXPECT_EQ(ui::model().pictures().get(PICTURE_IMPORT_RESULT), c.result);
}

TEST(ImporterPicture, RegionPaletteFromThePictureKeepsBlackLast)
{
    const ui::Colour key = ui::rgb(254, 254, 254);
    ui::Picture area = hand_area(key);
    for (int x = 8; x < 12; ++x)
        area.set_pixel(x, 12, BLACK | 0xFF000000u);
    std::array<ui::Colour, 16> import{};
    import.fill(GREEN);
    const std::vector<ImportRow> rows = {{8, 8, 1, 1, 4}}; // spr2x1: 16 x 8
    const ImportConversion c =
        convert_import_area(IMPORT_REGION, area, IMPORT_NARROW, rows, true, false, key,
                            std::array<ui::Colour, 16>{}, import);
    ASSERT_TRUE(c.ready);
    EXPECT_TRUE(c.palette_taken);
    EXPECT_EQ(import[0], key);
    for (std::size_t k = 8; k < 16; ++k)
        EXPECT_EQ(import[k], BLACK) << k;
    const objgfx::RegionBlock& e = c.elements[0];
    EXPECT_EQ(e.size_code, 4);
    ASSERT_EQ(e.width(), 16);
    EXPECT_EQ(e.pixels[0][4], 15); // black
    const int red = e.pixels[2][0];
    const int blue = e.pixels[10][0];
    const int white = e.pixels[0][0];
    EXPECT_EQ(std::set<int>({red, blue, white}).size(), 3u);
    for (int index : {red, blue, white}) {
        EXPECT_GE(index, 1);
        EXPECT_LE(index, 7);
    }
    EXPECT_EQ(import[std::size_t(red)], RED);
    EXPECT_EQ(import[std::size_t(blue)], BLUE);
}

TEST(ImporterPicture, MentatAreaAndConversionsWithoutElements)
{
    ui::Picture area(IMPORT_MENTAT_SIDE, IMPORT_MENTAT_SIDE, 32,
                     ui::rgb(250, 10, 10) | 0xFF000000u);
    std::array<ui::Colour, 16> target{};
    target.fill(BLUE);
    target[0] = MAGENTA;
    target[6] = RED;
    std::array<ui::Colour, 16> import{};
    const ImportConversion mentat =
        convert_import_area(IMPORT_MENTAT, area, 0, {}, false, false, MAGENTA, target, import);
    EXPECT_TRUE(mentat.ready);
    EXPECT_EQ(mentat.elements.size(), 1u);
    ASSERT_EQ(mentat.result.width(), IMPORT_MENTAT_SIDE);
    EXPECT_EQ(mentat.result.pixel(143, 143) & 0xFFFFFFu, RED);

    // Screens without element rows convert nothing: a blank area, not ready.
    const ImportConversion none = convert_import_area(
        IMPORT_SCREEN, hand_area(MAGENTA), IMPORT_WIDE, {}, true, false, MAGENTA, target, import);
    EXPECT_FALSE(none.ready);
    EXPECT_EQ(none.result.width(), IMPORT_WIDE);
    EXPECT_EQ(none.result.pixel(9, 9) & 0xFFFFFFu, MAGENTA);
}

} // namespace
} // namespace screens
