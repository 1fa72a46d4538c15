// The element editor plugged into the registry's services: the Screens tab opens it on an element.
#pragma once

namespace shell {

class Registry;

void register_element_editor(Registry& registry);

} // namespace shell
