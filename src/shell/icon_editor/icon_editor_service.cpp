// Provides the window through its interface, so the pages that open it need not include it.
#include "shell/icon_editor/icon_editor_service.h"

#include "shell/app/page_interfaces.h"
#include "shell/app/registry.h"
#include "shell/icon_editor/icon_editor.h"

#include <memory>

namespace shell {

namespace {

class Editor final : public iface::IconEditor {
public:
    void open_record_icon(IconRecordKind record_kind, IconKind kind, int record,
                          std::function<void()> on_saved) override
    {
        shell::open_record_icon(record_kind, kind, record, std::move(on_saved));
    }
};

} // namespace

void register_icon_editor(Registry& registry)
{
    registry.provide<iface::IconEditor>(std::make_unique<Editor>());
}

std::unique_ptr<Page> make_icon_editor_page()
{
    // The paste-palette button and its greyed face, and the two icon templates.
    static constexpr CarriedPicture PICTURES[] = {
        {903, 42, 16}, {904, 42, 16}, {905, 187, 359}, {906, 187, 398}};
    return std::make_unique<HandlersPage>(register_icon_editor, PICTURES);
}

} // namespace shell
