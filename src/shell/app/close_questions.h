// What the main window's close box asks before the program ends: what only memory holds goes
// with the program, so one question names each page holding edits its files lack and the files
// whose last write failed, and offers to save them all.
#pragma once

namespace shell {

// Whether the close would ask anything now.
bool close_asks();

// Asks once over what close_asks() finds, naming the pages (the shown page first) and the files:
// Yes saves every page and writes every waiting file, No lets them go, Cancel keeps the program.
// True when the program may end; false when an answer keeps it (a Save that left edits unsaved
// keeps it too).
bool close_may_end();

} // namespace shell
