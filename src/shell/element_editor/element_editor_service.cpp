// Plugs the window into the registry, so the pages that open it need not include it.
#include "shell/element_editor/element_editor_service.h"

#include "shell/app/registry.h"
#include "shell/element_editor/element_editor.h"

namespace shell {

void register_element_editor(Registry& registry)
{
    registry.services.run_element_editor = run_element_editor;
}

} // namespace shell
