// Map view drawing: a full redraw of the 672 x 576 view in mission mode with many objects, and
// the minimap layers of a 128 x 128 map.
#include "game/maps/map_scene.h"
#include "maps/map_view.h"
#include "maps/placement.h"
#include "maps/state.h"
#include "platform/ui/model.h"

#include <benchmark/benchmark.h>

namespace {

// A 128-cell map crowded with structures of every house, units on most free cells, spice
// blows and spawn points; health bars, labels, order numbers and the power balance shown.
void make_crowded_map(maps::EditorView& view)
{
    using namespace maps;
    ui::reset_model();
    reset_state();
    scene::make_tables();
    scene::make_terrain(129);
    int house = 0;
    for (int row = 2; row < 126; row += 4) {
        for (int col = 2; col < 126; col += 5) {
            place_building_on_map((col + row) % 3 == 0 ? 5 : 7, house, 200, col, row, 0,
                                  maps::MissionRules::CHECKED);
            house = (house + 1) % 5;
        }
    }
    for (int row = 1; row < 129; ++row) {
        for (int col = 1; col < 129; ++col) {
            MapCell& cell = *map_cell(col, row);
            if (cell.overlay == 0 && (col + row) % 4 != 0) {
                scene::put_unit(col, row, (col * 3 + row) % 32 + 1, (col + row) % 5, col % 8,
                                (col * row) % 257, (col % 4 == 0) ? 3 : 8);
            }
            cell.spice_blow = (col * row) % 11 == 0 ? 1 : 0;
            cell.spawn_point = (col + row) % 13 == 0 ? 1 : 0;
        }
    }
    for (int h = 0; h < 5; ++h) {
        view.power_balance[static_cast<std::size_t>(h)] = {300, 150, 1, scene::house_colour(h)};
    }
    view.mission_view = 1;
    view.right_ctrl_down = 1;
    view.map_object_kind = 3;
    view.placing_object = 4;
    view.map_scroll_col = 40;
    view.map_scroll_row = 40;
    view.selected_unit = {1, 45, 45};
    view.map_cursor_col = 50;
    view.map_cursor_row = 50;
    draw_minimap_terrain();
    draw_minimap();
}

void BM_MapViewFullRedrawMission(benchmark::State& bench)
{
    maps::EditorView view;
    make_crowded_map(view);
    for (auto _ : bench) {
        maps::redraw_map_view(view, -1, -1, 0);
    }
    maps::reset_state();
}
BENCHMARK(BM_MapViewFullRedrawMission)->Unit(benchmark::kMillisecond);

void BM_MinimapObjects128(benchmark::State& bench)
{
    maps::EditorView view;
    make_crowded_map(view);
    for (auto _ : bench) {
        maps::draw_minimap();
    }
    maps::reset_state();
}
BENCHMARK(BM_MinimapObjects128)->Unit(benchmark::kMillisecond);

void BM_MinimapTerrain128(benchmark::State& bench)
{
    maps::EditorView view;
    make_crowded_map(view);
    for (auto _ : bench) {
        maps::draw_minimap_terrain();
    }
    maps::reset_state();
}
BENCHMARK(BM_MinimapTerrain128)->Unit(benchmark::kMillisecond);

} // namespace
