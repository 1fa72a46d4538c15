// Build rom: the GEMS banks rebuilt with the tree's combiner, the ROM assembled with the tree's
// ASM68k.exe, and the new ROM handed to the user's emulator; a right click shows the ROM test
// options menu.
#pragma once

#include "platform/ui/events.h"
#include "shell/app/page_bar.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace shell {

// The Build rom canvas in the page bar's last slot, and its picture.
constexpr int CANVAS_BUILD_ROM = 838;
constexpr int PICTURE_BUILD_ROM = 839;
constexpr int SLOT_BUILD_ROM = PAGE_BAR_SLOTS - 1;

class Registry;
class ToolWait;

// The combiner's progress lines start with one of these nine-character heads.
constexpr int COMBINER_HEAD_LENGTH = 9;

// The ROM's file name for the two text build options; only the exact text "0" counts as off.
std::string rom_file_name(const std::string& expanded_map, const std::string& ext_res);

// True for a line the combiner prints while it works ("SECTION A", "Patches: ", ...).
bool is_combiner_progress_line(std::string_view line);

// The GEMS project (relative to the tree's gems folder) of the game or the intro bank set.
std::string gems_project(bool intro, bool russian_sound);

// One run of a build tool: the program, its parameter text (split without a shell), its working
// folder, and the box text (titled "error") for a program that cannot be started; the reason it
// could not is added in brackets.
struct ToolRun {
    std::filesystem::path program;
    std::string parameters;
    std::filesystem::path folder;
    std::string cant_launch;
};

// Runs a combiner and waits for its end through `wait`. Every line that is not progress is
// gathered and shown once in a box titled "error". True when it ran and printed nothing but
// progress; false, without a start, once the wait was stopped by a close.
bool run_combiner(const ToolRun& run, bool hidden, ToolWait& wait);

// Runs the tree's combiner on `project` (relative to the tree's gems folder).
void run_gems_combiner(const std::string& project, bool hidden, ToolWait& wait);

// STOPPED: a box was shown (the assembler cannot be started), or the user closed the program
// before or while it ran (it then goes on alone); FAILED: it ran but did not end with 0 or wrote
// no ROM; BUILT: it ended with 0 and wrote the ROM in this run.
enum class AssembleResult { STOPPED, FAILED, BUILT };

// Runs an assembler that is to write `rom`, hidden, and waits for it through `wait`. The old ROM
// is removed first, so an earlier build is never taken for this one. When `output` is given, the
// assembler's output lines are gathered there (each ended by a line feed).
AssembleResult run_assembler(const ToolRun& run, const std::filesystem::path& rom, ToolWait& wait,
                             std::string* output = nullptr);

// True for an existing regular file of at least one byte (a ROM just written, an emulator set).
bool is_nonempty_file(const std::filesystem::path& file);

// Hands `rom` to the user's emulator (not waited for); a box says when it cannot be started.
void start_emulator(const std::filesystem::path& rom);

// The whole left-click build, from the unsaved-metatile question to the emulator start.
void build_rom();

// Control 838: left click builds, right click shows the ROM test options menu.
void on_build_rom_control(const ui::Event& event);

} // namespace shell
