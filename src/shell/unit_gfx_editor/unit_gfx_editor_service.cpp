// Provides the window through its interface, so the pages that open it need not include it.
#include "shell/unit_gfx_editor/unit_gfx_editor_service.h"

#include "shell/app/registry.h"
#include "shell/unit_gfx_editor/unit_gfx_editor.h"

#include <memory>

namespace shell {

namespace {

class Editor final : public iface::UnitGfxEditor {
public:
    void run(int unit, int row) override { run_unit_gfx_editor(unit, row); }
};

} // namespace

void register_unit_gfx_editor(Registry& registry)
{
    registry.provide<iface::UnitGfxEditor>(std::make_unique<Editor>());
}

} // namespace shell
