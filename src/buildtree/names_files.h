// The unit and building names files of the tree, one pair per language: every line kept as read,
// the label and quoted name of each name, and the rename of one record's name in place.
#pragma once

#include "buildtree/asm_source.h"
#include "buildtree/problems.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace buildtree {

class AsmLayout;

constexpr const char* UNIT_NAMES_ENG_FILE = "units\\unit_names_eng.asm";
constexpr const char* UNIT_NAMES_RUS_FILE = "units\\unit_names_rus.asm";
constexpr const char* BUILDING_NAMES_ENG_FILE = "buildings\\builds_names_eng.asm";
constexpr const char* BUILDING_NAMES_RUS_FILE = "buildings\\builds_names_rus.asm";

// One name: the text its label's table spells (find_table_text) and the label.
struct NameEntry {
    std::string text;
    std::string label;
};

enum class NameKind { UNITS, BUILDINGS };

// The names file of a kind in the current name language (the RU_NAMES flag).
const char* names_file(NameKind kind);

// The name under the label on line `line` of a names file (laid out as `layout`) into `entry`:
// the label and the text the game reads from its offset up to the terminator, through any labels
// (quoted characters in single or double quotes, a ";" in them part of the name, and numbers for
// their characters). False when the line's label names no offset or no data follow it.
bool read_name_entry(const AsmLayout& layout, const AsmSource& source, std::size_t line,
                     NameEntry& entry);

// Fills the line and entry lists of both kinds from the names files of the current language. A
// file that cannot be read leaves its lists empty, silently.
void load_unit_building_names();

// The names files of the current language that lack a rename a record holds (its name differs
// from the name read or last written), in kind order: reading them again would drop it.
std::vector<std::string> names_files_with_renames();

// The quote character around record k's name: '"' when it stands between double quotes, else
// '\''.
char name_quote(NameKind kind, int k);

// The characters of `name` that record k's name cannot hold, each once in their order: its quote
// character and characters the ANSI code page lacks; "" when the name fits.
std::string unfit_name_characters(NameKind kind, int k, const std::string& name);

// Writes the new name of record k (`name`) in place of the values that spell its loaded name, up
// to its terminator, between the quote of its first quoted value, every other byte of the names
// file kept. When they do not hold the loaded name, that is reported. When the file cannot be
// written, `name_loaded` keeps the old name and why is reported (unwritten_file_text): the rename
// is not believed saved. Nothing reported: saved.
Problems rewrite_name_line(NameKind kind, int k);

// Every rename the records of a kind hold, put into their names file as rewrite_name_line puts
// one: the file's new bytes (none while no record is renamed), or what refused a rename.
struct RenamedNames {
    std::optional<std::string> bytes;
    Problems refusals;
};
RenamedNames renamed_names_file(NameKind kind);

// Those bytes are in the file now: its lines are theirs, and every name of the kind is saved.
void renamed_names_written(NameKind kind, std::string_view bytes);

} // namespace buildtree
