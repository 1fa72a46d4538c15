// The one place where every page plugs into the shell at start-up.
#pragma once

#include "shell/app/registry.h"

namespace shell {

// Registers the handlers, kinds and interfaces of the main window and of every page, and makes
// the list of the pages' faces (Registry::pages).
void register_pages(Registry& registry);

} // namespace shell
