// Plugs the window into the registry, so the pages that open it need not include it.
#include "shell/icon_editor/icon_editor_service.h"

#include "shell/app/registry.h"
#include "shell/icon_editor/icon_editor.h"

namespace shell {

void register_icon_editor(Registry& registry)
{
    registry.services.open_record_icon = open_record_icon;
}

} // namespace shell
