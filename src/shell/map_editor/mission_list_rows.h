// The mission's starport, group and reinforcement lists as their list controls show them: a row's
// cells, column by column, are made from its typed row.
#pragma once

#include "maps/mission_lists.h"

#include <string>
#include <vector>

namespace shell {

std::vector<std::string> row_cells(const maps::StarportRow& row);
std::vector<std::string> row_cells(const maps::GroupRow& row);
std::vector<std::string> row_cells(const maps::ReinforcementRow& row);

// The item text of a row: its cells, each the next column's.
std::string row_item_text(const std::vector<std::string>& cells);

// The three list controls show the lists, no row selected.
void show_mission_lists(const maps::MissionLists& lists);

} // namespace shell
