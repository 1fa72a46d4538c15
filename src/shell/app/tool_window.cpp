// Opening and closing the map editor's tool windows around the main window.
#include "shell/app/tool_window.h"

#include "platform/ui/model.h"
#include "shell/app/main_window.h"

namespace shell {

bool open_tool_window(int window, int width, int height, const std::string& title, unsigned flags,
                      int opener)
{
    ui::Model& m = ui::model();
    m.enable_window(opener, false);
    const unsigned style = ui::WINDOW_TITLE_BAR | ui::WINDOW_SYSTEM_MENU | ui::WINDOW_CENTRED;
    if (!m.open_window(window, 0, 0, width, height, title, style | flags, MAIN_WINDOW)) {
        close_tool_window(window, opener);
        return false;
    }
    m.activate_window(window);
    return true;
}

void close_tool_window(int window, int opener)
{
    ui::Model& m = ui::model();
    if (m.window_exists(window)) {
        m.close_window(window);
    }
    m.enable_window(opener, true);
    m.activate_window(opener);
    m.use_window(opener);
}

bool tool_window_control(const ui::Event& event, int window, bool& quit)
{
    if (event.kind == ui::EVENT_CLOSE_WINDOW) {
        quit = true;
        return false;
    }
    return event.kind == ui::EVENT_CONTROL && event.window == window;
}

void run_tool_window_loop(const bool& quit, const std::function<void(const ui::Event&)>& handle)
{
    while (!quit) {
        if (const std::optional<ui::Event> event = ui::model().wait_event(-1)) {
            handle(*event);
        }
    }
}

} // namespace shell
