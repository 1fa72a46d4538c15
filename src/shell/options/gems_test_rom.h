// The GEMS test ROM: the test kit in the working folder's "gemstest" folder combines the banks of
// the song its player.cfg names, assembles the small player ROM Player.bin around them, and the
// user's emulator plays it.
#pragma once

namespace shell {

// Runs the kit's combiner, then its assembler, then starts the emulator on the new ROM; every
// failure ends with one box. Blocks until the two tools have ended.
void build_and_run_gems_test_rom();

} // namespace shell
