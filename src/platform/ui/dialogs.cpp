// Modal dialogs, sent to the model's presenter.
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"

namespace ui {

namespace {
// Once the program is asked to end, no dialog waits for an answer.
DialogAnswer run(const DialogRequest& request)
{
    if (model().end_requested())
        return closed_answer(request);
    return model().presenter().run_dialog(request);
}

std::string requester(DialogKind kind, const std::string& title, const std::string& start,
                      const std::string& pattern, int pattern_index)
{
    DialogRequest request;
    request.kind = kind;
    request.title = title;
    request.start = start;
    request.pattern = pattern;
    request.pattern_index = pattern_index;
    return run(request).text;
}
} // namespace

DialogAnswer closed_answer(const DialogRequest& request)
{
    DialogAnswer answer;
    if (request.kind == DialogKind::MESSAGE) {
        switch (request.buttons) {
        case MessageButtons::OK:
            answer.button = MessageAnswer::OK;
            break;
        case MessageButtons::YES_NO:
            answer.button = MessageAnswer::NO;
            break;
        case MessageButtons::YES_NO_CANCEL:
            answer.button = MessageAnswer::CANCEL;
            break;
        }
    } else {
        answer.button = MessageAnswer::CANCEL;
    }
    return answer;
}

MessageAnswer message_box(const std::string& title, const std::string& text, MessageButtons buttons,
                          MessageIcon icon)
{
    DialogRequest request;
    request.kind = DialogKind::MESSAGE;
    request.title = title;
    request.text = text;
    request.buttons = buttons;
    request.icon = icon;
    return run(request).button;
}

std::string open_file_requester(const std::string& title, const std::string& start,
                                const std::string& pattern, int pattern_index)
{
    return requester(DialogKind::OPEN_FILE, title, start, pattern, pattern_index);
}

std::string save_file_requester(const std::string& title, const std::string& start,
                                const std::string& pattern, int pattern_index)
{
    return requester(DialogKind::SAVE_FILE, title, start, pattern, pattern_index);
}

} // namespace ui
