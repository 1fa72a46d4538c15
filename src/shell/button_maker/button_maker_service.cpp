// Provides the window through its interface, so the pages that open it need not include it.
#include "shell/button_maker/button_maker_service.h"

#include "shell/app/registry.h"
#include "shell/button_maker/button_maker.h"

#include <memory>

namespace shell {

void register_button_maker(Registry& registry)
{
    registry.provide<iface::ButtonMaker>(
        std::make_unique<iface::ToolWindowRun<iface::ButtonMaker, run_button_maker>>());
}

namespace {

class ButtonMakerFace : public Page {
public:
    void register_handlers(Registry& registry) override { register_button_maker(registry); }
    void load_carried_pictures(CarriedData carried) override
    {
        load_button_maker_pictures(carried);
    }
};

} // namespace

std::unique_ptr<Page> make_button_maker()
{
    return std::make_unique<ButtonMakerFace>();
}

} // namespace shell
