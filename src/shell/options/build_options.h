// The build options of build_rom_info.asm: read once at start-up into the shell state and
// written back whole when one of them changes.
#pragma once

namespace shell {

// Reads build_rom_info.asm of the current folder into the build options. When the file cannot be
// opened, shows "cant find build_rom_info.asm" and leaves the other options as they are. TEST_HOUSE
// becomes 6 (the player chooses) when the file has no TEST_HOUSE line or cannot be opened.
void read_build_rom_info();

// Writes build_rom_info.asm anew from the build options (twenty lines, ANSI, CR LF). Shows
// "cant create build_rom_info.asm" and writes nothing when it cannot be written.
void save_build_rom_info();

} // namespace shell
