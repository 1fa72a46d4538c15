// The element editor provided through the registry (page_interfaces.h): the Screens tab opens it on
// an element.
#pragma once

namespace shell {

class Registry;

void register_element_editor(Registry& registry);

} // namespace shell
