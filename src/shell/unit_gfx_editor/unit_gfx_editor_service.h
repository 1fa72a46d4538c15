// The Unit GFX Editor plugged into the registry's services: the Units page opens it from its
// sprite.
#pragma once

namespace shell {

class Registry;

void register_unit_gfx_editor(Registry& registry);

} // namespace shell
