// The main window, its page bar, the item browser and its menus.
#include "shell/app/main_window.h"

#include "platform/ui/model.h"
#include "shell/app/item_browser.h"
#include "shell/app/list_rows.h"
#include "shell/app/page_buttons.h"
#include "shell/app/page_switch.h"
#include "shell/app/settings.h"
#include "shell/app/splash.h"
#include "shell/app/state.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace shell {

namespace {

// Makes the list's columns those of the kind: the columns past the kind's go from the last, a
// column whose title differs is made again, one that is there keeps its place and takes the width.
void set_list_columns(const BrowserKind& kind)
{
    ui::Model& m = ui::model();
    const auto& columns = kind.columns;
    for (int index = m.column_count(LIST_ITEMS) - 1; index >= int(columns.size()); --index)
        m.remove_column(LIST_ITEMS, index);
    for (int index = 0; index < int(columns.size()); ++index) {
        if (index < m.column_count(LIST_ITEMS) &&
            m.column_title(LIST_ITEMS, index) == columns[index].first) {
            m.set_column_width(LIST_ITEMS, index, columns[index].second);
            continue;
        }
        if (index < m.column_count(LIST_ITEMS))
            m.remove_column(LIST_ITEMS, index);
        m.add_column(LIST_ITEMS, index, columns[index].first, columns[index].second);
    }
}

void create_page_buttons()
{
    ui::Model& m = ui::model();
    const std::vector<const MainPage*> pages = pages_by_number();
    const int first = pages.empty() ? -1 : pages.front()->button.control;
    for (const PageButton& button : page_bar()) {
        m.create_control(button.control, ui::ControlKind::PICTURE_BUTTON, PAGE_BAR_X,
                         page_bar_y(button.slot), PAGE_BUTTON_WIDTH, PAGE_BUTTON_HEIGHT);
        m.set_control_picture(button.control, button.control == first ? button.highlighted_picture
                                                                      : button.normal_picture);
        m.set_tooltip(button.control, button.tooltip);
    }
}

} // namespace

std::vector<PageButton> page_bar()
{
    std::vector<PageButton> bar;
    for (const Registry::MainPageEntry& page : state().registry.main_pages())
        bar.push_back(page.declared->button);
    std::stable_sort(bar.begin(), bar.end(),
                     [](const PageButton& a, const PageButton& b) { return a.slot < b.slot; });
    return bar;
}

const PageButton* page_button(int page)
{
    for (const Registry::MainPageEntry& declared : state().registry.main_pages()) {
        if (declared.declared->button.page == page && page != 0)
            return &declared.declared->button;
    }
    return nullptr;
}

const BrowserKind* current_list_kind()
{
    return state().shown_kind;
}

bool create_main_window()
{
    State& s = state();
    s.current_page_index = 1;
    // The folder is shown with its closing separator.
    const std::string title = s.program_title + (s.program_folder / "").string();
    if (!ui::model().open_window(
            MAIN_WINDOW, 100, 200, MAIN_WINDOW_WIDTH, MAIN_WINDOW_HEIGHT, title,
            ui::WINDOW_TITLE_BAR | ui::WINDOW_SYSTEM_MENU | ui::WINDOW_MINIMISE_ONLY |
                ui::WINDOW_CENTRED | ui::WINDOW_INVISIBLE))
        return false;
    if (s.splash_screen_setting.empty() || s.splash_screen_setting == "1") {
        open_splash();
        // Only the file gets "2": the mirror keeps its value, so the splash still hands over to
        // the main window in this run.
        if (s.splash_screen_setting.empty())
            write_setting(SETTING_SPLASH_SCREEN, "2");
    }
    return true;
}

void create_browser_menus()
{
    state().registry.each_page([](Page& page) { page.make_menus(); });
}

void create_page_bar()
{
    ui::Model& m = ui::model();
    m.use_window(MAIN_WINDOW);
    m.create_control(FRAME_ITEM_BROWSER, ui::ControlKind::FRAME, 710, 5, 230, 670);
    m.create_control(BUTTON_SAVE, ui::ControlKind::BUTTON, 720, 25, 210, 40, "Save | Сохранить");
    m.create_control(LIST_ITEMS, ui::ControlKind::LIST_VIEW, 720, 70, 210, LIST_ITEMS_HEIGHT, "",
                     ui::OPTION_FULL_ROW_SELECT | ui::OPTION_ALWAYS_SHOW_SELECTION);
    const std::vector<const MainPage*> pages = pages_by_number();
    if (!pages.empty() && pages.front()->kind)
        show_list_kind(*pages.front()->kind);
    create_page_buttons();
    for (const MainPage* page : pages) {
        if (page->button_enabled && !page->button_enabled())
            m.enable_control(page->button.control, false);
    }
    for (std::size_t k = 1; k < pages.size(); ++k)
        show_page_gadgets(pages[k]->button.page, 1);
}

void show_list_kind(const BrowserKind& kind)
{
    ui::Model& m = ui::model();
    state().shown_kind = &kind;
    m.set_text(FRAME_ITEM_BROWSER, kind.caption);
    set_list_columns(kind);
    const BrowserKindHooks& hooks = state().registry.kind_hooks(kind);
    if (!hooks.rows)
        return;
    for (const BrowserRow& row : hooks.rows()) {
        if (row.cells.size() > kind.columns.size())
            throw std::logic_error(std::string("a row of ") + std::to_string(row.cells.size()) +
                                   " cells for the " + std::to_string(kind.columns.size()) +
                                   " columns of the kind " + kind.caption);
        const int index = add_list_row(LIST_ITEMS, row.cells);
        if (row.background != ui::NO_COLOUR)
            m.set_item_colour(LIST_ITEMS, index, row.background);
    }
}

void reselect_list_row(int row)
{
    ui::Model& m = ui::model();
    if (row >= 0 && row < m.item_count(LIST_ITEMS))
        m.set_state(LIST_ITEMS, row);
}

void register_main_window_handlers(Registry& registry)
{
    registry.add_controls({LIST_ITEMS}, on_item_list);
    registry.add_controls({BUTTON_SAVE}, on_save_button);
    for (const Registry::MainPageEntry& page : registry.main_pages())
        registry.add_controls({page.declared->button.control}, on_page_button);
}

} // namespace shell
