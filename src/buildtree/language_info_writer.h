// Writing language_info.asm: the five language flags as the Language page's Apply stores them.
#pragma once

#include <string>

namespace buildtree {

// The file with the current flags put in: a line whose value reads otherwise than its flag gets
// the flag's value in its own notation, every other byte kept; a flag without a line gets one at
// the end ("KEY = V" and its comment). A missing file gives the program's five lines (ANSI bytes,
// CR LF).
std::string language_info_bytes();

// Writes language_info_bytes, unless the file holds them already; false when it could not be
// written.
bool write_language_info();

} // namespace buildtree
