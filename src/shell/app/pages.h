// The one place where every page plugs into the shell at start-up.
#pragma once

#include "shell/app/registry.h"

#include <memory>
#include <span>

namespace shell {

// Adds every page to the registry in the list's order (each registers its handlers, kinds and
// interfaces and declares its page of the main window), then `more`, then the main window's own
// handlers.
void register_pages(Registry& registry, std::span<std::unique_ptr<Page> (*const)()> more = {});

} // namespace shell
