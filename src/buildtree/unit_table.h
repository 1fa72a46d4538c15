// The unit table's small source files: the behaviour numbers of units\script_id.asm, the
// graphics flags of 4_units_enable_flags.asm, and the units' extra values kept in
// units\units_extras.asm and misc\house_info.asm.
#pragma once

#include "buildtree/asm_source.h"
#include "buildtree/problems.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace buildtree {

constexpr const char* SCRIPT_ID_FILE = "units\\script_id.asm";
constexpr const char* UNIT_GFX_FLAGS_FILE = "gfx\\sprites_gfx\\4_units_enable_flags.asm";

// Start-up reader of units\script_id.asm: the values of the table under `unit_script_id`,
// however its lines split them, fill `behaviour` of records 1..32 (values past the 32nd are
// ignored). A missing file changes nothing.
void read_unit_script_ids();

// The lines of units\script_id.asm built from `behaviour` of records 1..32.
std::vector<std::string> unit_script_id_lines();

// units\script_id.asm with `behaviour` of records 1..32 put in: a value that reads as another
// number is replaced in place in its own notation, every other byte kept; values the table lacks
// are added one a line after it, a file without the table gets it at its end, and a missing file
// is made whole from unit_script_id_lines(). What refused them (the table short where other data
// follow it) in `refusal`.
std::string unit_script_ids_bytes(std::string* refusal);

// Start-up reader of 4_units_enable_flags.asm: "UNIT_nn_GFX_ENABLE = v" (or "equ", any case,
// the name with or without its colon) sets `gfx_enable` of record nn (1..32). A missing file
// changes nothing.
void read_unit_gfx_flags();

// The 32 lines of 4_units_enable_flags.asm built from `gfx_enable` of records 1..32.
std::vector<std::string> unit_gfx_flag_lines();

// The flags file with `gfx_enable` of records 1..32 put in: a flag whose value reads otherwise has
// its value replaced in place (its last definition), every other byte kept; a flag the file lacks
// gets its line of unit_gfx_flag_lines() after the others (a missing file is made whole).
std::string unit_gfx_flags_bytes();

// Element n (1..) of the label's table in units_extras.asm as the game reads it (the label one of
// the list of tables, buildtree/tree_tables.h), as a field shows it; nullopt when the table has no
// such element.
std::optional<std::string> units_extras_value(std::string_view label, int n);

// Puts `text` in place of that element through the one table writer (a number in another notation
// keeps its text, one the caller wrote with "$" or "%" its own), setting `units_extras_dirty` when
// that changed the file. An element the table lacks is left alone. What kept the value from being
// written (an element other data compose, such as a word of two dc.b) is handed back, the list
// unchanged.
Problems set_units_extras_value(std::string_view label, int n, const std::string& text);

// The largest number element n of the label holds (255 for a byte, 65535 for a word, 4294967295
// for a long word); 0 when there is no such element.
std::uint32_t units_extras_maximum(std::string_view label, int n);
std::uint32_t house_info_maximum(std::string_view label, int n);

// The elements of the label's table in house_info.asm as the game reads them (the label one of
// the list of tables, buildtree/tree_tables.h).
std::vector<AsmValue> house_info_table(std::string_view label);
// A house value as a digits-only field shows it: a number in decimal, a character as its number,
// any other text (a name, an expression) as written.
std::string house_value_text(const AsmValue& value);

// Value n (1..) of the label's table in house_info.asm; nullopt when there is none.
std::optional<AsmValue> house_info_value(std::string_view label, int n);

// Five house values (Harkonnen, Atreides, Ordos, Fremen, Sardaukar): the five elements the game
// reads from the label in house_info.asm, however they are laid out. nullopt where the data end
// first.
std::array<std::optional<std::string>, 5> house_info_values(std::string_view label);

// Puts the five texts in place of those data (write_table: an empty text keeps its datum, a number
// keeps its operand's notation) and sets `house_info_dirty` when that changed the list. What kept
// them from being written
// (no such table, or a short one that other data follow) is handed back; nothing changes then.
Problems set_house_info_values(std::string_view label, const std::array<std::string, 5>& texts);

// Makes the list under the label in house_info.asm (the data the game reads, up to its end label)
// hold `texts`: values in place, values past the old ones added after its last value on its line,
// values past `texts` removed (a data line left without values goes with them); sets
// `house_info_dirty` when that changed the list. What kept them from being written is handed back,
// nothing changed then: a missing label, a list without values (its directive is not known), one
// ending in a repeat, or one other data follow before its end label.
Problems set_house_info_list(std::string_view label, const std::vector<std::string>& texts);

} // namespace buildtree
