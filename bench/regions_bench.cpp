// The campaign map view: the sample tree's 20 region parts loaded, then the mission map drawn
// from a mission's record with a highlighted region and shown with its arrow.
#include "game/maps/region_scene.h"
#include "maps/region_files.h"
#include "maps/state.h"
#include "objgfx/startup_config.h"
#include "objgfx/state.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"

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
    scene::load_arrow_pictures();
    make_region_pictures();
}

void BM_CampaignMapView(benchmark::State& bench)
{
    load_sample_campaign_map();
    const maps::RegionRecordView record = maps::region_record_view(1, 5).value();
    ui::Picture canvas(320, 224);
    for (auto _ : bench) {
        maps::draw_region_map_preview(
            maps::region_palette_rows(record.region_slots, record.slot_palettes, 3));
        ui::Drawing drawing(canvas);
        maps::draw_region_map(drawing, false);
    }
}
BENCHMARK(BM_CampaignMapView)->Unit(benchmark::kMillisecond);

} // namespace
