// The Screens tab's game view: the chosen screen's tile maps as the game shows them, plane by
// plane, in the chosen view type.
#include "shell/screens/screens_tab.h"

#include "buildtree/state.h"
#include "objgfx/tiles.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "screens/screen_loading.h"
#include "screens/state.h"
#include "shell/screens/screens_page.h"

#include <span>
#include <vector>

namespace shell {

using namespace screens_tab;

namespace {

using ui::ControlKind;

std::span<const std::uint8_t> map_block(int slot)
{
    return buildtree::state().screen_map_blocks[std::size_t(slot)];
}

struct Plane {
    int slot;
    int skip_zero = 0;
    int start = 0;
    int row_skip = 0;
    int tile_offset = 0;
    int palette = 0;
};

// The view type chosen with options 1786..1789.
objgfx::TilePreviewMode preview_mode()
{
    ui::Model& m = ui::model();
    using enum objgfx::TilePreviewMode;
    if (m.state(OPTION_VIEW_IMAGE) == 1)
        return TILES;
    if (m.state(OPTION_VIEW_IMAGE + 1) == 1)
        return PALETTES;
    if (m.state(OPTION_VIEW_IMAGE + 2) == 1)
        return MIRRORS;
    return PRIORITIES;
}

void draw_plane(const Plane& p)
{
    ui::Drawing drawing = ui::draw_on_canvas(CANVAS_GAME_VIEW);
    if (!drawing.valid())
        return;
    objgfx::draw_tile_preview(drawing, map_block(p.slot), buildtree::state().screen_tiles_block,
                              p.row_skip, p.skip_zero, p.start, p.tile_offset, p.palette,
                              preview_mode(), ui::model().state(CHECK_BORDER) == 1);
}

void clear_game_view()
{
    ui::Drawing drawing = ui::draw_on_canvas(CANVAS_GAME_VIEW);
    if (!drawing.valid())
        return;
    drawing.box(0, 0, screens::CANVAS_WIDTH, screens::CANVAS_HEIGHT, ui::rgb(0, 0, 0));
    if (ui::model().state(CHECK_BORDER) == 1)
        drawing.box(screens::GAME_SCREEN_WIDTH, 0, 1, screens::CANVAS_HEIGHT, ui::rgb(0, 200, 0));
}

// The planes of one game view option of a screen, bottom first; none: the view is cleared.
std::vector<Plane> game_view_planes(int index, int option)
{
    // A title map holds two 64-column pictures side by side.
    constexpr int HALF_ROW = 128;
    constexpr int STATS_TILE_OFFSET = 384;
    constexpr int FINAL_PALETTE_ROW = 13;
    switch (index) {
    case screens::SCREEN_HERBS:
        if (option == 0)
            return {{1}};
        if (option == 1)
            return {{2}};
        return {{2}, {1, 1}};
    case screens::SCREEN_TITLE:
    case screens::SCREEN_LOGOS:
        if (option <= 1)
            return {{1, 0, option * HALF_ROW, HALF_ROW}};
        return {};
    case screens::SCREEN_FINAL:
        if (option == 0)
            return {{1, 0, 0, 0, 0, FINAL_PALETTE_ROW}};
        if (option == 1)
            return {{2}};
        if (option == 2)
            return {{2}, {1, 1}};
        return {};
    case screens::SCREEN_VICTORY:
    case screens::SCREEN_LOSE:
        return {{option + 1}};
    case screens::SCREEN_STATS1:
        if (option == 0)
            return {{1}};
        if (option == 1)
            return {{2, 0, 0, 0, STATS_TILE_OFFSET}};
        return {};
    default:
        return option == 0 ? std::vector<Plane>{{1}} : std::vector<Plane>{};
    }
}

} // namespace

namespace screens_tab {

void create_game_view()
{
    ui::Model& m = ui::model();
    m.create_control(FRAME_GAME_VIEW, ControlKind::FRAME, 5, 55, 345, 385, "game");
    m.create_control(SCROLL_GAME_VIEW, ControlKind::SCROLL_AREA, 15, 72, 324, 245);
    m.set_inner_size(SCROLL_GAME_VIEW, screens::CANVAS_WIDTH, screens::CANVAS_HEIGHT);
    m.open_container(SCROLL_GAME_VIEW);
    m.create_control(CANVAS_GAME_VIEW, ControlKind::CANVAS, 0, 0, screens::CANVAS_WIDTH,
                     screens::CANVAS_HEIGHT);
    m.close_container();
    m.create_control(FRAME_GAME_LAYERS, ControlKind::FRAME, 15, 322, 150, 110, "layers | слои");
    static const char* const LAYERS[] = {"layer 1", "layer 2", "both | оба", "select"};
    for (int k = 0; k < 4; ++k)
        m.create_control(OPTION_GAME_FIRST + k, ControlKind::OPTION, 25, 340 + 22 * k, 130, 20,
                         LAYERS[k]);
    m.set_state(OPTION_GAME_FIRST, 1);
    m.create_control(TEXT_VIEW_TYPE, ControlKind::TEXT, 175, 325, 165, 20,
                     "Screen View Type | Вид отображения");
    static const char* const VIEWS[] = {"image", "pals", "mirrors", "prior."};
    for (int k = 0; k < 4; ++k)
        m.create_control(OPTION_VIEW_IMAGE + k, ControlKind::OPTION, 175 + 80 * (k % 2),
                         350 + 25 * (k / 2), 75, 20, VIEWS[k]);
    m.set_state(OPTION_VIEW_IMAGE, 1);
}

} // namespace screens_tab

void draw_screens_game_view(const ScreensPageState& page)
{
    const int index = page.screen;
    const int option = chosen_option(OPTION_GAME_FIRST);
    const std::vector<Plane> planes = game_view_planes(index, option);
    if (planes.empty()) {
        clear_game_view();
        return;
    }
    for (const Plane& plane : planes)
        draw_plane(plane);
    if (index != screens::SCREEN_HERBS || option != 3)
        return;
    ui::Drawing drawing = ui::draw_on_canvas(CANVAS_GAME_VIEW);
    if (!drawing.valid() || !ui::model().pictures().exists(screens::TREE_CURSOR_PICTURE))
        return;
    const screens::State& s = screens::state();
    for (int i = 1; i < screens::HOUSE_RECORDS; ++i) {
        const screens::HouseCamp& camp = s.house_camps[std::size_t(i)];
        if (camp.enabled != 0)
            drawing.draw_numbered_picture(screens::TREE_CURSOR_PICTURE, camp.cursor_x,
                                          camp.cursor_y, true);
    }
}

} // namespace shell
