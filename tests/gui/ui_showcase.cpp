// The showcase program: opens the showcase window on the desktop and prints every event it
// receives, until the window is closed or File / Quit is chosen.
#include "gui/showcase.h"

#include "platform/ui/model.h"
#include "platform/ui/wx_presenter.h"

#include <cstdio>

int main()
{
    if (!ui::install_wx_presenter()) {
        std::fputs("ui_showcase: no X display\n", stderr);
        return 1;
    }
    showcase::build();
    for (;;) {
        const std::optional<ui::Event> event = ui::wait_event();
        if (!event)
            continue;
        std::printf("%s\n", showcase::describe(*event).c_str());
        std::fflush(stdout);
        if ((event->kind == ui::EVENT_CLOSE_WINDOW && event->window == showcase::WINDOW) ||
            (event->kind == ui::EVENT_MENU && event->menu_item == showcase::MENU_QUIT))
            break;
        if (event->kind == ui::EVENT_CONTEXT_MENU)
            ui::model().menus().show_popup_menu(showcase::POPUP, event->window);
    }
    ui::model().close_window(showcase::SHAPED_WINDOW);
    ui::model().close_window(showcase::WINDOW);
    ui::stop_wx();
    return 0;
}
