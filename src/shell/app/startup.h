// The program from start to end: the start-up sequence with every step in its order, the event
// loop, the exit sequence and the one way out, common_end.
#pragma once

#include "shell/app/pages.h"
#include "shell/app/startup_resources.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace shell {

struct ProgramOptions {
    // The running executable: its folder is the program folder, its file name names the
    // single-instance lock. Empty: the real one.
    std::filesystem::path executable;
    // The carried data; null: the data embedded in the program.
    CarriedData carried = nullptr;
    // How long the exit sound is let play before the end.
    int exit_sound_ms = 1000;
    // The end's last bound, from the end's first step (the main window's close taken, or a
    // signal): a process still running then ends at once (0: none, for tests that run the
    // program in their own process).
    int end_bound_ms = 0;
    // Told before the exit sequence closes the main window, when the process ends after the
    // program (the presenter then lets the window's widgets go with the process).
    std::function<void()> process_ending;
    // The pages the program is made of: its own list, or a test's or a copy's list with a page
    // of its own.
    std::vector<MakePage> pages{program_pages().begin(), program_pages().end()};
};

enum class StartupResult {
    READY,       // the main window is built: the event loop may run
    END_PROGRAM, // a start-up step ended the program (its message, if any, was shown)
};

// Runs the start-up sequence in the current folder (the build tree's root) up to the event loop.
StartupResult start_up(const ProgramOptions& options);

// The program's end after the loop: stop flags, GEMS player, main window, FM driver, the exit
// sound (waiting `exit_sound_ms`).
void exit_sequence(int exit_sound_ms);

// The single way out: stops the shell's threads, releases the window shaping and the
// single-instance lock. Every wait is bounded: a thread that does not stop in time is named on
// stderr and left behind. Returns the process's exit code: 0, or END_LEFT_BEHIND_CODE
// (thread_end.h) once a thread was left behind.
int common_end();

// start_up, run_event_loop, exit_sequence and common_end in turn. SIGTERM and SIGINT end it as
// closing the main window does, without the wait for the exit sound. The main window leaves the
// screen as soon as its close is taken, and the end's bound runs from there. Returns the exit
// code: common_end's, or 128 + the signal that ended the program.
int run_program(const ProgramOptions& options);

} // namespace shell
