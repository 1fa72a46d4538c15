// Waiting for the window manager's turn. It holds each click on a window until it has raised and
// focused the window, then passes it on; a busy machine can keep it waiting past the end of the
// command that clicked, while the display server itself has long handled the command.
#pragma once

#include <memory>

namespace desktop {

// A question to the window manager that it answers only after the events it already holds:
// the frame a window would get (_NET_REQUEST_FRAME_EXTENTS), asked for a window of our own.
class WindowManagerTurn {
public:
    WindowManagerTurn(); // asks
    ~WindowManagerTurn();
    WindowManagerTurn(const WindowManagerTurn&) = delete;
    WindowManagerTurn& operator=(const WindowManagerTurn&) = delete;

    // True once it has answered, or when there is no window manager that takes the question.
    bool answered();

private:
    struct Asked;
    std::unique_ptr<Asked> m_asked; // null when there is no one to ask
};

} // namespace desktop
