// Provides the window through its interface, so the pages that open it need not include it.
#include "shell/unit_gfx_editor/unit_gfx_editor_service.h"

#include "shell/app/page_interfaces.h"
#include "shell/app/registry.h"
#include "shell/unit_gfx_editor/unit_gfx_editor.h"

#include <memory>

namespace shell {

namespace {

class Editor final : public iface::UnitGfxEditor {
public:
    explicit Editor(shell::UnitGfxEditor& editor) : m_editor(editor) {}
    void run(int unit, int row) override { run_unit_gfx_editor(m_editor, unit, row); }

private:
    shell::UnitGfxEditor& m_editor;
};

} // namespace

void UnitGfxEditorPage::register_handlers(Registry& registry)
{
    registry.provide<iface::UnitGfxEditor>(std::make_unique<Editor>(m_editor));
}

std::span<const CarriedPicture> UnitGfxEditorPage::carried_pictures() const
{
    // The copy instructions and sheet, and the two mirror buttons.
    static constexpr CarriedPicture PICTURES[] = {
        {1425, 187, 398}, {PICTURE_UNIT_GFX_COPY_SHEET, 187, 398}, {1428, 17, 19}, {1430, 17, 19}};
    return PICTURES;
}

std::unique_ptr<Page> make_unit_gfx_editor_page()
{
    return std::make_unique<UnitGfxEditorPage>();
}

} // namespace shell
