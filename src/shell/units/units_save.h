// The Units Save: the unit shown on the Units page written back to its record file and, when
// their values changed, to the names file, the extras lists, the behaviour numbers and the
// graphics flags.
#pragma once

namespace shell {

// Saves unit row + 1 (0..31) from the page's controls. Other rows do nothing. A record file that
// cannot be written keeps the edit in the record, pending: this Save, whichever unit it is for,
// writes every pending record again. False when the form was not taken (no such row, no record
// file to patch).
bool save_unit(int row);

} // namespace shell
