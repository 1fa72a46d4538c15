// The start-up check of the working folder and the tree files known in outdated versions: the
// rows of the "errors" window as data, with the repair items and mask bits they leave.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace shell {

// Entries of `startup_check_states` (entry 0: some row failed).
enum StartupCheckEntry : int {
    CHECK_GEMS_DATABASE = 1,
    CHECK_WORK_FOLDER = 2,
    CHECK_SOX_FOLDER = 3,
    CHECK_TEST_ASSEMBLER = 4,
    CHECK_TEST_COMBINER = 5,
    CHECK_BASS = 6,
    CHECK_FRIGATE_CFG = 7,
    CHECK_MAPS_64 = 8,
    CHECK_MAPS_128 = 9,
    CHECK_PLUGINS_FOLDER = 10,
    CHECK_PLUGINS_ASM = 11,
    CHECK_FIXES = 12,
    CHECK_INCLUDE_ASM = 13,
};

// Bits of `startup_check_mask`.
enum StartupCheckBit : std::uint32_t {
    MASK_GEMS_DATABASE = 2,
    MASK_BASS = 8,
    MASK_TEST_ASSEMBLER = 16,
    MASK_TEST_COMBINER = 32,
    MASK_SOX_FOLDER = 64,
    MASK_FRIGATE_CFG = 128,
    MASK_MAPS_64 = 256,
    MASK_MAPS_128 = 512,
    MASK_INCLUDE_OUTDATED = 8192,
    MASK_INCLUDE_FAULTY = 16384,
};

// One row of the check window: item and status texts; a failed row's status cell is red.
struct StartupCheckRow {
    std::string item;
    std::string status;
    bool failed = false;
};

// Tree-relative places of the test kit's tools that "fix" can install on this platform (the
// program carries no executables).
inline constexpr const char* TREE_ASSEMBLER_COPY = "ASM68k.exe";
inline constexpr const char* TREE_COMBINER_COPY = "gems\\gems_combine.exe";

// Runs every check in order and returns the rows to show. Fills `startup_check_states`,
// `startup_check_mask` and `plugins_present` of the shell state (`bass_available` stays as it is:
// the outside audio library is built in). Tree files are looked up in the current folder.
std::vector<StartupCheckRow> collect_startup_check_rows();

} // namespace shell
