// The one place where every page plugs into the shell at start-up.
#pragma once

#include "shell/app/registry.h"

#include <memory>
#include <span>

namespace shell {

// Makes a page: each page folder's header declares its maker.
using MakePage = std::unique_ptr<Page> (*)();

// The program's pages, in the list's order (pages.cpp).
std::span<const MakePage> program_pages();

// Adds every page of `pages` to the registry in their order (each registers its handlers, kinds
// and interfaces and declares its page of the main window), then the main window's own handlers.
void register_pages(Registry& registry, std::span<const MakePage> pages = program_pages());

} // namespace shell
