// A build's outside programs run while the UI thread waits for them. The main window keeps
// answering its close box meanwhile: a close (or an end asked for by a signal) stops the wait at
// once, the program is left to end on its own, and the build starts nothing after it.
#pragma once

#include "platform/ui/events.h"

#include <vector>

namespace shell {

class ToolWait {
public:
    ToolWait() = default;
    // The events kept while waiting go back to the loop, the close first among them.
    ~ToolWait();
    ToolWait(const ToolWait&) = delete;
    ToolWait& operator=(const ToolWait&) = delete;

    // While a program runs: the main window's close box works, its other input is dropped
    // (nothing else may start during a build).
    class Running {
    public:
        Running();
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    };

    // One short wait for the window's events; false once the user closed the main window or the
    // end was asked for, and ever after.
    bool go_on();
    bool stopped() const { return m_stopped; }

private:
    void take(const ui::Event& event);

    std::vector<ui::Event> m_kept;
    bool m_stopped = false;
};

} // namespace shell
