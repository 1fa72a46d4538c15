// Texts held in the tree's data operands, read one way: the bytes from a label up to the
// terminator, as the layout lays them out: a mentat text, and the text a table spells (written
// back by the one table writer, buildtree/asm_table_writer.h).
#pragma once

#include "buildtree/asm_layout.h"
#include "buildtree/asm_source.h"
#include "buildtree/problems.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace buildtree {

struct TreeTable;

// The bytes a dialogs file's texts may still take: however long one is, together they fit in the
// cartridge, so a file whose repeats would spell gigabytes over its many labels reads no more.
struct DialogTextBudget {
    std::size_t bytes = CARTRIDGE_BYTES;
};

// The mentat text under the label on line `label_line`, as the game reads it through `table` (a
// dialog text family of buildtree/tree_tables.h): the bytes from the label's offset up to the 0,
// however many, whatever lines, labels, repeats or item sizes lay them out, `layout` being the
// source's. Quotes and apostrophes are dropped (the file holds each text between apostrophes), a
// control character reads as a blank, the text is upper-cased, and a text without characters
// reads "string cant be empty.". The text is damaged when its data end (the file ends, or a
// statement of a size the layout cannot know) before its 0, when a byte before the 0 reads as no
// number, or when it runs past `budget`: then adds the damaged-file problem to `problems`, sets
// `dialogs_damaged` and returns "". `budget` is what the file's texts read so far leave of the
// cartridge, which holds them all; the text's bytes are taken from it.
std::string read_dialog_text(const AsmLayout& layout, std::size_t label_line,
                             const TreeTable& table, DialogTextBudget& budget, Problems& problems);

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

} // namespace buildtree
