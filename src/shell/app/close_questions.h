// What the main window's close box asks before the program ends: what only memory holds goes
// with the program, so each page holding edits its files lack offers its Save first, and files
// whose last write failed are named.
#pragma once

namespace shell {

// Whether the close would ask anything now.
bool close_asks();

// Asks what close_asks() finds, the shown page's edits first: Yes saves them, No lets them go,
// Cancel keeps the program. True when the program may end; false as soon as an answer keeps it
// (a Save that left edits unsaved keeps it too).
bool close_may_end();

} // namespace shell
