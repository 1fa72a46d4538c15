// The map view of a sample-tree mission with the graphics the start-up loads: the first slot's
// bases and units are drawn from the tree's own metatiles and sprites.
#include "buildtree/building_bin.h"
#include "buildtree/include_loader.h"
#include "buildtree/state.h"
#include "game/maps/terrain_sides.h"
#include "maps/building_images.h"
#include "maps/game_tables.h"
#include "maps/map_grid.h"
#include "maps/map_lists.h"
#include "maps/map_view.h"
#include "maps/mission_load.h"
#include "maps/terrain_format.h"
#include "maps_fixture.h"
#include "objgfx/animations.h"
#include "objgfx/metatiles.h"
#include "objgfx/sprites.h"
#include "objgfx/startup_config.h"
#include "objgfx/state.h"
#include "platform/ui/image_files.h"
#include "platform/ui/model.h"
#include "support/golden_picture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace maps {
namespace {

// The graphics start-up the map page relies on, then the map code's tables from it.
void load_sample_graphics()
{
    objgfx::load_tileset_and_metatiles();
    objgfx::load_anims();
    buildtree::IncludeAsmHooks hooks;
    for (const objgfx::BlockAnimation& animation : objgfx::state().block_animations) {
        hooks.block_animation_labels.push_back(animation.name);
    }
    hooks.decode_building = [](buildtree::TreeFile& file, buildtree::BuildingRecord& record) {
        buildtree::decode_building_file(file, record);
    };
    buildtree::load_include_asm(hooks);
    objgfx::load_map_editor_graphics(true);
    buildtree::Problems problems;
    objgfx::load_graphics_configuration({"ZOQ/TylesLimit.ini", "ZOQ/font/font01.smd"}, problems);
    objgfx::build_all_unit_sprite_images();
    copy_unit_tables();
    fill_graphics_tables();
    ui::model().fonts().load(0, "Arial", 8);
    make_map_view_pictures();
    build_building_images();
}

TEST(MapViewSample, FirstSlotShowsItsBasesAndUnits)
{
    test::MapsTree tree(true);
    load_sample_graphics();
    load_map_lists("0");
    EXPECT_TRUE(testenv::no_problems(
        load_mission(slot_map_path(0, "0"), slot_mission_path(0, "0"), MissionRules::CHECKED)));
    State& s = state();
    ASSERT_GT(s.map_size, 0);
    // Loading painted the terrain layer in the radar colours.
    const ui::Picture terrain = ui::model().pictures().get(PICTURE_MINIMAP_TERRAIN);
    const int p = s.minimap_cell_px;
    for (const auto& [col, row] : {std::pair{1, 1}, {7, 9}, {s.map_size - 1, s.map_size - 1}}) {
        const int id = map_cell(col, row)->terrain;
        EXPECT_EQ(terrain.pixel((col - 1) * p, (row - 1) * p) & 0xFFFFFFu,
                  s.tables.radar_colour_rgb[static_cast<std::size_t>(id)] & 0xFFFFFFu);
    }
    EditorView editor;
    editor.mission_view = 1;
    editor.right_ctrl_down = 1;
    draw_minimap();
    redraw_map_view(editor, -1, -1, 0);
    const ui::Picture view = ui::model().pictures().get(PICTURE_MAP_VIEW);
    if (const char* out = std::getenv("ZOQ_MAP_VIEW_PNG")) {
        ui::save_png(view, out);
    }
    // Every visible structure part shows its metatile, not the terrain under it.
    int structures = 0;
    for (int row = 1; row <= VIEW_ROWS; ++row) {
        for (int col = 1; col <= VIEW_COLUMNS; ++col) {
            const MapCell& cell = *map_cell(col, row);
            if (cell.overlay == 0 || cell.health_bar != 0 || !metatile_exists(cell.overlay) ||
                cell.unit != 0 || cell.spice_blow != 0) {
                continue;
            }
            ++structures;
            const ui::Picture& tile =
                s.tables.metatile_images[static_cast<std::size_t>(cell.overlay)];
            const int x = (col - 1) * CELL_PX;
            const int y = (row - 1) * CELL_PX;
            EXPECT_EQ(view.pixel(x + 16, y + 16) & 0xFFFFFFu, tile.pixel(16, 16) & 0xFFFFFFu)
                << col << "," << row;
        }
    }
    EXPECT_GT(structures, 0);
    const ui::Picture objects = ui::model().pictures().get(PICTURE_MINIMAP_OBJECTS);
    int opaque = 0;
    for (int y = 0; y < MINIMAP_PX; ++y) {
        for (int x = 0; x < MINIMAP_PX; ++x) {
            opaque += objects.pixel(x, y) >> 24 == 255 ? 1 : 0;
        }
    }
    EXPECT_GT(opaque, 0);
}

// The cells `editor` shows, each drawn as its terrain metatile.
void expect_view_shows_terrain(const EditorView& editor, const ui::Picture& view)
{
    const State& s = state();
    for (int row = 0; row < VIEW_ROWS; ++row) {
        for (int col = 0; col < VIEW_COLUMNS; ++col) {
            const int id =
                map_cell(editor.map_scroll_col + col, editor.map_scroll_row + row)->terrain;
            const ui::Picture& tile = s.tables.metatile_images[static_cast<std::size_t>(id)];
            for (const auto& [x, y] : {std::pair{1, 1}, {16, 16}, {30, 30}, {30, 1}, {1, 30}}) {
                ASSERT_EQ(view.pixel(col * CELL_PX + x, row * CELL_PX + y) & 0xFFFFFFu,
                          tile.pixel(x, y) & 0xFFFFFFu)
                    << "cell " << col << "," << row << " id " << id;
            }
        }
    }
}

TEST(MapViewSample, FormattingGivesCleanEdges)
{
    test::MapsTree tree(true);
    load_sample_graphics();
    load_map_lists("0");
    EXPECT_TRUE(testenv::no_problems(
        load_mission(slot_map_path(0, "0"), slot_mission_path(0, "0"), MissionRules::CHECKED)));
    State& s = state();
    ASSERT_GT(s.map_size, VIEW_COLUMNS);
    const EditorView editor; // the terrain view, from the first column and row
    const ui::Rect region{0, 0, VIEW_COLUMNS * CELL_PX, VIEW_ROWS * CELL_PX};
    redraw_map_view(editor, -1, -1, 0);
    const ui::Picture before =
        ui::grab_picture(ui::model().pictures().get(PICTURE_MAP_VIEW), region);
    testenv::expect_golden(before, "game/maps/golden/sample_before_format");

    const std::size_t rough = terrain_sides::seams().size();
    std::atomic<int> progress{0};
    const TerrainFormatOutcome outcome = format_terrain(7, {}, progress);
    EXPECT_TRUE(outcome.finished);
    EXPECT_GT(outcome.changes, 0);
    EXPECT_EQ(terrain_sides::seams(false), std::vector<std::string>{});
    EXPECT_LT(terrain_sides::seams().size(), rough / 4);
    redraw_map_view(editor, -1, -1, 0);
    const ui::Picture after =
        ui::grab_picture(ui::model().pictures().get(PICTURE_MAP_VIEW), region);
    testenv::expect_golden(after, "game/maps/golden/sample_after_format");
    expect_view_shows_terrain(editor, after);
}

} // namespace
} // namespace maps
