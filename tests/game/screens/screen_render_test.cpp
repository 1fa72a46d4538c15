// Drawing a screen: tile files of a screen folder, element pictures from matrices and tiles,
// layers composed on a screen-sized picture, and the layer options' captions and choices.
#include "screens/screen_render.h"

#include "platform/ui/draw.h"
#include "platform/ui/pictures.h"
#include "screens/screen_palettes.h"
#include "screens_fixture.h"
#include "support/golden_picture.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

using test::bytes;
using test::index_map;
using test::TreeCwd;

// An element's picture, with no problem.
ui::Picture rendered(const ScreenElement& element)
{
    buildtree::Problems problems;
    ui::Picture picture = render_element(element, problems);
    EXPECT_TRUE(testenv::no_problems(problems));
    return picture;
}

// Working rows 4..7: colour i of row 4 + p is COLOURS[p][i]. Colour 0 is the same magenta in
// rows 4 and 5, another colour in row 6 (so its blank cells show).
const ui::Colour MAGENTA = ui::rgb(255, 0, 255);
const ui::Colour ROW6_BLANK = ui::rgb(10, 20, 30);

ui::Colour colour(int palette, int index)
{
    if (index == 0) {
        return palette == 2 ? ROW6_BLANK : MAGENTA;
    }
    return ui::rgb(40 * palette + 10, 15 * index, 200 - 10 * index);
}

std::vector<ui::Colour> row_colours(int palette)
{
    std::vector<ui::Colour> c;
    for (int i = 0; i < 16; ++i) {
        c.push_back(colour(palette, i));
    }
    return c;
}

// A tile filled with index `fill` except its top-left pixel, which is `corner`.
std::string tile(int fill, int corner)
{
    std::string t(32, char(fill * 17));
    t[0] = char(corner << 4 | fill);
    return t;
}

class ScreenRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int p = 0; p < 4; ++p) {
            for (int i = 0; i < 16; ++i) {
                objgfx::state().screen_palettes[WORKING_ROW + p].colours[i] = colour(p, i);
            }
        }
        State& s = state();
        // a.smd: tile 1 of index 1 with a 2 corner, tile 2 of index 3; b.smd: one tile of 5.
        s.screen_gfx.push_back(gfx("a.smd", tile(1, 2) + tile(3, 3)));
        s.screen_gfx.push_back(gfx("b.smd", tile(5, 5)));
        s.screen_gfx.push_back(gfx("a.smd", tile(9, 9))); // a later twin is never used
        s.screen_matrices.push_back(matrix("pair.mtrx", bytes({2, 1, 1, 2, 0x10, 0})));
        s.screen_matrices.push_back(matrix("one.mtrx", bytes({1, 1, 1})));
        s.screen_matrices.push_back(matrix("gaps.mtrx", bytes({3, 1, 0, 2, 3})));
        s.screen_matrices.push_back(matrix("flat.mtrx", bytes({0, 3})));
        s.screen_matrices.push_back(matrix("pair.mtrx", bytes({1, 1, 2})));
    }

    static GfxRecord gfx(const std::string& name, const std::string& data)
    {
        GfxRecord g;
        g.name = name;
        g.data.assign(data.begin(), data.end());
        return g;
    }

    static MatrixRecord matrix(const std::string& name, const std::string& file)
    {
        MatrixRecord m = parse_matrix(file);
        m.name = name;
        return m;
    }

    static ScreenElement element(const char* gfx, const char* matrix, int palette, int x, int y)
    {
        return parse_element_line(std::string(gfx) + "<>" + matrix + "<>" +
                                  std::to_string(palette) + "<>" + std::to_string(x) + "<>" +
                                  std::to_string(y));
    }

    TreeCwd tree;
};

TEST_F(ScreenRender, ElementPictureCellsFlipsAndTransparency)
{
    // pair.mtrx: tile 1 mirrored left to right, then tile 2; the first pair.mtrx counts.
    const ui::Picture pair = rendered(element("a.smd", "pair.mtrx", 1, 0, 0));
    ASSERT_EQ(pair.width(), 16);
    ASSERT_EQ(pair.height(), 8);
    EXPECT_EQ(index_map(pair, row_colours(1)), "11111112"
                                               "33333333|" // corner moved right
                                               "11111111"
                                               "33333333|"
                                               "11111111"
                                               "33333333|"
                                               "11111111"
                                               "33333333|"
                                               "11111111"
                                               "33333333|"
                                               "11111111"
                                               "33333333|"
                                               "11111111"
                                               "33333333|"
                                               "11111111"
                                               "33333333");
}

TEST_F(ScreenRender, ElementPictureCellsAreRowsOfTheMatrix)
{
    // The string above reads the picture row by row; this checks the same picture by pixels.
    const ui::Picture pair = rendered(element("a.smd", "pair.mtrx", 1, 0, 0));
    EXPECT_EQ(pair.pixel(7, 0) & 0xFFFFFFu, colour(1, 2));
    EXPECT_EQ(pair.pixel(0, 0) & 0xFFFFFFu, colour(1, 1));
    EXPECT_EQ(pair.pixel(8, 0) & 0xFFFFFFu, colour(1, 3));
    EXPECT_EQ(ui::alpha(pair.pixel(8, 0)), 255);
}

TEST_F(ScreenRender, CellsBeyondTheTileFileAreBlank)
{
    // gaps.mtrx: empty cell, tile 2 (the last tile of a.smd), tile 3 (one past it).
    const ui::Picture row6 = rendered(element("a.smd", "gaps.mtrx", 2, 0, 0));
    ASSERT_EQ(row6.width(), 24);
    EXPECT_EQ(row6.pixel(0, 0), ROW6_BLANK | 0xFF000000u);
    EXPECT_EQ(row6.pixel(8, 0) & 0xFFFFFFu, colour(2, 3));
    EXPECT_EQ(row6.pixel(23, 7), ROW6_BLANK | 0xFF000000u);
    // In a row whose colour 0 is row 4's, blank cells are transparent.
    const ui::Picture row5 = rendered(element("a.smd", "gaps.mtrx", 1, 0, 0));
    EXPECT_EQ(row5.pixel(0, 0), 0u);
    EXPECT_EQ(row5.pixel(16, 0), 0u);
}

TEST_F(ScreenRender, ColourEqualToTheTransparentColourIsTransparentWhateverItsIndex)
{
    objgfx::state().screen_palettes[WORKING_ROW + 3].colours[5] = MAGENTA;
    const ui::Picture one = rendered(element("b.smd", "one.mtrx", 3, 0, 0));
    ASSERT_EQ(one.width(), 8);
    ASSERT_EQ(one.height(), 8);
    EXPECT_EQ(index_map(one, {}), std::string(8, '.') + ("|" + std::string(8, '.')) +
                                      ("|" + std::string(8, '.')) + ("|" + std::string(8, '.')) +
                                      ("|" + std::string(8, '.')) + ("|" + std::string(8, '.')) +
                                      ("|" + std::string(8, '.')) + ("|" + std::string(8, '.')));
}

TEST_F(ScreenRender, MissingPartsOfAnElement)
{
    const struct {
        const char* gfx;
        const char* matrix;
        int boxes;
    } cases[] = {
        {"a.smd", "none.mtrx", 1}, // no such matrix
        {"a.smd", "flat.mtrx", 1}, // 0 cells wide
        {"none.smd", "one.mtrx", 0},
    };
    for (const auto& c : cases) {
        buildtree::Problems problems;
        EXPECT_TRUE(render_element(element(c.gfx, c.matrix, 0, 0, 0), problems).empty())
            << c.matrix;
        const auto boxes = testenv::problem_lines(problems);
        ASSERT_EQ(int(boxes.size()), c.boxes) << c.matrix;
        if (c.boxes) {
            EXPECT_EQ(boxes[0], std::string("Error / problem with size in matrix ") + c.matrix);
        }
    }
    state().screen_matrices.resize(1);
    EXPECT_TRUE(rendered(element("a.smd", "none.mtrx", 0, 0, 0)).empty());
}

// A layer of three elements: one clipped at the left edge, one over the border line, one
// covering part of the second.
ScreenLayer sample_layer()
{
    ScreenLayer layer;
    layer.elements.push_back(parse_element_line("a.smd<>pair.mtrx<>1<>-4<>0"));
    layer.elements.push_back(parse_element_line("a.smd<>gaps.mtrx<>2<>312<>100"));
    layer.elements.push_back(parse_element_line("b.smd<>one.mtrx<>3<>320<>104"));
    return layer;
}

TEST_F(ScreenRender, LayerOnTheCanvas)
{
    state().screen_layers[8] = sample_layer();
    ui::Picture canvas = test::screen_picture();
    EXPECT_TRUE(testenv::no_problems(test::draw_layer(8, false, true, canvas)));
    testenv::expect_golden(canvas, "game/screens/golden/element_layer");
    const ui::Colour green = ui::rgb(0, 200, 0);
    EXPECT_EQ(canvas.pixel(0, 0) & 0xFFFFFFu, colour(1, 1));     // inside the clipped element
    EXPECT_EQ(canvas.pixel(3, 0) & 0xFFFFFFu, colour(1, 2));     // its mirrored corner
    EXPECT_EQ(canvas.pixel(11, 0) & 0xFFFFFFu, colour(1, 3));    // its last column
    EXPECT_EQ(canvas.pixel(12, 4) & 0xFFFFFFu, MAGENTA);         // right of it: cleared
    EXPECT_EQ(canvas.pixel(320, 0) & 0xFFFFFFu, green);          // the border line
    EXPECT_EQ(canvas.pixel(320, 100) & 0xFFFFFFu, colour(2, 3)); // an element over it
    EXPECT_EQ(canvas.pixel(320, 104) & 0xFFFFFFu, colour(3, 5)); // a later element over that
    EXPECT_EQ(canvas.pixel(312, 100) & 0xFFFFFFu, ROW6_BLANK);   // a blank cell of row 6
    EXPECT_EQ(canvas.pixel(320, 112) & 0xFFFFFFu, green);
    ASSERT_EQ(state().screen_layers[8].elements[1].image.width(), 16);
}

TEST_F(ScreenRender, KeepDrawsOverAndAnimationLayersGoOverTheBasePicture)
{
    ui::Picture base(CANVAS_WIDTH, CANVAS_HEIGHT, 24, ui::rgb(0, 0, 90));
    ui::Drawing(base).box(0, 0, 8, 8, ui::rgb(90, 0, 0));
    ui::pictures().set(BASE_PICTURE, base);
    state().screen_layers[10] = sample_layer();
    ScreenLayer anim;
    anim.elements.push_back(parse_element_line("b.smd<>one.mtrx<>0<>16<>16"));
    state().screen_layers[31] = anim;
    state().screen_layers[32] = ScreenLayer{};

    ui::Picture canvas = test::screen_picture();
    EXPECT_TRUE(testenv::no_problems(test::draw_layer(10, false, true, canvas)));
    EXPECT_TRUE(testenv::no_problems(test::draw_layer(
        32, true, true, canvas))); // an empty animation layer kept over it: base and border
    EXPECT_EQ(canvas.pixel(0, 0) & 0xFFFFFFu, ui::rgb(90, 0, 0));
    EXPECT_EQ(canvas.pixel(100, 100) & 0xFFFFFFu, ui::rgb(0, 0, 90));
    EXPECT_EQ(canvas.pixel(320, 104) & 0xFFFFFFu, ui::rgb(0, 200, 0));

    // Without the border from here on.
    EXPECT_TRUE(testenv::no_problems(test::draw_layer(10, false, false, canvas)));
    EXPECT_TRUE(testenv::no_problems(test::draw_layer(31, true, false, canvas)));
    testenv::expect_golden(canvas, "game/screens/golden/animation_layer");
    EXPECT_EQ(canvas.pixel(16, 16) & 0xFFFFFFu, colour(0, 5));
    EXPECT_EQ(canvas.pixel(320, 0) & 0xFFFFFFu, ui::rgb(0, 0, 90));

    EXPECT_TRUE(testenv::no_problems(test::draw_layer(10, false, false, canvas)));
    EXPECT_TRUE(testenv::no_problems(
        test::draw_layer(8, true, false, canvas))); // two picture layers shown together
    state().screen_layers[8] = anim;
    EXPECT_TRUE(testenv::no_problems(test::draw_layer(8, true, false, canvas)));
    testenv::expect_golden(canvas, "game/screens/golden/two_layers");
    EXPECT_EQ(canvas.pixel(16, 16) & 0xFFFFFFu, colour(0, 5));
    EXPECT_EQ(canvas.pixel(0, 0) & 0xFFFFFFu, colour(1, 1));
    EXPECT_EQ(canvas.pixel(100, 100) & 0xFFFFFFu, MAGENTA);
}

TEST(ScreenGfxFiles, ReadsTheFolderInNameOrderAndLeavesOutEmptyFiles)
{
    TreeCwd tree;
    tree.write("ZOQ/s/b.smd", std::string(64, '\x11'));
    tree.write("ZOQ/s/a.smd", std::string(32, '\x22'));
    tree.write("ZOQ/s/empty.smd", "");
    tree.write("ZOQ/s/c.mtrx", bytes({1, 1, 1}));
    tree.write("ZOQ/s/bad;name.smd", std::string(32, '\x33'));
    std::filesystem::create_directories(tree / "ZOQ/s/folder.smd");
    state().screen_gfx.push_back(GfxRecord{"old.smd", {1, 2}, 0});
    EXPECT_EQ(
        testenv::problem_lines(load_screen_gfx_files("s")),
        (std::vector<std::string>{
            "Error | Ошибка / file empty.smd is empty. you need to delete it from editor's "
            "folder.\n\nфайл empty.smd пуст. следует вручную его удалить из папки редактора."}));
    const auto& gfx = state().screen_gfx;
    ASSERT_EQ(gfx.size(), 3u);
    EXPECT_EQ(gfx[1].name, "a.smd");
    EXPECT_EQ(gfx[1].data.size(), 32u);
    EXPECT_EQ(gfx[2].name, "b.smd");
    EXPECT_EQ(gfx[2].data.size(), 64u);
    EXPECT_EQ(gfx[2].first_tile, 0);

    EXPECT_TRUE(testenv::no_problems(load_screen_gfx_files("missing")));
    EXPECT_EQ(state().screen_gfx.size(), 1u);
}

TEST(LayerOptions, ModesEnableTheirFirstOptionsAndAnimationScreensNameThemAnim)
{
    const struct {
        int mode;
        int enabled;
    } cases[] = {{0, 4}, {1, 0}, {2, 2}, {3, 3}, {4, 3}, {5, -1}, {7, -1}, {-1, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(layer_options(c.mode, 0).enabled, c.enabled) << c.mode;
    }
    const LayerOptions layers = layer_options(2, 0);
    EXPECT_STREQ(layers.captions[0], "layer 1");
    EXPECT_STREQ(layers.captions[2], "both | оба");
    EXPECT_STREQ(layers.captions[3], "select");
    const LayerOptions anim = layer_options(7, 1);
    EXPECT_STREQ(anim.captions[0], "anim 1");
    EXPECT_STREQ(anim.captions[3], "anim 4");
}

} // namespace
} // namespace screens
