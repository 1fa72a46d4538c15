// The buttons, icons and answers of a message box, apart from the box itself, so layers that
// only describe a box (what went wrong, to be shown by the shell) need not reach the dialogs.
#pragma once

namespace ui {

enum class MessageButtons { OK, YES_NO, YES_NO_CANCEL };
enum class MessageIcon { NONE, INFORMATION, WARNING, ERROR };
enum class MessageAnswer { OK, YES, NO, CANCEL };

} // namespace ui
