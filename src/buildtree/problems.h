// What a loader, export or save below the shell could not do, in the program's own words. Code
// below the shell hands these back; the shell shows each as a message box, in the order given.
#pragma once

#include "platform/ui/message_kinds.h"

#include <iterator>
#include <string>
#include <vector>

namespace buildtree {

struct Problem {
    std::string title;
    std::string text;
    ui::MessageIcon icon = ui::MessageIcon::NONE;
};

using Problems = std::vector<Problem>;

// Adds `more` after what `to` holds, keeping their order.
inline void append_problems(Problems& to, Problems more)
{
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

} // namespace buildtree
