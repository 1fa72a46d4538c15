// The Export window provided through the registry (page_interfaces.h): the Screens tab's "<<" runs
// it.
#pragma once

namespace shell {

class Registry;

void register_screen_export(Registry& registry);

} // namespace shell
