// "Copy units table" and "Copy buildings table": the unit and building tables as tab-separated
// text (CR LF rows) on the clipboard, for pasting into a spreadsheet.
#pragma once

#include <string>

namespace shell {

std::string units_table_text();
std::string buildings_table_text();

// Put the text on the system clipboard.
void copy_units_table();
void copy_buildings_table();

} // namespace shell
