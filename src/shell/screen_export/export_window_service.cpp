// Provides the window through its interface, so the pages that open it need not include it.
#include "shell/screen_export/export_window_service.h"

#include "shell/app/page_interfaces.h"
#include "shell/app/registry.h"
#include "shell/screen_export/export_window.h"

#include <memory>

namespace shell {

namespace {

class Export final : public iface::ScreenExport {
public:
    int export_screen(int code) override { return export_screen_with_check(code); }
};

} // namespace

void register_screen_export(Registry& registry)
{
    registry.provide<iface::ScreenExport>(std::make_unique<Export>());
}

std::unique_ptr<Page> make_screen_export_page()
{
    return std::make_unique<HandlersPage>(register_screen_export);
}

} // namespace shell
