// Waiting for a build's outside program with the main window's close box at work.
#include "shell/options/tool_wait.h"

#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/state.h"

#include <optional>

namespace shell {

namespace {

// How long one wait for the window lasts before the program is looked at again.
constexpr int WAIT_MS = 20;

bool is_input(const ui::Event& event)
{
    switch (event.kind) {
    case ui::EVENT_CONTROL:
    case ui::EVENT_MENU:
    case ui::EVENT_KEY_DOWN:
    case ui::EVENT_CONTEXT_MENU:
    case ui::EVENT_MOUSE_MOVE:
    case ui::EVENT_MOUSE_WHEEL:
        return true;
    default:
        return false;
    }
}

} // namespace

ToolWait::~ToolWait()
{
    for (const ui::Event& event : m_kept)
        ui::post_event(event);
}

// The main window is disabled for the build's boxes; a disabled window's close box does nothing,
// so the window is enabled while a program runs and its input dropped instead.
ToolWait::Running::Running()
{
    ui::model().enable_window(MAIN_WINDOW, true);
}

ToolWait::Running::~Running()
{
    ui::model().enable_window(MAIN_WINDOW, false);
}

bool ToolWait::go_on()
{
    // A close that asked nothing began the end as it was pressed.
    if (state().end_begun != 0)
        m_stopped = true;
    if (m_stopped)
        return false;
    if (const std::optional<ui::Event> event = ui::model().wait_event(WAIT_MS))
        take(*event);
    return !m_stopped;
}

void ToolWait::take(const ui::Event& event)
{
    if ((event.kind == ui::EVENT_CLOSE_WINDOW && event.window == MAIN_WINDOW) ||
        event.kind == EVENT_END_REQUESTED) {
        m_stopped = true;
        m_kept.insert(m_kept.begin(), event);
    } else if (!is_input(event)) {
        m_kept.push_back(event);
    }
}

} // namespace shell
