// The page buttons: each switches to its page in the steps its declaration (main_page.h) asks for.
#include "shell/app/page_buttons.h"

#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/page_switch.h"
#include "shell/app/state.h"

namespace shell {

namespace {

void switch_to(const MainPage& page, Page& owner)
{
    State& s = state();
    const int number = page.button.page;
    bool may_open = true;
    s.registry.each_page_shown_as(
        number, [&may_open](Page& face) { may_open = may_open && face.may_open(); });
    if (!may_open)
        return;
    if (page.selected_first)
        select_main_page(number);
    s.current_page = page.button.control;
    s.players.stop(page.stop_sound);
    s.registry.each_page_shown_as(number, [](Page& face) { face.opening(); });
    if (page.kind)
        ui::model().clear_items(LIST_ITEMS);
    if (!page.selected_first)
        select_main_page(number);
    s.registry.each_page_shown_as(number, [](Page& face) { face.opened(); });
    if (page.kind) {
        show_list_kind(*page.kind);
        reselect_list_row(owner.remembered_row());
    }
}

} // namespace

void forget_rows_with_map()
{
    for (const Registry::MainPageEntry& page : state().registry.main_pages()) {
        if (page.declared->row_forgotten_with_map)
            page.owner->remember_row(-1);
    }
}

bool unsaved_question_asked()
{
    State& s = state();
    Page* unsaved = nullptr;
    s.registry.each_page([&unsaved](Page& page) {
        if (unsaved == nullptr && page.has_unsaved_changes())
            unsaved = &page;
    });
    if (unsaved == nullptr)
        return false;
    if (unsaved->ask_and_reset())
        forget_rows_with_map();
    return true;
}

namespace {

// A button that opens no page runs its page's window while it is highlighted in place of the
// shown page's.
void run_beside_shown_page(const MainPage& page, Page& owner)
{
    state().players.stop(page.stop_sound);
    ui::Model& m = ui::model();
    State& s = state();
    const PageButton* shown = nullptr;
    for (const PageButton& button : page_bar()) {
        if (button.control == s.current_page && button.page != 0)
            shown = page_button(button.page);
    }
    if (shown)
        m.set_control_picture(shown->control, shown->normal_picture);
    m.set_control_picture(page.button.control, page.button.highlighted_picture);
    owner.opened();
    m.set_control_picture(page.button.control, page.button.normal_picture);
    if (shown)
        m.set_control_picture(shown->control, shown->highlighted_picture);
}

} // namespace

void on_page_button(const ui::Event& event)
{
    const Registry::MainPageEntry* entry = state().registry.main_page_of_button(event.control);
    if (entry == nullptr)
        return;
    const MainPage& page = *entry->declared;
    if (page.asks_unsaved && unsaved_question_asked())
        return;
    if (page.button.page == 0) {
        run_beside_shown_page(page, *entry->owner);
        return;
    }
    ui::model().use_window(MAIN_WINDOW);
    switch_to(page, *entry->owner);
}

} // namespace shell
