// The unit and building names files of the tree, one pair per language: every line kept as read,
// the label and quoted name of each name, and the renames put in place.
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

// Every rename the records of a kind hold, put into their names file: each new name in place of
// the values that spell its loaded name, up to its terminator, between the quote of its first
// quoted value, every other byte of the file kept. The file's new bytes (none while no record is
// renamed), or what refused a rename: a file that did not load, or whose line does not hold the
// loaded name.
struct RenamedNames {
    std::optional<std::string> bytes;
    Problems refusals;
};
RenamedNames renamed_names_file(NameKind kind);

// Those bytes are in the file now: its lines are theirs, and every name of the kind is saved.
void renamed_names_written(NameKind kind, std::string_view bytes);

// The user put every rename of a kind to a Save: each waits for its names file (name_to_write)
// until renamed_names_written, whatever the Save's fate.
void keep_renames_waiting(NameKind kind);

// Each rename of a kind never put to a Save gives way to the name before it (the one waiting for
// its write, else the loaded one): the records whose names went back.
std::vector<int> drop_unasked_renames(NameKind kind);

// The user let every rename of a kind go: each record's name is the loaded one again and none
// waits for its names file, so the names read next replace them even under the same label.
void drop_renames(NameKind kind);

// Whether a rename of a kind waits for its names file.
bool renames_waiting(NameKind kind);

} // namespace buildtree
