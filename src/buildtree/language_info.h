// The five language flags of language_info.asm: which of the tree's English and Russian files
// (dialogs, names, screen pictures, passwords, sound projects) the program reads and writes.
#pragma once

#include <string_view>

namespace buildtree {

constexpr const char* LANGUAGE_INFO_FILE = "language_info.asm";

// Sets the flag a line names: the first of RU_DIALOGS, RU_NAMES, RU_GFX, RU_PASSWORD and
// RU_SOUND found in the text before its ";" is set when that text holds a "1" anywhere. A flag
// is never cleared by a line.
void read_language_line(std::string_view line);

// Start-up reading of language_info.asm. A missing file leaves every flag as it was, silently.
void read_language_info();

} // namespace buildtree
