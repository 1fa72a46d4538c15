// Every page's handlers, browser kinds and services, registered at start-up. A page adds its own
// register_<page>_page(registry) call here.
#include "shell/main_window.h"
#include "shell/registry.h"

namespace shell {

void register_pages(Registry& registry)
{
    register_main_window_handlers(registry);
}

} // namespace shell
