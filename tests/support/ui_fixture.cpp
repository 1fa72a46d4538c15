// A fresh headless UI model per test, whose unexpected dialogs fail the running test.
#include "support/ui_fixture.h"

#include "platform/ui/model.h"

namespace testenv {

void reset_ui()
{
    ui::reset_model();
    ui::headless().set_unexpected_dialog_hook([](const ui::DialogRequest& request) {
        ADD_FAILURE() << "unexpected dialog \"" << request.title << "\": " << request.text;
    });
}

} // namespace testenv
