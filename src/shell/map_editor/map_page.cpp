// The Map Editor page's controls and pictures, the switch between the terrain and the mission
// tools, the house frame, and the strip's length.
#include "shell/map_editor/map_page.h"

#include "maps/map_edit.h"
#include "maps/metatile_strip.h"
#include "maps/state.h"
#include "maps/template_edit.h"
#include "maps/template_strip.h"
#include "objgfx/state.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "shell/app/kit/page_controls.h"
#include "shell/app/main_window.h"
#include "shell/app/state.h"
#include "shell/map_editor/mission_panel.h"

#include <array>

namespace shell {

namespace {

constexpr int BAR_Y = 609;
constexpr int EMBLEM_SIZE = 14;
constexpr int EMBLEM_X = 62;
constexpr int EMBLEM_Y = 612;
constexpr int EMBLEM_STEP = 18;

constexpr std::array<ui::Colour, maps::HOUSE_COUNT> HOUSE_COLOURS = {
    ui::rgb(200, 40, 40), ui::rgb(40, 90, 210), ui::rgb(40, 160, 60), ui::rgb(200, 160, 70),
    ui::rgb(140, 60, 170)};

constexpr std::array<const char*, 6> BEHAVIOURS = {"охранять", "охр. местн.", "харвестинг",
                                                   "в засаде", "охота",       "развернуть"};

void create(int number, ui::ControlKind kind, int x, int y, int w, int h,
            const std::string& text = "", unsigned options = 0)
{
    ui::model().create_control(number, kind, x, y, w, h, text, options);
}

void scroll_bar(int number, int x, int y, int w, int h, int maximum, int page, unsigned options)
{
    ui::Model& m = ui::model();
    create(number, ui::ControlKind::SCROLL_BAR, x, y, w, h, "", options);
    m.set_range(number, 1, maximum);
    m.set_page(number, page);
    m.set_state(number, 1);
}

// A 14 x 14 emblem: the house colour with a darker rim and a white diamond.
ui::Picture emblem_picture(ui::Colour colour)
{
    ui::Picture picture(EMBLEM_SIZE, EMBLEM_SIZE, 24, colour);
    ui::Drawing d(picture);
    d.outline_box(0, 0, EMBLEM_SIZE, EMBLEM_SIZE, ui::rgb(20, 20, 20));
    for (int k = 0; k < 4; ++k) {
        d.line(7 - k, 4 + k, 6 + k, 4 + k, ui::rgb(250, 250, 250));
        d.line(7 - k, 9 - k, 6 + k, 9 - k, ui::rgb(250, 250, 250));
    }
    return picture;
}

// The marked copy shown while a house is off: two red double diagonals of four lines each.
ui::Picture crossed_picture(const ui::Picture& emblem)
{
    ui::Picture picture = emblem;
    ui::Drawing d(picture);
    const int last = EMBLEM_SIZE - 1;
    const ui::Colour red = ui::rgb(255, 0, 0);
    for (int k : {-2, -1, 1, 2}) {
        const int a = k > 0 ? k : 0;
        const int b = k < 0 ? -k : 0;
        d.line(a, b, last - b, last - a, red);
        d.line(last - a, b, b, last - a, red);
    }
    return picture;
}

// The house emblems and their crossed copies, recorded in the mission's house table.
void make_emblems()
{
    ui::PictureTable& pictures = ui::model().pictures();
    for (int h = 0; h < maps::HOUSE_COUNT; ++h) {
        const ui::Picture emblem = emblem_picture(HOUSE_COLOURS[static_cast<std::size_t>(h)]);
        pictures.set(PICTURE_FIRST_EMBLEM + h, emblem);
        pictures.set(PICTURE_FIRST_CROSSED_EMBLEM + h, crossed_picture(emblem));
        maps::MissionHouse& house = maps::state().mission_houses[static_cast<std::size_t>(h)];
        house.emblem_image = PICTURE_FIRST_EMBLEM + h;
        house.crossed_image = PICTURE_FIRST_CROSSED_EMBLEM + h;
        house.image_gadget = FIRST_HOUSE_EMBLEM + h;
    }
}

// Icons of the three picture buttons: a template grid, a filled box, a wave of terrain.
void make_tool_icons()
{
    ui::PictureTable& pictures = ui::model().pictures();
    const ui::Colour ink = ui::rgb(30, 30, 30);
    ui::Picture grid(16, 17, 24, ui::rgb(236, 236, 236));
    ui::Drawing g(grid);
    for (int k = 2; k <= 14; k += 4) {
        g.line(2, k, 14, k, ink);
        g.line(k, 2, k, 14, ink);
    }
    pictures.set(PICTURE_FIRST_TOOL_ICON, grid);
    ui::Picture fill(16, 17, 24, ui::rgb(236, 236, 236));
    ui::Drawing f(fill);
    f.box(3, 6, 10, 9, ui::rgb(214, 180, 90));
    f.outline_box(3, 6, 10, 9, ink);
    f.line(8, 1, 8, 5, ink);
    f.line(6, 3, 8, 5, ink);
    f.line(10, 3, 8, 5, ink);
    pictures.set(PICTURE_FIRST_TOOL_ICON + 1, fill);
    ui::Picture wave(16, 17, 24, ui::rgb(214, 180, 90));
    ui::Drawing w(wave);
    w.box(0, 10, 16, 7, ui::rgb(120, 90, 60));
    for (int x = 0; x < 16; ++x) {
        w.plot(x, 9 + (x % 6 < 3 ? x % 3 : 3 - x % 3), ink);
    }
    pictures.set(PICTURE_FIRST_TOOL_ICON + 2, wave);
}

void create_view_controls(MapPageState& page)
{
    ui::Model& m = ui::model();
    create(CANVAS_MAP_VIEW, ui::ControlKind::CANVAS, 5, 10, 672, 576, "", ui::OPTION_KEYBOARD);
    scroll_bar(SCROLL_MAP_COLUMNS, 5, 586, 672, 20, 32, MAP_VIEW_COLUMNS, 0);
    scroll_bar(SCROLL_MAP_ROWS, 677, 10, 20, 576, 32, MAP_VIEW_ROWS, ui::OPTION_VERTICAL);
    for (int bar : {SCROLL_MAP_COLUMNS, SCROLL_MAP_ROWS}) {
        m.enable_control(bar, false);
        // The bars have no menu of their own.
        m.set_swallow_right_release(bar, true);
    }
    m.set_scroll_callback(SCROLL_MAP_COLUMNS, [&page](int) { on_map_hscroll(page); });
    m.set_scroll_callback(SCROLL_MAP_ROWS, [&page](int) { on_map_vscroll(page); });
    create(CANVAS_OBJECT_STRIP, ui::ControlKind::CANVAS, 5, 635, 672, 32, "", ui::OPTION_KEYBOARD);
    scroll_bar(SCROLL_OBJECT_STRIP, 5, 667, 672, 10, 21, STRIP_SLOTS, 0);
    m.set_scroll_callback(SCROLL_OBJECT_STRIP, [&page](int position) {
        maps::on_metatile_strip_scroll(page.view, position);
    });
    create(CANVAS_MINIMAP, ui::ControlKind::CANVAS, 760, 535, 128, 128);
}

// The terrain tools of the bottom bar.
void create_terrain_tools(MapPageState& page)
{
    ui::Model& m = ui::model();
    create(CANVAS_TEMPLATE_STRIP, ui::ControlKind::CANVAS, 5, BAR_Y, 321, 20);
    scroll_bar(SCROLL_TEMPLATE_STRIP, 5, BAR_Y + 20, 321, 3, 30, 16, 0);
    m.set_scroll_callback(SCROLL_TEMPLATE_STRIP, [&page](int) {
        maps::on_template_strip_scroll(page.view, ui::model().state(SCROLL_TEMPLATE_STRIP));
    });
    const std::array<const char*, 3> tips = {"edit templates | настройки шаблонов", "",
                                             "terrain formatting | форматирование ландшафта"};
    for (int k = 0; k < 3; ++k) {
        const int button = BUTTON_EDIT_TEMPLATES + k;
        create(button, ui::ControlKind::PICTURE_BUTTON, 335 + 18 * k, BAR_Y + 2, 16, 17);
        m.set_control_picture(button, PICTURE_FIRST_TOOL_ICON + k);
        if (*tips[static_cast<std::size_t>(k)] != '\0')
            m.set_tooltip(button, tips[static_cast<std::size_t>(k)]);
    }
    create(CHECK_BLOCK_NUMBERS, ui::ControlKind::CHECK_BOX, 427, BAR_Y, 74, 20, "blocks num");
    m.set_tooltip(CHECK_BLOCK_NUMBERS, "show metatiles nums | показать номера метатайлов");
    create(CHECK_ALL_BLOCKS, ui::ControlKind::CHECK_BOX, 503, BAR_Y, 66, 20, "all blocks");
    m.set_tooltip(CHECK_ALL_BLOCKS, "show all metatiles | показать все существующие метатайлы");
}

// The mission tools of the bottom bar, hidden until the mission view is on.
void create_mission_tools()
{
    ui::Model& m = ui::model();
    create(BUTTON_MISSION_OPTIONS, ui::ControlKind::BUTTON, 5, BAR_Y, 52, 20, "options");
    for (int h = 0; h < maps::HOUSE_COUNT; ++h) {
        create(FIRST_HOUSE_EMBLEM + h, ui::ControlKind::PICTURE, EMBLEM_X + EMBLEM_STEP * h,
               EMBLEM_Y, EMBLEM_SIZE, EMBLEM_SIZE);
        m.set_control_picture(FIRST_HOUSE_EMBLEM + h, PICTURE_FIRST_EMBLEM + h);
    }
    create(TRACK_PLACING_HEALTH, ui::ControlKind::TRACK_BAR, 152, BAR_Y, 96, 20);
    m.set_range(TRACK_PLACING_HEALTH, 0, 256);
    m.set_state(TRACK_PLACING_HEALTH, 256);
    m.set_tooltip(TRACK_PLACING_HEALTH, "HP setting % | количество жизней");
    create(TRACK_PLACING_DIRECTION, ui::ControlKind::TRACK_BAR, 250, BAR_Y, 60, 20);
    m.set_range(TRACK_PLACING_DIRECTION, 0, 7);
    m.set_tooltip(TRACK_PLACING_DIRECTION, "unit's angle setting | угол поворота юнита");
    create(COMBO_PLACING_BEHAVIOUR, ui::ControlKind::COMBO, 313, BAR_Y - 1, 96, 22);
    add_items(COMBO_PLACING_BEHAVIOUR, BEHAVIOURS);
    m.set_state(COMBO_PLACING_BEHAVIOUR, 0);
    m.set_tooltip(COMBO_PLACING_BEHAVIOUR, "AI unit's setting | поведение юнита");
    create(OPTION_KIND_UNITS, ui::ControlKind::OPTION, 412, BAR_Y, 50, 20, "units");
    create(OPTION_KIND_BUILDINGS, ui::ControlKind::OPTION, 464, BAR_Y, 52, 20, "build.");
    create(OPTION_KIND_SPECIALS, ui::ControlKind::OPTION, 518, BAR_Y, 50, 20, "spec.");
    m.set_state(OPTION_KIND_UNITS, 1);
    m.show_control(BUTTON_MISSION_OPTIONS, false);
    for (int n = TRACK_PLACING_HEALTH; n <= OPTION_KIND_SPECIALS; ++n)
        m.show_control(n, false);
}

// The controls of both bars: the mission check box, the cursor position and its button.
void create_common_tools()
{
    ui::Model& m = ui::model();
    create(CHECK_MISSION_VIEW, ui::ControlKind::CHECK_BOX, 572, BAR_Y, 60, 20, "mission");
    m.set_tooltip(CHECK_MISSION_VIEW, "отобразить карту миссии");
    create(TEXT_CURSOR_POSITION, ui::ControlKind::TEXT, 634, BAR_Y + 2, 52, 18, "",
           ui::OPTION_CENTRED);
    create(BUTTON_COORDINATES, ui::ControlKind::BUTTON, 689, BAR_Y + 3, 14, 14);
    m.set_tooltip(BUTTON_COORDINATES, "change coordinates type | изменить вид координат");
}

} // namespace

void create_map_page(MapPageState& page)
{
    ui::model().use_window(MAIN_WINDOW);
    make_emblems();
    make_tool_icons();
    create_view_controls(page);
    create_terrain_tools(page);
    create_mission_tools();
    create_common_tools();
    create_mission_panel();
    page.view.placing_house = 0;
    page.view.map_object_kind = maps::KIND_UNITS;
    set_object_strip_limit(page, terrain_strip_limit(page), STRIP_SLOTS);
    maps::draw_metatile_strip(page.view);
    maps::copy_template_to_editor(page.view, 1);
}

int terrain_strip_limit(const MapPageState& page)
{
    const objgfx::State& gfx = objgfx::state();
    if (page.view.show_all_blocks != 0)
        return gfx.metatile_count > 0 ? gfx.metatile_count - 1 : 0;
    // Entries of the plain list are numbered from 1; entry 0 is not used.
    return static_cast<int>(gfx.plain_metatiles.size()) - 1;
}

void set_object_strip_limit(MapPageState& page, int limit, int page_size)
{
    ui::Model& m = ui::model();
    page.view.object_strip_limit = static_cast<std::int16_t>(limit);
    page.view.metatile_strip_scroll = 1;
    m.set_range(SCROLL_OBJECT_STRIP, 1, limit < 1 ? 1 : limit);
    m.set_page(SCROLL_OBJECT_STRIP, page_size);
    m.set_state(SCROLL_OBJECT_STRIP, 1);
}

int show_map_editor_gadgets(MapPageState& page, int mission)
{
    ui::Model& m = ui::model();
    const bool terrain = mission == 0;
    for (int n = SCROLL_TEMPLATE_STRIP; n <= CHECK_ALL_BLOCKS; ++n)
        m.show_control(n, terrain);
    if (m.control_exists(1281))
        m.show_control(1281, terrain);
    m.show_control(BUTTON_MISSION_OPTIONS, !terrain);
    for (int n = TRACK_PLACING_HEALTH; n <= OPTION_KIND_SPECIALS; ++n)
        m.show_control(n, !terrain);
    if (m.control_exists(FRAME_PLACING_HOUSE))
        m.show_control(FRAME_PLACING_HOUSE, !terrain);
    page.view.mission_panel_mode = 0;
    for (int n = FIRST_MISSION_SETTING; n <= LAST_MISSION_SETTING; ++n)
        m.show_control(n, false);
    return 0;
}

void show_house_frame(const MapPageState& page, bool show)
{
    ui::Model& m = ui::model();
    if (!show) {
        if (m.control_exists(FRAME_PLACING_HOUSE))
            m.free_control(FRAME_PLACING_HOUSE);
        return;
    }
    const int emblem = FIRST_HOUSE_EMBLEM + (page.view.placing_house % maps::HOUSE_COUNT);
    const ui::Control* c = m.find_control(emblem);
    if (c == nullptr)
        return;
    m.use_window(MAIN_WINDOW);
    m.create_control(FRAME_PLACING_HOUSE, ui::ControlKind::FRAME, c->rect.x - 2, c->rect.y - 2, 18,
                     18, "", ui::OPTION_FLAT);
    // Shown only with the mission tools of a page that is shown.
    m.show_control(FRAME_PLACING_HOUSE, page.view.mission_view != 0 && m.control_visible(emblem));
}

void clear_map_selections(MapPageState& page)
{
    page.view.placing_object = 0;
    page.view.selected_unit.active = 0;
    page.view.selected_spice_blow.active = 0;
    page.view.selected_structure.active = 0;
}

} // namespace shell
