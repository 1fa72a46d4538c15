// PNG round trips, BMP files read, damaged files, and the files carried inside the program.
#include "platform/resources/resources.h"
#include "platform/ui/image_files.h"
#include "platform/ui/model.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using namespace ui;

Picture noise(int w, int h, int depth, unsigned seed)
{
    std::mt19937 rng(seed);
    Picture p(w, h, depth);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.set_pixel(x, y, depth == 32 ? Colour(rng()) : Colour(rng()) | 0xFF000000u);
    return p;
}

void put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// A picture as a bottom-up BMP file: 32 bits with alpha (a V4 header with its masks) for 32-bit
// pictures, 24 bits otherwise; rows padded to four bytes.
std::vector<std::uint8_t> bmp_file(const Picture& picture)
{
    const bool alpha = picture.depth() == 32;
    const std::uint32_t header = alpha ? 108 : 40;
    const std::uint32_t bytes_per_pixel = alpha ? 4 : 3;
    const std::uint32_t stride = (std::uint32_t(picture.width()) * bytes_per_pixel + 3) / 4 * 4;
    const std::uint32_t image_size = stride * std::uint32_t(picture.height());
    std::vector<std::uint8_t> out = {'B', 'M'};
    put32(out, 14 + header + image_size);
    put32(out, 0);
    put32(out, 14 + header);
    put32(out, header);
    put32(out, std::uint32_t(picture.width()));
    put32(out, std::uint32_t(picture.height()));
    put16(out, 1);
    put16(out, bytes_per_pixel * 8);
    put32(out, alpha ? 3 : 0); // bit fields, or none
    put32(out, image_size);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    if (alpha) {
        for (std::uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u})
            put32(out, mask);
        put32(out, 0x73524742); // "sRGB"
        out.resize(out.size() + 48, 0);
    }
    for (int y = picture.height() - 1; y >= 0; --y) {
        const std::size_t start = out.size();
        for (int x = 0; x < picture.width(); ++x) {
            const Colour c = picture.row(y)[x];
            out.insert(out.end(),
                       {std::uint8_t(blue(c)), std::uint8_t(green(c)), std::uint8_t(red(c))});
            if (alpha)
                out.push_back(std::uint8_t(ui::alpha(c)));
        }
        out.resize(start + stride, 0);
    }
    return out;
}

TEST(ImageFiles, RoundTripsKeepEveryPixel)
{
    testenv::TempDir dir;
    // Odd widths catch BMP row padding; 1 x 1 and tall pictures catch orientation.
    for (auto [w, h] : {std::pair{1, 1}, {3, 2}, {5, 7}, {32, 1}}) {
        for (int depth : {24, 32}) {
            const Picture p = noise(w, h, depth, unsigned(w * 100 + h + depth));
            const std::string name =
                std::to_string(w) + "x" + std::to_string(h) + "_" + std::to_string(depth);
            ASSERT_TRUE(save_png(p, (dir / (name + ".png")).string())) << name;
            const std::vector<std::uint8_t> bmp = bmp_file(p);
            testenv::write_bytes(dir / (name + ".bmp"), std::string(bmp.begin(), bmp.end()));
            EXPECT_EQ(load_picture((dir / (name + ".png")).string()), p) << name;
            EXPECT_EQ(load_picture((dir / (name + ".bmp")).string()), p) << name;
        }
    }
}

TEST(ImageFiles, ReadsBottomUpAndTopDownPalettedBmp)
{
    // A 2 x 2, 8-bit BMP with a two-colour palette; stored top-down (negative height).
    std::vector<std::uint8_t> bmp = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0};
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bmp.push_back(std::uint8_t(v >> (8 * i)));
    };
    put32(40);
    put32(2);
    put32(std::uint32_t(-2));
    bmp.insert(bmp.end(), {1, 0, 8, 0});
    for (std::uint32_t v : {0, 0, 0, 0, 2, 0}) // compression .. colours used, colours important
        put32(v);
    put32(0x00FF0000u); // palette 0: red (B, G, R, 0)
    put32(0x000000FFu); // palette 1: blue
    bmp.insert(bmp.end(), {0, 1, 0, 0, 1, 0, 0, 0});
    const Picture p = decode_picture(bmp);
    ASSERT_EQ(p.width(), 2);
    EXPECT_EQ(p.pixel(0, 0), rgba(255, 0, 0, 255));
    EXPECT_EQ(p.pixel(1, 0), rgba(0, 0, 255, 255));
    EXPECT_EQ(p.pixel(0, 1), rgba(0, 0, 255, 255));

    // Damage of every kind gives an empty picture, never a read past the data.
    for (std::size_t cut = 0; cut < bmp.size(); ++cut) {
        std::vector<std::uint8_t> shorter(bmp.begin(), bmp.begin() + std::ptrdiff_t(cut));
        EXPECT_TRUE(decode_picture(shorter).empty()) << cut;
    }
    auto huge = bmp;
    huge[18] = 0xFF;
    huge[19] = 0xFF;
    EXPECT_TRUE(decode_picture(huge).empty());
    const std::vector<std::uint8_t> png = encode_png(noise(4, 4, 32, 1));
    EXPECT_TRUE(decode_picture(std::span(png).first(png.size() / 2)).empty());
    EXPECT_TRUE(load_picture("/nonexistent/x.png").empty());
}

TEST(ImageFiles, HeaderSizesAreReadBeforeAnyPixel)
{
    // The BMP header of a 3 x 5 picture stored top-down, 24 bits, with no pixel data at all.
    std::vector<std::uint8_t> bmp = {'B', 'M', 0, 0, 0, 0, 0, 0,    0,    0,    54,   0, 0, 0,  40,
                                     0,   0,   0, 3, 0, 0, 0, 0xFB, 0xFF, 0xFF, 0xFF, 1, 0, 24, 0};
    bmp.resize(54, 0);
    ASSERT_TRUE(picture_file_size(bmp).has_value());
    EXPECT_EQ(*picture_file_size(bmp), (std::pair<int, int>(3, 5)));
    EXPECT_TRUE(decode_picture(bmp).empty()); // no pixels behind the header

    // A PNG header of 70000 x 2: the size comes from IHDR, nothing is decoded.
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13,
                                     'I',  'H', 'D', 'R', 0,    1,    0x11, 0x70, 0, 0, 0, 2};
    EXPECT_EQ(*picture_file_size(png), (std::pair<int, int>(70000, 2)));

    // The lowest height a BMP can hold is refused, not negated past the integer range.
    auto lowest = bmp;
    lowest[22] = 0;
    lowest[23] = 0;
    lowest[24] = 0;
    lowest[25] = 0x80;
    EXPECT_TRUE(decode_picture(lowest).empty());

    const std::vector<std::vector<std::uint8_t>> not_pictures = {
        {},
        {'B', 'M'},
        std::vector<std::uint8_t>(png.begin(), png.begin() + 20),
        {'G', 'I', 'F', '8', '9', 'a'}};
    for (const auto& data : not_pictures)
        EXPECT_FALSE(picture_file_size(data).has_value()) << data.size();
}

TEST(ImageFiles, NumberedPicturesLoadFromMemory)
{
    reset_model();
    const std::vector<std::uint8_t> png = encode_png(noise(6, 3, 32, 7));
    ASSERT_TRUE(model().pictures().load_from_memory(905, png));
    EXPECT_EQ(model().pictures().width(905), 6);
    EXPECT_EQ(model().pictures().depth(905), 32);
    EXPECT_FALSE(model().pictures().load_from_memory(906, std::span(png).first(20)));
    EXPECT_FALSE(model().pictures().exists(906));
    EXPECT_TRUE(model().pictures().copy(905, 906));
    EXPECT_EQ(model().pictures().get(906), model().pictures().get(905));
}

TEST(Resources, CarriedFilesAreFoundByRelativePath)
{
    const auto ttf = resources::find("fonts/LiberationSans-Regular.ttf");
    ASSERT_GT(ttf.size(), 1000u);
    EXPECT_EQ(ttf[0], 0);
    EXPECT_EQ(ttf[1], 1); // TrueType version 1.0
    EXPECT_FALSE(resources::find("fonts/LiberationSans.copyright").empty());
    EXPECT_TRUE(resources::find("fonts/missing.ttf").empty());
    EXPECT_TRUE(resources::find("").empty());
    const auto all = resources::list();
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
}

} // namespace
