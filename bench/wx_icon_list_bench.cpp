// A large-icon list of 512 metatile-sized pictures on the real presenter (needs a display: run
// under scripts/with-display): every picture redrawn, and the list emptied and filled again, as
// the metatile page does after a Save or a reset, each until the list has painted.
#include "platform/ui/model.h"
#include "platform/ui/wx_presenter.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int WINDOW = 1;
constexpr int LIST = 2;
constexpr int FIRST_PICTURE = 100;
constexpr int COUNT = 512;

// Each call draws other pixels, so nothing could be taken as unchanged.
void draw_pictures(int round)
{
    for (int k = 0; k < COUNT; ++k)
        ui::model().pictures().create(FIRST_PICTURE + k, 32, 32, 24,
                                      ui::rgb((k * 7 + round) & 255, (k * 3) & 255, round & 255));
}

void fill_list()
{
    ui::Model& m = ui::model();
    m.clear_items(LIST);
    for (int k = 0; k < COUNT; ++k)
        m.add_item(LIST, -1, std::to_string(k), FIRST_PICTURE + k);
}

// The model's own delivery of changed pictures, then the presenter's paint.
void settle()
{
    ui::model().flush_surfaces();
    ui::model().presenter().pump(0);
}

// With `refill`, the list is emptied and filled again after the pictures are redrawn.
void BM_IconList(benchmark::State& state, bool refill)
{
    if (!ui::install_wx_presenter()) {
        state.SkipWithError("no display: run under scripts/with-display");
        return;
    }
    ui::Model& m = ui::model();
    m.open_window(WINDOW, 40, 40, 700, 320, "icons");
    m.create_control(LIST, ui::ControlKind::ICON_LIST, 15, 25, 637, 250);
    draw_pictures(0);
    fill_list();
    m.set_state(LIST, 0);
    settle();
    int round = 0;
    for (auto _ : state) {
        draw_pictures(++round);
        if (refill)
            fill_list();
        settle();
    }
    m.close_window(WINDOW);
    m.presenter().pump(0);
}
BENCHMARK_CAPTURE(BM_IconList, pictures_redrawn, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IconList, list_refilled, true)->Unit(benchmark::kMillisecond);

} // namespace
