// Shows what the layers below the shell report as gone wrong.
#pragma once

#include "buildtree/problems.h"

namespace shell {

// One OK message box a problem, in order.
void show_problems(const buildtree::Problems& problems);

} // namespace shell
