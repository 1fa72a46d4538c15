// The Icon Editor plugged into the registry's services: the Units and Buildings pages open it on a
// record's picture.
#pragma once

namespace shell {

class Registry;

void register_icon_editor(Registry& registry);

} // namespace shell
