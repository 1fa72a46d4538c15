// Texts held in the tree's data operands, read one way: quoted runs and numbers (characters) in
// order up to the terminator. The rows of one dialog text, and the text a table spells, read and
// replaced in place.
#pragma once

#include "buildtree/asm_source.h"
#include "buildtree/problems.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace buildtree {

// Reads the rows of one dialog text from line `line` of `source` on (the label's own line when it
// holds the first row) and joins them: each dc.b row (any case) the texts of its operands, quotes
// and apostrophes dropped, upper-cased; a number other than 0 stands for its character (a control
// character for a blank, as the text is held on one row). Comment and blank lines are passed
// over; any other line is a row holding nothing. The text ends at the row with a 0 outside the
// quotes (at most five rows); a text that ends holding nothing reads "string cant be empty.".
// `line` is left after the text's last row. When five rows hold no terminator, adds the
// damaged-file problem to `problems`, sets `dialogs_damaged` and returns "".
std::string read_dialog_text(const AsmSource& source, std::size_t& line, Problems& problems);

// Where a table spells a text: its values from the label's on, each quoted run and each number (a
// character) in order, up to the terminator (a value 0), as the game reads the bytes.
struct TableText {
    std::string text;          // the values' characters joined, a control character as a blank
    std::size_t count = 0;     // the values that spell it; 0 for an empty text
    char quote = '\'';         // the quote of its first quoted value
    bool ends_in_last = false; // the terminator stands inside its last value's text
};

// The text a table spells.
TableText find_table_text(const std::vector<AsmValue>& values);

// `text` between `quote`s as an operand, a quote inside it doubled, as the assembler reads it.
std::string quoted_asm_text(std::string_view text, char quote);

// Puts `text` between the run's quote in place of the values that spelled it, its terminator and
// every other byte kept: the first value's line gets the new text where they stood on it, and
// their values on later lines go with their separators (a line left without values goes whole).
// An empty text gets the new one in front of its terminator; nothing happens for a table of no
// values.
void put_table_text(AsmSource& source, const std::vector<AsmValue>& values, const TableText& run,
                    std::string_view text);

} // namespace buildtree
