// Parsed line lists: `units\units_extras.asm` and `misc\house_info.asm` held as one record per
// line, looked up by label, changed by operand and written back whole.
#pragma once

#include "buildtree/problems.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace buildtree {

constexpr const char* UNITS_EXTRAS_FILE = "units\\units_extras.asm";
constexpr const char* HOUSE_INFO_FILE = "misc\\house_info.asm";

// One line of a list file.
struct AsmLine {
    std::string label;     // text before the first ":"
    std::string comment;   // text between the first and second ";", as it stands
    std::string directive; // first word of a line without label (dc.b, dc.w ...)
    std::string operand;   // the word after the directive
    // The line as read. While the four parts are still what it gives, it is written back as it
    // stands, so lines no page changed keep every character (operand lists, second comments).
    std::string text;
};

// Parses one line of a list file (UTF-8). A line of blanks gives an empty record; a label line
// may carry its directive and operand after the colon, as the assembler allows.
AsmLine parse_asm_line(std::string_view line);

// The line the writer builds from a record's four parts: label ":", tab directive, tab operand,
// tab ";" comment (";" comment alone on a line of its own).
std::string format_asm_line(const AsmLine& record);

// Reads a whole file into `lines` (record k = line k). Returns false, with an empty list, when
// the file cannot be read.
bool read_asm_line_list(const std::filesystem::path& path, std::vector<AsmLine>& lines);

// Writes every record as one line (ANSI, CR LF), atomically; written records keep the line
// written as their text. Returns false (file unchanged) when the file cannot be written.
bool write_asm_line_list(const std::filesystem::path& path, std::vector<AsmLine>& lines);

// Start-up reading of the two lists of the tree in the current folder. A missing
// units_extras.asm leaves its list empty silently; a missing house_info.asm leaves its list empty
// and is reported "Cant find house_info.asm file".
void load_units_extras();
Problems load_house_info();

// Write the list back to its file and clear its dirty flag. When the file cannot be written, play
// the refusal sound, keep the flag set and report why (unwritten_file_text); nothing reported:
// saved.
Problems save_units_extras();
Problems save_house_info();

// Index of the first record labelled `label` (n = 0), or of the n-th record at or after it that
// has a directive (n = 1..255; the label's own index when the list ends first). -1 when no record
// has the label.
std::int16_t find_units_extras_line(std::string_view label, int n);
std::int16_t find_house_info_line(std::string_view label, int n);

// Index of value row n (1..) of `label`: the n-th record at or after the label's line that has a
// directive (comment and blank lines between the rows pass over). -1 when the label is missing or
// its rows end before the n-th.
std::int16_t find_units_extras_value_line(std::string_view label, int n);
std::int16_t find_house_info_value_line(std::string_view label, int n);

} // namespace buildtree
