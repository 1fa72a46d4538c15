// Game screens: loading the title screen (two pictures of two layers each, the heaviest of the
// sample screens) from the sample tree, and drawing all its layers on the screens page's canvas.
#include "buildtree/state.h"
#include "objgfx/state.h"
#include "platform/ui/model.h"
#include "screens/screen_controls.h"
#include "screens/screen_loading.h"
#include "screens/screen_render.h"
#include "screens/state.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void open_screens_canvas()
{
    std::filesystem::current_path(ZOQ_SAMPLE_TREE);
    buildtree::reset_state();
    objgfx::reset_state();
    screens::reset_state();
    ui::reset_model();
    ui::Model& m = ui::model();
    m.open_window(0, 0, 0, 1015, 680, "ZOQ");
    m.create_control(screens::SCREEN_CANVAS, ui::ControlKind::CANVAS, 0, 0, screens::CANVAS_WIDTH,
                     screens::CANVAS_HEIGHT);
    m.create_control(screens::BORDER_CHECK, ui::ControlKind::CHECK_BOX, 520, 0, 40, 20, "B");
    m.set_state(screens::BORDER_CHECK, 1);
}

void render_title_layers()
{
    screens::render_screen_elements(4, 0);
    screens::render_screen_elements(5, 1);
    screens::render_screen_elements(6, 1);
    screens::render_screen_elements(7, 1);
}

// Goal: under 20 ms for the load and all layers.
void BM_LoadAndRenderTitleScreen(benchmark::State& bench)
{
    open_screens_canvas();
    for (auto _ : bench) {
        screens::state().current_screen = screens::SCREEN_TITLE;
        screens::load_screen();
        render_title_layers();
        benchmark::DoNotOptimize(ui::model().canvas_surface(screens::SCREEN_CANVAS));
    }
}
BENCHMARK(BM_LoadAndRenderTitleScreen)->Unit(benchmark::kMillisecond);

void BM_RenderTitleLayers(benchmark::State& bench)
{
    open_screens_canvas();
    screens::state().current_screen = screens::SCREEN_TITLE;
    screens::load_screen();
    for (auto _ : bench) {
        render_title_layers();
        benchmark::DoNotOptimize(ui::model().canvas_surface(screens::SCREEN_CANVAS));
    }
}
BENCHMARK(BM_RenderTitleLayers)->Unit(benchmark::kMillisecond);

} // namespace
