// What the core needs of a page of the main window: the page declares it (Page::main_page) and
// the core walks the declarations; it names no page.
#pragma once

#include "shell/app/page_bar.h"
#include "shell/app/stop_steps.h"

#include <cstdint>
#include <optional>

namespace shell {

struct BrowserKind;

// One button of the page bar: the page it shows (0 for a button that opens no page: a press runs
// its page's `opened` while its button is highlighted), its control, its slot on the bar (0 the
// top; the bar places it, page_bar_y), normal and highlighted pictures (the core loads both from
// the carried data at start-up) and tooltip.
struct PageButton {
    int page;
    int control;
    int slot;
    int normal_picture;
    int highlighted_picture;
    const char* tooltip;
};

// A control a page makes and handles itself in a slot of the bar (Build rom): the core makes
// nothing there, and no other control takes the slot.
struct BarControl {
    int control;
    int slot;
};

// A switch to the page takes these steps in this order, those in brackets when the declaration
// asks for them: [the unsaved-changes question], may_open of the pages shown as it, [the page
// selected], the button remembered as the current one, the page's sound stop, opening, [the
// browser emptied], the page selected (unless already), opened, [the page's kind shown and its
// remembered row selected again].
struct MainPage {
    PageButton button;
    // The page's own control in a slot of the bar beside its button, if it has one.
    std::optional<BarControl> bar_control = std::nullopt;
    // False leaves the button disabled when the page bar is made (nullptr: enabled).
    bool (*button_enabled)() = nullptr;
    // The browser's kind shown with the page; the page remembers its row (Page::remembered_row).
    const BrowserKind* kind = nullptr;
    // The stop of the sound a switch to the page takes.
    StopSteps stop_sound = SWITCH_STOP;
    // The page with unsaved changes switches to itself without the question.
    bool asks_unsaved = true;
    // Selected before the button is remembered (the page's opened starts what the stop would end).
    bool selected_first = false;
    // The loaded map dropped, or a page's unsaved changes reset, forgets the row.
    bool row_forgotten_with_map = false;
    // The popup menu a right click opens once the mouse was last over the browser's Save button
    // while the page was shown (0 none), and its place among the pages' Save menus (lower first).
    int save_menu = 0;
    int save_menu_rank = 0;
};

} // namespace shell
