// Game screens: loading the title screen (two pictures of two layers each, the heaviest of the
// sample screens) from the sample tree, and drawing all its layers on a screen-sized picture; the
// house-selection cursor composed from parts placed as far apart as a definition can put them.
#include "buildtree/asm_source.h"
#include "buildtree/state.h"
#include "objgfx/state.h"
#include "platform/ui/model.h"
#include "screens/herb_selector.h"
#include "screens/screen_loading.h"
#include "screens/screen_render.h"
#include "screens/state.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

ui::Picture open_screens_canvas()
{
    std::filesystem::current_path(ZOQ_SAMPLE_TREE);
    buildtree::reset_state();
    objgfx::reset_state();
    screens::reset_state();
    ui::reset_model();
    return ui::Picture(screens::CANVAS_WIDTH, screens::CANVAS_HEIGHT, 24);
}

void render_title_layers(ui::Picture& canvas)
{
    for (const int code : {4, 5, 6, 7}) {
        screens::render_layer_elements(code);
        screens::draw_screen_layer(code, code != 4, true, canvas);
    }
}

// Goal: under 20 ms for the load and all layers.
void BM_LoadAndRenderTitleScreen(benchmark::State& bench)
{
    ui::Picture canvas = open_screens_canvas();
    for (auto _ : bench) {
        screens::load_screen(screens::SCREEN_TITLE);
        render_title_layers(canvas);
        benchmark::DoNotOptimize(canvas.pixel(0, 0));
    }
}
BENCHMARK(BM_LoadAndRenderTitleScreen)->Unit(benchmark::kMillisecond);

void BM_RenderTitleLayers(benchmark::State& bench)
{
    ui::Picture canvas = open_screens_canvas();
    screens::load_screen(screens::SCREEN_TITLE);
    for (auto _ : bench) {
        render_title_layers(canvas);
        benchmark::DoNotOptimize(canvas.pixel(0, 0));
    }
}
BENCHMARK(BM_RenderTitleLayers)->Unit(benchmark::kMillisecond);

// Goal: under 2 ms, however far off a damaged definition places a part.
void BM_ComposeCursorWithPartsFarApart(benchmark::State& bench)
{
    const buildtree::AsmSource definition =
        buildtree::AsmSource::from_bytes("bigcrs_spr_cfg:\tdc.w 2\r\n"
                                         "\tdc.w $20,$10,0,spr4x2,$E7BC,0\r\n"
                                         "\tdc.w $10,$10,$3FE0,spr2x2,$E7C0,$3FE0\r\n"
                                         "\tdc.w $20,$10,-$8000,spr4x2,$EFBC,-$8000\r\n");
    const std::vector<std::uint8_t> tiles(16 * 32, 0x11);
    std::vector<screens::CursorPart> parts;
    screens::parse_cursor_definition(definition, parts);
    for (auto _ : bench) {
        const ui::Picture cursor = screens::compose_cursor(parts, tiles);
        benchmark::DoNotOptimize(cursor.pixel(0, 0));
    }
}
BENCHMARK(BM_ComposeCursorWithPartsFarApart)->Unit(benchmark::kMillisecond);

} // namespace
