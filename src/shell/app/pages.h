// The one place where every page plugs into the shell at start-up.
#pragma once

#include "shell/app/registry.h"

namespace shell {

// Adds every page to the registry in the list's order (each registers its handlers, kinds and
// interfaces and declares its page of the main window), then the main window's own handlers.
void register_pages(Registry& registry);

} // namespace shell
