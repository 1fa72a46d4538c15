// The de-duplicating tile-set save and the distinct-tile count on 512 metatiles (8,192 cells)
// that come down, mirrors included, to 2,000 tiles; beside them the pairwise scan (each cell
// tested against every tile found so far in its four mirrors) as the baseline.
#include "objgfx/tiles.h"
#include "objgfx/tileset_save.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr int METATILES = 512;
constexpr int DISTINCT = 2000;

// 2,000 random tile pictures; each cell shows one of them in one of its four mirrors.
std::vector<objgfx::Metatile> mirrored_metatiles()
{
    std::mt19937 random(7);
    std::vector<std::array<std::uint8_t, 32>> designs(DISTINCT);
    for (auto& d : designs)
        for (auto& b : d)
            b = std::uint8_t(random());
    std::vector<objgfx::Metatile> metatiles(METATILES);
    for (int k = 0; k < METATILES * 16; ++k) {
        const int design = k < DISTINCT ? k : int(random() % DISTINCT);
        const int mirror = int(random() % 4);
        objgfx::store_tile_flipped(designs[std::size_t(design)].data(),
                                   metatiles[std::size_t(k / 16)].pixels[k % 16].data(), mirror & 1,
                                   mirror >> 1);
    }
    return metatiles;
}

void BM_NumberTilesHashed(benchmark::State& bench)
{
    std::vector<objgfx::Metatile> metatiles = mirrored_metatiles();
    for (auto _ : bench) {
        const int count = objgfx::number_metatile_tiles(metatiles);
        benchmark::DoNotOptimize(count);
        benchmark::DoNotOptimize(objgfx::numbered_tile_bytes(metatiles).data());
        benchmark::DoNotOptimize(objgfx::metatile_word_bytes(metatiles).data());
    }
}
BENCHMARK(BM_NumberTilesHashed)->Unit(benchmark::kMillisecond);

// Each cell against the tiles found so far, four mirrors each, copies made in one buffer.
int number_tiles_pairwise(std::vector<objgfx::Metatile>& metatiles)
{
    std::vector<const std::uint8_t*> tiles;
    std::uint8_t mirrored[32];
    for (objgfx::Metatile& m : metatiles) {
        for (int c = 0; c < 16; ++c) {
            bool found = false;
            for (std::size_t t = 0; t < tiles.size() && !found; ++t) {
                for (int mirror = 0; mirror < 4 && !found; ++mirror) {
                    objgfx::store_tile_flipped(tiles[t], mirrored, mirror >> 1, mirror & 1);
                    found = std::memcmp(mirrored, m.pixels[c].data(), 32) == 0;
                }
            }
            if (!found)
                tiles.push_back(m.pixels[c].data());
        }
    }
    return int(tiles.size());
}

void BM_NumberTilesPairwise(benchmark::State& bench)
{
    std::vector<objgfx::Metatile> metatiles = mirrored_metatiles();
    for (auto _ : bench)
        benchmark::DoNotOptimize(number_tiles_pairwise(metatiles));
}
BENCHMARK(BM_NumberTilesPairwise)->Unit(benchmark::kMillisecond);

} // namespace
