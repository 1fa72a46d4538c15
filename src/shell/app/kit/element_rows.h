// The rows of the Screens tab's element lists, which the element editor fills too.
#pragma once

#include "screens/screen_files.h"

namespace shell {

// Row `row` of an element list (`list`) shows element `e`: tile file, matrix, palette, x, y.
void element_row_cells(int list, int row, const screens::ScreenElement& e);
// Adds a row for element `e` at the end of element list `list`.
void add_element_row(int list, const screens::ScreenElement& e);

} // namespace shell
