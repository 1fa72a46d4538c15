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
#include "shell/map_editor/mission_list_rows.h"
#include "shell/map_editor/mission_panel.h"

#include <algorithm>
#include <array>
#include <optional>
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

const ListEditors STARPORT_EDITORS = {LIST_STARPORT,
                                      {COMBO_STARPORT_UNIT, FIELD_STARPORT_COUNT},
                                      BUTTON_STARPORT_WRITE,
                                      BUTTON_STARPORT_ADD,
                                      BUTTON_STARPORT_DELETE};
const ListEditors GROUP_EDITORS = {
    LIST_GROUPS,
    {COMBO_GROUP_HOUSE, COMBO_GROUP_AI, COMBO_GROUP_TYPE, SPIN_GROUP_MIN, SPIN_GROUP_MAX},
    BUTTON_GROUP_WRITE,
    BUTTON_GROUP_ADD,
    BUTTON_GROUP_DELETE};
const ListEditors REINFORCEMENT_EDITORS = {LIST_REINFORCEMENTS,
                                           {COMBO_REINFORCEMENT_HOUSE, COMBO_REINFORCEMENT_UNIT,
                                            FIELD_REINFORCEMENT_POSITION, SPIN_REINFORCEMENT_TIME,
                                            SPIN_REINFORCEMENT_REPEAT},
                                           BUTTON_REINFORCEMENT_WRITE,
                                           BUTTON_REINFORCEMENT_ADD,
                                           BUTTON_REINFORCEMENT_DELETE};

// A typed number of a row, a word of the mission file; empty (with the box) when it is no number.
std::optional<std::uint16_t> row_word(int field, const char* name)
{
    const std::optional<std::int64_t> held = hold_number_field({field, name, 0, UINT16_MAX});
    if (!held)
        return std::nullopt;
    return static_cast<std::uint16_t>(*held);
}

std::uint16_t spin_value(int spin)
{
    return static_cast<std::uint16_t>(std::max(ui::model().state(spin), 0));
}

// The row as its editors show it; false, the row unchanged, when a typed number is no number.
bool read_editors(maps::StarportRow& row)
{
    const std::optional<std::uint16_t> count = row_word(FIELD_STARPORT_COUNT, "count");
    if (!count)
        return false;
    row = {maps::unit_type_of_name(ui::model().text(COMBO_STARPORT_UNIT)), *count};
    return true;
}

bool read_editors(maps::GroupRow& row)
{
    const ui::Model& m = ui::model();
    row = {maps::house_of_short_name(m.text(COMBO_GROUP_HOUSE)),
           maps::group_ai_of_name(m.text(COMBO_GROUP_AI)),
           maps::group_move_of_name(m.text(COMBO_GROUP_TYPE)), spin_value(SPIN_GROUP_MIN),
           spin_value(SPIN_GROUP_MAX)};
    return true;
}

bool read_editors(maps::ReinforcementRow& row)
{
    const ui::Model& m = ui::model();
    const std::optional<std::uint16_t> position =
        row_word(FIELD_REINFORCEMENT_POSITION, "position");
    if (!position)
        return false;
    // A reinforcement comes at least once.
    row = {maps::house_of_short_name(m.text(COMBO_REINFORCEMENT_HOUSE)),
           maps::unit_type_of_name(m.text(COMBO_REINFORCEMENT_UNIT)), *position,
           spin_value(SPIN_REINFORCEMENT_TIME),
           std::max<std::uint16_t>(spin_value(SPIN_REINFORCEMENT_REPEAT), 1)};
    return true;
}

void show_in_editors(const ListEditors& editors, const std::vector<std::string>& cells)
{
    ui::Model& m = ui::model();
    for (std::size_t k = 0; k < editors.editors.size() && k < cells.size(); ++k)
        m.set_text(editors.editors[k], cells[k]);
}

// The list's selected row; -1 when none of `rows` is.
template <typename Row> int selected_row(const ListEditors& editors, const std::vector<Row>& rows)
{
    const int row = ui::model().state(editors.list);
    return row >= 0 && static_cast<std::size_t>(row) < rows.size() ? row : -1;
}

// The list's buttons and its selection act on `rows`, which the list shows row for row.
template <typename Row>
void on_list_event(const ListEditors& editors, std::vector<Row>& rows, const ui::Event& event)
{
    ui::Model& m = ui::model();
    const int row = selected_row(editors, rows);
    if (event.control == editors.list) {
        if ((event.type == ui::TYPE_CHANGE || event.type == ui::TYPE_LEFT_CLICK) && row >= 0)
            show_in_editors(editors, row_cells(rows[static_cast<std::size_t>(row)]));
        return;
    }
    if (event.type != ui::TYPE_LEFT_CLICK)
        return;
    if (event.control == editors.add) {
        rows.push_back(Row{});
        const std::vector<std::string> cells = row_cells(rows.back());
        m.set_state(editors.list, m.add_item(editors.list, -1, row_item_text(cells)));
        show_in_editors(editors, cells);
    } else if (event.control == editors.write && row >= 0) {
        Row& written = rows[static_cast<std::size_t>(row)];
        if (!read_editors(written))
            return;
        const std::vector<std::string> cells = row_cells(written);
        for (std::size_t k = 0; k < cells.size(); ++k)
            m.set_item_text(editors.list, row, static_cast<int>(k), cells[k]);
    } else if (event.control == editors.del && row >= 0) {
        rows.erase(rows.begin() + row);
        m.remove_item(editors.list, row);
    }
}

void on_list_control(const ui::Event& event)
{
    maps::MissionLists& lists = maps::state().mission_lists;
    on_list_event(STARPORT_EDITORS, lists.starport, event);
    on_list_event(GROUP_EDITORS, lists.groups, event);
    on_list_event(REINFORCEMENT_EDITORS, lists.reinforcements, event);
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
