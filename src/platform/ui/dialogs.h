// Modal dialogs: message boxes and file requesters. They go through the
// presenter; headless, tests queue the answers and read back every dialog shown
// (see HeadlessPresenter in presenter.h).
#pragma once

#include "platform/ui/message_kinds.h"

#include <string>

namespace ui {

// Shows a modal message box with an exact title and text (UTF-8); returns the button chosen
// (closing the box counts as CANCEL, or NO for Yes/No boxes, or OK for OK boxes).
MessageAnswer message_box(const std::string& title, const std::string& text,
                          MessageButtons buttons = MessageButtons::OK,
                          MessageIcon icon = MessageIcon::NONE);

// Asks for an existing file. `start` is a file or folder to start in; `pattern` pairs
// descriptions and masks as "PNG files|*.png;*.PNG|All|*.*". Returns the path, "" when cancelled.
std::string open_file_requester(const std::string& title, const std::string& start,
                                const std::string& pattern, int pattern_index = 0);

// Asks for a file to write, as open_file_requester; returns the path, "" when cancelled.
std::string save_file_requester(const std::string& title, const std::string& start,
                                const std::string& pattern, int pattern_index = 0);

enum class DialogKind { MESSAGE, OPEN_FILE, SAVE_FILE };

// What a dialog shows: everything the caller passed.
struct DialogRequest {
    DialogKind kind = DialogKind::MESSAGE;
    std::string title;
    std::string text; // message text
    MessageButtons buttons = MessageButtons::OK;
    MessageIcon icon = MessageIcon::NONE;
    std::string start; // start path
    std::string pattern;
    int pattern_index = 0;
};

// What the user answered: the button for a message box, the text or path for the others
// ("" when cancelled).
struct DialogAnswer {
    MessageAnswer button = MessageAnswer::OK;
    std::string text;
};

// The answer of a dialog closed without a choice, the careful one: OK for OK boxes, NO for
// Yes/No, CANCEL for Yes/No/Cancel, "" for requesters.
DialogAnswer closed_answer(const DialogRequest& request);

} // namespace ui
