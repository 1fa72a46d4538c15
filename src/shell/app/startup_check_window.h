// The start-up check window "errors": the check rows in a list, shown only when a row failed,
// with the "fix" button that runs the repair.
#pragma once

#include "shell/app/repair.h"

namespace shell {

constexpr int WINDOW_STARTUP_CHECK = 0;
constexpr int LIST_STARTUP_CHECK = 126;
constexpr int BUTTON_FIX = 125;

enum class StartupCheckResult { CONTINUE, END_PROGRAM };

// Runs the check; when a row failed, shows the window and waits for "fix" (which runs the repair)
// or the close box. Returns END_PROGRAM when the user closed the window or the repair found
// include.asm faulty; the caller then ends the program.
StartupCheckResult run_startup_check(const RepairHooks& hooks);

} // namespace shell
