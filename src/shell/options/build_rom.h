// Build rom: the GEMS banks rebuilt with the tree's combiner, the ROM assembled with the tree's
// ASM68k.exe, and the new ROM handed to the user's emulator; a right click shows the ROM test
// options menu.
#pragma once

#include "platform/ui/events.h"

#include <string>
#include <string_view>

namespace shell {

class Registry;

// The combiner's progress lines start with one of these nine-character heads.
constexpr int COMBINER_HEAD_LENGTH = 9;

// The ROM's file name for the two text build options; only the exact text "0" counts as off.
std::string rom_file_name(const std::string& expanded_map, const std::string& ext_res);

// True for a line the combiner prints while it works ("SECTION A", "Patches: ", ...).
bool is_combiner_progress_line(std::string_view line);

// The GEMS project (relative to the tree's gems folder) of the game or the intro bank set.
std::string gems_project(bool intro, bool russian_sound);

// Runs the combiner on `project` and waits for its end. Every line that is not progress is
// gathered and shown once in a box titled "error". A combiner that cannot start says nothing.
void run_gems_combiner(const std::string& project, bool hidden);

// The whole left-click build, from the unsaved-metatile question to the emulator start.
void build_rom();

// Control 838: left click builds, right click shows the ROM test options menu.
void on_build_rom_control(const ui::Event& event);

} // namespace shell
