// Opening, running and closing tool windows over their opener.
#include "shell/app/tool_window.h"

#include "platform/ui/model.h"
#include "shell/app/main_window.h"

namespace shell {

namespace {

bool open_over(int opener, int window, int x, int y, int width, int height,
               const std::string& title, unsigned flags)
{
    ui::Model& m = ui::model();
    m.enable_window(opener, false);
    const unsigned style = ui::WINDOW_TITLE_BAR | ui::WINDOW_SYSTEM_MENU;
    if (!m.open_window(window, x, y, width, height, title, style | flags, opener)) {
        close_tool_window(window, opener);
        return false;
    }
    return true;
}

} // namespace

bool open_tool_window(int window, int width, int height, const std::string& title, unsigned flags,
                      int opener)
{
    return open_over(opener, window, 0, 0, width, height, title, flags | ui::WINDOW_CENTRED);
}

bool open_tool_window_at(int window, int x, int y, int width, int height, const std::string& title,
                         int opener)
{
    return open_over(opener, window, x, y, width, height, title, 0);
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

void run_tool_window_loop(const bool& quit, const std::function<void(const ui::Event&)>& handle,
                          int wait_ms, const std::function<int()>& between)
{
    while (!quit) {
        if (const std::optional<ui::Event> event = ui::model().wait_event(wait_ms)) {
            handle(*event);
        }
        if (between && !quit) {
            wait_ms = between();
        }
    }
}

} // namespace shell
