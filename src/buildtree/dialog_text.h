// Texts held in the tree's data operands, read one way: quoted runs and numbers (characters) in
// order up to the terminator. The rows of one dialog text, and the text a table spells, read and
// replaced in place.
#pragma once

#include "buildtree/asm_source.h"
#include "buildtree/problems.h"

#include <cstddef>
#include <optional>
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

// Where a table spells a text: the data the game reads from its label (characters of quoted
// texts and numbers alike), up to its terminator (a byte 0).
struct TableText {
    std::string text;         // the data's characters joined, a control character as a blank
    std::size_t count = 0;    // the data that spell it; 0 for an empty text
    char quote = '\'';        // the quote of its first quoted character
    bool quote_taken = false; // true when a quoted character gave `quote`
    // False when a datum before the terminator reads as no character (an expression, a name the
    // source does not equate): the text stops before it and cannot be replaced.
    bool readable = true;
};

// The text the data of a table spell (read_tree_table_at of a text, buildtree/tree_tables.h).
TableText find_table_text(const std::vector<AsmValue>& values);

// `text` between `quote`s as an operand, a quote inside it doubled, as the assembler reads it.
std::string quoted_asm_text(std::string_view text, char quote);

// Puts `text` between the run's quote in place of the data that spelled it, its terminator and
// every other byte kept: the first datum's line gets the new text where they stood on it (a
// repeat line becomes a dc line), and their data on later lines go with their separators (a line
// left without data goes whole). A label among them starts a text of its own, which stays: the
// new text then ends in a terminator of its own before it; when one stands before them all, the
// new text goes on a line of its own under the label (`label_line`). An empty text gets the new
// one in front of its terminator. A blank always parts the mnemonic from the new operand. Returns
// why the text cannot be put in, the source unchanged (nothing when it was): a datum that reads as
// no character, no data, or a terminator inside a repeat or a quoted text.
struct TextRefusal {
    std::string english;
    std::string russian;
};
std::optional<TextRefusal> put_table_text(AsmSource& source, std::size_t label_line,
                                          const std::vector<AsmValue>& values, const TableText& run,
                                          std::string_view text);

} // namespace buildtree
