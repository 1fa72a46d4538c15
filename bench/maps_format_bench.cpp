// Benchmark: terrain formatting of a 128 x 128 sample map (two pre-passes and the rule pass of the
// built-in rules), the map restored before every run.
#include "maps/map_lists.h"
#include "maps/mission_load.h"
#include "maps/state.h"
#include "maps/terrain_format.h"
#include "objgfx/blocks.h"
#include "objgfx/state.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void load_large_map()
{
    std::filesystem::current_path(ZOQ_SAMPLE_TREE);
    objgfx::reset_state();
    objgfx::state().metatile_count = 512;
    objgfx::load_block_types();
    maps::reset_state();
    maps::state().tables.block_types = objgfx::state().block_types;
    maps::state().tables.metatile_count = 512;
    maps::load_map_lists("1");
    maps::load_mission(maps::slot_map_path(0, "1"), maps::slot_mission_path(0, "1"),
                       maps::MissionRules::CHECKED);
}

void BM_FormatTerrain128(benchmark::State& state)
{
    load_large_map();
    const auto rough = maps::state().map_cells;
    long changes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        maps::state().map_cells = rough;
        state.ResumeTiming();
        std::atomic<int> progress{0};
        changes = maps::format_terrain(1, {}, progress).changes;
        benchmark::DoNotOptimize(changes);
    }
    state.counters["changes"] = static_cast<double>(changes);
}
BENCHMARK(BM_FormatTerrain128)->Unit(benchmark::kMillisecond);

} // namespace
