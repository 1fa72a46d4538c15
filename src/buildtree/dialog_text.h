// Texts held in the tree's data operands, read one way: the bytes from a label up to the
// terminator, as the layout lays them out. A mentat text, and the text a table spells, read and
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

class AsmLayout;
struct TreeTable;

// The mentat text under the label on line `label_line`, as the game reads it through `table` (a
// dialog text family of buildtree/tree_tables.h): the bytes from the label's offset up to the 0,
// whatever lines, labels, repeats or item sizes lay them out, `layout` being the source's. Quotes
// and apostrophes are dropped (the file holds each text between apostrophes), a control character
// reads as a blank, the text is upper-cased, and a text without characters reads "string cant be
// empty.". The text is damaged when its data end (the file ends, or a statement of a size the
// layout cannot know) before its 0, when a byte before the 0 reads as no number, or when it runs
// longer than any list the game reads: then adds the damaged-file problem to `problems`, sets
// `dialogs_damaged` and returns "".
std::string read_dialog_text(const AsmLayout& layout, const AsmSource& source,
                             std::size_t label_line, const TreeTable& table, Problems& problems);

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
