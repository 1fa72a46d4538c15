// Plugs the window into the registry, so the pages that open it need not include it.
#include "shell/gfx_importer/gfx_importer_service.h"

#include "shell/app/registry.h"
#include "shell/gfx_importer/gfx_importer.h"

namespace shell {

void register_gfx_importer(Registry& registry)
{
    registry.services.run_gfx_importer = run_gfx_importer;
}

} // namespace shell
