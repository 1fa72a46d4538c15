// The GFX Importer plugged into the registry's services: the Screens, Regions and Mentat tabs open
// it.
#pragma once

namespace shell {

class Registry;

void register_gfx_importer(Registry& registry);

} // namespace shell
