// The item browser's shared handlers: the list's head and the Save button's head, which hand the
// selection and the Save to the kind the browser shows; the GEMS playback the pages share.
#pragma once

#include "platform/ui/events.h"

#include <string>

namespace shell {

// List 126: a change or left click hands the selected row to its kind, a right click and a double
// click the row. No row selected: nothing.
void on_item_list(const ui::Event& event);
// Save button 125 (left click only): the kind's Save for the selected row; without a row only a
// kind that saves without one.
void on_save_button(const ui::Event& event);

// Silences the players, then plays the GEMS project file `project`: the banks are compiled
// again only for another project than the last one (a failed compile forgets it).
void play_gems_project(const std::string& project);

} // namespace shell
