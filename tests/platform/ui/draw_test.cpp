// Drawing primitives checked by pixels: small golden pictures written as character grids.
#include "platform/ui/draw.h"
#include "platform/ui/model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ui;

constexpr Colour INK = rgb(255, 0, 0);
constexpr Colour PAPER = rgb(0, 0, 0);

// The picture as rows of '#' (INK), '.' (PAPER) and '?' (anything else).
std::vector<std::string> grid(const Picture& p)
{
    std::vector<std::string> rows;
    for (int y = 0; y < p.height(); ++y) {
        std::string row;
        for (int x = 0; x < p.width(); ++x) {
            const Colour c = p.pixel(x, y) & 0xFFFFFFu;
            row += c == INK ? '#' : c == PAPER ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(Draw, LinesBoxesAndCircles)
{
    struct Case {
        const char* name;
        void (*draw)(Drawing&);
        std::vector<std::string> golden;
    };
    const Case cases[] = {
        {"line both ends",
         [](Drawing& d) { d.line(0, 0, 6, 2, INK); },
         {"##.....", "..###..", ".....##", "......."}},
        {"line span",
         [](Drawing& d) {
             d.line_span(1, 1, 4, 1, INK);
             d.line_span(6, 0, 1, 3, INK);
         },
         {"......#", ".####.#", "......#", "......."}},
        {"outline clipped",
         [](Drawing& d) { d.outline_box(-1, 1, 5, 3, INK); },
         {".......", "####...", "...#...", "####..."}},
        {"box",
         [](Drawing& d) { d.box(2, 1, 3, 2, INK); },
         {".......", "..###..", "..###..", "......."}},
    };
    for (const Case& c : cases) {
        Picture p(7, 4, 24, PAPER);
        Drawing d(p);
        c.draw(d);
        EXPECT_EQ(grid(p), c.golden) << c.name;
    }

    Picture p(9, 9, 24, PAPER);
    Drawing d(p);
    d.circle(4, 4, 3, INK, true);
    EXPECT_EQ(grid(p), (std::vector<std::string>{".........", "...###...", "..#####..", ".#######.",
                                                 ".#######.", ".#######.", "..#####..", "...###...",
                                                 "........."}));
    Picture q(9, 9, 24, PAPER);
    Drawing e(q);
    e.circle(4, 4, 3, INK, false);
    EXPECT_EQ(grid(q), (std::vector<std::string>{".........", "...###...", "..#...#..", ".#.....#.",
                                                 ".#.....#.", ".#.....#.", "..#...#..", "...###...",
                                                 "........."}));
}

TEST(Draw, FloodFillStopsAtOtherColours)
{
    Picture p(7, 5, 24, PAPER);
    Drawing d(p);
    d.outline_box(1, 0, 5, 5, INK);
    d.plot(3, 2, INK);
    d.flood_fill(2, 1, rgb(0, 0, 255));
    Drawing(p).flood_fill(0, 0, INK);
    std::vector<std::string> rows = grid(p);
    EXPECT_EQ(rows,
              (std::vector<std::string>{"######.", "##???#.", "##?#?#.", "##???#.", "######."}))
        << "the column right of the box is not connected to (0, 0)";
    EXPECT_EQ(p.pixel(2, 2) & 0xFFFFFFu, rgb(0, 0, 255));
}

TEST(Draw, BlendingAndPointReadBack)
{
    Picture p(4, 1, 24, rgb(0, 0, 200));
    Drawing d(p);
    d.set_mode(DrawMode::BLEND);
    d.box(0, 0, 2, 1, rgba(200, 0, 0, 100));
    d.plot(3, 0, rgba(255, 255, 255, 0));
    EXPECT_EQ(d.point(0, 0), rgb(78, 0, 122)) << "blended by alpha 100; 24-bit reads drop alpha";
    EXPECT_EQ(d.point(3, 0), rgb(0, 0, 200)) << "alpha 0 leaves the pixel";
    EXPECT_EQ(d.point(9, 0), 0u);

    Picture q(2, 1, 32, rgba(0, 0, 0, 0));
    Drawing e(q);
    e.set_mode(DrawMode::ALL_CHANNELS);
    e.plot(0, 0, rgba(10, 20, 30, 40));
    e.set_mode(DrawMode::OPAQUE);
    e.plot(1, 0, rgb(10, 20, 30));
    EXPECT_EQ(e.point(0, 0), rgba(10, 20, 30, 40));
    EXPECT_EQ(e.point(1, 0), rgba(10, 20, 30, 255));
}

TEST(Draw, PicturesOpaqueBlendedKeyedAndClipped)
{
    Picture sprite(2, 2, 32, rgba(255, 0, 0, 255));
    sprite.set_pixel(1, 0, rgba(0, 255, 0, 0));
    sprite.set_pixel(1, 1, rgba(0, 0, 255, 128));

    Picture target(3, 3, 24, PAPER);
    Drawing d(target);
    d.draw_picture_alpha(sprite, 1, 1);
    EXPECT_EQ(d.point(1, 1), rgb(255, 0, 0));
    EXPECT_EQ(d.point(2, 1), rgb(0, 0, 0)) << "fully transparent pixel";
    EXPECT_EQ(d.point(2, 2), rgb(0, 0, 128));
    EXPECT_EQ(target.pixel(2, 2) >> 24, 255u) << "a 24-bit picture stays opaque";

    d.draw_picture(sprite, -1, -1); // only sprite pixel (1, 1) lands, at (0, 0)
    EXPECT_EQ(d.point(0, 0), rgb(0, 0, 255));
    d.draw_picture_key(sprite, 1, 0, rgb(255, 0, 0));
    EXPECT_EQ(d.point(1, 0), rgb(0, 0, 0)) << "the key colour is skipped";
    EXPECT_EQ(d.point(2, 0), rgb(0, 255, 0));
}

TEST(Pictures, GrabResizeAndKeyColour)
{
    Picture p(4, 2, 24, PAPER);
    p.set_pixel(1, 0, INK);
    p.set_pixel(2, 1, INK);

    EXPECT_EQ(grid(grab_picture(p, {1, 0, 2, 2})), (std::vector<std::string>{"#.", ".#"}));
    EXPECT_TRUE(grab_picture(p, {5, 5, 2, 2}).empty());
    EXPECT_EQ(grid(resize_picture(p, 8, 4, ResizeMode::NEAREST)),
              (std::vector<std::string>{"..##....", "..##....", "....##..", "....##.."}));
    EXPECT_EQ(grid(resize_picture(p, 2, 1, ResizeMode::NEAREST)), (std::vector<std::string>{".."}));

    // Smooth halving averages each 2 x 2 block.
    const Picture half = resize_picture(p, 2, 1, ResizeMode::SMOOTH);
    EXPECT_EQ(half.pixel(0, 0) & 0xFFFFFFu, rgb(64, 0, 0));
    EXPECT_EQ(half.pixel(1, 0) & 0xFFFFFFu, rgb(64, 0, 0));
    // Smooth enlarging keeps flat areas flat.
    const Picture flat =
        resize_picture(Picture(3, 3, 24, rgb(9, 99, 199)), 7, 5, ResizeMode::SMOOTH);
    EXPECT_EQ(flat.pixel(6, 4) & 0xFFFFFFu, rgb(9, 99, 199));

    make_colour_transparent(p, INK);
    EXPECT_EQ(p.depth(), 32);
    EXPECT_EQ(p.pixel(1, 0), INK);
    EXPECT_EQ(p.pixel(0, 0), rgba(0, 0, 0, 255));
}

TEST(DrawText, TextFillsItsCellAndMeasuresItself)
{
    ASSERT_TRUE(model().fonts().load(0, "Arial", 8));
    Picture p(80, 20, 24, rgb(0, 0, 255));
    Drawing d(p);
    d.set_font(0);
    const int width = d.text_width("Units 12");
    const int height = d.text_height();
    EXPECT_GT(width, 20);
    EXPECT_GE(height, 11);
    EXPECT_LE(height, 15);
    EXPECT_EQ(d.draw_text(2, 3, "Units 12", INK, PAPER), 2 + width);
    EXPECT_EQ(d.point(2 + width - 1, 3 + height - 1) & 0xFFFFFFu, PAPER)
        << "the cell is filled with the back colour";
    EXPECT_EQ(d.point(2 + width, 3), rgb(0, 0, 255)) << "nothing right of the cell";
    int inked = 0;
    for (int y = 3; y < 3 + height; ++y)
        for (int x = 2; x < 2 + width; ++x)
            inked += d.point(x, y) != PAPER;
    EXPECT_GT(inked, 40);

    // Transparent mode draws the glyphs only.
    Picture q(80, 20, 24, rgb(0, 0, 255));
    Drawing e(q);
    e.set_font(0);
    e.set_transparent_text(true);
    e.draw_text(2, 3, "Units 12", INK);
    EXPECT_EQ(e.point(2 + width - 1, 3 + height - 1), rgb(0, 0, 255));
    EXPECT_GT(d.text_width("Юниты"), d.text_width("U")) << "Cyrillic has glyphs";
}

TEST(DrawText, CarriedBitmapFontDrawsWithoutShades)
{
    ASSERT_TRUE(model().fonts().load(1, "Fixedsys Excelsior 3.01", 17));
    EXPECT_EQ(model().fonts().find(1).file, "fonts/terminus-normal.otb");
    EXPECT_EQ(model().fonts().text_width("MMMM", 1), model().fonts().text_width("iiii", 1))
        << "monospaced";
    Picture p(120, 40, 24, PAPER);
    Drawing d(p);
    d.set_font(1);
    d.draw_text(0, 0, "Dune 2 АБВ", INK, PAPER);
    int shades = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            shades += (p.pixel(x, y) & 0xFFFFFFu) != INK && (p.pixel(x, y) & 0xFFFFFFu) != PAPER;
    EXPECT_EQ(shades, 0);
}

} // namespace
