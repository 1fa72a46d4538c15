// Page visibility by control ranges.
#include "shell/app/page_switch.h"

#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/state.h"

namespace shell {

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

namespace {

void show_item_browser(bool visible)
{
    show_range(FRAME_ITEM_BROWSER, LIST_ITEMS, visible);
}

} // namespace

int show_page_gadgets(int page, int hide)
{
    const bool visible = hide == 0;
    switch (page) {
    case PAGE_UNITS:
        show_range(39, 123, visible);
        ui::model().show_control(162, visible);
        show_existing(163, 255, visible);
        break;
    case PAGE_BUILDINGS:
        show_range(258, 299, visible);
        show_existing(300, 418, visible);
        break;
    case PAGE_DIALOGS:
        show_range(430, 450, visible);
        show_item_browser(!visible);
        break;
    case PAGE_SOUNDS:
        show_range(454, 483, visible);
        // The music collection's controls are shown by a control of the page itself.
        show_range(484, 493, false);
        break;
    case PAGE_ABOUT:
        show_range(566, 588, visible);
        show_item_browser(!visible);
        break;
    case PAGE_LANGUAGE:
        show_range(615, 632, visible);
        show_item_browser(!visible);
        break;
    case PAGE_OPTIONS:
        show_range(815, 837, visible);
        if (visible)
            show_item_browser(false);
        break;
    case PAGE_MENTATS:
        ui::model().show_control(1479, visible);
        show_item_browser(!visible);
        break;
    case PAGE_METATILE_EDITOR:
        show_range(2175, 2196, visible);
        break;
    default:
        break;
    }
    // The pages whose controls change with what they show show them themselves.
    state().registry.each_page_shown_as(page, [visible](Page& p) { p.show_controls(visible); });
    return 0;
}

int select_main_page(int page)
{
    ui::Model& m = ui::model();
    state().current_page_index = page;
    for (int p = 1; p <= PAGE_COUNT; ++p) {
        const PageButton* button = page_button(p);
        m.set_control_picture(button->control, button->normal_picture);
    }
    if (const PageButton* chosen = page_button(page))
        m.set_control_picture(chosen->control, chosen->highlighted_picture);
    for (int p = 1; p <= PAGE_COUNT; ++p) {
        if (p != page)
            show_page_gadgets(p, 1);
    }
    show_page_gadgets(page, 0);
    return 0;
}

int free_gadgets_300_to_418()
{
    ui::Model& m = ui::model();
    for (int n = 300; n <= 418; ++n) {
        if (m.control_exists(n))
            m.free_control(n);
    }
    return 0;
}

int disable_gadgets_386_to_395(int state)
{
    ui::Model& m = ui::model();
    for (int n = 386; n <= 395; ++n)
        m.enable_control(n, state == 0);
    return 0;
}

} // namespace shell
