// The Units Save: the unit shown on the Units page written back to its record file and, when
// their values changed, to the names file, the extras lists, the behaviour numbers and the
// graphics flags, all together or none.
#pragma once

namespace shell {

// Saves unit row + 1 (0..31) from the page's controls. Other rows do nothing. The edit goes into
// the documents and waits there with every edit an earlier Save left, of any unit: this Save
// writes them all, or, when a file or a table write is refused, none, with a box naming it. False
// when nothing was written (no such row, a record file it cannot take, a refusal).
bool save_unit(int row);

} // namespace shell
