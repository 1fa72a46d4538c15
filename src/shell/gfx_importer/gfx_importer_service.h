// The GFX Importer provided through the registry (page_interfaces.h): the Screens, Regions and
// Mentat tabs open it.
#pragma once

#include <memory>

namespace shell {

class Page;

std::unique_ptr<Page> make_gfx_importer_page();

} // namespace shell
