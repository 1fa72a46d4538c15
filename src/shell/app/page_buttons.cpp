// The page buttons: each stops the sound, selects its page and fills the item browser.
#include "shell/app/page_buttons.h"

#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/page_switch.h"
#include "shell/app/state.h"

namespace shell {

namespace {

void show_list_page(int button, int page, ListKind kind, int remembered_row)
{
    ui::Model& m = ui::model();
    state().current_page = button;
    stop_all_sound();
    m.clear_items(LIST_ITEMS);
    select_main_page(page);
    show_list_kind(kind);
    reselect_list_row(remembered_row);
}

void show_plain_page(int button, int page)
{
    state().current_page = button;
    stop_all_sound();
    select_main_page(page);
}

void on_about_button()
{
    State& s = state();
    bool may_open = true;
    s.registry.each_page_shown_as(
        PAGE_ABOUT, [&may_open](Page& page) { may_open = may_open && page.may_open(); });
    if (!may_open)
        return;
    select_main_page(PAGE_ABOUT);
    s.current_page = BUTTON_ABOUT;
    stop_sound_keeping_credits();
    s.registry.each_page_shown_as(PAGE_ABOUT, [](Page& page) { page.opened(); });
}

void on_language_button()
{
    state().current_page = BUTTON_LANGUAGE;
    stop_all_sound();
    state().registry.each_page_shown_as(PAGE_LANGUAGE, [](Page& page) { page.opening(); });
    select_main_page(PAGE_LANGUAGE);
}

void on_metatile_editor_button()
{
    state().current_page = BUTTON_METATILE_EDITOR;
    stop_all_sound();
    ui::model().clear_items(LIST_ITEMS);
    select_main_page(PAGE_METATILE_EDITOR);
    state().registry.each_page_shown_as(PAGE_METATILE_EDITOR, [](Page& page) { page.opened(); });
    // The list's rows come from the page's animation list.
    show_list_kind(ListKind::ANIMATIONS);
}

} // namespace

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
        s.maps_list_row = -1;
    return true;
}

void on_page_button(const ui::Event& event)
{
    if (event.control != BUTTON_METATILE_EDITOR && unsaved_question_asked())
        return;
    ui::model().use_window(MAIN_WINDOW);
    State& s = state();
    switch (event.control) {
    case BUTTON_UNITS:
        show_list_page(BUTTON_UNITS, PAGE_UNITS, ListKind::UNITS, s.units_list_row);
        break;
    case BUTTON_BUILDINGS:
        show_list_page(BUTTON_BUILDINGS, PAGE_BUILDINGS, ListKind::BUILDINGS, s.buildings_list_row);
        break;
    case BUTTON_DIALOGS:
        show_plain_page(BUTTON_DIALOGS, PAGE_DIALOGS);
        break;
    case BUTTON_SOUNDS:
        show_list_page(BUTTON_SOUNDS, PAGE_SOUNDS, ListKind::TRACKS, -1);
        break;
    case BUTTON_ABOUT:
        on_about_button();
        break;
    case BUTTON_LANGUAGE:
        on_language_button();
        break;
    case BUTTON_OPTIONS:
        show_plain_page(BUTTON_OPTIONS, PAGE_OPTIONS);
        break;
    case BUTTON_MAP_EDITOR:
        show_list_page(BUTTON_MAP_EDITOR, PAGE_MAP_EDITOR, ListKind::MAPS, s.maps_list_row);
        break;
    case BUTTON_METATILE_EDITOR:
        on_metatile_editor_button();
        break;
    case BUTTON_MENTATS:
        show_plain_page(BUTTON_MENTATS, PAGE_MENTATS);
        break;
    default:
        break;
    }
}

void on_palette_editor_button(const ui::Event&)
{
    if (unsaved_question_asked())
        return;
    stop_all_sound();
    ui::Model& m = ui::model();
    State& s = state();
    const PageButton* shown = nullptr;
    for (const PageButton& button : PAGE_BAR) {
        if (button.control == s.current_page && button.page != 0)
            shown = &button;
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
