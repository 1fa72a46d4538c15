// Mirrored copies of pictures.
#include "screens/image_transforms.h"

#include "objgfx/tiles.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

// A w x h picture whose pixel (x, y) is rgba(x, y, 7, 100 + x + y): every pixel tells where it
// came from, and the alpha must travel with it.
ui::Picture numbered(int w, int h, int depth = 32)
{
    ui::Picture p(w, h, depth);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            p.set_pixel(x, y, ui::rgba(x, y, 7, depth == 32 ? 100 + x + y : 255));
        }
    }
    return p;
}

TEST(ImageTransforms, EveryPixelLandsWhereTheMirrorPutsIt)
{
    const struct {
        int w, h;
    } sizes[] = {{1, 1}, {1, 5}, {5, 1}, {3, 2}, {7, 4}};
    for (const auto& size : sizes) {
        const ui::Picture source = numbered(size.w, size.h);
        const ui::Picture h = mirror_image_horizontal(source);
        const ui::Picture v = mirror_image_vertical(source);
        const ui::Picture turned = mirror_image_vertical(h);
        for (int y = 0; y < size.h; ++y) {
            for (int x = 0; x < size.w; ++x) {
                EXPECT_EQ(h.pixel(x, y), source.pixel(size.w - 1 - x, y));
                EXPECT_EQ(v.pixel(x, y), source.pixel(x, size.h - 1 - y));
                EXPECT_EQ(turned.pixel(x, y), source.pixel(size.w - 1 - x, size.h - 1 - y));
            }
        }
        EXPECT_EQ(mirror_image_horizontal(h), source);
        EXPECT_EQ(mirror_image_vertical(v), source);
    }
    // One pixel wide left-right, or one pixel high upside down: the same picture.
    EXPECT_EQ(mirror_image_horizontal(numbered(1, 4)), numbered(1, 4));
    EXPECT_EQ(mirror_image_vertical(numbered(4, 1)), numbered(4, 1));
    const ui::Picture hand = mirror_image_horizontal(numbered(2, 1));
    EXPECT_EQ(hand.pixel(0, 0), ui::rgba(1, 0, 7, 101));
}

TEST(ImageTransforms, MirrorsKeepSizeAndDepthAndLeaveTheSourceAlone)
{
    const ui::Picture source = numbered(3, 2, 24);
    const ui::Picture h = mirror_image_horizontal(source);
    ASSERT_EQ(h.width(), 3);
    ASSERT_EQ(h.height(), 2);
    EXPECT_EQ(h.depth(), 24);
    EXPECT_EQ(h.pixel(0, 1), ui::rgba(2, 1, 7, 255));
    const ui::Picture v = mirror_image_vertical(source);
    EXPECT_EQ(v.depth(), 24);
    EXPECT_EQ(v.pixel(0, 0), ui::rgba(0, 1, 7, 255));
    EXPECT_EQ(source, numbered(3, 2, 24));

    int pitch = -1;
    const std::vector<std::uint8_t> rows = open_image_buffer(source, pitch);
    EXPECT_EQ(pitch, 12);
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(rows[12], 0); // red of pixel (0, 1)
    EXPECT_EQ(rows[13], 1); // its green

    // The rows go back whole, and only into a picture of their size.
    ui::Picture copy(3, 2, 24);
    objgfx::copy_buffer_to_image(copy, rows);
    EXPECT_EQ(copy, source);
    ui::Picture other(2, 3, 24);
    const ui::Picture other_before = other;
    objgfx::copy_buffer_to_image(other, std::span(rows).first(23));
    objgfx::copy_buffer_to_image(copy, std::span(rows).first(12));
    EXPECT_EQ(other, other_before);
    EXPECT_EQ(copy, source);

    EXPECT_TRUE(mirror_image_horizontal(ui::Picture()).empty());
    EXPECT_TRUE(open_image_buffer(ui::Picture(), pitch).empty());
    EXPECT_EQ(pitch, 0);
}

} // namespace
} // namespace screens
