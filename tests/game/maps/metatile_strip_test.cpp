// The object strip and the template strip and grid, checked by pixels of their pictures.
#include "map_scene.h"
#include "maps/map_view.h"
#include "maps/metatile_strip.h"
#include "maps/template_strip.h"
#include "maps/templates.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace maps {
namespace {

// Grey 100 blended at 100 of 255 over black gives a dark grey near 39.
bool marked_black(ui::Colour c)
{
    return ui::red(c) == ui::green(c) && ui::green(c) == ui::blue(c) && ui::red(c) >= 37 &&
           ui::red(c) <= 41;
}
const ui::Colour LIGHT = ui::rgb(250, 250, 250);
const ui::Colour BLACK = ui::rgb(0, 0, 0);

class StripTest : public ::testing::Test {
protected:
    void SetUp() override { scene::make_tables(); }

    ui::Picture strip()
    {
        draw_metatile_strip(view);
        return ui::pictures().get(PICTURE_OBJECT_STRIP);
    }
    // Whether any pixel of the w x h area at (x, y) has colour c.
    static bool has_colour(const ui::Picture& p, int x, int y, int w, int h, ui::Colour c)
    {
        for (int yy = y; yy < y + h; ++yy) {
            for (int xx = x; xx < x + w; ++xx) {
                if ((p.pixel(xx, yy) & 0xFFFFFFu) == c) {
                    return true;
                }
            }
        }
        return false;
    }

    EditorView view; // the page's view and tools
};

TEST_F(StripTest, TerrainSlotsNumbersAndMark)
{
    State& s = state();
    // Metatiles 255 and 256 of one mid grey, so both number colours show on them.
    auto& images = s.tables.metatile_images;
    s.tables.metatile_count = 300;
    images.resize(301, ui::Picture(32, 32, 24, ui::rgb(128, 128, 128)));
    images[255] = images[256] = ui::Picture(32, 32, 24, ui::rgb(128, 128, 128));
    s.tables.plain_metatiles = {0, 255, 256};
    view.show_block_numbers = 1;

    const struct {
        bool all;
        int first, slot;
        ui::Colour number;
    } cases[] = {
        {true, 255, 0, LIGHT}, {true, 255, 1, BLACK}, {false, 1, 0, BLACK}, {false, 1, 1, BLACK}};
    for (const auto& c : cases) {
        view.show_all_blocks = c.all ? 1 : 0;
        view.metatile_strip_scroll = static_cast<std::int16_t>(c.first);
        const ui::Picture p = strip();
        const int x = c.slot * 32;
        const ui::Colour other = c.number == LIGHT ? BLACK : LIGHT;
        EXPECT_TRUE(has_colour(p, x, 0, 32, 16, c.number)) << c.all << " slot " << c.slot;
        EXPECT_TRUE(has_colour(p, x, 16, 32, 16, c.number)) << c.all << " slot " << c.slot;
        EXPECT_FALSE(has_colour(p, x, 0, 32, 32, other)) << c.all << " slot " << c.slot;
    }
    // Past the end of the plain list the slots stay empty (black).
    const ui::Picture p = strip();
    EXPECT_EQ(p.pixel(2 * 32 + 16, 16) & 0xFFFFFFu, BLACK);
    EXPECT_EQ(p.pixel(20 * 32 + 16, 16) & 0xFFFFFFu, BLACK);

    // The chosen entry is marked; scrolled out of the strip it is not.
    view.show_block_numbers = 0;
    view.show_all_blocks = 1;
    view.metatile_strip_scroll = 1;
    view.placing_object = 3;
    ui::Picture marked = strip();
    const ui::Colour tile = scene::metatile(3).pixel(16, 16) & 0xFFFFFFu;
    EXPECT_NE(marked.pixel(2 * 32 + 16, 16) & 0xFFFFFFu, tile);
    EXPECT_EQ(marked.pixel(3 * 32 + 16, 16) & 0xFFFFFFu,
              scene::metatile(4).pixel(16, 16) & 0xFFFFFFu);
    view.metatile_strip_scroll = 4;
    marked = strip();
    for (int slot = 0; slot < STRIP_SLOTS; ++slot) {
        EXPECT_EQ(marked.pixel(slot * 32 + 16, 16) & 0xFFFFFFu,
                  s.tables.metatile_images[static_cast<std::size_t>(4 + slot)].pixel(16, 16) &
                      0xFFFFFFu);
    }
}

TEST_F(StripTest, BuildingSlotsFillTheStrip)
{
    State& s = state();
    view.mission_view = 1;
    view.map_object_kind = 2;
    view.metatile_strip_scroll = 1;
    view.placing_object = 19;
    for (int b = 1; b <= 19; ++b) {
        s.tables.building_icons[static_cast<std::size_t>(b)] =
            ui::Picture(64, 48, 24, ui::rgb(10 * b, 100, 200));
    }
    const ui::Picture p = strip();
    for (int b = 1; b <= 18; ++b) {
        EXPECT_EQ(p.pixel((b - 1) * 35, 5) & 0xFFFFFFu, ui::rgb(10 * b, 100, 200)) << b;
        EXPECT_EQ(p.pixel((b - 1) * 35 + 34, 5) & 0xFFFFFFu, ui::rgb(10 * b, 100, 200)) << b;
    }
    // The last slot is 42 wide, marked to the strip's right edge.
    const ui::Colour icon19 = ui::rgb(190, 100, 200);
    const ui::Colour marked19 = p.pixel(671, 31) & 0xFFFFFFu;
    EXPECT_EQ(p.pixel(18 * 35, 0) & 0xFFFFFFu, marked19);
    EXPECT_NE(marked19, icon19);
    EXPECT_NEAR(ui::red(marked19), (190 * 155 + 100 * 100) / 255, 1);
}

TEST_F(StripTest, SpecialsAndUnits)
{
    view.mission_view = 1;
    view.map_object_kind = 3;
    view.placing_object = 0;
    ui::Picture p = strip();
    const ui::Colour bloom = scene::metatile(scene::BLOOM).pixel(16, 16) & 0xFFFFFFu;
    EXPECT_EQ(p.pixel(16, 16) & 0xFFFFFFu, bloom);                      // no slot marked
    EXPECT_EQ(p.pixel(200, 16) & 0xFFFFFFu, BLACK);                     // black background
    EXPECT_TRUE(has_colour(p, 100, 8, 30, 14, ui::rgb(255, 255, 255))); // " 123 "
    view.placing_object = 1;
    p = strip();
    EXPECT_NE(p.pixel(16, 16) & 0xFFFFFFu, bloom);
    view.placing_object = 5;
    p = strip();
    EXPECT_TRUE(marked_black(p.pixel(128 + 4, 4) & 0xFFFFFFu));
    EXPECT_EQ(p.pixel(96 + 4, 4) & 0xFFFFFFu, BLACK);

    // Units: the house 1, frame 0 sprite of each type from the first shown.
    view.map_object_kind = 1;
    view.metatile_strip_scroll = 12;
    view.placing_object = 0;
    p = strip();
    EXPECT_EQ(p.pixel(12, 12) & 0xFFFFFFu, scene::house_colour(1));
    EXPECT_EQ(p.pixel(20 * 32 + 12, 12) & 0xFFFFFFu, scene::house_colour(1)); // type 32
    EXPECT_EQ(p.pixel(2, 2) & 0xFFFFFFu, BLACK);
}

TEST_F(StripTest, TemplateStripAndGrid)
{
    State& s = state();
    for (int n = 1; n <= TEMPLATE_COUNT; ++n) {
        s.map_templates[static_cast<std::size_t>(n)].icon =
            ui::Picture(16, 16, 24, ui::rgb(n * 8, 0, 100));
    }
    s.window_background_colour = ui::rgb(240, 240, 240);
    std::vector<int> shown;
    s.on_picture_redrawn = [&shown](int picture) { shown.push_back(picture); };
    view.selected_template = 16;
    on_template_strip_scroll(view, 15);
    EXPECT_EQ(view.template_strip_scroll, 15);
    EXPECT_EQ(shown, std::vector<int>{PICTURE_TEMPLATE_STRIP});
    // The same position again draws nothing; the bar's byte is signed.
    on_template_strip_scroll(view, 15);
    EXPECT_EQ(shown.size(), 1u);
    on_template_strip_scroll(view, 0x10F);
    EXPECT_EQ(view.template_strip_scroll, 15);
    ui::Picture p = ui::pictures().get(PICTURE_TEMPLATE_STRIP);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(p.pixel(2 + 20 * k + 8, 10) & 0xFFFFFFu, ui::rgb((15 + k) * 8, 0, 100)) << k;
    }
    // Template 16 is second: its frame runs from x = 20 to 39, y = 0 to 19.
    EXPECT_EQ(p.pixel(20, 0) & 0xFFFFFFu, BLACK);
    EXPECT_EQ(p.pixel(39, 19) & 0xFFFFFFu, BLACK);
    EXPECT_EQ(p.pixel(0, 0) & 0xFFFFFFu, ui::rgb(240, 240, 240));
    EXPECT_EQ(p.pixel(320, 19) & 0xFFFFFFu, ui::rgb(240, 240, 240));

    view.selected_template = 3; // outside the shown 16: no frame
    draw_template_strip(view);
    p = ui::pictures().get(PICTURE_TEMPLATE_STRIP);
    EXPECT_FALSE(has_colour(p, 0, 0, 321, 2, BLACK));

    s.edited_template.blocks.fill(0);
    s.edited_template.blocks[6] = scene::WALL;   // column 1, row 1
    s.edited_template.blocks[24] = scene::BLOOM; // the last cell, column 4, row 4
    draw_template_blocks();
    EXPECT_EQ(shown.back(), PICTURE_TEMPLATE_GRID);
    const ui::Picture grid = ui::pictures().get(PICTURE_TEMPLATE_GRID);
    const ui::Colour green = ui::rgb(0, 200, 0);
    for (int k : {0, 33, 34, 67, 68, 101, 102, 135, 136, 169}) {
        EXPECT_EQ(grid.pixel(k, 50) & 0xFFFFFFu, green) << k;
        EXPECT_EQ(grid.pixel(50, k) & 0xFFFFFFu, green) << k;
    }
    EXPECT_EQ(grid.pixel(1, 1) & 0xFFFFFFu, ui::rgb(255, 255, 255));
    EXPECT_EQ(grid.pixel(32, 32) & 0xFFFFFFu, ui::rgb(255, 255, 255));
    EXPECT_EQ(grid.pixel(35 + 5, 35 + 5) & 0xFFFFFFu,
              scene::metatile(scene::WALL).pixel(5, 5) & 0xFFFFFFu);
    EXPECT_EQ(grid.pixel(137, 137) & 0xFFFFFFu,
              scene::metatile(scene::BLOOM).pixel(0, 0) & 0xFFFFFFu);
    EXPECT_EQ(grid.pixel(137 + 31, 137 + 31) & 0xFFFFFFu,
              scene::metatile(scene::BLOOM).pixel(31, 31) & 0xFFFFFFu);
}

TEST_F(StripTest, TemplateEditorRows)
{
    State& s = state();
    for (int k = 1; k <= TEMPLATE_COUNT; ++k) {
        s.map_templates[static_cast<std::size_t>(k)].name = "t" + std::to_string(k);
        s.map_templates[static_cast<std::size_t>(k)].icon = default_template_icon();
    }
    s.edited_template.name = "edited";
    s.edited_template.icon = ui::Picture(16, 16, 24, ui::rgb(9, 9, 9));
    const std::vector<std::string> names = set_template_slots(4);
    ASSERT_EQ(names.size(), std::size_t(TEMPLATE_COUNT));
    EXPECT_EQ(names[3], "edited");
    EXPECT_EQ(names[4], "t5");
    EXPECT_EQ(ui::pictures().get(TEMPLATE_ICON_PICTURE_BASE + 4).pixel(0, 0) & 0xFFFFFFu,
              ui::rgb(9, 9, 9));
    EXPECT_EQ(ui::pictures().get(TEMPLATE_ICON_PICTURE_BASE + 5), default_template_icon());
}

} // namespace
} // namespace maps
