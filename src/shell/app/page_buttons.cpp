// The page buttons: each switches to its page in the steps its declaration (main_page.h) asks for.
#include "shell/app/page_buttons.h"

#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/page_switch.h"
#include "shell/app/state.h"

namespace shell {

namespace {

const MainPage* main_page_of_button(int control)
{
    for (const MainPage& page : state().registry.main_pages()) {
        if (page.button.control == control)
            return &page;
    }
    return nullptr;
}

void switch_to(const MainPage& page)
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
        reselect_list_row(page.remembered_row ? page.remembered_row() : -1);
    }
}

} // namespace

void forget_rows_with_map()
{
    for (const MainPage& page : state().registry.main_pages()) {
        if (page.row_forgotten_with_map && page.remembered_row)
            page.remembered_row() = -1;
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

void on_page_button(const ui::Event& event)
{
    const MainPage* page = main_page_of_button(event.control);
    if ((page == nullptr || page->asks_unsaved) && unsaved_question_asked())
        return;
    ui::model().use_window(MAIN_WINDOW);
    if (page)
        switch_to(*page);
}

void on_palette_editor_button(const ui::Event&)
{
    if (unsaved_question_asked())
        return;
    state().players.stop(SWITCH_STOP);
    ui::Model& m = ui::model();
    State& s = state();
    const PageButton* shown = nullptr;
    for (const PageButton& button : page_bar()) {
        if (button.control == s.current_page && button.page != 0)
            shown = page_button(button.page);
    }
    if (shown)
        m.set_control_picture(shown->control, shown->normal_picture);
    m.set_control_picture(BUTTON_PALETTE_EDITOR, PICTURE_PALETTE_EDITOR_HIGHLIGHTED);
    s.registry.need<iface::PaletteEditor>().run();
    m.set_control_picture(BUTTON_PALETTE_EDITOR, PICTURE_PALETTE_EDITOR_NORMAL);
    if (shown)
        m.set_control_picture(shown->control, shown->highlighted_picture);
}

} // namespace shell
