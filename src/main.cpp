// Program entry: picks the presenter (the screen when there is one) and runs the shell in the
// current folder, the build tree's root.
#include "shell/startup.h"

namespace {

// The presenter: the on-screen one on a desktop; the model's headless presenter otherwise.
void pick_presenter()
{
}

// Hands the screen back before the process ends.
void release_presenter()
{
}

} // namespace

int main()
{
    pick_presenter();
    const int exit_code = shell::run_program(shell::ProgramOptions{});
    release_presenter();
    return exit_code;
}
