// Editing on the Map Editor page: the map canvas's mouse and keys, the health, direction and
// behaviour controls, the house emblems, the template strip and the whole-map fills.
#include "shell/map_editor/map_canvas_events.h"

#include "maps/map_edit.h"
#include "maps/map_edit_view.h"
#include "maps/map_grid.h"
#include "maps/metatile_strip.h"
#include "maps/mission_load.h"
#include "maps/state.h"
#include "maps/template_edit.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/state.h"
#include "shell/map_editor/map_page.h"
#include "shell/map_editor/map_save_mode.h"
#include "shell/map_editor/map_template_editor.h"
#include "shell/map_editor/structure_order_window.h"

#include <array>

namespace shell {

namespace {

constexpr int MENU_FILLS = 1135;
constexpr int MENU_FILL_FIRST = 300;
constexpr int MENU_FILL_LAST = 303;
constexpr std::array<const char*, 4> FILL_ITEMS = {
    "залить всю карту песком", "залить всю карту спайсом", "залить всю карту жирным спайсом",
    "залить всю карту землей"};
constexpr std::array<int, 4> FILL_METATILES = {maps::FILL_SAND, maps::FILL_SPICE,
                                               maps::FILL_THICK_SPICE, maps::FILL_EARTH};

bool editable()
{
    const maps::State& ms = maps::state();
    return ms.map_size != 0 && ms.mission_damaged == 0;
}

// The behaviour combo shows the placing choice again and the frame goes back to the house.
void show_placing_choices(const MapPageState& page)
{
    ui::model().set_state(COMBO_PLACING_BEHAVIOUR, page.view.placing_behaviour);
    show_house_frame(page, page.view.map_object_kind != maps::KIND_SPECIALS);
}

// The controls show the selected unit's or structure's values.
void show_selection_values(const MapPageState& page)
{
    ui::Model& m = ui::model();
    if (page.view.selected_unit.active != 0) {
        const maps::MapCell& unit =
            *maps::map_cell(page.view.selected_unit.col, page.view.selected_unit.row);
        m.set_state(TRACK_PLACING_HEALTH, unit.unit_health);
        m.set_state(TRACK_PLACING_DIRECTION, maps::unit_drawn_frame(unit));
        const int entry = maps::ai_entry_of_command(unit.unit_command);
        if (entry >= 0) {
            m.set_state(COMBO_PLACING_BEHAVIOUR, entry);
        }
        show_house_frame(page, true);
    } else if (const maps::MapCell* origin = maps::selected_structure_cell(page.view)) {
        m.set_state(TRACK_PLACING_HEALTH, origin->building_health);
        show_house_frame(page, true);
    } else {
        show_placing_choices(page);
    }
}

// A selection that moved to the other kind: its option is set and clicked, keeping the selection.
void switch_kind_for_selection(MapPageState& page, int old_kind, int new_kind)
{
    ui::Model& m = ui::model();
    page.view.map_object_kind = static_cast<std::uint8_t>(old_kind);
    for (int k = maps::KIND_UNITS; k <= maps::KIND_SPECIALS; ++k) {
        m.set_state(OPTION_KIND_UNITS + k - maps::KIND_UNITS, k == new_kind ? 1 : 0);
    }
    page.kind_switch_from_selection = 1;
    ui::post_control_event(MAIN_WINDOW, OPTION_KIND_UNITS + new_kind - maps::KIND_UNITS);
}

// A start or view position near the map's end is moved to a cell the mission file can hold: the
// position text says where it went, the marker shows it.
void show_placed_position(const MapPageState& page)
{
    const maps::State& ms = maps::state();
    const maps::MissionHeader& h = ms.mission_header;
    const bool file_positions = page.view.coordinates_display_mode == 1;
    if (page.view.mission_view != 1 || page.view.map_object_kind != maps::KIND_SPECIALS) {
        return;
    }
    if (page.view.placing_object == maps::SPECIAL_START) {
        ui::model().set_text(TEXT_CURSOR_POSITION,
                             maps::map_position_text(h.start_col, h.start_row, file_positions));
    } else if (page.view.placing_object == maps::SPECIAL_VIEW) {
        ui::model().set_text(TEXT_CURSOR_POSITION,
                             maps::map_position_text(h.view_col, h.view_row, file_positions));
    }
}

void left_down(MapPageState& page, int col, int row)
{
    page.left_button_down = 1;
    if (page.view.placing_object != 0) {
        maps::place_at_cell(page.view, col, row, true, mission_rules());
        show_placed_position(page);
        return;
    }
    maps::begin_pan(page.view, col, row);
    if (page.view.mission_view == 1) {
        const int old_kind = page.view.map_object_kind;
        const int new_kind = maps::select_at_cell(page.view, col, row);
        show_selection_values(page);
        if (new_kind != old_kind) {
            switch_kind_for_selection(page, old_kind, new_kind);
        }
    }
}

void mouse_move(MapPageState& page, int col, int row, int x, int y)
{
    ui::Model& m = ui::model();
    const bool erasing = page.middle_button_down != 0 && page.view.mission_view == 1 &&
                         page.view.placing_object == 0;
    if (erasing) {
        maps::erase_at_cell(page.view, col, row);
    }
    if (page.view.placing_object != 0 || erasing) {
        if (maps::move_map_cursor(page.view, col, row)) {
            m.set_text(TEXT_CURSOR_POSITION,
                       maps::map_position_text(col, row, page.view.coordinates_display_mode == 1));
            if (page.left_button_down != 0 && page.view.placing_object != 0) {
                maps::place_at_cell(page.view, col, row, false, mission_rules());
            }
        }
    } else if (page.left_button_down != 0 && maps::pan_view(page.view, x, y)) {
        m.set_state(SCROLL_MAP_COLUMNS, page.view.map_scroll_col);
        m.set_state(SCROLL_MAP_ROWS, page.view.map_scroll_row);
    }
}

void double_click(const MapPageState& page)
{
    const maps::State& ms = maps::state();
    int col = 0;
    int row = 0;
    if (page.view.mission_view == 1 && page.view.map_object_kind == maps::KIND_SPECIALS &&
        page.view.placing_object == maps::SPECIAL_ORDER &&
        maps::order_target_at(page.view.map_cursor_col, page.view.map_cursor_row, col, row)) {
        run_object_order_dialog(page.view, ms.max_structure_order, maps::map_cell(col, row)->order);
    }
}

void typed(MapPageState& page, char32_t character)
{
    if (character < U'1' || character > U'9') {
        return;
    }
    const int n = static_cast<int>(character - U'0');
    if (page.view.mission_view == 0) {
        maps::choose_map_template(page.view, n);
        ui::model().set_focus(CANVAS_MAP_VIEW);
    } else if (n <= maps::HOUSE_COUNT) {
        ui::post_control_event(MAIN_WINDOW, FIRST_HOUSE_EMBLEM + n - 1);
    }
}

void key_up(MapPageState& page, ui::Key key)
{
    ui::Model& m = ui::model();
    if (key == ui::Key::DELETE && page.view.mission_view == 1) {
        if (maps::delete_selection(page.view)) {
            show_placing_choices(page);
        }
    } else if (key == ui::Key::ESCAPE && page.view.mission_view == 1) {
        if (maps::escape_map_canvas(page.view)) {
            show_placing_choices(page);
        }
    } else if (key == ui::Key::SPACE) {
        const bool to_terrain = page.view.mission_view == 1;
        maps::put_tool_aside_for_view_switch(page.view);
        maps::draw_metatile_strip(page.view);
        m.set_state(CHECK_MISSION_VIEW, to_terrain ? 0 : 1);
        ui::post_control_event(MAIN_WINDOW, CHECK_MISSION_VIEW);
    }
}

void middle_down(MapPageState& page, int col, int row)
{
    if (page.view.mission_view == 0) {
        maps::pick_terrain_tool(page.view, col, row);
    } else {
        page.middle_button_down = 1;
    }
}

void on_health_track(MapPageState& page, const ui::Event& event)
{
    if (event.type == ui::TYPE_CHANGE) {
        maps::set_selection_health(page.view, ui::model().state(TRACK_PLACING_HEALTH));
    }
}

void on_direction_track(MapPageState& page, const ui::Event& event)
{
    if (event.type == ui::TYPE_CHANGE) {
        maps::set_selection_direction(page.view, ui::model().state(TRACK_PLACING_DIRECTION));
    }
}

void on_behaviour_combo(MapPageState& page, const ui::Event& event)
{
    if (event.type == ui::TYPE_CHANGE) {
        maps::set_selection_behaviour(page.view, ui::model().state(COMBO_PLACING_BEHAVIOUR));
    }
}

void on_house_emblem(MapPageState& page, const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_CLICK) {
        return;
    }
    const int result =
        maps::choose_placing_house(page.view, event.control - FIRST_HOUSE_EMBLEM, mission_rules());
    if (result == maps::HOUSE_CHOSEN) {
        show_house_frame(page, true);
    } else if (result == maps::HOUSE_FRAME_REMOVED) {
        show_house_frame(page, false);
    }
}

void on_template_strip(MapPageState& page, const ui::Event& event)
{
    ui::Model& m = ui::model();
    if (event.type == ui::TYPE_LEFT_DOWN &&
        maps::choose_template_on_strip(page.view, event.x) != 0) {
        m.set_focus(CANVAS_MAP_VIEW);
    } else if (event.type == ui::TYPE_MOUSE_MOVE) {
        const int n = maps::template_at_strip_point(page.view, event.x);
        const std::string name =
            n != 0 ? maps::state().map_templates[static_cast<std::size_t>(n)].name : "";
        const ui::Control* strip = m.find_control(CANVAS_TEMPLATE_STRIP);
        if (strip != nullptr && strip->tooltip != name) {
            m.set_tooltip(CANVAS_TEMPLATE_STRIP, name);
        }
    } else if (event.type == ui::TYPE_MOUSE_ENTER) {
        m.set_focus(CANVAS_TEMPLATE_STRIP);
    } else if (event.type == ui::TYPE_WHEEL &&
               maps::scroll_template_strip(page.view, event.wheel)) {
        m.set_state(SCROLL_TEMPLATE_STRIP, page.view.template_strip_scroll);
    }
}

void on_fill_button(const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_CLICK || maps::state().map_size == 0) {
        return;
    }
    ui::MenuTable& menus = ui::model().menus();
    menus.create_popup_menu(MENU_FILLS);
    for (std::size_t k = 0; k < FILL_ITEMS.size(); ++k) {
        menus.add_item(MENU_FILLS, MENU_FILL_FIRST + static_cast<int>(k), FILL_ITEMS[k]);
    }
    menus.show_popup_menu(MENU_FILLS, MAIN_WINDOW);
}

void on_fill_item(MapPageState& page, const ui::Event& event)
{
    maps::fill_whole_map(
        page.view, FILL_METATILES[static_cast<std::size_t>(event.menu_item - MENU_FILL_FIRST)]);
}

} // namespace

void on_map_canvas_edit(MapPageState& page, const ui::Event& event)
{
    if (!editable()) {
        return;
    }
    int col = 0;
    int row = 0;
    const bool on_map = maps::map_cell_at_point(page.view, event.x, event.y, col, row);
    switch (event.type) {
    case ui::TYPE_MOUSE_ENTER:
        ui::model().set_focus(CANVAS_MAP_VIEW);
        break;
    case ui::TYPE_MOUSE_LEAVE:
        page.middle_button_down = 0;
        page.left_button_down = 0;
        maps::leave_map_canvas(page.view);
        break;
    case ui::TYPE_LEFT_UP:
        page.left_button_down = 0;
        break;
    case ui::TYPE_MIDDLE_UP:
        page.middle_button_down = 0;
        break;
    case ui::TYPE_DOUBLE_CLICK:
        double_click(page);
        break;
    case ui::TYPE_CHARACTER:
        typed(page, event.character);
        break;
    case ui::TYPE_KEY_UP:
        key_up(page, event.key);
        break;
    case ui::TYPE_WHEEL:
        if (ui::key_down(ui::Key::LEFT_CTRL)) {
            maps::rotate_selected_unit(page.view, event.wheel);
        }
        break;
    default:
        if (!on_map) {
            break;
        }
        if (event.type == ui::TYPE_LEFT_DOWN) {
            left_down(page, col, row);
        } else if (event.type == ui::TYPE_MOUSE_MOVE) {
            mouse_move(page, col, row, event.x, event.y);
        } else if (event.type == ui::TYPE_RIGHT_DOWN && page.view.mission_panel_mode == 0) {
            maps::move_to_cell(page.view, col, row, mission_rules());
        } else if (event.type == ui::TYPE_MIDDLE_DOWN) {
            middle_down(page, col, row);
        }
        break;
    }
}

void register_map_editing(Registry& registry, MapPageState& page)
{
    registry.add_controls({TRACK_PLACING_HEALTH},
                          [&page](const ui::Event& event) { on_health_track(page, event); });
    registry.add_controls({TRACK_PLACING_DIRECTION},
                          [&page](const ui::Event& event) { on_direction_track(page, event); });
    registry.add_controls({COMBO_PLACING_BEHAVIOUR},
                          [&page](const ui::Event& event) { on_behaviour_combo(page, event); });
    registry.add_control_range(FIRST_HOUSE_EMBLEM, FIRST_HOUSE_EMBLEM + 4,
                               [&page](const ui::Event& event) { on_house_emblem(page, event); });
    registry.add_controls({CANVAS_TEMPLATE_STRIP},
                          [&page](const ui::Event& event) { on_template_strip(page, event); });
    registry.add_controls({BUTTON_FILL_MENU}, on_fill_button);
    registry.add_menu_range(MENU_FILL_FIRST, MENU_FILL_LAST,
                            [&page](const ui::Event& event) { on_fill_item(page, event); });
    register_template_editor(registry, page);
    register_save_mode_menu(registry);
}

} // namespace shell
