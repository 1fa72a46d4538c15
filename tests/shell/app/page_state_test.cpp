// The pages' own state lives in the shell's state: a reset brings every page back to its start,
// as a fresh run would find it.
#include "platform/ui/picture.h"
#include "shell/app/pages.h"
#include "shell/app/state.h"
#include "shell/button_maker/button_maker.h"
#include "shell/gfx_importer/gfx_importer.h"
#include "shell/mentats/mentat_page.h"
#include "shell/page_of.h"
#include "shell/regions/regions_page.h"
#include "shell/screens/screens_page.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A fresh state with the program's list of pages, whose objects hold their own state.
void fresh_state_with_pages()
{
    shell::reset_state();
    shell::register_pages(shell::state().registry);
}

shell::MentatPage& mentat()
{
    return shelltest::page_of<shell::MentatsPage>().own_state();
}

TEST(PageState, ResetBringsEveryPageBackToItsStart)
{
    fresh_state_with_pages();
    const struct {
        const char* page;
        std::function<void()> change;
        std::function<bool()> at_start;
    } cases[] = {
        {"screens layer", [] { shell::screens_page().current_layer_code = 7; },
         [] { return shell::screens_page().current_layer_code == 1; }},
        {"screens base picture", [] { shell::screens_page().base_picture = ui::Picture(4, 4, 32); },
         [] { return shell::screens_page().base_picture.empty(); }},
        {"mentat", [] { mentat().current = 3; }, [] { return mentat().current == 0; }},
        {"regions", [] { shell::regions_page().part = 5; },
         [] { return shell::regions_page().part == 0; }},
        {"importer opening", [] { shell::importer().mode = 3; },
         [] { return shell::importer().mode == 1; }},
        {"importer grid", [] { shell::importer_grid() = true; },
         [] { return !shell::importer_grid(); }},
        {"importer source", [] { shell::importer_source_picture() = ui::Picture(4, 4, 32); },
         [] { return shell::importer_source_picture().empty(); }},
        {"importer palette", [] { shell::import_palette()[3] = 0x123456; },
         [] { return shell::import_palette()[3] == 0; }},
        {"button letters", [] { shell::button_letters().resize(3); },
         [] { return shell::button_letters().size() == 1; }},
    };
    for (const auto& c : cases)
        c.change();
    fresh_state_with_pages();
    for (const auto& c : cases)
        EXPECT_TRUE(c.at_start()) << c.page;
}

} // namespace
