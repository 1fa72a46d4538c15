// The Export window plugged into the registry's services: the Screens tab's "<<" runs it.
#pragma once

namespace shell {

class Registry;

void register_screen_export(Registry& registry);

} // namespace shell
