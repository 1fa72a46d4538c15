// Region part pictures: the part under edit composed with a block left out, one block's picture,
// the block flood fill, the magnifier, the map of the other parts and the map view with its
// shadow, and a new block appended to the part.
#include "maps/region_pictures.h"
#include "platform/ui/draw.h"
#include "regions_fixture.h"

#include <gtest/gtest.h>

namespace maps {
namespace {

using test::part_of;
using test::RegionsTree;
using test::solid_block;

constexpr ui::Colour PICK = ui::rgb(254, 254, 254) | 0xFF000000u;

// Colour k of the edited row is rgb(20 k, 255 - 20 k, 7).
ui::Colour colour(int k)
{
    return ui::rgb(20 * k, 255 - 20 * k, 7) | 0xFF000000u;
}

class RegionPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        state().regions.current_house = 2;
        for (int k = 0; k < 16; ++k) {
            state().regions.composed_picture_palettes[2].colours[static_cast<std::size_t>(k)] =
                colour(k) & 0xFFFFFFu;
        }
    }

    static ui::Picture picture(int number) { return ui::pictures().get(number); }

    RegionsTree tree;
};

TEST_F(RegionPictures, ComposedPartChainsEveryBlockAndLeavesOneOut)
{
    // Blocks at (10, 20), (18, 20) and (18, 28), each 8 x 8.
    state().regions.editor_state =
        part_of({solid_block(10, 20, 0, 1), solid_block(8, 0, 0, 2), solid_block(0, 8, 0, 3)});
    struct Case {
        int left_out;
        int x;
        int y;
        ui::Colour expected;
    };
    const Case cases[] = {
        {-1, 10, 20, colour(1)},
        {-1, 18, 20, colour(2)},
        {-1, 25, 35, colour(3)},
        {-1, 26, 36, PICK},
        {-1, 9, 20, PICK},
        // Block 2 is not drawn, but block 3 still sits where block 2's offsets lead.
        {2, 10, 20, colour(1)},
        {2, 18, 20, PICK},
        {2, 18, 28, colour(3)},
        {1, 10, 20, PICK},
        {3, 18, 28, PICK},
    };
    for (const Case& c : cases) {
        compose_region_part_image(c.left_out);
        const ui::Picture part = picture(PICTURE_REGION_PART);
        ASSERT_EQ(part.width(), REGION_MAP_WIDTH);
        ASSERT_EQ(part.height(), REGION_MAP_HEIGHT);
        EXPECT_EQ(part.pixel(c.x, c.y), c.expected) << c.left_out << " " << c.x << "," << c.y;
    }
}

TEST_F(RegionPictures, PartsWithoutBlocksGiveTheBackgroundOnly)
{
    const ui::Picture background(REGION_MAP_WIDTH, REGION_MAP_HEIGHT, 32, PICK);
    for (const RegionPart& part : {RegionPart{}, part_of({})}) {
        state().regions.editor_state = part;
        compose_region_part_image(-1);
        EXPECT_EQ(picture(PICTURE_REGION_PART), background);
    }
}

TEST_F(RegionPictures, BlocksAreClippedAtTheEdgesAndAtMost255AreDrawn)
{
    // A 32 x 32 block at (-4, 210): 28 columns and 14 rows show.
    state().regions.editor_state = part_of({solid_block(-4, 210, 15, 5)});
    compose_region_part_image(-1);
    ui::Picture part = picture(PICTURE_REGION_PART);
    EXPECT_EQ(part.pixel(0, 210), colour(5));
    EXPECT_EQ(part.pixel(27, 223), colour(5));
    EXPECT_EQ(part.pixel(28, 223), PICK);
    EXPECT_EQ(part.pixel(319, 210), PICK); // nothing wraps round
    EXPECT_EQ(part.pixel(0, 209), PICK);

    // 300 blocks of 8 x 8 one pixel apart: blocks 1..255 reach x = 255 + 7, block 256 would
    // start the column at x = 263.
    RegionPart many;
    for (int b = 0; b < 300; ++b) {
        many.blocks.push_back(solid_block(1, 0, 0, 4));
    }
    many.blocks.push_back(make_region_block(0, 0, 0));
    state().regions.editor_state = many;
    compose_region_part_image(-1);
    part = picture(PICTURE_REGION_PART);
    EXPECT_EQ(part.pixel(262, 0), colour(4));
    EXPECT_EQ(part.pixel(263, 0), PICK);
}

TEST_F(RegionPictures, BlockImageAtItsOwnSize)
{
    RegionBlock block = solid_block(0, 0, 4, 0); // 16 x 8
    block.pixels[0][0] = 3;
    block.pixels[15][7] = 15;
    state().regions.editor_state = part_of({solid_block(0, 0, 0, 1), block});
    build_region_block_image(2);
    const ui::Picture one = picture(PICTURE_REGION_BLOCK);
    ASSERT_EQ(one.width(), 16);
    ASSERT_EQ(one.height(), 8);
    EXPECT_EQ(one.pixel(0, 0), colour(3));
    EXPECT_EQ(one.pixel(1, 0), PICK);
    EXPECT_EQ(one.pixel(15, 7), colour(15));
    // No such block: no picture.
    for (int missing : {0, 4, -1}) {
        build_region_block_image(missing);
        EXPECT_FALSE(ui::pictures().exists(PICTURE_REGION_BLOCK)) << missing;
    }
}

// An 8 x 8 block: background 0 with a wall of colour 2 down column 3.
RegionBlock walled_block()
{
    RegionBlock block = solid_block(0, 0, 0, 0);
    for (int r = 0; r < 8; ++r) {
        block.pixels[3][static_cast<std::size_t>(r)] = 2;
    }
    return block;
}

// The block's columns as text, one digit a pixel of row `row`.
std::string row_text(const RegionBlock& block, int row)
{
    std::string text;
    for (int c = 0; c < block.width(); ++c) {
        text += static_cast<char>(
            '0' + block.pixels[static_cast<std::size_t>(c)][static_cast<std::size_t>(row)]);
    }
    return text;
}

TEST_F(RegionPictures, FloodFillStaysInTheConnectedArea)
{
    struct Case {
        int block;
        int x;
        int y;
        int new_colour;
        int old_colour;
        const char* row;
    };
    const Case cases[] = {
        {1, 0, 0, 5, -1, "55520000"}, // the left of the wall
        {1, 6, 6, 4, -1, "00024444"}, // the background right of it, not the left
        {1, 3, 4, 7, -1, "00070000"}, // the wall itself
        {1, 3, 4, 2, -1, "00020000"}, // the colour already there: no change
        {1, 0, 0, 5, 2, "00020000"},  // the pixel does not hold the old colour
        {1, 0, 0, 5, 0, "55520000"},  // an old colour given
        {1, 8, 0, 5, -1, "00020000"}, // outside the block
        {1, 0, -1, 5, -1, "00020000"},
        {2, 0, 0, 5, -1, "00020000"}, // the closing block is no block to fill
    };
    for (const Case& c : cases) {
        state().regions.editor_state = part_of({walled_block()});
        flood_fill_region_block(c.block, c.x, c.y, static_cast<std::uint8_t>(c.new_colour),
                                c.old_colour);
        for (int r = 0; r < 8; ++r) {
            EXPECT_EQ(row_text(state().regions.editor_state.blocks[1], r), c.row)
                << c.x << "," << c.y << " row " << r;
        }
    }

    // A 32 x 32 snake of colour 1 (every other row, joined at alternate ends) is filled from
    // one end to the other.
    RegionBlock snake = solid_block(0, 0, 15, 0);
    for (int r = 0; r < 32; r += 2) {
        for (int c = 0; c < 32; ++c) {
            snake.pixels[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = 1;
        }
        if (r + 1 < 32) {
            snake.pixels[(r / 2) % 2 == 0 ? 31 : 0][static_cast<std::size_t>(r + 1)] = 1;
        }
    }
    state().regions.editor_state = part_of({snake});
    flood_fill_region_block(1, 0, 0, 9, -1);
    const RegionBlock& filled = state().regions.editor_state.blocks[1];
    EXPECT_EQ(row_text(filled, 30), std::string(32, '9'));
    EXPECT_EQ(row_text(filled, 1), std::string(31, '0') + "9");
    EXPECT_EQ(row_text(filled, 3), "9" + std::string(31, '0'));
}

TEST_F(RegionPictures, MagnifierShowsTheSquareFourTimesLarger)
{
    ui::Picture canvas(320, 224, 24);
    for (int y = 0; y < 224; ++y) {
        for (int x = 0; x < 320; ++x) {
            canvas.set_pixel(x, y, ui::rgba(x % 256, y, x / 256, 255));
        }
    }
    const ui::Picture zoomed = zoom_region_canvas(canvas, 288, 192);
    ASSERT_EQ(zoomed.width(), 128);
    ASSERT_EQ(zoomed.height(), 128);
    struct Case {
        int zx;
        int zy;
        int x;
        int y;
    };
    for (const Case& c : {Case{0, 0, 288, 192}, Case{3, 3, 288, 192}, Case{4, 0, 289, 192},
                          Case{127, 127, 319, 223}, Case{21, 42, 293, 202}}) {
        EXPECT_EQ(zoomed.pixel(c.zx, c.zy) & 0xFFFFFFu, canvas.pixel(c.x, c.y) & 0xFFFFFFu)
            << c.zx << "," << c.zy;
    }
    EXPECT_EQ(picture(PICTURE_REGION_CANVAS_COPY), canvas);
    EXPECT_EQ(picture(PICTURE_REGION_ZOOM), zoomed);
}

TEST_F(RegionPictures, MapOfThePartsSkipsOneAndTheUndrawnParts)
{
    Regions& r = state().regions;
    r.parts[1] = part_of({solid_block(0, 0, 0, 1)});
    r.parts[2] = part_of({solid_block(10, 0, 0, 2)});
    r.parts[10] = part_of({solid_block(20, 0, 0, 3)});
    r.parts[11] = part_of({solid_block(30, 0, 0, 4)});
    struct Case {
        int skip;
        ui::Colour at_0;
        ui::Colour at_10;
        ui::Colour at_20;
    };
    for (const Case& c :
         {Case{-1, colour(1), colour(2), colour(3)}, Case{2, colour(1), PICK, colour(3)},
          Case{10, colour(1), colour(2), PICK}, Case{11, colour(1), colour(2), colour(3)}}) {
        draw_region_map_parts(c.skip);
        const ui::Picture map = picture(PICTURE_REGION_MAP);
        EXPECT_EQ(map.pixel(0, 0), c.at_0) << c.skip;
        EXPECT_EQ(map.pixel(10, 0), c.at_10) << c.skip;
        EXPECT_EQ(map.pixel(20, 0), c.at_20) << c.skip;
        EXPECT_EQ(map.pixel(30, 0), PICK) << c.skip;
    }
}

// The colour a box of REGION_SHADOW leaves over an opaque colour.
ui::Colour shaded(ui::Colour under)
{
    ui::Picture one(1, 1, 32, under);
    ui::Drawing drawing(one);
    drawing.set_mode(ui::DrawMode::BLEND);
    drawing.plot(0, 0, REGION_SHADOW);
    return one.pixel(0, 0) | 0xFF000000u;
}

class RegionMapView : public RegionPictures {
protected:
    void SetUp() override
    {
        RegionPictures::SetUp();
        Regions& r = state().regions;
        r.parts[1] = part_of({solid_block(0, 0, 0, 1)});
        r.parts[2] = part_of({solid_block(100, 100, 0, 2)}); // the table's copy, not shown
        // The part under edit: part 2 moved on by two blocks.
        r.editor_state = part_of({solid_block(40, 40, 0, 3), solid_block(8, 0, 4, 0)});
        r.editor_state.blocks[2].pixels[0][0] = 5;
    }

    // Draws the view on the canvas as the tab makes it (white); returns the block view's picture.
    ui::Picture show(int part, int block, bool block_view = false)
    {
        ui::Drawing drawing(canvas);
        return draw_region_map_view(drawing, part, block, block_view, shadow);
    }
    ui::Colour shown(int x, int y) const { return canvas.pixel(x, y) | 0xFF000000u; }

    ui::Picture canvas{320, 224, 24, ui::rgb(255, 255, 255)};
    bool shadow = true; // the shadow box is checked
};

TEST_F(RegionMapView, PartUnderEditOverTheShadedMap)
{
    show(2, -1);
    EXPECT_EQ(shown(0, 0), shaded(colour(1)));
    EXPECT_EQ(shown(100, 100), shaded(PICK));
    EXPECT_EQ(shown(40, 40), colour(3));
    EXPECT_EQ(shown(48, 40), colour(5));
    EXPECT_EQ(shown(49, 40), shaded(PICK)); // index 0 shows the map below

    shadow = false;
    show(2, -1);
    EXPECT_EQ(shown(0, 0), colour(1));
    EXPECT_EQ(shown(49, 40), PICK);

    // No part: the whole map, part 2 from the table.
    EXPECT_TRUE(show(0, -1).empty());
    EXPECT_EQ(shown(100, 100), colour(2));
    EXPECT_EQ(canvas, picture(PICTURE_REGION_MAP));
}

TEST_F(RegionMapView, BlockUnderEditOverTheShadowAndInItsView)
{
    const ui::Picture view = show(2, 2, true);
    EXPECT_EQ(shown(40, 40), shaded(colour(3))); // the rest of the part lies under the shadow
    EXPECT_EQ(shown(48, 40), colour(5));
    EXPECT_EQ(shown(49, 40), shaded(PICK));
    EXPECT_EQ(shown(0, 0), shaded(colour(1)));
    // The block view: four times larger, the background colour kept.
    ASSERT_EQ(view.width(), 64);
    ASSERT_EQ(view.height(), 32);
    EXPECT_EQ(view.pixel(3, 3), colour(5));
    EXPECT_EQ(view.pixel(4, 0), PICK);
    EXPECT_EQ(picture(PICTURE_REGION_BLOCK_ZOOM), view);
}

TEST_F(RegionMapView, NewBlockFollowsTheLastAtOffsetZero)
{
    const RegionPart before = state().regions.editor_state;
    EXPECT_EQ(add_region_block(6), 3);
    const RegionPart& part = state().regions.editor_state;
    ASSERT_EQ(part.last_block(), 4);
    EXPECT_EQ(part.blocks[3].size_code, 6);
    EXPECT_EQ(part.blocks[3].width(), 16);
    EXPECT_EQ(part.blocks[3].height(), 24);
    EXPECT_EQ(part.blocks[3].pixels[15][23], 0);
    EXPECT_EQ(region_block_position(part, 3).x, region_block_position(part, 2).x);
    EXPECT_TRUE(part.blocks[4].is_closing());
    EXPECT_EQ(state().regions.editor_state_2.last_block(), before.last_block());

    // A part with no entries at all gets block 1.
    state().regions.editor_state = RegionPart{};
    EXPECT_EQ(add_region_block(0), 1);
    EXPECT_EQ(state().regions.editor_state.last_block(), 2);
}

} // namespace
} // namespace maps
