// What a loader, export or save below the shell could not do, in the program's own words. Code
// below the shell hands these back; the shell shows each as a message box, in the order given.
#pragma once

#include "platform/ui/dialogs.h"

#include <string>
#include <vector>

namespace buildtree {

struct Problem {
    std::string title;
    std::string text;
    ui::MessageIcon icon = ui::MessageIcon::NONE;
};

using Problems = std::vector<Problem>;

} // namespace buildtree
