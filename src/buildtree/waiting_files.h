// The files whose last write failed or was refused (files_awaiting_write), written again without
// a page: what the close's Yes does for edits no page shows any more.
#pragma once

#include "buildtree/problems.h"

namespace buildtree {

// Writes every file files_awaiting_write names from what the documents hold: the Units Save's
// set, the Buildings Save's set and the dialogs files, each all or none. What kept a set back;
// its files still wait.
Problems write_waiting_files();

} // namespace buildtree
