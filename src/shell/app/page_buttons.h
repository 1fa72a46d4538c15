// The page bar's handlers: the page buttons, the Palette Editor button and the Build rom canvas.
#pragma once

#include "platform/ui/events.h"

namespace shell {

// When a page holds unsaved changes (the Metatile Editor), asks its question instead of what was
// asked for (then true); a reset forgets the remembered map row.
bool unsaved_question_asked();

// A page button: the Metatile Editor's unsaved-changes question first (then nothing else), else
// the sound stopped, the page selected and the item browser filled for it.
void on_page_button(const ui::Event& event);
// The Palette Editor button: runs the editor modally with the main window disabled; the shown
// page stays.
void on_palette_editor_button(const ui::Event& event);

} // namespace shell
