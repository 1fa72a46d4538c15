// The element editor provided through the registry (page_interfaces.h): the Screens tab opens it on
// an element.
#pragma once

#include <memory>

namespace shell {

class Page;
class Registry;

void register_element_editor(Registry& registry);
// Its handlers with the carried pictures it shows.
std::unique_ptr<Page> make_element_editor_page();

} // namespace shell
