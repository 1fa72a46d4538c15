// Provides the window through its interface, so the pages that open it need not include it.
#include "shell/button_maker/button_maker_service.h"

#include "shell/app/page_interfaces.h"
#include "shell/app/registry.h"
#include "shell/button_maker/button_maker.h"

#include <memory>

namespace shell {

namespace {

class ButtonMakerWindow final : public iface::ButtonMaker {
public:
    explicit ButtonMakerWindow(std::vector<GlyphRecord>& letters) : m_letters(letters) {}
    void run() override { run_button_maker(m_letters); }

private:
    std::vector<GlyphRecord>& m_letters;
};

} // namespace

void register_button_maker(Registry& registry, std::vector<GlyphRecord>& letters)
{
    registry.provide<iface::ButtonMaker>(std::make_unique<ButtonMakerWindow>(letters));
}

void ButtonMakerPage::pictures_loaded(CarriedData carried)
{
    load_button_maker_pictures(carried);
}

std::unique_ptr<Page> make_button_maker()
{
    return std::make_unique<ButtonMakerPage>();
}

} // namespace shell
