// Writing language_info.asm: the five language flags as the Language page's Apply stores them.
#pragma once

#include <string>

namespace buildtree {

// The file's five lines (ANSI bytes, CR LF) for the current flags.
std::string language_info_bytes();

// Writes language_info.asm anew from the current flags; false when it could not be written.
bool write_language_info();

} // namespace buildtree
