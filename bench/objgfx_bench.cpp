// Graphics start-up on the sample tree, and drawing one metatile from its words.
#include "objgfx/icons.h"
#include "objgfx/metatiles.h"
#include "objgfx/sprites.h"
#include "objgfx/startup_config.h"
#include "objgfx/state.h"
#include "platform/ui/model.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

// The tile set and metatiles, palettes and block tables, metatile images, sprite sources, every
// unit's 40 sprite pictures and every icon, as the start-up makes them.
void BM_GraphicsStartUp(benchmark::State& bench)
{
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(ZOQ_SAMPLE_TREE);
    ui::reset_model();
    ui::headless().set_unexpected_dialog_hook([](const ui::DialogRequest&) {});
    for (auto _ : bench) {
        objgfx::reset_state();
        objgfx::load_tileset_and_metatiles();
        objgfx::load_map_editor_graphics(true);
        buildtree::Problems problems;
        objgfx::load_graphics_configuration({"none", "none"}, problems);
        for (int u = 1; u <= 32; ++u) {
            // The sample tree's sprite numbers; kind 1 fills all eight directions.
            objgfx::build_unit_sprite_images(u, 2 + 12 * (u - 1), 1);
        }
        auto& icons = objgfx::state().unit_icons;
        for (int u = 1; u < objgfx::UNIT_RECORDS; ++u) {
            icons[u].small_icon_path = "gfx\\small_icons\\trike.smd";
            icons[u].large_icon_path = "gfx\\large_icons\\trike.bin";
            icons[u].large_icon_palette_path = "gfx\\large_icons\\trike_pal.bin";
        }
        objgfx::draw_unit_icons(false);
        benchmark::DoNotOptimize(objgfx::state().metatile_images.data());
    }
    std::filesystem::current_path(previous);
}
BENCHMARK(BM_GraphicsStartUp)->Unit(benchmark::kMillisecond);

void BM_DrawMetatileFromWords(benchmark::State& bench)
{
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(ZOQ_SAMPLE_TREE);
    ui::reset_model();
    objgfx::reset_state();
    objgfx::load_tileset_and_metatiles();
    std::filesystem::current_path(previous);
    ui::Picture target(672, 576, 24);
    int m = 0;
    for (auto _ : bench) {
        objgfx::draw_metatile(target, m, (m % 21) * 32, (m / 21 % 18) * 32, 0);
        m = (m + 1) % 512;
        benchmark::DoNotOptimize(target.pixels());
    }
}
BENCHMARK(BM_DrawMetatileFromWords)->Unit(benchmark::kNanosecond);

} // namespace
