// The page bar's handlers: the page buttons, the Palette Editor button and the Build rom canvas.
#pragma once

#include "platform/ui/events.h"

namespace shell {

// When a page holds unsaved changes, asks its question instead of what was asked for (then true);
// a reset forgets the rows the pages declare forgotten with it.
bool unsaved_question_asked();
// Forgets the rows the pages declare forgotten with the map (main_page.h).
void forget_rows_with_map();

// A page button: the unsaved-changes question first unless the page declares it asks none (then
// nothing else), else the switch in the steps the page declares (main_page.h).
void on_page_button(const ui::Event& event);
// The Palette Editor button: runs the editor modally with the main window disabled; the shown
// page stays.
void on_palette_editor_button(const ui::Event& event);

} // namespace shell
