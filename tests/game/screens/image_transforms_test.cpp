// Mirrored copies of pictures and of numbered pictures.
#include "screens/image_transforms.h"

#include "platform/ui/model.h"
#include "support/ui_fixture.h"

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
        const ui::Picture h = mirror_picture_horizontal(source);
        const ui::Picture v = mirror_picture_vertical(source);
        const ui::Picture turned = mirror_picture_vertical(h);
        for (int y = 0; y < size.h; ++y) {
            for (int x = 0; x < size.w; ++x) {
                EXPECT_EQ(h.pixel(x, y), source.pixel(size.w - 1 - x, y));
                EXPECT_EQ(v.pixel(x, y), source.pixel(x, size.h - 1 - y));
                EXPECT_EQ(turned.pixel(x, y), source.pixel(size.w - 1 - x, size.h - 1 - y));
            }
        }
        EXPECT_EQ(mirror_picture_horizontal(h), source);
        EXPECT_EQ(mirror_picture_vertical(v), source);
    }
    // One pixel wide left-right, or one pixel high upside down: the same picture.
    EXPECT_EQ(mirror_picture_horizontal(numbered(1, 4)), numbered(1, 4));
    EXPECT_EQ(mirror_picture_vertical(numbered(4, 1)), numbered(4, 1));
    const ui::Picture hand = mirror_picture_horizontal(numbered(2, 1));
    EXPECT_EQ(hand.pixel(0, 0), ui::rgba(1, 0, 7, 101));
}

TEST(ImageTransforms, NumberedPicturesGetNewNumbers)
{
    testenv::reset_ui();
    ui::PictureTable& pictures = ui::model().pictures();
    pictures.set(5, numbered(3, 2, 24));
    const int h = mirror_image_horizontal(5);
    ASSERT_NE(h, 0);
    EXPECT_NE(h, 5);
    EXPECT_EQ(pictures.depth(h), 24);
    EXPECT_EQ(pictures.get(h).pixel(0, 1), ui::rgba(2, 1, 7, 255));
    const int v = mirror_image_vertical(5);
    ASSERT_NE(v, 0);
    EXPECT_NE(v, h);
    EXPECT_EQ(pictures.get(v).pixel(0, 0), ui::rgba(0, 1, 7, 255));
    EXPECT_EQ(pictures.get(5), numbered(3, 2, 24)); // the source is untouched

    int pitch = -1;
    const std::vector<std::uint8_t> rows = open_image_buffer(5, pitch);
    EXPECT_EQ(pitch, 12);
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(rows[12], 0); // red of pixel (0, 1)
    EXPECT_EQ(rows[13], 1); // its green

    EXPECT_EQ(mirror_image_horizontal(999), 0);
    EXPECT_TRUE(open_image_buffer(999, pitch).empty());
    EXPECT_EQ(pitch, 0);
}

} // namespace
} // namespace screens
