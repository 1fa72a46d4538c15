// The page bar's buttons: each switches to its page, or runs its page's window beside the shown
// page.
#pragma once

#include "platform/ui/events.h"

namespace shell {

// When a page holds unsaved changes, asks its question instead of what was asked for (then true);
// a reset forgets the rows the pages declare forgotten with it.
bool unsaved_question_asked();
// Forgets the rows the pages declare forgotten with the map (main_page.h).
void forget_rows_with_map();

// A page-bar button: the unsaved-changes question first unless the page declares it asks none
// (then nothing else), else the switch in the steps the page declares (main_page.h); a button
// that opens no page stops the page's sound and runs its page's `opened` while it is highlighted
// in place of the shown page's, which stays.
void on_page_button(const ui::Event& event);

} // namespace shell
