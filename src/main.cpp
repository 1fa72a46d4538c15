// Program entry: picks the presenter (the screen when there is one) and runs the shell in the
// current folder, the build tree's root.
#include "platform/ui/wx_presenter.h"
#include "shell/app/startup.h"

#include <cstdio>
#include <cstdlib>

namespace {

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
    return shell::run_program(shell::ProgramOptions{});
}
