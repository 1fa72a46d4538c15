// Ending on the desktop's request: SIGTERM and SIGINT caught and handed to the program as a
// request to end, so that it ends the way closing its window does.
#pragma once

#include <functional>
#include <thread>

namespace os {

// Catches SIGTERM and SIGINT while it lives (one at a time in a process) and calls `on_signal`
// with the signal's number on a thread of its own, never inside the handler. A second signal,
// or a first one the program has not ended on within `grace_ms` of its own time (os::OwnTimeBound),
// ends the process at once with end_code(): the kernel releases its locks, and a file being
// written keeps its old contents, since every file is written beside it and renamed into place.
class EndSignals {
public:
    explicit EndSignals(std::function<void(int)> on_signal, int grace_ms = 3000);
    // Puts the previous handlers back and stops the thread.
    ~EndSignals();
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    // The first signal caught, 0 while none was.
    int received() const;

    // The program's end has begun under a bound of its own (os::arm_end_deadline, which says on
    // stderr that it cut the end short): the grace no longer ends the process, silently, in the
    // middle of it. A second signal still does.
    void ending();

    // The conventional exit code of a program ended by `signal`: 128 + its number.
    static int end_code(int signal) { return 128 + signal; }

private:
    void watch(int grace_ms);

    std::function<void(int)> m_on_signal;
    int m_pipe[2] = {-1, -1};
    bool m_installed = false;
    std::thread m_thread;
};

} // namespace os
