// Program entry: picks the presenter (the screen when there is one) and runs the shell in the
// current folder, the build tree's root.
#include "platform/os/end_deadline.h"
#include "platform/ui/wx_presenter.h"
#include "shell/app/startup.h"

#include <cstdio>
#include <cstdlib>

namespace {

// From the main window's close to the process's last step: the loop's end, the exit sound's
// second, the threads' bounds and the process's own end.
constexpr int END_BOUND_MS = 3000;

// The presenter: the on-screen one. Without a display the program cannot ask or show anything,
// so it says why and ends.
bool pick_presenter()
{
    if (ui::install_wx_presenter())
        return true;
    std::fputs("ZOQ needs a graphical display (DISPLAY is not set or cannot be opened).\n", stderr);
    return false;
}

// Hands the screen back before the process ends.
void release_presenter()
{
    ui::stop_wx();
}

} // namespace

int main()
{
    if (!pick_presenter())
        return 1;
    // Also when the program ends from a loop of a page's own (asked to end by a signal there).
    std::atexit(release_presenter);
    shell::ProgramOptions options;
    options.end_bound_ms = END_BOUND_MS;
    // The process ends after the program: its main window's widgets need no tearing down.
    options.process_ending = ui::wx_process_ending;
    const int code = shell::run_program(options);
    // The end's bound, armed at the close, holds to the last step: a cut one exits with 124.
    release_presenter();
    // A sound thread the end left behind must not meet the statics being destroyed.
    os::end_process(code);
}
