// The Icon Editor's pixel data: pixels found in the two file layouts, the zoom canvas's cells and
// their clamps, the fill, the palette file words and the transparent colour moved to index 0.
#include "objgfx/state.h"
#include "shell/app/kit/icon_pixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using shell::Cell;
using shell::IconKind;
using shell::IconPixels;

struct Placed {
    std::size_t offset;
    std::uint8_t byte;
    // The two pixels the byte holds: (x, y) high nibble, (x + 1, y) low nibble.
    int x;
    int y;
};

// Offsets worked out from the layouts: small icons are 8 x 8 tiles in column order (96 bytes a
// strip of three tiles), large pictures 84 tiles in row order, 12 across.
const Placed SMALL_PLACES[] = {
    {0, 0x12, 0, 0},    // first byte of tile 0
    {4, 0x30, 0, 1},    // second row of tile 0
    {96, 0x45, 8, 0},   // first byte of the second strip
    {35, 0x89, 6, 8},   // tile 1 (rows 8..15), row 0, last byte
    {383, 0x6F, 30, 23} // last byte: bottom-right pixels
};
const Placed LARGE_PLACES[] = {
    {0, 0x21, 0, 0},      // tile 0
    {32, 0x70, 8, 0},     // tile 1 is right of tile 0
    {384, 0x0C, 0, 8},    // tile 12 starts the second tile row
    {2687, 0xAB, 94, 55}, // tile 83, last byte
};

std::vector<std::uint8_t> file_with(std::size_t size, std::span<const Placed> places)
{
    std::vector<std::uint8_t> bytes(size, 0);
    for (const Placed& p : places)
        bytes[p.offset] = p.byte;
    return bytes;
}

void expect_places(const IconPixels& pixels, std::span<const Placed> places)
{
    for (const Placed& p : places) {
        EXPECT_EQ(pixels.at(p.x, p.y), p.byte >> 4) << "offset " << p.offset;
        EXPECT_EQ(pixels.at(p.x + 1, p.y), p.byte & 15) << "offset " << p.offset;
    }
}

TEST(IconPixels, FindsEachPixelOfBothLayoutsAndWritesTheSameBytesBack)
{
    const auto small_file = file_with(384, SMALL_PLACES);
    IconPixels small(IconKind::SMALL);
    ASSERT_TRUE(small.load_file(small_file));
    expect_places(small, SMALL_PLACES);
    EXPECT_EQ(small.at(2, 0), 0);
    const std::string small_out = small.file_bytes();
    EXPECT_EQ(small_out.size(), 384u);
    EXPECT_EQ(small_out, std::string(small_file.begin(), small_file.end()));

    const auto large_file = file_with(2688, LARGE_PLACES);
    IconPixels large(IconKind::LARGE);
    ASSERT_TRUE(large.load_file(large_file));
    expect_places(large, LARGE_PLACES);
    const std::string large_out = large.file_bytes();
    EXPECT_EQ(large_out.size(), 2688u);
    EXPECT_EQ(large_out, std::string(large_file.begin(), large_file.end()));
}

TEST(IconPixels, SetPixelsLandInTheirBytes)
{
    IconPixels small(IconKind::SMALL);
    small.set(9, 0, 5);   // second strip, low nibble of byte 96
    small.set(31, 23, 7); // low nibble of the last byte
    const std::string bytes = small.file_bytes();
    EXPECT_EQ(std::uint8_t(bytes[96]), 0x05);
    EXPECT_EQ(std::uint8_t(bytes[383]), 0x07);

    IconPixels large(IconKind::LARGE);
    large.set(16, 9, 0xE); // tile 14 (row 1, column 2), row 1, high nibble of its first byte
    EXPECT_EQ(std::uint8_t(large.file_bytes()[32 * 14 + 4]), 0xE0);
}

TEST(IconPixels, RefusesFilesOfAnyOtherSizeAndKeepsItsBlankPicture)
{
    const struct {
        IconKind kind;
        std::size_t size;
    } cases[] = {{IconKind::SMALL, 2688}, {IconKind::LARGE, 384}, {IconKind::SMALL, 383},
                 {IconKind::SMALL, 385},  {IconKind::LARGE, 0},   {IconKind::LARGE, 2720}};
    for (const auto& c : cases) {
        IconPixels pixels(c.kind);
        const IconPixels blank = pixels;
        EXPECT_FALSE(pixels.load_file(std::vector<std::uint8_t>(c.size, 0x11)))
            << "size " << c.size;
        EXPECT_EQ(pixels, blank) << "size " << c.size;
    }
}

TEST(IconPixels, OutsideThePictureReadsZeroAndWritesNothing)
{
    for (IconKind kind : {IconKind::SMALL, IconKind::LARGE}) {
        IconPixels pixels(kind);
        const IconPixels blank = pixels;
        for (const Cell c :
             {Cell{-1, 0}, Cell{0, -1}, Cell{pixels.width(), 0}, Cell{0, pixels.height()}}) {
            pixels.set(c.x, c.y, 9);
            EXPECT_EQ(pixels.at(c.x, c.y), 0);
        }
        EXPECT_EQ(pixels, blank);
    }
    EXPECT_EQ(IconPixels(IconKind::SMALL).width(), 32);
    EXPECT_EQ(IconPixels(IconKind::SMALL).height(), 24);
    EXPECT_EQ(IconPixels(IconKind::LARGE).width(), 96);
    EXPECT_EQ(IconPixels(IconKind::LARGE).height(), 56);
}

TEST(IconZoomCell, DividesByTheZoomAndClampsToTheBorderCells)
{
    const struct {
        IconKind kind;
        int x;
        int y;
        Cell cell;
    } cases[] = {
        {IconKind::SMALL, 255, 191, {31, 23}}, {IconKind::SMALL, 256, 192, {31, 23}},
        {IconKind::SMALL, 7, 8, {0, 1}},       {IconKind::SMALL, -5, -1, {0, 0}},
        {IconKind::SMALL, 1000, 7, {31, 0}},   {IconKind::LARGE, 479, 279, {95, 55}},
        {IconKind::LARGE, 4, 5, {0, 1}},       {IconKind::LARGE, 600, 300, {95, 55}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shell::zoom_cell(c.kind, c.x, c.y), c.cell) << c.x << ", " << c.y;
    }
}

TEST(IconFill, FillsTheConnectedRegionOnlyUpToItsWalls)
{
    IconPixels pixels(IconKind::SMALL);
    for (int y = 0; y < 24; ++y)
        pixels.set(3, y, 1);
    pixels.set(5, 5, 2); // an island of another index inside the right region
    pixels.flood_fill(0, 0, 4);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(pixels.at(x, y), 4);
        EXPECT_EQ(pixels.at(3, y), 1);
        EXPECT_EQ(pixels.at(4, y), 0);
    }
    pixels.flood_fill(10, 10, 6);
    EXPECT_EQ(pixels.at(31, 23), 6);
    EXPECT_EQ(pixels.at(5, 5), 2);
    EXPECT_EQ(pixels.at(0, 0), 4);

    const IconPixels before = pixels;
    pixels.flood_fill(0, 0, 4);    // already that index
    pixels.flood_fill(0, 0, 7, 9); // (0, 0) does not hold the old index
    EXPECT_EQ(pixels, before);
}

TEST(IconFill, FillsAWholeLargePicture)
{
    IconPixels pixels(IconKind::LARGE);
    pixels.flood_fill(95, 55, 15);
    int filled = 0;
    for (int y = 0; y < 56; ++y)
        for (int x = 0; x < 96; ++x)
            filled += pixels.at(x, y) == 15;
    EXPECT_EQ(filled, 96 * 56);
}

TEST(IconColours, PaletteFileWordsAndTheFirstIndexOfAColour)
{
    std::array<ui::Colour, 16> colours{};
    colours[0] = objgfx::MAGENTA;
    colours[1] = ui::rgb(255, 255, 255);
    colours[2] = ui::rgb(0, 72, 219);
    colours[3] = ui::rgb(255, 255, 255);
    std::array<std::uint16_t, 16> file_words{};
    const std::string bytes = shell::palette_file_bytes(colours, file_words);
    ASSERT_EQ(bytes.size(), 32u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x0E\x0E\x0E\xEE\x0C\x40\x0E\xEE", 8));
    EXPECT_EQ(bytes.substr(8), std::string(24, '\0'));
    // A colour still showing as the word it was read as is written as that word.
    file_words[1] = 0x0FFF;
    file_words[2] = 0x0C41;
    file_words[3] = 0x0E0E;
    EXPECT_EQ(shell::palette_file_bytes(colours, file_words).substr(0, 8),
              std::string("\x0E\x0E\x0F\xFF\x0C\x41\x0E\xEE", 8));

    EXPECT_EQ(shell::first_index_of(colours, ui::rgb(255, 255, 255)), 1);
    EXPECT_EQ(shell::first_index_of(colours, ui::rgba(255, 255, 255, 0)), 1) << "alpha ignored";
    EXPECT_EQ(shell::first_index_of(colours, objgfx::MAGENTA, 1), std::nullopt);
    EXPECT_EQ(shell::first_index_of(colours, 0, 1), 4);
    EXPECT_EQ(shell::first_index_of(colours, ui::rgb(1, 2, 3)), std::nullopt);
}

TEST(IconColours, MagentaMovesToIndexZero)
{
    const ui::Colour red = ui::rgb(255, 0, 0);
    std::array<ui::Colour, 16> colours{};
    colours[0] = red;
    colours[5] = objgfx::MAGENTA;
    colours[9] = objgfx::MAGENTA;
    shell::set_icon_transparent_color(colours);
    EXPECT_EQ(colours[0], objgfx::MAGENTA);
    EXPECT_EQ(colours[5], red);
    EXPECT_EQ(colours[9], objgfx::MAGENTA);

    std::array<ui::Colour, 16> without{};
    without[0] = red;
    const auto kept = without;
    shell::set_icon_transparent_color(without);
    EXPECT_EQ(without, kept);
}

} // namespace
