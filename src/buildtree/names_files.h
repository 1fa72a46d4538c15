// The unit and building names files of the tree, one pair per language: every line kept as read,
// the label and quoted name of each name line, and the rewrite of one record's line.
#pragma once

#include "buildtree/problems.h"

#include <string>
#include <string_view>
#include <vector>

namespace buildtree {

constexpr const char* UNIT_NAMES_ENG_FILE = "units\\unit_names_eng.asm";
constexpr const char* UNIT_NAMES_RUS_FILE = "units\\unit_names_rus.asm";
constexpr const char* BUILDING_NAMES_ENG_FILE = "buildings\\builds_names_eng.asm";
constexpr const char* BUILDING_NAMES_RUS_FILE = "buildings\\builds_names_rus.asm";

// One name line: the name between the quotes and the line's label.
struct NameEntry {
    std::string text;
    std::string label;
};

enum class NameKind { UNITS, BUILDINGS };

// The names file of a kind in the current name language (the RU_NAMES flag).
const char* names_file(NameKind kind);

// Parses one names file line into `entry`; false when the line has no "dc.b" (no name). A
// building name may stand between double quotes; a unit name only between single ones.
bool parse_name_line(std::string_view line, NameKind kind, NameEntry& entry);

// Fills the line and entry lists of both kinds from the names files of the current language. A
// file that cannot be read leaves its lists empty, silently.
void load_unit_building_names();

// The quote character around the name in record k's line: '"' for a building line whose name
// stands between double quotes, else '\''.
char name_quote(NameKind kind, int k);

// The characters of `name` that record k's line cannot hold, each once in their order: its quote
// character, ";" (the reader cuts the line there) and characters the ANSI code page lacks; ""
// when the name fits.
std::string unfit_name_characters(NameKind kind, int k, const std::string& name);

// Writes the new name of record k (`name`) into its line k between the line's own quotes and
// rewrites the names file whole. When the line does not hold the loaded name between those
// quotes, that is reported. When the file cannot be written, the line is put back, `name_loaded`
// keeps the old name and why is reported (unwritten_file_text): the rename is not believed saved.
// Nothing reported: saved.
Problems rewrite_name_line(NameKind kind, int k);

} // namespace buildtree
