// The button maker plugged into the registry's services: its pictures are loaded at start-up and
// the Screens tab opens it.
#pragma once

namespace shell {

class Registry;

void register_button_maker(Registry& registry);

} // namespace shell
