// The campaign map view: the sample tree's 20 region parts loaded, then the mission map drawn
// from the tab's controls with a highlighted region and shown with its arrow.
#include "game/maps/region_scene.h"
#include "maps/region_files.h"
#include "maps/state.h"
#include "objgfx/startup_config.h"
#include "objgfx/state.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void load_sample_campaign_map()
{
    using namespace maps;
    ui::reset_model();
    reset_state();
    objgfx::reset_state();
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(ZOQ_SAMPLE_TREE);
    objgfx::load_region_colors();
    load_region_palettes();
    load_region_parts();
    std::filesystem::current_path(here);
    Regions& r = state().regions;
    for (std::size_t row = 0; row < 6; ++row) {
        r.composed_picture_palettes[row] = r.palettes[row];
    }
    scene::create_mission_controls();
    scene::load_arrow_pictures();
    make_region_pictures();
    ui::model().set_state(COMBO_REGION_MISSION, 4);
    show_region_record(1, 5);
}

void BM_CampaignMapView(benchmark::State& bench)
{
    load_sample_campaign_map();
    for (auto _ : bench) {
        maps::draw_region_map_preview(3);
        maps::draw_region_map();
    }
}
BENCHMARK(BM_CampaignMapView)->Unit(benchmark::kMillisecond);

} // namespace
