// Plugs the window into the registry, so the pages that open it need not include it.
#include "shell/unit_gfx_editor/unit_gfx_editor_service.h"

#include "shell/app/registry.h"
#include "shell/unit_gfx_editor/unit_gfx_editor.h"

namespace shell {

void register_unit_gfx_editor(Registry& registry)
{
    registry.services.run_unit_gfx_editor = run_unit_gfx_editor;
}

} // namespace shell
