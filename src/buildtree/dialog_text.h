// Reading the string rows of one dialog text up to its terminator.
#pragma once

#include "buildtree/problems.h"
#include "buildtree/tree_file.h"

#include <string>

namespace buildtree {

// Reads the rows of one dialog text (the file positioned just after its label) and joins them:
// each row the text after "dc.b" with the blanks and tabs before it and the blanks after it
// dropped, quotes removed, upper-cased; a row that is only ",0" reads "string cant be empty.".
// The text ends at the row whose terminator 0 stands outside the quotes (at most five rows);
// the terminator and the comma before it are dropped. When five rows hold no terminator, adds
// the damaged-file problem to `problems`, sets `dialogs_damaged` and returns "".
std::string read_dialog_text(TreeFile& file, Problems& problems);

} // namespace buildtree
