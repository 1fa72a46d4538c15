// Plugs the window into the registry, so the pages that open it need not include it.
#include "shell/screen_export/export_window_service.h"

#include "shell/app/registry.h"
#include "shell/screen_export/export_window.h"

namespace shell {

void register_screen_export(Registry& registry)
{
    registry.services.export_screen = export_screen_with_check;
}

} // namespace shell
