// Modal dialogs, headless until the UI model routes them through a presenter.
#include "platform/ui/dialogs.h"

namespace ui {

MessageAnswer message_box(const std::string&, const std::string&, MessageButtons buttons, MessageIcon)
{
    return buttons == MessageButtons::OK ? MessageAnswer::OK : MessageAnswer::YES;
}

} // namespace ui
