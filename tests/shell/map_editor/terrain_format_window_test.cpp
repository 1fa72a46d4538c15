// The terrain formatting window on a loaded sample map: "да" formats as the worker does and
// redraws the minimap and the view, "нет" changes nothing, the close box stops the worker with
// every cell still a metatile.
#include "maps/map_view.h"
#include "maps/terrain_format.h"
#include "maps/terrain_rules.h"
#include "shell/map_editor/map_page.h"
#include "shell/map_editor/map_tools_fixture.h"
#include "shell/map_editor/terrain_format_window.h"
#include "shell/options/options_page.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace shell;

class TerrainFormatWindow : public shelltest::MapTools {
protected:
    static constexpr ui::Colour MARK = ui::rgb(1, 2, 3);

    // A loaded campaign map with grounds painted on it without any edge.
    void load_rough_map(int row = 0)
    {
        start();
        select(row);
        ASSERT_NE(maps::state().map_size, 0);
        const int n = maps::state().map_size - 1;
        ellipse(n / 4, n / 4, n / 5, n / 6, 143);
        ellipse(n / 4, n / 4, n / 8, n / 9, 160);
        ellipse(3 * n / 4, n / 3, n / 6, n / 6, 191);
        ellipse(3 * n / 4, n / 3, n / 12, n / 12, 207);
        ellipse(n / 2, 3 * n / 4, n / 5, n / 10, 143);
    }

    // A marked view and minimap terrain layer, so that a redraw shows.
    static void blank_canvases()
    {
        ui::Model& m = ui::model();
        m.set_canvas_picture(CANVAS_MAP_VIEW, ui::Picture(4, 4, MARK));
        m.pictures().create(maps::PICTURE_MINIMAP_TERRAIN, 128, 128, 24, MARK);
    }
    static bool view_redrawn() { return ui::model().canvas_picture(CANVAS_MAP_VIEW).width() > 4; }
    static bool minimap_terrain_redrawn()
    {
        const ui::Picture layer = ui::model().pictures().get(maps::PICTURE_MINIMAP_TERRAIN);
        return (layer.pixel(0, 0) & 0xFFFFFF) != MARK;
    }

    static ui::Event close_event()
    {
        ui::Event event;
        event.kind = ui::EVENT_CLOSE_WINDOW;
        event.window = WINDOW_TERRAIN_FORMAT;
        return event;
    }

    static void user_answers(int control)
    {
        ui::post_control_event(WINDOW_TERRAIN_FORMAT, control);
    }

    // What the worker makes of the map with `seed`; the map is left as it was.
    std::vector<std::int16_t> formatted_by_worker(std::uint32_t seed)
    {
        const std::vector<std::int16_t> before = terrain();
        std::atomic<int> progress{0};
        EXPECT_TRUE(maps::format_terrain(seed, {}, progress).finished);
        const std::vector<std::int16_t> after = terrain();
        set_terrain(before);
        return after;
    }

    static void expect_main_window_back()
    {
        const ui::Model& m = ui::model();
        EXPECT_FALSE(m.window_exists(WINDOW_TERRAIN_FORMAT));
        EXPECT_TRUE(m.find_window(MAIN_WINDOW)->enabled);
        EXPECT_EQ(m.active_window(), MAIN_WINDOW);
    }
};

TEST_F(TerrainFormatWindow, YesFormatsAsTheWorkerDoesAndRedraws)
{
    load_rough_map();
    const std::vector<std::int16_t> rough = terrain();
    const std::vector<std::int16_t> expected = formatted_by_worker(7);
    ASSERT_NE(expected, rough);
    blank_canvases();

    TerrainFormatDialog dialog;
    dialog.seed = 7;
    ASSERT_TRUE(open_terrain_format_window(dialog));
    ui::Model& m = ui::model();
    EXPECT_FALSE(m.find_window(MAIN_WINDOW)->enabled);
    EXPECT_EQ(m.find_window(WINDOW_TERRAIN_FORMAT)->title, "форматирование");
    EXPECT_EQ(m.text(TEXT_TERRAIN_FORMAT_WARNING).rfind("Форматирование карты работает", 0), 0u);
    EXPECT_NE(m.text(TEXT_TERRAIN_FORMAT_WARNING).find("по новой.\n\nПродолжить?"),
              std::string::npos);
    EXPECT_FALSE(m.control_visible(PROGRESS_TERRAIN_FORMAT));
    EXPECT_EQ(m.find_control(PROGRESS_TERRAIN_FORMAT)->maximum, 33);

    m.user_click(BUTTON_TERRAIN_FORMAT_YES);
    run_terrain_format_loop(view(), dialog);
    EXPECT_EQ(dialog.terrain_format_state, 2);
    EXPECT_EQ(terrain(), expected);
    EXPECT_TRUE(view_redrawn());
    EXPECT_TRUE(minimap_terrain_redrawn());
    expect_main_window_back();
}

TEST_F(TerrainFormatWindow, PageButtonFormatsTheWholeMap)
{
    load_rough_map();
    const std::vector<std::int16_t> rough = terrain();
    blank_canvases();
    ui::model().user_click(BUTTON_TERRAIN_FORMATTING);
    user_answers(BUTTON_TERRAIN_FORMAT_YES);
    idle();
    EXPECT_NE(terrain(), rough);
    // Whatever variants the fresh seed drew, no rule is left to apply.
    std::atomic<int> progress{0};
    const maps::TerrainRuleTable& rules = maps::built_in_terrain_rules();
    EXPECT_EQ(
        maps::run_terrain_rule_pass(rules, maps::TerrainRuleIndex(rules), 3, {}, progress).changes,
        0);
    EXPECT_TRUE(minimap_terrain_redrawn());
    expect_main_window_back();
}

TEST_F(TerrainFormatWindow, NoChangesNothingAndRedrawsNothing)
{
    load_rough_map();
    const std::vector<std::int16_t> rough = terrain();
    blank_canvases();
    ui::model().user_click(BUTTON_TERRAIN_FORMATTING);
    user_answers(BUTTON_TERRAIN_FORMAT_NO);
    idle();
    EXPECT_EQ(terrain(), rough);
    EXPECT_FALSE(view_redrawn());
    EXPECT_FALSE(minimap_terrain_redrawn());
    expect_main_window_back();

    // The close box before "да": nothing changes, the view alone is redrawn.
    ui::model().user_click(BUTTON_TERRAIN_FORMATTING);
    ui::model().post_event(close_event());
    idle();
    EXPECT_EQ(terrain(), rough);
    EXPECT_TRUE(view_redrawn());
    EXPECT_FALSE(minimap_terrain_redrawn());
    expect_main_window_back();
}

TEST_F(TerrainFormatWindow, CloseBoxStopsTheWorkerAndLeavesEveryCellAMetatile)
{
    start();
    click(BUTTON_OPTIONS);
    click(CHECK_X128);
    click(BUTTON_MAP_EDITOR);
    select(0);
    ASSERT_EQ(maps::state().map_size, 129);
    for (int k = 0; k < 12; ++k) {
        ellipse(10 + 10 * k, 20 + 8 * k, 6, 5, k % 2 == 0 ? 143 : 191);
        ellipse(10 + 10 * k, 20 + 8 * k, 2, 2, k % 2 == 0 ? 160 : 207);
    }
    blank_canvases();

    TerrainFormatDialog dialog;
    dialog.seed = 4;
    ASSERT_TRUE(open_terrain_format_window(dialog));
    ui::model().user_click(BUTTON_TERRAIN_FORMAT_YES);
    // The user closes the window once the bar has moved a few rows.
    std::thread user([&dialog] {
        while (!dialog.worker.finished() && dialog.worker.progress() < 4)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ui::model().post_event(close_event());
    });
    run_terrain_format_loop(view(), dialog);
    user.join();

    EXPECT_TRUE(dialog.worker.finished());
    if (dialog.terrain_format_state == 1) {
        EXPECT_TRUE(view_redrawn());
        EXPECT_FALSE(minimap_terrain_redrawn());
    } else {
        EXPECT_EQ(dialog.terrain_format_state, 2); // the worker was quicker than the user
    }
    // The worker is gone: nothing changes the grid any more.
    const std::vector<std::int16_t> stopped = terrain();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(terrain(), stopped);
    const int metatiles = maps::state().tables.metatile_count;
    for (std::int16_t id : stopped)
        ASSERT_TRUE(id >= 1 && id < metatiles) << id;
    expect_main_window_back();
}

} // namespace
