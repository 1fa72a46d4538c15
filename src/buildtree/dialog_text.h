// Texts held in the tree's data operands: the rows of one dialog text up to its terminator, and
// the text a table spells in its quoted values, read and replaced in place.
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

// Where a table spells a text: the run of quoted values from the first one on.
struct TableText {
    std::string text;      // the run's texts joined, as the assembler reads them
    std::size_t first = 0; // index of the run's first value in the table
    std::size_t count = 0; // 0 when the table holds no quoted value
    char quote = '\'';     // the quote the run's first value stands in
};

// The first run of quoted values of a table.
TableText find_table_text(const std::vector<AsmValue>& values);

// `text` between `quote`s as an operand, a quote inside it doubled, as the assembler reads it.
std::string quoted_asm_text(std::string_view text, char quote);

// Puts `text` between the run's quote in place of its values, every other byte kept: the first
// value's line gets the new text where the run stood on it, and the run's values on later lines go
// with their separators (a line left without values goes whole). Nothing happens for a run of no
// values.
void put_table_text(AsmSource& source, const std::vector<AsmValue>& values, const TableText& run,
                    std::string_view text);

} // namespace buildtree
