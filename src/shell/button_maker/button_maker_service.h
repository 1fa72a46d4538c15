// The button maker provided through the registry (page_interfaces.h): its pictures are loaded at
// start-up and the Screens tab opens it.
#pragma once

namespace shell {

class Registry;

void register_button_maker(Registry& registry);

} // namespace shell
