// A copy of the program with a page of its own added as every page is: the "Credits" page 11, its
// folder being this file, on the About page's line of the list and so in its slot (the bar is
// full). Its button's pictures are carried with it, as a page's are.
#include "platform/os/end_deadline.h"
#include "platform/resources/resources.h"
#include "platform/ui/image_files.h"
#include "platform/ui/model.h"
#include "platform/ui/wx_presenter.h"
#include "shell/about/about_page.h"
#include "shell/app/page_switch.h"
#include "shell/app/pages.h"
#include "shell/app/registry.h"
#include "shell/app/startup.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace {

constexpr int PAGE_CREDITS = 11;
constexpr int BUTTON_CREDITS = 2400;
constexpr int TEXT_CREDITS = 2401;
constexpr int PICTURE_CREDITS_NORMAL = 2398;
constexpr int PICTURE_CREDITS_HIGHLIGHTED = 2399;
const shell::BrowserKind PEOPLE_KIND{"people | люди", {{"Name", 187}}};

// A button's picture: one colour, so the test can tell it on the screen.
std::vector<std::uint8_t> plain_png(ui::Colour colour)
{
    return ui::encode_png(ui::Picture(64, 48, 24, colour));
}

std::span<const std::uint8_t> carried_with_own_pictures(std::string_view path)
{
    static const std::vector<std::uint8_t> normal = plain_png(ui::rgb(0, 0, 255));
    static const std::vector<std::uint8_t> highlighted = plain_png(ui::rgb(255, 128, 0));
    if (path == "pictures/2398.png")
        return normal;
    if (path == "pictures/2399.png")
        return highlighted;
    return resources::find(path);
}

class CreditsPage : public shell::Page {
public:
    CreditsPage() : Page(PAGE_CREDITS) { m_main.kind = &PEOPLE_KIND; }
    const shell::MainPage* main_page() const override { return &m_main; }
    void register_handlers(shell::Registry& registry) override
    {
        registry.set_kind_hooks(PEOPLE_KIND, {.rows = [] {
                                    return std::vector<shell::BrowserRow>{{{"Ann"}}, {{"Boris"}}};
                                }});
    }
    void create_controls() override
    {
        ui::model().create_control(TEXT_CREDITS, ui::ControlKind::TEXT, 20, 20, 300, 20,
                                   "Credits page | Страница титров");
    }
    void show_controls(bool visible) override
    {
        shell::show_range(TEXT_CREDITS, TEXT_CREDITS, visible);
    }
    bool unsaved_at_end() const override { return HOLDS_NO_EDITS; }

private:
    shell::MainPage m_main{{PAGE_CREDITS, BUTTON_CREDITS, 10, PICTURE_CREDITS_NORMAL,
                            PICTURE_CREDITS_HIGHLIGHTED, "Credits | Титры"}};
};

std::unique_ptr<shell::Page> make_credits_page()
{
    return std::make_unique<CreditsPage>();
}

void release_presenter()
{
    ui::stop_wx();
}

} // namespace

int main()
{
    if (!ui::install_wx_presenter())
        return 1;
    std::atexit(release_presenter);
    shell::ProgramOptions options;
    options.end_bound_ms = 3000;
    options.process_ending = ui::wx_process_ending;
    options.carried = carried_with_own_pictures;
    std::ranges::replace(options.pages, &shell::make_about_page, &make_credits_page);
    const int code = shell::run_program(options);
    release_presenter();
    os::end_process(code);
}
