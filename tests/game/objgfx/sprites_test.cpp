// Sprite frames assembled from their parts, whole-sprite turns and the unit sprite pictures.
#include "objgfx/sprites.h"

#include "objgfx_fixture.h"
#include "platform/ui/draw.h"

namespace objgfx {
namespace {

constexpr int ROW = 2;

// A graphics entry of w x h pixels whose pixel (x, y) is f(x, y).
template <typename F> SpriteGfxFile gfx(int w, int h, F f)
{
    SpriteGfxFile file;
    file.loaded = 1;
    file.pixels.assign(std::size_t(w), std::vector<std::uint16_t>(std::size_t(h)));
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            file.pixels[x][y] = std::uint16_t(f(x, y));
        }
    }
    return file;
}

SpritePart part(const char* size, int gfx_index, int x_offset, int y_offset, int h = 0, int v = 0)
{
    SpritePart p;
    p.size_code = size;
    p.gfx_index = std::uint16_t(gfx_index);
    p.x_offset = std::int16_t(x_offset);
    p.y_offset = std::int16_t(y_offset);
    p.h_mirror = std::uint8_t(h);
    p.v_mirror = std::uint8_t(v);
    return p;
}

class Sprites : public ::testing::Test {
protected:
    void SetUp() override
    {
        State& s = state();
        s.game_palettes[ROW].colours = test::test_colours();
        s.game_palettes[ROW].colours[7] = s.game_palettes[ROW].colours[0]; // colour 0 twice
        // Entry 0: a 2 x 2-tile block of 5; 1: tile of 3 with a 9 corner; 2: a corner-marked
        // 32 x 32 picture; 3: index 7 (colour 0 again).
        s.sprite_gfx_list = {gfx(16, 16, [](int, int) { return 5; }),
                             gfx(8, 8, [](int x, int y) { return x + y == 0 ? 9 : 3; }),
                             gfx(32, 32, [](int x, int y) { return x < 4 && y < 2 ? 10 : 1; }),
                             gfx(8, 8, [](int, int) { return 7; })};
        s.sprite_list = {
            SpriteConfig{},
            {"overlap", "", {part("spr1x1", 1, -16, -16), part("spr2x2", 0, -16, -16)}},
            {"turned", "", {part("spr4x4", 2, -16, -16, 1, 1)}},
            {"", "", {part("spr1x1", 1, -16, 0)}},
            {"keyed", "", {part("spr1x1", 3, 0, 0), part("spr1x1", 1, -8, 0)}}};
    }

    std::string map_of(const ui::Picture& picture)
    {
        return test::index_map(picture, test::as_vector(state().game_palettes[ROW].colours));
    }
};

TEST_F(Sprites, PartZeroIsDrawnInFrontAndTheRestIsTransparent)
{
    ui::Picture picture;
    ASSERT_TRUE(draw_sprite_to_image("overlap", picture, ROW, 0, 0, 0));
    ASSERT_EQ(picture.depth(), 32);
    const std::string map = map_of(picture);
    EXPECT_EQ(map.substr(0, 20), "9333333355555555....");
    EXPECT_EQ(map.substr(33 * 15, 20), "5555555555555555....");
    EXPECT_EQ(map.substr(33 * 16, 32), std::string(32, '.'));
}

TEST_F(Sprites, MirroredPartAndWholeSpriteTurns)
{
    ui::Picture picture;
    ASSERT_TRUE(draw_sprite_to_image("turned", picture, ROW, 0, 0, 0));
    std::string map = map_of(picture);
    EXPECT_EQ(map.substr(0, 32), std::string(32, '1'));
    EXPECT_EQ(map.substr(33 * 31 + 26, 6), "11AAAA");
    EXPECT_EQ(map.substr(33 * 30 + 28, 4), "AAAA");
    EXPECT_EQ(map.substr(33 * 29 + 28, 4), "1111");

    // Frame 1 of "turned" is its follower: a tile at (0, 16); turned left-right it lies at
    // x 24..31 with its corner on the right.
    ASSERT_TRUE(draw_sprite_to_image("turned", picture, ROW, 1, 0, 1));
    map = map_of(picture);
    EXPECT_EQ(map.substr(33 * 16, 32), std::string(24, '.') + "33333339");
    ASSERT_TRUE(draw_sprite_to_image("turned", picture, ROW, 1, 1, 1));
    map = map_of(picture);
    EXPECT_EQ(map.substr(33 * 15, 32), std::string(24, '.') + "33333339");
    ASSERT_TRUE(draw_sprite_to_image("turned", picture, ROW, 0, 1, 1));
    EXPECT_EQ(map_of(picture).substr(33 * 15, 9), "93333333.");
}

TEST_F(Sprites, PixelsOfColourZeroAreTransparentWhateverTheirIndex)
{
    ui::Picture picture;
    ASSERT_TRUE(draw_sprite_to_image("keyed", picture, ROW, 0, 0, 0));
    EXPECT_EQ(map_of(picture).substr(33 * 16 + 8, 16), "93333333........");
}

TEST_F(Sprites, UnknownLabelOrFrameLeavesTheTarget)
{
    ui::Picture picture(32, 32, 32, ui::rgba(1, 2, 3, 255));
    EXPECT_FALSE(draw_sprite_to_image("nothing", picture, ROW, 0, 0, 0));
    EXPECT_FALSE(draw_sprite_to_image("keyed", picture, ROW, 0, 0, 1));
    EXPECT_EQ(picture, ui::Picture(32, 32, 32, ui::rgba(1, 2, 3, 255)));
}

TEST_F(Sprites, DrawingIsFilledWithColourZeroFirst)
{
    ui::Picture canvas(40, 40, 24, ui::rgb(255, 255, 255));
    ui::Drawing drawing(canvas);
    EXPECT_TRUE(draw_sprite_frame(drawing, "overlap", ROW, 0));
    EXPECT_FALSE(draw_sprite_frame(drawing, "nothing", 0, 0));
    EXPECT_EQ(canvas.pixel(0, 0) & 0xFFFFFFu, test::test_colours()[9]);
    EXPECT_EQ(canvas.pixel(31, 31) & 0xFFFFFFu, test::test_colours()[0]);
    EXPECT_EQ(canvas.pixel(35, 35) & 0xFFFFFFu, ui::rgb(255, 255, 255));
}

TEST_F(Sprites, UnitPicturesFollowTheSpriteKind)
{
    State& s = state();
    for (const int row : HOUSE_PALETTE_ROWS) {
        s.game_palettes[row].colours = test::test_colours();
        s.game_palettes[row].colours[3] = ui::rgb(0, 0, row); // each house shows its row
    }
    s.game_palettes[1].colours[3] = ui::rgb(0, 0, 1);
    // Pointers 0..8 name the frames; "overlap" has its corner at the top left.
    s.sprite_pointers = {"overlap", "turned",  "overlap", "turned", "overlap",
                         "keyed",   "overlap", "turned",  "keyed"};
    const auto corner = [](const ui::Picture& p) { return p.pixel(1, 0) & 0xFFFFFFu; };

    build_unit_sprite_images(5, 0, 3);
    const auto& pics = s.unit_sprite_images[5];
    for (int house = 0; house < 5; ++house) {
        for (const int slot : {1, 3, 5, 7}) {
            EXPECT_TRUE(pics[house * 8 + slot].empty());
        }
        EXPECT_EQ(corner(pics[house * 8]), ui::rgb(0, 0, HOUSE_PALETTE_ROWS[house]));
        // Slot 6 is slot 2 (p 3) turned left to right.
        EXPECT_EQ(pics[house * 8 + 6].pixel(31, 0), pics[house * 8 + 2].pixel(0, 0));
    }
    build_unit_sprite_images(26, 0, 6);
    for (int house = 0; house < 5; ++house) {
        EXPECT_EQ(s.unit_sprite_images[26][house * 8], s.unit_sprite_images[26][0]);
        EXPECT_EQ(corner(s.unit_sprite_images[26][house * 8]), ui::rgb(0, 0, 1));
    }
    build_unit_sprite_images(7, 0, 2);
    const auto& k2 = s.unit_sprite_images[7];
    EXPECT_EQ(k2[4].pixel(0, 31), k2[0].pixel(0, 0));  // p 0 upside down
    EXPECT_EQ(k2[5].pixel(31, 31), k2[1].pixel(0, 0)); // p 2 turned both ways
    EXPECT_EQ(k2[6].pixel(31, 0), k2[2].pixel(0, 0));  // p 4 left to right
    build_unit_sprite_images(8, 0, 14);
    for (const ui::Picture& p : s.unit_sprite_images[8]) {
        EXPECT_TRUE(p.empty());
    }
}

} // namespace
} // namespace objgfx
