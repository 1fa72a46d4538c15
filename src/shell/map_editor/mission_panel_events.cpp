// The mission settings' handlers: "options" opening and closing the settings, the house check
// boxes and AI/Human choices, the editors of the starport, group and reinforcement lists, and the
// upgrade spin boxes.
#include "maps/map_view.h"
#include "maps/metatile_strip.h"
#include "maps/state.h"
#include "platform/ui/model.h"
#include "shell/app/kit/number_fields.h"
#include "shell/app/state.h"
#include "shell/map_editor/map_page.h"
#include "shell/map_editor/mission_panel.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace shell {

namespace {

// One list with its editors (one per column, in column order) and its three buttons.
struct ListEditors {
    int list;
    std::vector<int> editors;
    int write;
    int add;
    int del;
};

const std::array<ListEditors, 3>& list_editors()
{
    static const std::array<ListEditors, 3> lists = {{
        {LIST_STARPORT,
         {COMBO_STARPORT_UNIT, FIELD_STARPORT_COUNT},
         BUTTON_STARPORT_WRITE,
         BUTTON_STARPORT_ADD,
         BUTTON_STARPORT_DELETE},
        {LIST_GROUPS,
         {COMBO_GROUP_HOUSE, COMBO_GROUP_AI, COMBO_GROUP_TYPE, SPIN_GROUP_MIN, SPIN_GROUP_MAX},
         BUTTON_GROUP_WRITE,
         BUTTON_GROUP_ADD,
         BUTTON_GROUP_DELETE},
        {LIST_REINFORCEMENTS,
         {COMBO_REINFORCEMENT_HOUSE, COMBO_REINFORCEMENT_UNIT, FIELD_REINFORCEMENT_POSITION,
          SPIN_REINFORCEMENT_TIME, SPIN_REINFORCEMENT_REPEAT},
         BUTTON_REINFORCEMENT_WRITE,
         BUTTON_REINFORCEMENT_ADD,
         BUTTON_REINFORCEMENT_DELETE},
    }};
    return lists;
}

std::string first_unit_name()
{
    return maps::state().tables.units[1].name;
}

// The cells of a new row of the list.
std::vector<std::string> new_row(int list)
{
    if (list == LIST_STARPORT)
        return {first_unit_name(), "0"};
    if (list == LIST_GROUPS)
        return {"hark", "normal", "foot", "1", "1"};
    return {"hark", first_unit_name(), "7", "1", "1"};
}

std::string joined(const std::vector<std::string>& cells)
{
    std::string text;
    for (std::size_t k = 0; k < cells.size(); ++k)
        text += (k == 0 ? "" : "\n") + cells[k];
    return text;
}

void show_in_editors(const ListEditors& editors, const std::vector<std::string>& cells)
{
    ui::Model& m = ui::model();
    for (std::size_t k = 0; k < editors.editors.size() && k < cells.size(); ++k)
        m.set_text(editors.editors[k], cells[k]);
}

void add_row(const ListEditors& editors)
{
    ui::Model& m = ui::model();
    const std::vector<std::string> cells = new_row(editors.list);
    const int row = m.add_item(editors.list, -1, joined(cells));
    m.set_state(editors.list, row);
    show_in_editors(editors, cells);
}

// The typed numbers of the lists' rows, each a word of the mission file.
constexpr NumberField ROW_NUMBERS[] = {{FIELD_STARPORT_COUNT, "count", 0, UINT16_MAX},
                                       {FIELD_REINFORCEMENT_POSITION, "position", 0, UINT16_MAX}};

void write_row(const ListEditors& editors)
{
    ui::Model& m = ui::model();
    const int row = m.state(editors.list);
    if (row < 0)
        return;
    std::vector<NumberField> numbers;
    for (const NumberField& field : ROW_NUMBERS) {
        if (std::find(editors.editors.begin(), editors.editors.end(), field.control) !=
            editors.editors.end())
            numbers.push_back(field);
    }
    if (!hold_number_fields(numbers))
        return;
    for (std::size_t k = 0; k < editors.editors.size(); ++k) {
        const std::string text = m.text(editors.editors[k]);
        const bool no_repeat = editors.editors[k] == SPIN_REINFORCEMENT_REPEAT && text == "0";
        m.set_item_text(editors.list, row, static_cast<int>(k),
                        no_repeat ? std::string(1, '1') : text);
    }
}

void copy_row(const ListEditors& editors)
{
    ui::Model& m = ui::model();
    const int row = m.state(editors.list);
    if (row < 0)
        return;
    std::vector<std::string> cells;
    for (std::size_t k = 0; k < editors.editors.size(); ++k)
        cells.push_back(m.item_text(editors.list, row, static_cast<int>(k)));
    show_in_editors(editors, cells);
}

void on_list_control(const ui::Event& event)
{
    for (const ListEditors& editors : list_editors()) {
        if (event.control == editors.list) {
            if (event.type == ui::TYPE_CHANGE || event.type == ui::TYPE_LEFT_CLICK)
                copy_row(editors);
            return;
        }
        if (event.type != ui::TYPE_LEFT_CLICK)
            continue;
        if (event.control == editors.add)
            add_row(editors);
        else if (event.control == editors.write)
            write_row(editors);
        else if (event.control == editors.del)
            ui::model().remove_item(editors.list, ui::model().state(editors.list));
    }
}

void open_settings(MapPageState& page)
{
    ui::Model& m = ui::model();
    maps::State& ms = maps::state();
    show_house_frame(page, false);
    clear_map_selections(page);
    maps::draw_metatile_strip(page.view);
    if (ms.map_size != 0)
        maps::redraw_map_view(page.view, -1, -1, 0);
    for (int n : {CANVAS_MAP_VIEW, SCROLL_MAP_COLUMNS, SCROLL_MAP_ROWS})
        m.show_control(n, false);
    for (int n = FIRST_MISSION_SETTING; n <= LAST_MISSION_SETTING; ++n)
        m.show_control(n, true);
    page.view.mission_panel_mode = 1;
}

// The first enabled house set to "Human", else the last enabled house; -1 when none is enabled.
int house_to_place(MapPageState& page)
{
    const maps::State& ms = maps::state();
    int last_enabled = -1;
    for (int h = 0; h < maps::HOUSE_COUNT; ++h) {
        const maps::MissionHouse& house = ms.mission_houses[static_cast<std::size_t>(h)];
        if (house.enabled == 0)
            continue;
        if (house.human != 0)
            return h;
        last_enabled = h;
    }
    return last_enabled;
}

void close_settings(MapPageState& page)
{
    ui::Model& m = ui::model();
    for (int n : {CANVAS_MAP_VIEW, SCROLL_MAP_COLUMNS, SCROLL_MAP_ROWS})
        m.show_control(n, true);
    for (int n = FIRST_MISSION_SETTING; n <= LAST_MISSION_SETTING; ++n)
        m.show_control(n, false);
    const int house = house_to_place(page);
    if (house >= 0)
        page.view.placing_house = static_cast<std::uint8_t>(house);
    show_house_frame(page, true);
    page.view.mission_panel_mode = 0;
}

void on_house_check(const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_CLICK)
        return;
    ui::Model& m = ui::model();
    const int h = event.control - FIRST_HOUSE_CHECK;
    maps::MissionHouse& house = maps::state().mission_houses[static_cast<std::size_t>(h)];
    house.enabled = m.state(event.control) == 1 ? 1 : 0;
    m.set_control_picture(FIRST_HOUSE_EMBLEM + h,
                          house.enabled != 0 ? house.emblem_image : house.crossed_image);
}

void on_house_control(const ui::Event& event)
{
    if (event.type != ui::TYPE_CHANGE)
        return;
    const int h = event.control - FIRST_HOUSE_CONTROL;
    maps::state().mission_houses[static_cast<std::size_t>(h)].human =
        ui::model().text(event.control) == "Human" ? 1 : 0;
}

void on_upgrade_spin(MapPageState& page, const ui::Event& event)
{
    if (event.type == ui::TYPE_CHANGE)
        page.upgrades_changed = 1;
}

} // namespace

void on_mission_options(MapPageState& page, const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_CLICK)
        return;
    if (page.view.mission_panel_mode == 0)
        open_settings(page);
    else
        close_settings(page);
}

void register_mission_panel(Registry& registry, MapPageState& page)
{
    registry.add_controls({BUTTON_MISSION_OPTIONS},
                          [&page](const ui::Event& event) { on_mission_options(page, event); });
    registry.add_control_range(FIRST_HOUSE_CHECK, FIRST_HOUSE_CHECK + maps::HOUSE_COUNT - 1,
                               on_house_check);
    registry.add_control_range(FIRST_HOUSE_CONTROL, FIRST_HOUSE_CONTROL + maps::HOUSE_COUNT - 1,
                               on_house_control);
    registry.add_control_range(LIST_STARPORT, SPIN_REINFORCEMENT_REPEAT, on_list_control);
    registry.add_control_range(FIRST_UPGRADE_SPIN, FIRST_UPGRADE_SPIN + UPGRADE_SPIN_COUNT - 1,
                               [&page](const ui::Event& event) { on_upgrade_spin(page, event); });
}

} // namespace shell
