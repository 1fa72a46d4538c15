// The map view and minimap: golden pictures of a small mission in both modes, and the drawing's
// edge cases checked by pixels.
#include "map_scene.h"
#include "maps/map_view.h"
#include "maps/state.h"
#include "maps/templates.h"
#include "support/golden_picture.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace maps {
namespace {

const ui::Colour GREEN = ui::rgb(0, 150, 0);
const ui::Colour BLACK = ui::rgb(0, 0, 0);
const ui::Colour MARKER = ui::rgb(1, 2, 3);
const std::string GOLDEN = "game/maps/golden/";

class MapViewTest : public ::testing::Test {
protected:
    void SetUp() override { scene::make_tables(); }

    // Redraws and keeps a copy of the view for the pixel checks.
    void redraw(int anchor_col, int anchor_row, int ground_flag)
    {
        redraw_map_view(view, anchor_col, anchor_row, ground_flag);
        m_view = ui::model().pictures().get(PICTURE_MAP_VIEW);
    }
    const ui::Picture& drawn() const { return m_view; }
    ui::Colour at(int x, int y) { return drawn().pixel(x, y) & 0xFFFFFFu; }
    ui::Colour cell_colour(int col, int row, int dx, int dy)
    {
        return at((col - view.map_scroll_col) * 32 + dx, (row - view.map_scroll_row) * 32 + dy);
    }
    // Fills the view picture with one colour, so that cells the redraw leaves alone show it.
    static void paint_view(ui::Colour colour)
    {
        ui::Drawing d = ui::draw_on_picture(PICTURE_MAP_VIEW);
        d.box(0, 0, d.width(), d.height(), colour);
    }

    EditorView view; // the page's view and tools

private:
    ui::Picture m_view;
};

TEST_F(MapViewTest, GoldenTerrainMissionAndMinimap)
{
    // Beside each golden picture a few pixels worked out from the scene itself, so a golden
    // picture written from a wrong drawing cannot pass alone.
    scene::make_mission(view);
    const auto ground = [](int col, int row, int x, int y) {
        return scene::metatile(map_cell(col, row)->terrain).pixel(x, y) & 0xFFFFFFu;
    };
    // The pixels of the trike's cell (3, 6) in its house's colour.
    const auto trike_pixels = [this] {
        int count = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                count += cell_colour(3, 6, x, y) == scene::house_colour(0) ? 1 : 0;
        return count;
    };
    view.mission_view = 0;
    redraw(-1, -1, 0);
    const ui::Rect region{0, 0, 320, 256};
    testenv::expect_golden(ui::grab_picture(drawn(), region), GOLDEN + "terrain_view");
    EXPECT_EQ(cell_colour(8, 1, 16, 16), ground(8, 1, 16, 16));
    EXPECT_EQ(trike_pixels(), 0); // units are not drawn on the terrain

    view.mission_view = 1;
    view.right_ctrl_down = 1;
    view.map_object_kind = 3;
    view.placing_object = 4; // order numbers shown, start marker drawn
    redraw(-1, -1, 0);
    testenv::expect_golden(ui::grab_picture(drawn(), region), GOLDEN + "mission_view");
    EXPECT_EQ(cell_colour(8, 1, 16, 16), ground(8, 1, 16, 16));
    EXPECT_GT(trike_pixels(), 0);

    view.right_ctrl_down = 0;
    view.map_object_kind = 2;
    view.placing_object = 0;
    redraw(-1, -1, 0);
    const ui::Picture still = ui::grab_picture(drawn(), region);
    view.selected_structure = {1, 2, 2};
    redraw(-1, -1, 0);
    const ui::Picture moving = ui::grab_picture(drawn(), region);
    testenv::expect_golden(moving, GOLDEN + "mission_moving");
    // The frame of the structure being moved changes its 3 x 3 cells and nothing else.
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < region.height; ++y) {
        for (int x = 0; x < region.width; ++x) {
            if ((still.pixel(x, y) & 0xFFFFFFu) != (moving.pixel(x, y) & 0xFFFFFFu)) {
                const int col = view.map_scroll_col + x / 32;
                const int row = view.map_scroll_row + y / 32;
                const bool in_yard = col >= 2 && col <= 4 && row >= 2 && row <= 4;
                ++(in_yard ? inside : outside);
            }
        }
    }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);

    view.selected_structure.active = 0;
    view.map_scroll_col = 5;
    view.map_scroll_row = 3;
    redraw(-1, -1, 0);
    const ui::Picture& minimap = ui::model().pictures().get(PICTURE_MINIMAP);
    const ui::Picture& objects = ui::model().pictures().get(PICTURE_MINIMAP_OBJECTS);
    testenv::expect_golden(minimap, GOLDEN + "minimap");
    testenv::expect_golden(objects, GOLDEN + "minimap_objects");
    // Four pixels a cell from column and row 1: cell (30, 30) holds only sand, (3, 6) the trike.
    EXPECT_EQ(minimap.pixel(117, 117) & 0xFFFFFFu, ground(30, 30, 31, 0));
    EXPECT_EQ(minimap.pixel(9, 21) & 0xFFFFFFu, scene::house_colour(0));
    EXPECT_EQ(ui::alpha(objects.pixel(117, 117)), 0);
    EXPECT_EQ(objects.pixel(9, 21) & 0xFFFFFFu, scene::house_colour(0));
    EXPECT_NE(ui::alpha(objects.pixel(9, 21)), 0);
}

TEST_F(MapViewTest, BothPicturesAreShownOnceDrawn)
{
    scene::make_mission(view);
    std::vector<std::pair<int, ui::Picture>> shown;
    state().on_picture_redrawn = [&shown](int picture) {
        shown.emplace_back(picture, ui::pictures().get(picture));
    };
    redraw(-1, -1, 0);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first, PICTURE_MINIMAP);
    EXPECT_EQ(shown[1].first, PICTURE_MAP_VIEW);
    // Each is told once its drawing is done.
    EXPECT_EQ(shown[0].second, ui::pictures().get(PICTURE_MINIMAP));
    EXPECT_EQ(shown[1].second, ui::pictures().get(PICTURE_MAP_VIEW));
}

TEST_F(MapViewTest, AResetOfTheMapStateForgetsWhoIsToldOfRedrawnPictures)
{
    scene::make_mission(view);
    int told = 0;
    state().on_picture_redrawn = [&told](int) { ++told; };
    reset_state(); // the map layer's own reset is what is tested
    scene::make_tables();
    scene::make_mission(view);
    redraw(-1, -1, 0);
    EXPECT_EQ(told, 0);
}

TEST_F(MapViewTest, AWholeViewRedrawLeavesTheCursorCellAndDrawsNoBuildingPreview)
{
    scene::make_mission(view);
    view.map_object_kind = 2;
    view.placing_object = 5;
    view.map_cursor_col = 12;
    view.map_cursor_row = 10;
    paint_view(MARKER);
    redraw(-1, -1, 0);
    EXPECT_EQ(cell_colour(12, 10, 16, 16), MARKER);
    EXPECT_EQ(cell_colour(13, 10, 16, 16),
              scene::metatile(map_cell(13, 10)->terrain).pixel(16, 16) & 0xFFFFFFu);

    // With the cursor cell as anchor the building's 3 x 3 picture covers it and its neighbours.
    redraw(12, 10, 0);
    EXPECT_EQ(cell_colour(12, 10, 0, 0), scene::metatile(scene::YARD).pixel(0, 0) & 0xFFFFFFu);
    EXPECT_EQ(cell_colour(14, 12, 0, 0), scene::metatile(scene::YARD + 8).pixel(0, 0) & 0xFFFFFFu);
}

TEST_F(MapViewTest, HealthBarsFollowTheHealth)
{
    scene::make_terrain(33);
    view.mission_view = 1;
    view.right_ctrl_down = 1;
    place_building_on_map(7, 0, 256, 2, 2, 0,
                          MissionRules::CHECKED); // bar on its bottom-left cell (2, 3)
    place_building_on_map(7, 1, 0, 6, 2, 0, MissionRules::CHECKED);
    scene::put_unit(4, 8, scene::TRIKE, 0, 0, 256, 0);
    scene::put_unit(5, 8, scene::TRIKE, 0, 0, 128, 0);
    redraw(-1, -1, 0);
    const struct {
        int col, row, y, width;
    } bars[] = {{2, 3, 0, 30}, {6, 3, 0, 0}, {4, 8, 5, 30}, {5, 8, 5, 15}};
    for (const auto& bar : bars) {
        for (int dx = 0; dx < 32; ++dx) {
            EXPECT_EQ(cell_colour(bar.col, bar.row, dx, bar.y), BLACK) << bar.col << " " << dx;
            const bool green = dx >= 1 && dx <= bar.width;
            EXPECT_EQ(cell_colour(bar.col, bar.row, dx, bar.y + 2), green ? GREEN : BLACK)
                << bar.col << " " << dx;
        }
    }
    // No health bar on the structure's other cells, nor anything without right Ctrl.
    EXPECT_NE(cell_colour(2, 2, 5, 2), GREEN);
    view.right_ctrl_down = 0;
    redraw(-1, -1, 0);
    EXPECT_NE(cell_colour(2, 3, 5, 2), GREEN);
    EXPECT_NE(cell_colour(4, 8, 5, 7), GREEN);
}

TEST_F(MapViewTest, PowerBalanceBars)
{
    scene::make_terrain(33);
    view.mission_view = 1;
    view.right_ctrl_down = 1;
    view.power_balance[0] = {0, 0, 1, scene::house_colour(0)};
    view.power_balance[1] = {300, 150, 0, scene::house_colour(1)}; // not shown: takes no row
    view.power_balance[2] = {300, 150, 1, scene::house_colour(2)};
    view.power_balance[4] = {100, 300, 1, scene::house_colour(4)};
    redraw(-1, -1, 0);
    const ui::Colour production = ui::rgb(0, 0, 100);
    const ui::Colour consumption = ui::rgb(50, 0, 0);
    const struct {
        int y, made, used;
        ui::Colour house;
    } rows[] = {{520, 100, 100, scene::house_colour(0)},
                {534, 100, 50, scene::house_colour(2)},
                {548, 33, 100, scene::house_colour(4)}};
    for (const auto& row : rows) {
        EXPECT_EQ(at(566, row.y - 2), row.house);
        EXPECT_EQ(at(568 + row.made - 1, row.y), production) << row.y;
        EXPECT_EQ(at(568 + row.made, row.y), row.house) << row.y;
        EXPECT_EQ(at(568 + row.used - 1, row.y + 5), consumption) << row.y;
        if (row.used < 100) {
            EXPECT_EQ(at(568 + row.used, row.y + 5), row.house) << row.y;
        }
    }
    EXPECT_NE(at(566, 560), scene::house_colour(1));
}

TEST_F(MapViewTest, CursorCellPreviews)
{
    scene::make_mission(view);
    State& s = state();
    view.map_cursor_col = 12;
    view.map_cursor_row = 10;
    const ui::Colour ground = scene::metatile(map_cell(12, 10)->terrain).pixel(2, 2) & 0xFFFFFFu;

    // A unit of four facings turned to direction 5 is shown with frame 4 (pointing down).
    s.tables.units[scene::TRIKE].sprite_kind = 3;
    view.map_object_kind = 1;
    view.placing_object = scene::TRIKE;
    view.placing_house = 2;
    view.placing_direction = 5;
    paint_view(MARKER);
    redraw(12, 10, 1);
    EXPECT_EQ(cell_colour(12, 10, 15, 26), ui::rgb(20, 20, 20)); // the barrel, frame 4
    EXPECT_EQ(cell_colour(12, 10, 12, 12), scene::house_colour(2));
    EXPECT_EQ(cell_colour(12, 10, 2, 2), ground); // ground flag: ground
    paint_view(MARKER);
    redraw(12, 10, 0);
    EXPECT_EQ(cell_colour(12, 10, 2, 2), MARKER); // kept under the sprite

    // Terrain mode: the chosen strip entry, from the plain list or by id.
    view.mission_view = 0;
    view.placing_object = 5; // plain entry 5 = metatile 8
    redraw(12, 10, 0);
    EXPECT_EQ(cell_colour(12, 10, 16, 16), scene::metatile(8).pixel(16, 16) & 0xFFFFFFu);
    view.show_all_blocks = 1;
    redraw(12, 10, 0);
    EXPECT_EQ(cell_colour(12, 10, 16, 16), scene::metatile(5).pixel(16, 16) & 0xFFFFFFu);
}

TEST_F(MapViewTest, TerrainModeShowsOnlyTerrain)
{
    scene::make_mission(view);
    view.mission_view = 0;
    view.right_ctrl_down = 1;
    view.map_object_kind = 3;
    view.placing_object = 5;
    redraw(-1, -1, 0);
    for (int col = 1; col <= 21; ++col) {
        for (int row = 1; row <= 18; ++row) {
            const ui::Picture tile = scene::metatile(map_cell(col, row)->terrain);
            for (int d : {1, 7, 16, 25, 30}) {
                ASSERT_EQ(cell_colour(col, row, d, d), tile.pixel(d, d) & 0xFFFFFFu)
                    << col << "," << row;
            }
        }
    }
}

TEST_F(MapViewTest, ViewMarkerOnlyFromAVisibleViewCell)
{
    scene::make_terrain(65);
    State& s = state();
    view.mission_view = 1;
    view.map_object_kind = 3;
    s.mission_header.view_col = 4;
    s.mission_header.view_row = 6;
    view.map_scroll_col = 5; // the view cell lies left of the first column
    view.map_scroll_row = 1;
    redraw(-1, -1, 0);
    // Its frame would cross this cell if it were drawn.
    const ui::Colour plain = cell_colour(8, 6, 8, 0);
    EXPECT_EQ(plain, scene::metatile(map_cell(8, 6)->terrain).pixel(8, 0) & 0xFFFFFFu);
    view.map_scroll_col = 4;
    redraw(-1, -1, 0);
    EXPECT_EQ(cell_colour(8, 6, 8, 0), ui::rgb(255, 255, 255));
}

TEST_F(MapViewTest, TemplatePreviewAtTheAnchorIsClipped)
{
    scene::make_terrain(33);
    State& s = state();
    MapTemplate& t = s.map_templates[3];
    t.blocks.fill(0);
    t.blocks[0] = scene::WALL;
    t.blocks[24] = scene::BLOOM;
    build_template_preview(3);
    // The preview lays the blocks out 32 pixels apart: block 25 at (128, 128).
    EXPECT_EQ(t.preview.pixel(128, 128) & 0xFFFFFFu,
              scene::metatile(scene::BLOOM).pixel(0, 0) & 0xFFFFFFu);
    EXPECT_EQ(t.preview.pixel(159, 159) & 0xFFFFFFu,
              scene::metatile(scene::BLOOM).pixel(31, 31) & 0xFFFFFFu);
    view.placing_object = TEMPLATE_BASE + 3;
    view.map_cursor_col = 19;
    view.map_cursor_row = 15;
    redraw(19, 15, 0);
    EXPECT_EQ(cell_colour(19, 15, 4, 4), scene::metatile(scene::WALL).pixel(4, 4) & 0xFFFFFFu);
    EXPECT_EQ(cell_colour(20, 15, 4, 4),
              scene::metatile(map_cell(20, 15)->terrain).pixel(4, 4) & 0xFFFFFFu);
    // Block 25 lands at column 23, row 19: outside the view, clipped away.
    redraw(15, 12, 0);
    EXPECT_EQ(cell_colour(19, 16, 15, 15), scene::metatile(scene::BLOOM).pixel(15, 15) & 0xFFFFFFu);
}

TEST_F(MapViewTest, MinimapFrameForEachMapSize)
{
    const struct {
        int size, col, row, x0, y0, w, h;
    } cases[] = {
        {33, 1, 1, 0, 0, 84, 72}, {65, 10, 5, 18, 8, 42, 36}, {129, 100, 100, 99, 99, 21, 18}};
    for (const auto& c : cases) {
        scene::make_terrain(c.size);
        view.map_scroll_col = static_cast<std::int16_t>(c.col);
        view.map_scroll_row = static_cast<std::int16_t>(c.row);
        draw_minimap_terrain();
        redraw(-1, -1, 0);
        const ui::Picture minimap = ui::model().pictures().get(PICTURE_MINIMAP);
        const ui::Colour frame = ui::rgb(200, 200, 200);
        auto px = [&](int x, int y) { return minimap.pixel(x, y) & 0xFFFFFFu; };
        for (int k = 0; k < c.w; ++k) {
            EXPECT_EQ(px(c.x0 + k, c.y0), frame) << c.size;
            EXPECT_EQ(px(c.x0 + k, c.y0 + c.h), frame) << c.size;
        }
        for (int k = 0; k <= c.h; ++k) {
            EXPECT_EQ(px(c.x0 + c.w, c.y0 + k), frame) << c.size << " right " << k;
        }
        EXPECT_NE(px(c.x0 + c.w + 1, c.y0), frame) << c.size;
        EXPECT_NE(px(c.x0 + c.w, c.y0 + c.h + 1), frame) << c.size;
    }
}

TEST_F(MapViewTest, TerrainEditRepaintsOneMinimapCell)
{
    scene::make_terrain(65);
    draw_minimap_terrain();
    map_cell(64, 1)->terrain = scene::BLOOM;
    draw_minimap_terrain_cell(64, 1);
    draw_minimap_terrain_cell(65, 1); // the border ring: nothing
    const ui::Picture terrain = ui::model().pictures().get(PICTURE_MINIMAP_TERRAIN);
    const ui::Colour bloom = state().tables.radar_colour_rgb[scene::BLOOM];
    EXPECT_EQ(terrain.pixel(126, 0) & 0xFFFFFFu, bloom);
    EXPECT_EQ(terrain.pixel(127, 1) & 0xFFFFFFu, bloom);
    EXPECT_NE(terrain.pixel(125, 0) & 0xFFFFFFu, bloom);
}

TEST_F(MapViewTest, MinimapObjectColours)
{
    scene::make_terrain(65);
    place_building_on_map(7, 2, 256, 3, 4, 0, MissionRules::CHECKED);
    scene::put_unit(10, 10, scene::TRIKE, 4, 0, 256, 0);
    scene::put_unit(11, 10, 26, 1, 0, 256, 0);
    scene::put_unit(3, 4, scene::TRIKE, 3, 0, 256, 0); // a unit on a structure shows the unit
    draw_minimap();
    const ui::Picture layer = ui::model().pictures().get(PICTURE_MINIMAP_OBJECTS);
    ASSERT_EQ(layer.depth(), 32);
    EXPECT_EQ(layer.pixel(2 * 3 + 1, 2 * 3), scene::house_colour(2) | 0xFF000000u);
    EXPECT_EQ(layer.pixel(2 * 2, 2 * 3 + 1), scene::house_colour(3) | 0xFF000000u);
    EXPECT_EQ(layer.pixel(2 * 9, 2 * 9), scene::house_colour(4) | 0xFF000000u);
    EXPECT_EQ(layer.pixel(2 * 10 + 1, 2 * 9 + 1), ui::rgba(255, 255, 255, 255));
    EXPECT_EQ(layer.pixel(0, 0) >> 24, 0u);
    EXPECT_EQ(layer.pixel(127, 127) >> 24, 0u);
}

} // namespace
} // namespace maps
