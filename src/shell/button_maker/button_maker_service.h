// The button maker provided through the registry (page_interfaces.h): its pictures are loaded at
// start-up and the Screens tab opens it.
#pragma once

#include <memory>

namespace shell {

class Page;
class Registry;

void register_button_maker(Registry& registry);
// The window's face: its pictures loaded from the carried data at start-up.
std::unique_ptr<Page> make_button_maker();

} // namespace shell
