// The question a page asks before a switch would drop its edits, in the one wording the program
// uses for it, so that every such switch reads alike.
#pragma once

#include "platform/ui/message_kinds.h"

#include <string>

namespace shell {

// "<what> was changed. save changes?" in both languages, English first: `english` names what was
// changed ("gfx file logo.smd"), `russian` the same as it follows "в" ("файле графики logo.smd").
// Yes saves before the switch, No drops the edits, Cancel keeps them and stays.
ui::MessageAnswer ask_to_save_changes(const std::string& english, const std::string& russian);

} // namespace shell
