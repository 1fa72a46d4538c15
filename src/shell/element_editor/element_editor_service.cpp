// Provides the window through its interface, so the pages that open it need not include it.
#include "shell/element_editor/element_editor_service.h"

#include "shell/app/page_interfaces.h"
#include "shell/app/registry.h"
#include "shell/element_editor/element_editor.h"

#include <memory>

namespace shell {

namespace {

class Editor final : public iface::ElementEditor {
public:
    bool run(int code, int row, const std::string& gfx, const std::string& matrix,
             int palette) override
    {
        return run_element_editor(code, row, gfx, matrix, palette);
    }
};

} // namespace

void register_element_editor(Registry& registry)
{
    registry.provide<iface::ElementEditor>(std::make_unique<Editor>());
}

std::unique_ptr<Page> make_element_editor_page()
{
    // The new-picture button.
    static constexpr CarriedPicture PICTURES[] = {{1947, 16, 16}};
    return std::make_unique<HandlersPage>(register_element_editor, PICTURES);
}

} // namespace shell
