// The Export window provided through the registry (page_interfaces.h): the Screens tab's "<<" runs
// it.
#pragma once

#include <memory>

namespace shell {

class Page;
class Registry;

void register_screen_export(Registry& registry);
// The Screens tab's Export window.
std::unique_ptr<Page> make_screen_export_page();

} // namespace shell
