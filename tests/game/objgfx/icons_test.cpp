// Small icons and large pictures: pixel addressing, the default icon and the drawing of all.
#include "objgfx/icons.h"

#include "objgfx_fixture.h"

namespace objgfx {
namespace {

using test::TreeCwd;

TEST(IconLayouts, PixelAddresses)
{
    EXPECT_EQ(small_icon_offset(0, 0), 0);
    EXPECT_EQ(small_icon_offset(1, 0), 0);
    EXPECT_EQ(small_icon_offset(8, 0), 96);
    EXPECT_EQ(small_icon_offset(0, 8), 32);
    EXPECT_EQ(small_icon_offset(31, 23), 383);
    EXPECT_EQ(large_picture_offset(8, 0), 32);
    EXPECT_EQ(large_picture_offset(0, 8), 384);
    EXPECT_EQ(large_picture_offset(95, 55), 2687);
}

TEST(IconLayouts, SmallIconDrawnFromItsBytesAndDoubled)
{
    state().game_palettes[4].colours = test::test_colours();
    std::array<std::uint8_t, SMALL_ICON_BYTES> icon{};
    icon[0] = 0x12;   // (0, 0) = 1, (1, 0) = 2
    icon[96] = 0x30;  // (8, 0) = 3
    icon[32] = 0x40;  // (0, 8) = 4
    icon[383] = 0x05; // (31, 23) = 5
    const ui::Picture picture = draw_icon(icon, 900, 4);
    ASSERT_EQ(picture.width(), 64);
    ASSERT_EQ(picture.height(), 48);
    EXPECT_EQ(ui::model().pictures().get(900), picture);
    const auto colour = [&picture](int x, int y) { return picture.pixel(x, y) & 0xFFFFFFu; };
    const auto c = test::test_colours();
    for (const auto& [x, y, index] :
         {std::array{0, 0, 1}, {1, 0, 2}, {8, 0, 3}, {0, 8, 4}, {31, 23, 5}, {2, 0, 0}}) {
        for (int d = 0; d < 4; ++d) {
            EXPECT_EQ(colour(2 * x + d % 2, 2 * y + d / 2), c[index]) << x << "," << y;
        }
    }
}

TEST(IconLayouts, LargePictureAddressing)
{
    std::array<std::uint8_t, LARGE_PICTURE_BYTES> sheet{};
    sheet[32] = 0x70;
    sheet[384] = 0x80;
    sheet[2687] = 0x09;
    const auto c = test::test_colours();
    const ui::Picture p = draw_large_picture(sheet, c);
    ASSERT_EQ(p.width(), 96);
    EXPECT_EQ(p.pixel(8, 0) & 0xFFFFFFu, c[7]);
    EXPECT_EQ(p.pixel(0, 8) & 0xFFFFFFu, c[8]);
    EXPECT_EQ(p.pixel(95, 55) & 0xFFFFFFu, c[9]);
    EXPECT_EQ(p.pixel(94, 55) & 0xFFFFFFu, c[0]);
}

TEST(IconLayouts, DefaultIconIsARaisedPanelWithNA)
{
    const auto& icon = default_unit_icon();
    const auto index = [&icon](int x, int y) {
        const std::uint8_t b = icon[small_icon_offset(x, y)];
        return x % 2 == 0 ? b >> 4 : b & 15;
    };
    EXPECT_EQ(index(0, 0), 9);
    EXPECT_EQ(index(31, 0), 10);
    EXPECT_EQ(index(31, 5), 11);
    EXPECT_EQ(index(0, 23), 10);
    EXPECT_EQ(index(5, 23), 11);
    EXPECT_EQ(index(8, 8), 4);
    EXPECT_EQ(index(14, 8), 12);
    EXPECT_EQ(index(20, 11), 4);
    EXPECT_EQ(index(15, 15), 10);
}

class UnitIcons : public ::testing::Test {
protected:
    void SetUp() override
    {
        state().game_palettes[2].colours = test::test_colours();
        IconRecord& unit = state().unit_icons[1];
        unit.icon_palette_type = 2;
        unit.small_icon_path = "i\\small.smd";
        unit.large_icon_path = "i\\large.bin";
        unit.large_icon_palette_path = "i\\pal.bin";
        tree.write("i/small.smd", std::string(384, char(0x77)));
        tree.write("i/large.bin", std::string(2688, char(0x11)));
        tree.write("i/pal.bin", std::string("\x00\x00\x00\x0E\x00\xE0\x0E\x00", 8));
    }
    TreeCwd tree;
};

TEST_F(UnitIcons, SmallIconsLargePicturesAndTheirColours)
{
    state().unit_icons[1].large_icon_colors[5] = 4242;
    draw_unit_icons(false);
    const IconRecord& unit = state().unit_icons[1];
    ASSERT_EQ(unit.small_icon_image.width(), 64);
    EXPECT_EQ(unit.small_icon_image.pixel(63, 47) & 0xFFFFFFu, test::test_colours()[7]);
    EXPECT_EQ(unit.large_icon_colors[1], ui::rgb(255, 0, 0));
    EXPECT_EQ(unit.large_icon_colors[3], ui::rgb(0, 0, 255));
    EXPECT_EQ(unit.large_icon_colors[5], 4242u); // a short palette file leaves the rest
    EXPECT_EQ(unit.large_icon_image.pixel(50, 30) & 0xFFFFFFu, ui::rgb(255, 0, 0));
    // A record without files: the default icon, a black picture.
    const IconRecord& other = state().unit_icons[2];
    EXPECT_EQ(other.small_icon_image.pixel(0, 0) & 0xFFFFFFu, state().game_palettes[0].colours[9]);
    EXPECT_EQ(other.large_icon_image, ui::Picture(96, 56, 24));
    EXPECT_EQ(ui::model().pictures().get(LARGE_PICTURE_PICTURE), ui::Picture(96, 56, 24));
    EXPECT_TRUE(test::take_boxes().empty());
}

TEST_F(UnitIcons, SmallOnlyLeavesLargePicturesAndShortFilesDoNotKeepOldBytes)
{
    draw_unit_icons(false);
    const ui::Picture large = state().unit_icons[1].large_icon_image;
    tree.write("i/pal.bin", std::string("\x0E\xEE", 2));
    tree.write("i/small.smd", std::string(2, char(0x33)));
    draw_unit_icons(true);
    const IconRecord& unit = state().unit_icons[1];
    EXPECT_EQ(unit.large_icon_image, large);
    EXPECT_EQ(unit.large_icon_colors[0], 0u);
    EXPECT_EQ(unit.small_icon_image.pixel(0, 0) & 0xFFFFFFu, test::test_colours()[3]);
    EXPECT_EQ(unit.small_icon_image.pixel(63, 47) & 0xFFFFFFu, test::test_colours()[0]);
    // A palette that opens with a picture that does not: black, not the previous picture.
    std::filesystem::remove(tree.path() / "i/large.bin");
    draw_unit_icons(false);
    EXPECT_EQ(state().unit_icons[1].large_icon_colors[0], ui::rgb(255, 255, 255));
    EXPECT_EQ(state().unit_icons[1].large_icon_image, ui::Picture(96, 56, 24));
}

} // namespace
} // namespace objgfx
