// A reset with the program's list of pages made again brings every page's own state back to its
// start, as a fresh run would find it.
#include "platform/ui/picture.h"
#include "shell/app/pages.h"
#include "shell/app/state.h"
#include "shell/button_maker/button_maker_service.h"
#include "shell/gfx_importer/gfx_importer.h"
#include "shell/mentats/mentat_page.h"
#include "shell/page_of.h"
#include "shell/regions/regions_page.h"
#include "shell/screens/screens_page.h"
#include "shell/shell_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

shell::ScreensPageState& screens()
{
    return shelltest::page_of<shell::ScreensPage>().tab();
}

// A reset state with the program's list of pages, as start-up makes it.
void reset_with_pages()
{
    shelltest::reset_every_state();
    shell::register_pages(shell::state().registry);
}

shell::ImporterState& importer()
{
    return shelltest::page_of<shell::GfxImporterPage>().importer();
}

std::vector<shell::GlyphRecord>& button_letters()
{
    return shelltest::page_of<shell::ButtonMakerPage>().letters();
}

shell::MentatPage& mentat()
{
    return shelltest::page_of<shell::MentatsPage>().own_state();
}

TEST(PageReset, ResetBringsEveryPageBackToItsStart)
{
    reset_with_pages();
    const struct {
        const char* page;
        std::function<void()> change;
        std::function<bool()> at_start;
    } cases[] = {
        {"screens layer", [] { screens().current_layer_code = 7; },
         [] { return screens().current_layer_code == 1; }},
        {"screens base picture", [] { screens().base_picture = ui::Picture(4, 4, 32); },
         [] { return screens().base_picture.empty(); }},
        {"mentat", [] { mentat().current = 3; }, [] { return mentat().current == 0; }},
        {"regions", [] { shelltest::page_of<shell::RegionsPage>().tab().part = 5; },
         [] { return shelltest::page_of<shell::RegionsPage>().tab().part == 0; }},
        {"importer opening", [] { importer().opening.mode = 3; },
         [] { return importer().opening.mode == 1; }},
        {"importer grid", [] { importer().grid = true; }, [] { return !importer().grid; }},
        {"importer source", [] { importer().source = ui::Picture(4, 4, 32); },
         [] { return importer().source.empty(); }},
        {"importer palette", [] { importer().palette[3] = 0x123456; },
         [] { return importer().palette[3] == 0; }},
        {"button letters", [] { button_letters().resize(3); },
         [] { return button_letters().size() == 1; }},
    };
    for (const auto& c : cases)
        c.change();
    reset_with_pages();
    for (const auto& c : cases)
        EXPECT_TRUE(c.at_start()) << c.page;
}

} // namespace
