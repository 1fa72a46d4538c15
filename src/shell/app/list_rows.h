// A list view's row handed to the list as its cells.
#pragma once

#include <string>
#include <vector>

namespace shell {

// Adds a row holding `cells` at the end of list view `list`; its index, -1 when there is no such
// list.
int add_list_row(int list, const std::vector<std::string>& cells);

} // namespace shell
