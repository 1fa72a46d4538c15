// The Map Editor page's template editor, shown in place of the map canvas.
#pragma once

#include "shell/app/registry.h"

namespace shell {

// Registers the template editor's button, template rows, grid, "x" and "save".
void register_template_editor(Registry& registry);

} // namespace shell
