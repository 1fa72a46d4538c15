// Provides the window through its interface, so the pages that open it need not include it.
#include "shell/gfx_importer/gfx_importer_service.h"

#include "shell/app/registry.h"
#include "shell/gfx_importer/gfx_importer.h"

#include <memory>

namespace shell {

namespace {

class ImporterWindow final : public iface::GfxImporter {
public:
    std::uint32_t run(int mode, ui::Colour background, int layer_code, int mentat) override
    {
        return run_gfx_importer(mode, background, layer_code, mentat);
    }
};

} // namespace

void register_gfx_importer(Registry& registry)
{
    registry.provide<iface::GfxImporter>(std::make_unique<ImporterWindow>());
}

} // namespace shell
