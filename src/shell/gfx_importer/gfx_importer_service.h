// The GFX Importer provided through the registry (page_interfaces.h): the Screens, Regions and
// Mentat tabs open it.
#pragma once

namespace shell {

class Registry;

void register_gfx_importer(Registry& registry);

} // namespace shell
