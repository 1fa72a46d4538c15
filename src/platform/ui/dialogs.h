// Modal dialogs: message boxes, file and folder requesters, text input. They go through the
// presenter; headless, tests queue the answers and read back every dialog shown.
#pragma once

#include <string>

namespace ui {

enum class MessageButtons { OK, YES_NO, YES_NO_CANCEL };
enum class MessageIcon { NONE, INFORMATION, WARNING, ERROR };
enum class MessageAnswer { OK, YES, NO, CANCEL };

// Shows a modal message box with an exact title and text (UTF-8); returns the button chosen.
MessageAnswer message_box(const std::string& title, const std::string& text,
                          MessageButtons buttons = MessageButtons::OK,
                          MessageIcon icon = MessageIcon::NONE);

} // namespace ui
