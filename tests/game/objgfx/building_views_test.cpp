// The copy of the footprint views that the animation preview's thread draws from.
#include "objgfx/building_views.h"

#include "objgfx_fixture.h"
#include "platform/ui/draw.h"

namespace objgfx {
namespace {

class FootprintCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Metatiles 0..5, each one colour of the test colours with palette line m % 4 in every
        // cell; the tables are one row longer, as the loader makes them.
        State& s = state();
        s.metatile_count = 6;
        s.metatiles.resize(7);
        s.metatile_images.resize(7);
        for (int m = 0; m < 6; ++m) {
            s.metatile_images[std::size_t(m)] = ui::Picture(32, 32, 24, colour(m));
            s.metatiles[std::size_t(m)].palette_line.fill(std::uint8_t(m % 4));
        }
    }
    static ui::Colour colour(int m) { return test::test_colours()[std::size_t(1 + m)]; }
    static ui::Picture pictures(const FootprintCopy& copy, int first, int footprint)
    {
        ui::Picture view(96, 96);
        ui::Drawing d(view);
        copy.draw_pictures(d, first, footprint);
        return view;
    }
    static ui::Picture palettes(const FootprintCopy& copy, int first, int footprint)
    {
        ui::Picture view(96, 96);
        ui::Drawing d(view);
        copy.draw_numbers(d, first, footprint, FootprintValue::PALETTE);
        return view;
    }
};

TEST_F(FootprintCopyTest, DrawsTheMetatilesAsTheyWereWhenCopied)
{
    const int firsts[] = {0, 3};
    const FootprintCopy copy(firsts);
    const ui::Picture numbers = palettes(copy, 3, 1);
    // The tables change after the copy: a picture redrawn, a palette line raised, the tables
    // emptied.
    State& s = state();
    s.metatile_images[4] = ui::Picture(32, 32, 24, colour(9));
    s.metatiles[4].palette_line.fill(3);
    EXPECT_EQ(palettes(copy, 3, 1), numbers);
    EXPECT_NE(palettes(FootprintCopy(firsts), 3, 1), numbers);
    s.metatile_images.clear();
    s.metatiles.clear();
    s.metatile_count = 0;

    // 2x2 from 3: metatiles 3, 4 / 5 and none (past the table); 3x2 from 0; 1x1 from 0.
    const struct {
        int first, footprint;
        std::vector<std::pair<int, int>> shown; // (place, metatile), places 0..8 row by row of
                                                // the 96 x 96 view; metatile -1 is black
    } cases[] = {
        {3, 1, {{0, 3}, {1, 4}, {3, 5}, {4, -1}}},
        {0, 2, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, -1}}},
        {0, 0, {{0, 0}, {1, -1}}},
    };
    for (const auto& c : cases) {
        const ui::Picture view = pictures(copy, c.first, c.footprint);
        for (const auto& [place, metatile] : c.shown) {
            const ui::Colour want = metatile < 0 ? ui::rgb(0, 0, 0) : colour(metatile);
            EXPECT_EQ(view.pixel(32 * (place % 3) + 16, 32 * (place / 3) + 16) & 0xFFFFFFu,
                      want & 0xFFFFFFu)
                << c.first << " " << c.footprint << " place " << place;
        }
    }
}

} // namespace
} // namespace objgfx
