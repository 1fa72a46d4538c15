// Provides the window through its interface, so the pages that open it need not include it.
#include "shell/button_maker/button_maker_service.h"

#include "shell/app/registry.h"
#include "shell/button_maker/button_maker.h"

#include <memory>

namespace shell {

void register_button_maker(Registry& registry)
{
    registry.services.load_button_maker_pictures = load_button_maker_pictures;
    registry.provide<iface::ButtonMaker>(
        std::make_unique<iface::ToolWindowRun<iface::ButtonMaker, run_button_maker>>());
}

} // namespace shell
