// Merging a screen's tiles into its combined tile set: 2,000 to 8,000 tiles, each a copy of one
// of an eighth as many different tiles, as it is or mirrored, so the set merges to within any
// screen's limit. The program's merge beside the plain scan of every earlier kept tile.
#include "game/screens/tile_merge_scan.h"
#include "screens/combined_tiles.h"
#include "screens/tile_mirrors.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

struct MergeInput {
    std::vector<std::uint8_t> tiles;
    std::vector<screens::TileRemap> used;
};

MergeInput make_input(std::size_t count)
{
    std::mt19937 rnd(7);
    std::vector<screens::Tile> bases(count / 8);
    for (screens::Tile& t : bases) {
        for (std::uint8_t& b : t) {
            b = std::uint8_t(rnd());
        }
    }
    MergeInput in;
    in.used.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const screens::Tile t =
            screens::mirrored(bases[rnd() % bases.size()], int(rnd() % 2), int(rnd() % 2));
        in.tiles.insert(in.tiles.end(), t.begin(), t.end());
        in.used[i].used = 1;
    }
    return in;
}

void BM_MergeTilesHashed(benchmark::State& state)
{
    const MergeInput in = make_input(std::size_t(state.range(0)));
    screens::ExportReport quiet;
    for (auto _ : state) {
        std::vector<screens::TileRemap> remap = in.used;
        benchmark::DoNotOptimize(screens::merge_tiles(in.tiles, remap, quiet));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MergeTilesHashed)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_MergeTilesScan(benchmark::State& state)
{
    const MergeInput in = make_input(std::size_t(state.range(0)));
    for (auto _ : state) {
        std::vector<screens::TileRemap> remap = in.used;
        benchmark::DoNotOptimize(screens::test::scan_merge_tiles(in.tiles, remap));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MergeTilesScan)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

} // namespace
