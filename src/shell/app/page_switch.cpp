// Page visibility by control ranges.
#include "shell/app/page_switch.h"

#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/state.h"

#include <algorithm>

namespace shell {

std::vector<const MainPage*> pages_by_number()
{
    std::vector<const MainPage*> pages;
    for (const Registry::MainPageEntry& page : state().registry.main_pages()) {
        if (page.declared->button.page != 0)
            pages.push_back(page.declared);
    }
    std::stable_sort(pages.begin(), pages.end(), [](const MainPage* a, const MainPage* b) {
        return a->button.page < b->button.page;
    });
    return pages;
}

void show_range(int first, int last, bool visible)
{
    ui::Model& m = ui::model();
    for (int n = first; n <= last; ++n)
        m.show_control(n, visible);
}

void show_existing(int first, int last, bool visible)
{
    ui::Model& m = ui::model();
    for (int n = first; n <= last; ++n) {
        if (m.control_exists(n))
            m.show_control(n, visible);
    }
}

void show_item_browser(bool visible)
{
    show_range(FRAME_ITEM_BROWSER, LIST_ITEMS, visible);
}

int show_page_gadgets(int page, int hide)
{
    const bool visible = hide == 0;
    state().registry.each_page_shown_as(page, [visible](Page& p) { p.show_controls(visible); });
    return 0;
}

int select_main_page(int page)
{
    ui::Model& m = ui::model();
    state().current_page_index = page;
    const std::vector<const MainPage*> pages = pages_by_number();
    for (const MainPage* p : pages)
        m.set_control_picture(p->button.control, p->button.normal_picture);
    if (const PageButton* chosen = page_button(page))
        m.set_control_picture(chosen->control, chosen->highlighted_picture);
    for (const MainPage* p : pages) {
        if (p->button.page != page)
            show_page_gadgets(p->button.page, 1);
    }
    show_page_gadgets(page, 0);
    return 0;
}

} // namespace shell
