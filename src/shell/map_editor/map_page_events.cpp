// The Map Editor page's handlers: the object strip, the minimap, the view switches, the map view's
// scroll bars, and the mouse wheel and right click that the main window routes by mouse zone.
#include "maps/building_images.h"
#include "maps/game_tables.h"
#include "maps/map_edit.h"
#include "maps/map_edit_view.h"
#include "maps/map_grid.h"
#include "maps/map_view.h"
#include "maps/metatile_strip.h"
#include "maps/state.h"
#include "maps/template_edit.h"
#include "maps/template_strip.h"
#include "platform/ui/model.h"
#include "platform/ui/pictures.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/page_switch.h"
#include "shell/app/state.h"
#include "shell/map_editor/build_menu_chart_window.h"
#include "shell/map_editor/map_browser_menu.h"
#include "shell/map_editor/map_canvas_events.h"
#include "shell/map_editor/map_edits.h"
#include "shell/map_editor/map_page.h"
#include "shell/map_editor/map_save_mode.h"
#include "shell/map_editor/map_save_page.h"
#include "shell/map_editor/map_template_editor.h"
#include "shell/map_editor/mission_panel.h"
#include "shell/map_editor/terrain_format_window.h"

#include <algorithm>
#include <memory>

namespace shell {

namespace {

struct StripLength {
    int limit;
    int page;
};

StripLength strip_length_of_kind(int kind)
{
    switch (kind) {
    case maps::KIND_BUILDINGS:
        return {maps::BUILDING_COUNT, maps::BUILDING_COUNT};
    case maps::KIND_SPECIALS:
        return {1, STRIP_SLOTS};
    default:
        return {maps::UNIT_COUNT, STRIP_SLOTS};
    }
}

bool any_selection(const MapPageState& page)
{
    return page.view.selected_unit.active != 0 || page.view.selected_spice_blow.active != 0 ||
           page.view.selected_structure.active != 0;
}

bool shows_order_or_spawn(const MapPageState& page, int object)
{
    return page.view.map_object_kind == maps::KIND_SPECIALS &&
           (object == maps::SPECIAL_ORDER || object == maps::SPECIAL_SPAWN);
}

// Shows a redrawn map picture on the canvas that shows it.
void put_picture_on_canvas(int picture)
{
    int canvas = 0;
    switch (picture) {
    case maps::PICTURE_MAP_VIEW:
        canvas = CANVAS_MAP_VIEW;
        break;
    case maps::PICTURE_MINIMAP:
    case maps::PICTURE_MINIMAP_TERRAIN:
        canvas = CANVAS_MINIMAP;
        break;
    case maps::PICTURE_OBJECT_STRIP:
        canvas = CANVAS_OBJECT_STRIP;
        break;
    case maps::PICTURE_TEMPLATE_STRIP:
        canvas = CANVAS_TEMPLATE_STRIP;
        break;
    case maps::PICTURE_TEMPLATE_GRID:
        canvas = CANVAS_TEMPLATE_GRID;
        break;
    default:
        return;
    }
    ui::model().set_canvas_picture(canvas, ui::pictures().get(picture));
}

void redraw_whole_view(const MapPageState& page)
{
    if (maps::state().map_size != 0)
        maps::redraw_map_view(page.view, -1, -1, 0);
}

void strip_left_down(MapPageState& page, int x)
{
    ui::Model& m = ui::model();
    const int before = page.view.placing_object;
    int object = x / 32 + page.view.metatile_strip_scroll;
    if (page.view.mission_view != 0 && page.view.map_object_kind == maps::KIND_UNITS) {
        m.set_state(TRACK_PLACING_HEALTH, page.view.placing_health);
        m.set_state(TRACK_PLACING_DIRECTION, page.view.placing_direction);
        show_house_frame(page, object != maps::SANDWORM_UNIT);
    } else if (page.view.mission_view != 0 && page.view.map_object_kind == maps::KIND_BUILDINGS) {
        object = x / maps::STRIP_BUILDING_SLOT_PX + page.view.metatile_strip_scroll;
        if (object > maps::BUILDING_COUNT)
            object = 0;
        else
            m.set_state(TRACK_PLACING_HEALTH, page.view.placing_health);
    } else if (page.view.mission_view != 0 && object > maps::SPECIAL_COUNT) {
        object = 0;
    }
    // A slot past the end of a short metatile list chooses nothing.
    if (page.view.mission_view == 0 && object > page.view.object_strip_limit)
        object = 0;
    page.view.placing_object = static_cast<std::int16_t>(object);
    if (page.view.mission_view == 0 && page.template_editor_open != 0)
        maps::put_strip_metatile_in_template(page.view, object);
    maps::draw_metatile_strip(page.view);
    if (any_selection(page) || shows_order_or_spawn(page, object) ||
        shows_order_or_spawn(page, before)) {
        const std::int16_t kept = page.view.placing_object;
        clear_map_selections(page);
        page.view.placing_object = kept;
        redraw_whole_view(page);
    }
}

void strip_right_click(MapPageState& page)
{
    const int dropped = page.view.placing_object;
    page.view.placing_object = 0;
    maps::draw_metatile_strip(page.view);
    if (page.view.map_object_kind != maps::KIND_SPECIALS &&
        !ui::model().control_exists(FRAME_PLACING_HOUSE))
        show_house_frame(page, true);
    if (shows_order_or_spawn(page, dropped))
        redraw_whole_view(page);
}

// The new first column and row are shown, with the scroll bars following.
void scroll_view_to(MapPageState& page, int col, int row)
{
    ui::Model& m = ui::model();
    page.view.map_scroll_col = static_cast<std::int16_t>(col);
    page.view.map_scroll_row = static_cast<std::int16_t>(row);
    m.set_state(SCROLL_MAP_COLUMNS, col);
    m.set_state(SCROLL_MAP_ROWS, row);
    maps::redraw_map_view(page.view, -1, -1, 0);
}

// The health, direction and behaviour controls a kind uses.
void enable_kind_controls(int kind)
{
    ui::Model& m = ui::model();
    m.enable_control(TRACK_PLACING_HEALTH, kind != maps::KIND_SPECIALS);
    m.enable_control(TRACK_PLACING_DIRECTION, kind == maps::KIND_UNITS);
    m.enable_control(COMBO_PLACING_BEHAVIOUR, kind == maps::KIND_UNITS);
}

bool map_view_ready()
{
    const maps::State& ms = maps::state();
    return ms.map_size != 0 && ms.mission_damaged == 0;
}

// One position along a scroll bar; false when the step would leave 1 .. last.
bool step_bar(int bar, int wheel, int last, int& position)
{
    position = ui::model().state(bar) + (wheel > 0 ? -1 : 1);
    if (position < 1 || position > last)
        return false;
    ui::model().set_state(bar, position);
    return true;
}

// Focus follows the mouse between the map canvas and the object palette.
void focus_map_control(int control)
{
    State& s = state();
    if (s.focused_gadget == control)
        return;
    s.focused_gadget = control;
    ui::model().set_focus(control);
}

void on_map_editor_mouse(MapPageState& page, int x, int y)
{
    page.mouse_zone = 0;
    if (ui::within(x, 5, 677)) {
        if (ui::within(y, 10, 586))
            page.mouse_zone = 4;
        else if (ui::within(y, 587, 606))
            page.mouse_zone = 3;
        else if (ui::within(y, 635, 677))
            page.mouse_zone = 5;
        if (page.mouse_zone == 3 || page.mouse_zone == 4)
            focus_map_control(CANVAS_MAP_VIEW);
        else if (page.mouse_zone == 5)
            focus_map_control(CANVAS_OBJECT_STRIP);
    } else if (ui::within(x, 678, 695) && ui::within(y, 10, 586)) {
        page.mouse_zone = 4;
        focus_map_control(CANVAS_MAP_VIEW);
    }
}

// The map code draws from its own copy of the graphics tables.
void take_new_graphics(const MapPageState& page)
{
    maps::fill_graphics_tables();
    maps::build_building_images();
    maps::draw_metatile_strip(page.view);
}

void take_new_palettes(const MapPageState& page)
{
    take_new_graphics(page);
    // The loaded map stays loaded and is drawn in the new colours.
    if (maps::state().map_size != 0) {
        maps::draw_minimap_terrain();
        maps::draw_minimap();
        maps::redraw_map_view(page.view, -1, -1, 0);
    }
}

class LoadedMapProvider final : public iface::LoadedMap {
public:
    explicit LoadedMapProvider(MapPageState& page) : m_page(page) {}
    bool holds_map() const override { return maps::state().map_size != 0; }
    void drop_map() override { unload_map(m_page); }

private:
    MapPageState& m_page;
};

} // namespace

void show_map_canvas()
{
    ui::Model& m = ui::model();
    for (int n = 1173; n <= 1238; ++n)
        m.show_control(n, false);
    for (int n : {CANVAS_MAP_VIEW, SCROLL_MAP_COLUMNS, SCROLL_MAP_ROWS})
        m.show_control(n, true);
}

void on_object_strip(MapPageState& page, const ui::Event& event)
{
    switch (event.type) {
    case ui::TYPE_LEFT_DOWN:
        strip_left_down(page, event.x);
        break;
    case ui::TYPE_RIGHT_CLICK:
        strip_right_click(page);
        break;
    case ui::TYPE_MOUSE_LEAVE:
        page.mouse_zone = 0;
        state().focused_gadget = TEXT_CURSOR_POSITION;
        ui::model().set_focus(TEXT_CURSOR_POSITION);
        break;
    default:
        // The wheel reaches the strip through the main window's callback (mouse zone 5).
        break;
    }
}

int minimap_first_column(int size, int x)
{
    switch (size) {
    case maps::MAP_SIZE_32:
        return x <= 43 ? 1 : x >= 85 ? 12 : x / 4 - 9;
    case maps::MAP_SIZE_64:
        return x <= 21 ? 1 : x >= 107 ? 44 : x / 2 - 10;
    default:
        return x <= 10 ? 1 : x >= 118 ? 108 : x - 10;
    }
}

int minimap_first_row(int size, int y)
{
    switch (size) {
    case maps::MAP_SIZE_32:
        return y <= 37 ? 1 : y >= 91 ? 15 : std::max(1, y / 4 - 9);
    case maps::MAP_SIZE_64:
        return y <= 18 ? 1 : y >= 110 ? 47 : std::max(1, y / 2 - 9);
    default:
        return y <= 10 ? 1 : y >= 119 ? 111 : y - 10;
    }
}

void on_minimap(MapPageState& page, const ui::Event& event)
{
    const maps::State& ms = maps::state();
    if (event.type != ui::TYPE_LEFT_DOWN || !map_view_ready())
        return;
    scroll_view_to(page, minimap_first_column(ms.map_size, event.x),
                   minimap_first_row(ms.map_size, event.y));
}

void on_mission_view_check(MapPageState& page, const ui::Event& event)
{
    ui::Model& m = ui::model();
    const int on = m.state(CHECK_MISSION_VIEW) == 1 ? 1 : 0;
    if (event.type != ui::TYPE_LEFT_CLICK || on == page.view.mission_view)
        return;
    page.view.mission_view = static_cast<std::uint8_t>(on);
    clear_map_selections(page);
    if (on != 0) {
        show_house_frame(page, page.view.map_object_kind != maps::KIND_SPECIALS);
        page.template_editor_open = 0;
        show_map_editor_gadgets(page, 1);
        const StripLength length = strip_length_of_kind(page.view.map_object_kind);
        set_object_strip_limit(page, length.limit, length.page);
    } else {
        show_map_editor_gadgets(page, 0);
        set_object_strip_limit(page, terrain_strip_limit(page), STRIP_SLOTS);
    }
    maps::draw_metatile_strip(page.view);
    redraw_whole_view(page);
    page.middle_button_down = 0;
    page.view.mission_panel_mode = 0;
    show_map_canvas();
}

void on_kind_option(MapPageState& page, const ui::Event& event)
{
    const int kind = event.control - OPTION_KIND_UNITS + maps::KIND_UNITS;
    if (event.type != ui::TYPE_LEFT_CLICK || kind == page.view.map_object_kind)
        return;
    page.view.map_object_kind = static_cast<std::uint8_t>(kind);
    const StripLength length = strip_length_of_kind(kind);
    set_object_strip_limit(page, length.limit, length.page);
    page.middle_button_down = 0;
    show_house_frame(page, kind != maps::KIND_SPECIALS);
    if (page.kind_switch_from_selection != 0)
        page.view.placing_object = 0;
    else
        clear_map_selections(page);
    page.kind_switch_from_selection = 0;
    enable_kind_controls(kind);
    maps::draw_metatile_strip(page.view);
    redraw_whole_view(page);
}

void on_all_blocks_check(MapPageState& page, const ui::Event& event)
{
    const int on = ui::model().state(CHECK_ALL_BLOCKS) == 1 ? 1 : 0;
    if (event.type != ui::TYPE_LEFT_CLICK || on == page.view.show_all_blocks)
        return;
    page.view.show_all_blocks = static_cast<std::uint8_t>(on);
    page.view.placing_object = 0;
    set_object_strip_limit(page, terrain_strip_limit(page), STRIP_SLOTS);
    maps::draw_metatile_strip(page.view);
}

void on_block_numbers_check(MapPageState& page, const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_CLICK)
        return;
    const int on = ui::model().state(CHECK_BLOCK_NUMBERS) == 1 ? 1 : 0;
    page.view.show_block_numbers = static_cast<std::uint8_t>(on);
    ui::model().set_tooltip(
        CANVAS_OBJECT_STRIP,
        on != 0 ? "white number - metatile can be placed on a map. black - cant. | белый цвет "
                  "номера - этот метатайл можно установить на карту. черный - нельзя"
                : "");
    maps::draw_metatile_strip(page.view);
}

void on_coordinates_button(MapPageState& page, const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_CLICK)
        return;
    ui::model().set_text(TEXT_CURSOR_POSITION, "");
    page.view.coordinates_display_mode = page.view.coordinates_display_mode != 0 ? 0 : 1;
}

void on_map_canvas(MapPageState& page, const ui::Event& event)
{
    // The wheel's scrolling comes through the main window's callback, so that one turn of the
    // wheel moves the view by one position.
    on_map_canvas_edit(page, event);
}

int on_map_hscroll(MapPageState& page)
{
    const int position = ui::model().state(SCROLL_MAP_COLUMNS);
    if (map_view_ready() && position != page.view.map_scroll_col) {
        page.view.map_scroll_col = static_cast<std::int16_t>(position);
        maps::redraw_map_view(page.view, -1, -1, 0);
    }
    return 0;
}

int on_map_vscroll(MapPageState& page)
{
    const int position = ui::model().state(SCROLL_MAP_ROWS);
    if (map_view_ready() && position != page.view.map_scroll_row) {
        page.view.map_scroll_row = static_cast<std::int16_t>(position);
        maps::redraw_map_view(page.view, -1, -1, 0);
    }
    return 0;
}

void wheel_map_page(MapPageState& page, int zone, int wheel)
{
    maps::State& ms = maps::state();
    const int size = ms.map_size;
    int p = 0;
    // The view keeps still while no map is loaded: the grid may hold an old map's cells.
    if (zone == 3 && map_view_ready() && step_bar(SCROLL_MAP_COLUMNS, wheel, size - 21, p)) {
        page.view.map_scroll_col = static_cast<std::int16_t>(p);
        maps::redraw_map_view(page.view, -1, -1, 1);
    } else if (zone == 4 && map_view_ready() && step_bar(SCROLL_MAP_ROWS, wheel, size - 18, p)) {
        page.view.map_scroll_row = static_cast<std::int16_t>(p);
        // The cursor cell stays under the mouse, with the preview of the chosen tool.
        if (page.view.placing_object != 0)
            page.view.map_cursor_row =
                static_cast<std::int16_t>(page.view.map_cursor_row + (wheel > 0 ? -1 : 1));
        maps::redraw_map_view(page.view, -1, -1, 1);
    } else if (zone == 5 && step_bar(SCROLL_OBJECT_STRIP, wheel,
                                     page.view.object_strip_limit - STRIP_SLOTS + 1, p)) {
        page.view.metatile_strip_scroll = static_cast<std::int16_t>(p);
        maps::draw_metatile_strip(page.view);
    }
}

namespace {

void on_mouse_wheel(MapPageState& page, int wheel)
{
    // Left Ctrl with a unit selected turns the unit on the map canvas instead.
    const bool turning = ui::key_down(ui::Key::LEFT_CTRL) && page.view.selected_unit.active != 0 &&
                         page.mouse_zone == 4;
    if (!turning)
        wheel_map_page(page, page.mouse_zone, wheel);
}

} // namespace

void register_map_page(Registry& registry, MapPageState& page)
{
    registry.set_kind_hooks(
        MAPS_KIND, {.rows = map_rows,
                    .on_select = [&page] { select_map(page, ui::model().state(LIST_ITEMS)); },
                    .on_right_click =
                        [](int) {
                            state().over_save_button[PAGE_MAP_EDITOR] = 0;
                            ui::model().menus().show_popup_menu(MENU_MAPS, MAIN_WINDOW);
                        },
                    .on_save = [&page] { save_map_page(page); }});
    registry.add_controls({CANVAS_OBJECT_STRIP},
                          [&page](const ui::Event& event) { on_object_strip(page, event); });
    registry.add_controls({CANVAS_MINIMAP},
                          [&page](const ui::Event& event) { on_minimap(page, event); });
    registry.add_controls({CANVAS_MAP_VIEW},
                          [&page](const ui::Event& event) { on_map_canvas(page, event); });
    registry.add_controls({CHECK_MISSION_VIEW},
                          [&page](const ui::Event& event) { on_mission_view_check(page, event); });
    registry.add_control_range(OPTION_KIND_UNITS, OPTION_KIND_SPECIALS,
                               [&page](const ui::Event& event) { on_kind_option(page, event); });
    registry.add_controls({CHECK_ALL_BLOCKS},
                          [&page](const ui::Event& event) { on_all_blocks_check(page, event); });
    registry.add_controls({CHECK_BLOCK_NUMBERS},
                          [&page](const ui::Event& event) { on_block_numbers_check(page, event); });
    registry.add_controls({BUTTON_COORDINATES},
                          [&page](const ui::Event& event) { on_coordinates_button(page, event); });
    register_mission_panel(registry, page);
    maps::state().on_picture_redrawn = put_picture_on_canvas;
    registry.add_menu_items({ITEM_SET_STARTING_MISSION}, [](const ui::Event&) {
        const ui::Model& m = ui::model();
        const int row = m.state(LIST_ITEMS);
        state().registry.need<iface::StartingMission>().set(row < m.item_count(LIST_ITEMS) ? row
                                                                                           : -1);
    });
    registry.listen(Document::TILESET, [&page](const Notice&) { take_new_graphics(page); });
    registry.listen(Document::PALETTES, [&page](const Notice&) { take_new_palettes(page); });
    registry.provide<iface::LoadedMap>(std::make_unique<LoadedMapProvider>(page));
}

namespace {

// The page's controls: the template editor's or the map's tools, the view and the mission
// panel, with the item browser shortened beside them.
void show_map_page_controls(MapPageState& page, bool visible)
{
    ui::Model& m = ui::model();
    if (page.template_editor_open == 0) {
        show_range(1168, 1172, visible);
    } else {
        show_range(1173, 1238, visible);
        m.show_control(1170, visible);
        m.show_control(1169, visible);
    }
    show_range(1239, 1279, visible);
    show_existing(1280, 1280, visible);
    m.resize_control(LIST_ITEMS, -1, -1, -1, visible ? LIST_ITEMS_MAP_HEIGHT : LIST_ITEMS_HEIGHT);
    show_existing(1281, 1281, visible);
    if (visible)
        show_map_editor_gadgets(page, page.view.mission_view);
}

// Right Ctrl shows the power balance over a loaded map while held down.
void follow_right_ctrl(MapPageState& page)
{
    if (state().current_page != BUTTON_MAP_EDITOR || maps::state().map_size == 0)
        return;
    maps::update_power_balance(page.view, ui::key_down(ui::Key::RIGHT_CTRL));
}

} // namespace

MapEditorPage::MapEditorPage()
    : Page(PAGE_MAP_EDITOR), m_main{{PAGE_MAP_EDITOR, BUTTON_MAP_EDITOR, 4, 1134, 1133,
                                     "Map Editor | Редактор карт"}}
{
    m_main.kind = &MAPS_KIND;
    m_main.row_forgotten_with_map = true;
    m_main.save_menu = MENU_SAVE_MODE;
    m_main.save_menu_rank = 1;
}

std::span<const CarriedPicture> MapEditorPage::carried_pictures() const
{
    // The red cross of a unit or building the map cannot show, and two carried with it.
    static constexpr CarriedPicture PICTURES[] = {
        {maps::PICTURE_RED_CROSS, 32, 32}, {1158, 16, 16}, {1160, 16, 16}};
    return PICTURES;
}

void MapEditorPage::register_handlers(Registry& registry)
{
    register_map_page(registry, m_state);
    register_map_editing(registry, m_state);
    register_terrain_formatting(registry, m_state.view);
    register_map_browser_menu(registry, m_state);
    register_build_menu_chart(registry, m_state);
}

void MapEditorPage::make_menus()
{
    ui::MenuTable& menus = ui::model().menus();
    menus.create_popup_menu(MENU_MAPS);
    menus.add_item(MENU_MAPS, ITEM_OPEN_MAP_FOLDER, "Open map folder | Открыть папку карты");
    menus.add_item(MENU_MAPS, ITEM_OPEN_MISSION_FOLDER,
                   "Open mission folder | Открыть папку миссии");
    menus.add_item(MENU_MAPS, ITEM_SET_STARTING_MISSION,
                   "Set starting mission | Установить как стартовую миссию");
    menus.add_item(MENU_MAPS, ITEM_EXPORT_YAML, "Export to yaml | Экспортировать в yaml");
}

void MapEditorPage::graphics_loaded()
{
    prepare_map_editor(m_state);
}

void MapEditorPage::create_controls()
{
    create_map_page(m_state);
}

// The save-mode menu needs the settings read.
void MapEditorPage::build_menus_and_post_first_clicks()
{
    build_save_mode_menu();
}

void MapEditorPage::main_window_shown()
{
    maps::draw_template_strip(m_state.view);
}

void MapEditorPage::show_controls(bool visible)
{
    show_map_page_controls(m_state, visible);
}

void MapEditorPage::mouse_moved(int x, int y)
{
    on_map_editor_mouse(m_state, x, y);
}

void MapEditorPage::mouse_wheel(int wheel)
{
    on_mouse_wheel(m_state, wheel);
}

void MapEditorPage::loop_turn()
{
    follow_right_ctrl(m_state);
}

bool MapEditorPage::unsaved_at_end() const
{
    return map_has_unsaved_edits(m_state) || template_unsaved(m_state);
}

void MapEditorPage::save_for_end()
{
    if (map_has_unsaved_edits(m_state)) {
        // The slot of the map loaded, whatever row the browser shows now.
        shell::state().save_row = m_state.list_row;
        save_map_page(m_state);
    }
    if (template_unsaved(m_state))
        save_opened_template(m_state);
}

std::unique_ptr<Page> make_map_editor_page()
{
    return std::make_unique<MapEditorPage>();
}

} // namespace shell
