// Mentat views: reading an enlarged picture back into slots, the area fill, the transparent
// colour swap.
#include "screens/mentat_drawing.h"

#include "platform/ui/draw.h"
#include "platform/ui/pictures.h"
#include "screens_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace screens {
namespace {

using test::TreeCwd;

MentatPicture& record(int picture)
{
    return objgfx::state().mentat_pixels[std::size_t(picture)];
}

auto& colours(int palette)
{
    return objgfx::state().mentat_palettes[std::size_t(palette)].colours;
}

void set_colours(int palette)
{
    for (std::size_t k = 0; k < 16; ++k)
        colours(palette)[k] = ui::rgb(int(k) * 16, 0, 0);
    colours(palette)[0] = objgfx::MAGENTA;
}

TEST(MentatReadBack, EachSampleTakesTheLowestSlotOfItsColourAndUnknownColoursSlotZero)
{
    TreeCwd tree;
    set_colours(1);
    colours(1)[9] = colours(1)[4]; // two slots, one colour
    ui::Picture face(576, 576, 24, objgfx::MAGENTA | 0xFF000000u);
    {
        ui::Drawing d(face);
        d.box(4 * 10, 4 * 20, 4, 4, colours(1)[9]);
        d.box(4 * 11, 4 * 20, 4, 4, colours(1)[15]);
        d.box(4 * 12, 4 * 20, 4, 4, ui::rgb(1, 2, 3)); // in no slot
        // Only the top-left pixel of a box counts.
        d.box(4 * 13 + 1, 4 * 20, 3, 4, colours(1)[7]);
        d.plot(4 * 14, 4 * 20, colours(1)[7]);
    }
    record(1).face.fill(6);
    ui::pictures().set(PICTURE_FACE, face);
    store_mentat_face_from_image(1);
    const auto at = [](int x, int y) { return int(record(1).face[std::size_t(x * 144 + y)]); };
    EXPECT_EQ(at(10, 20), 4);
    EXPECT_EQ(at(11, 20), 15);
    EXPECT_EQ(at(12, 20), 0);
    EXPECT_EQ(at(13, 20), 0);
    EXPECT_EQ(at(14, 20), 7);
    EXPECT_EQ(at(0, 0), 0);
}

TEST(MentatReadBack, FramesGoToTheWorkingCopysFrame)
{
    TreeCwd tree;
    set_colours(2);
    const auto working_copy = std::make_unique<MentatPicture>();
    MentatPicture& work = *working_copy;
    work.eye_frames[5][0] = 3;
    EXPECT_EQ(draw_mentat_backing(2, work, 5).width(), 192);
    work.eye_frames[5][0] = 0;
    store_mentat_eyes_frame_from_image(2, work, 5);
    EXPECT_EQ(work.eye_frames[5][0], 3);
    work.mouth_frames[1][1 * 40 + 39] = 12;
    EXPECT_EQ(draw_mentat_backing(2, work, 6).width(), 224);
    work.mouth_frames[1][1 * 40 + 39] = 0;
    store_mentat_mouth_frame_from_image(2, work, 6);
    EXPECT_EQ(work.mouth_frames[1][1 * 40 + 39], 12);
}

TEST(MentatReadBack, APixelKeepsItsSlotWhileTheSlotHasItsColour)
{
    TreeCwd tree;
    set_colours(1);
    colours(1)[12] = colours(1)[10]; // two slots, one colour
    // Slots 12 and 10 side by side, drawn and read back: both stay.
    record(1).face.fill(0);
    record(1).face[5 * 144 + 7] = 12;
    record(1).face[6 * 144 + 7] = 10;
    draw_mentat_backing(1, record(1), FACE_LAYER);
    const auto before = record(1).face;
    store_mentat_face_from_image(1);
    EXPECT_EQ(record(1).face, before);
    // A pixel painted over in that colour where slot 3 was takes the first slot of it.
    ui::Picture face = ui::pictures().get(PICTURE_FACE);
    ui::Drawing(face).box(4 * 8, 4 * 7, 4, 4, colours(1)[12]);
    ui::pictures().set(PICTURE_FACE, face);
    record(1).face[8 * 144 + 7] = 3;
    store_mentat_face_from_image(1);
    EXPECT_EQ(record(1).face[8 * 144 + 7], 10);
    EXPECT_EQ(record(1).face[5 * 144 + 7], 12);
}

TEST(MentatShift, MovesTheSlotsThemselves)
{
    TreeCwd tree;
    // Eyes frame 1, 48 x 24: slot 12 at (0, 0), slot 10 at (47, 23), slot 5 at (20, 10).
    auto& frame = record(1).eye_frames[1];
    frame.fill(7);
    frame[0] = 12;
    frame[47 * 24 + 23] = 10;
    frame[20 * 24 + 10] = 5;
    shift_mentat_layer(record(1), 1, 2, -1);
    // (0, 0) leaves through the top, (47, 23) through the right; uncovered pixels are slot 0.
    EXPECT_EQ(frame[22 * 24 + 9], 5);
    EXPECT_EQ(std::count(frame.begin(), frame.end(), 12), 0);
    EXPECT_EQ(std::count(frame.begin(), frame.end(), 10), 0);
    EXPECT_EQ(frame[0 * 24 + 5], 0);
    EXPECT_EQ(frame[1 * 24 + 5], 0);
    EXPECT_EQ(frame[10 * 24 + 23], 0);
    EXPECT_EQ(frame[10 * 24 + 22], 7);
    EXPECT_EQ(std::count(frame.begin(), frame.end(), 0), 2 * 24 + 46);
    // A layer outside 1..11 moves nothing.
    const auto face = record(1).face;
    shift_mentat_layer(record(1), 12, 1, 1);
    EXPECT_EQ(record(1).face, face);
}

TEST(MentatFill, FillsTheFourConnectedAreaOnly)
{
    TreeCwd tree;
    // The whole face in one slot.
    record(1).face.fill(2);
    flood_fill_mentat_layer(record(1), FACE_LAYER, 143, 143, 9, 2);
    EXPECT_TRUE(std::all_of(record(1).face.begin(), record(1).face.end(),
                            [](std::uint8_t v) { return v == 9; }));

    // Eyes frame 2: a wall of slot 1 down column 10 with a notch at row 5 closed by (11, 5),
    // so the left side touches the right only corner to corner, which a four-way fill does not
    // pass.
    auto& frame = record(1).eye_frames[2];
    frame.fill(0);
    for (int y = 0; y < 24; ++y)
        frame[std::size_t(10 * 24 + y)] = 1;
    frame[10 * 24 + 5] = 0;
    frame[11 * 24 + 5] = 1;
    flood_fill_mentat_layer(record(1), 2, 0, 0, 4, 0);
    EXPECT_EQ(frame[9 * 24 + 23], 4);
    EXPECT_EQ(frame[10 * 24 + 5], 4) << "the notch is reached from the left";
    EXPECT_EQ(frame[11 * 24 + 0], 0);
    EXPECT_EQ(frame[47 * 24 + 23], 0);
}

TEST(MentatFill, DoesNothingOffTheOldSlotOrOnUnknownLayers)
{
    TreeCwd tree;
    record(3).face.fill(1);
    record(3).mouth_frames[5].fill(1);
    for (const int layer : {0, 12, 200}) {
        flood_fill_mentat_layer(record(3), layer, 0, 0, 5, 1);
    }
    flood_fill_mentat_layer(record(3), FACE_LAYER, 3, 3, 5, 2);
    EXPECT_EQ(std::count(record(3).face.begin(), record(3).face.end(), 1), 144 * 144);
    // Layer 10 is mouth frame 5.
    flood_fill_mentat_layer(record(3), 10, 55, 39, 5, 1);
    EXPECT_EQ(record(3).mouth_frames[5][0], 5);
}

TEST(MentatTransparentColour, SwapsTheColourIntoSlotZeroOrChangesNothing)
{
    TreeCwd tree;
    set_colours(4);
    colours(4)[0] = ui::rgb(1, 1, 1);
    colours(4)[6] = objgfx::MAGENTA;
    colours(4)[8] = objgfx::MAGENTA;
    set_mentat_transparent_color(4, objgfx::MAGENTA);
    EXPECT_EQ(colours(4)[0], objgfx::MAGENTA);
    EXPECT_EQ(colours(4)[6], ui::rgb(1, 1, 1));
    EXPECT_EQ(colours(4)[8], objgfx::MAGENTA);
    const auto before = colours(4);
    set_mentat_transparent_color(4, objgfx::MAGENTA);
    set_mentat_transparent_color(4, ui::rgb(3, 3, 3));
    EXPECT_EQ(colours(4), before);
}

} // namespace
} // namespace screens
