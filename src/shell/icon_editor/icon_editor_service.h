// The Icon Editor provided through the registry (page_interfaces.h): the Units and Buildings pages
// open it on a record's picture.
#pragma once

namespace shell {

class Registry;

void register_icon_editor(Registry& registry);

} // namespace shell
