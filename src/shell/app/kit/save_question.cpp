// The question before a switch that would drop edits.
#include "shell/app/kit/save_question.h"

#include "platform/ui/dialogs.h"

namespace shell {

ui::MessageAnswer ask_to_save_changes(const std::string& english, const std::string& russian)
{
    return ui::message_box("attention | внимание",
                           english + " was changed. save changes?\n\nбыли изменения в " + russian +
                               ". сохранить эти изменения?",
                           ui::MessageButtons::YES_NO_CANCEL);
}

} // namespace shell
