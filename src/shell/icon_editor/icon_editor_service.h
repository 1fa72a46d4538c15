// The Icon Editor provided through the registry (page_interfaces.h): the Units and Buildings pages
// open it on a record's picture.
#pragma once

#include <memory>

namespace shell {

class Page;
class Registry;

void register_icon_editor(Registry& registry);
// Its handlers with the carried pictures it shows.
std::unique_ptr<Page> make_icon_editor_page();

} // namespace shell
