// Provides the window through its interface, so the pages that open it need not include it.
#include "shell/gfx_importer/gfx_importer_service.h"

#include "shell/app/page_interfaces.h"
#include "shell/app/registry.h"
#include "shell/gfx_importer/gfx_importer.h"

#include <memory>

namespace shell {

namespace {

class ImporterWindow final : public iface::GfxImporter {
public:
    explicit ImporterWindow(ImporterState& importer) : m_importer(importer) {}
    std::uint32_t run(int mode, ui::Colour background, int layer_code, int mentat) override
    {
        return run_gfx_importer(m_importer, mode, background, layer_code, mentat);
    }

private:
    ImporterState& m_importer;
};

} // namespace

void GfxImporterPage::register_handlers(Registry& registry)
{
    registry.provide<iface::GfxImporter>(std::make_unique<ImporterWindow>(m_importer));
}

std::unique_ptr<Page> make_gfx_importer_page()
{
    return std::make_unique<GfxImporterPage>();
}

} // namespace shell
