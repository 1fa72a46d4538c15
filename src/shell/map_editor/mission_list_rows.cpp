// The rows of the mission lists as their list controls show them.
#include "shell/map_editor/mission_list_rows.h"

#include "maps/map_grid.h"
#include "platform/ui/model.h"
#include "shell/map_editor/map_page.h"

namespace shell {

namespace {

template <typename Row> void show_rows(int list, const std::vector<Row>& rows)
{
    ui::Model& m = ui::model();
    m.clear_items(list);
    for (const Row& row : rows)
        m.add_item(list, -1, row_item_text(row_cells(row)));
}

} // namespace

std::vector<std::string> row_cells(const maps::StarportRow& row)
{
    return {maps::unit_type_name(row.unit_type), std::to_string(row.count)};
}

std::vector<std::string> row_cells(const maps::GroupRow& row)
{
    return {std::string(maps::house_short_name(row.house)),
            std::string(maps::group_ai_name(row.ai)), std::string(maps::group_move_name(row.move)),
            std::to_string(row.min), std::to_string(row.max)};
}

std::vector<std::string> row_cells(const maps::ReinforcementRow& row)
{
    return {std::string(maps::house_short_name(row.house)), maps::unit_type_name(row.unit_type),
            std::to_string(row.position), std::to_string(row.time), std::to_string(row.repeat)};
}

std::string row_item_text(const std::vector<std::string>& cells)
{
    std::string text;
    for (std::size_t k = 0; k < cells.size(); ++k)
        text += (k == 0 ? "" : "\n") + cells[k];
    return text;
}

void show_mission_lists(const maps::MissionLists& lists)
{
    show_rows(LIST_STARPORT, lists.starport);
    show_rows(LIST_GROUPS, lists.groups);
    show_rows(LIST_REINFORCEMENTS, lists.reinforcements);
}

} // namespace shell
