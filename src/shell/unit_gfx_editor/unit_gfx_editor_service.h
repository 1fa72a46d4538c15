// The Unit GFX Editor provided through the registry (page_interfaces.h): the Units page opens it
// from its sprite.
#pragma once

namespace shell {

class Registry;

void register_unit_gfx_editor(Registry& registry);

} // namespace shell
