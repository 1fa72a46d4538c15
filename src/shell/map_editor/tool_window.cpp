// Opening and closing the map editor's tool windows around the main window.
#include "shell/map_editor/tool_window.h"

#include "platform/ui/model.h"
#include "shell/app/main_window.h"

namespace shell {

bool open_tool_window(int window, int width, int height, const std::string& title, unsigned flags)
{
    ui::Model& m = ui::model();
    m.enable_window(MAIN_WINDOW, false);
    const unsigned style = ui::WINDOW_TITLE_BAR | ui::WINDOW_SYSTEM_MENU | ui::WINDOW_CENTRED;
    if (!m.open_window(window, 0, 0, width, height, title, style | flags, MAIN_WINDOW)) {
        close_tool_window(window);
        return false;
    }
    m.activate_window(window);
    return true;
}

void close_tool_window(int window)
{
    ui::Model& m = ui::model();
    if (m.window_exists(window)) {
        m.close_window(window);
    }
    m.enable_window(MAIN_WINDOW, true);
    m.activate_window(MAIN_WINDOW);
    m.use_window(MAIN_WINDOW);
}

} // namespace shell
