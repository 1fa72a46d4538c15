// The program's settings at start-up: ZOQ.ini, the sample editor's sampleseditor.cfg and the
// memory of the four GEMS banks.
#pragma once

#include <cstddef>

namespace shell {

constexpr std::size_t MODULATION_BANK_SIZE = 2048;
constexpr std::size_t PATCH_BANK_SIZE = 10240;
constexpr std::size_t SAMPLE_BANK_SIZE = 6226965;
constexpr std::size_t SEQUENCE_BANK_SIZE = 5000000;

// Reads `state().ini_path` into the settings fields. A missing file is not reported: every key
// keeps its missing value.
void read_settings();

// Reads sampleseditor.cfg of the current folder into the equaliser and conversion settings. A
// missing file sets equaliser levels 1..9 to 15 (0 dB).
void read_samples_editor_cfg();

// Allocates the four GEMS banks, zeroed. On failure shows the allocation box and returns false
// (the caller ends the program).
bool allocate_gems_banks();

} // namespace shell
