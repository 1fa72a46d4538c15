// What the core needs of a page of the main window. The page declares it in its own folder and
// register_pages adds it; the core names no page, it walks these.
#pragma once

#include "shell/app/stop_steps.h"

#include <cstdint>

namespace shell {

struct BrowserKind;
struct ControlGroup;

// One button of the page bar: the page it shows (0 for a button that opens no page), its
// control, y, normal and highlighted pictures and tooltip.
struct PageButton {
    int page;
    int control;
    int y;
    int normal_picture;
    int highlighted_picture;
    const char* tooltip;
};

// A switch to the page takes these steps in this order, those in brackets when the declaration
// asks for them: [the unsaved-changes question], may_open of the pages shown as it, [the page
// selected], the button remembered as the current one, the page's sound stop, opening, [the
// browser emptied], the page selected (unless already), opened, [the page's kind shown and its
// remembered row selected again].
struct MainPage {
    PageButton button;
    // The group the button's case goes to; nullptr for the page buttons' group.
    const ControlGroup* button_group = nullptr;
    // False leaves the button disabled when the page bar is made (nullptr: enabled).
    bool (*button_enabled)() = nullptr;
    // Shows or hides the page's fixed controls (and the item browser where the page covers it);
    // the faces shown as the page then show their own (Page::show_controls).
    void (*show)(bool visible) = nullptr;
    // Made before the first face shown as the page makes its controls (a panel the page's faces
    // each fill a part of).
    void (*before_controls)() = nullptr;
    // The browser's kind shown with the page, and the row the page remembers (-1 none).
    const BrowserKind* kind = nullptr;
    std::int8_t& (*remembered_row)() = nullptr;
    // The stop of the sound a switch to the page takes.
    StopSteps stop_sound = SWITCH_STOP;
    // The page with unsaved changes switches to itself without the question.
    bool asks_unsaved = true;
    // Selected before the button is remembered (the page's opened starts what the stop would end).
    bool selected_first = false;
    // The loaded map dropped, or a page's unsaved changes reset, forgets the row.
    bool row_forgotten_with_map = false;
    // The popup menu a right click opens once the mouse was last over the browser's Save button
    // while the page was shown (0 none).
    int save_menu = 0;
};

} // namespace shell
