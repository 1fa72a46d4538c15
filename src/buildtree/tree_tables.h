// Every table the program reads from the tree, listed once with the extent the game reads: how
// many elements of what size from its label's offset, whatever labels, line breaks, repeats or
// item sizes lay those bytes out. No reader names a table's label outside this list; a table is
// read and written only through it, the layout (buildtree/asm_layout.h) and the one table writer
// (buildtree/asm_table_writer.h).
#pragma once

#include "buildtree/asm_source.h"
#include "buildtree/asm_table_writer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace buildtree {

class AsmLayout;

// How far the game reads a table.
enum class TableExtent {
    COUNT,      // `count` elements
    TERMINATOR, // up to and with the first element that is `terminator` (within `count`
                // elements when it is set: a terminator past them is not found)
    END_LABEL,  // up to the offset `end_label` names
    DATA_COUNT, // a first element that counts the elements after it (see count_base)
};

struct TreeTable {
    // The table's label; for a family of tables whose labels the tree gives (a unit's name text,
    // a region's part list), the family's name, and the reader passes the label's line.
    std::string_view name{};
    std::string_view file{}; // the tree path that holds it; "" for a family spread over files
    // A family spread over files: the files themselves, or the file whose include lines name them.
    std::span<const std::string_view> files{};
    std::string_view included_by{};
    int element_size = 1; // 1, 2 or 4 bytes
    TableExtent extent = TableExtent::COUNT;
    std::size_t count = 0;        // COUNT; the most elements of a TERMINATOR list when set
    std::int64_t terminator = 0;  // TERMINATOR
    std::string_view end_label{}; // END_LABEL
    // DATA_COUNT: (first element + count_base) x count_unit elements follow the first, for a
    // count of records less one, or of records of several elements.
    std::int64_t count_base = 0;
    std::size_t count_unit = 1;
    bool family = false; // `name` names a family, not a label
};

// A label-less file's tables start at the first byte the file lays out: the reads and writes
// take its line 0 for their label's.
constexpr std::size_t FILE_START = 0;

// The line a table's reads and writes start from: its label's, or FILE_START for a family's
// label-less file or a file that lacks the label.
std::size_t tree_table_line(const AsmSource& source, const TreeTable& table);

// The whole list.
std::span<const TreeTable> tree_tables();
// The entry named `name`. A name the list lacks is a fault of the program, not of the tree: it
// aborts, so a reader of an unlisted table cannot pass a test.
const TreeTable& tree_table(std::string_view name);

// The entry named `name` with the count of elements its reader gives (the game's count lies
// outside the file: the tile set's metatiles, a file's COUNT equate).
TreeTable counted_tree_table(std::string_view name, std::size_t count);

// The elements of `table` as the game reads them, under its own label (or, for a family, the
// label on line `label_line`). Empty when the label is missing. Each element is one AsmValue of
// the table's element size.
std::vector<AsmValue> read_tree_table(const AsmLayout& layout, const AsmSource& source,
                                      const TreeTable& table);
std::vector<AsmValue> read_tree_table_at(const AsmLayout& layout, const AsmSource& source,
                                         std::size_t label_line, const TreeTable& table);
// The same, laying the source out once for the one read.
std::vector<AsmValue> read_tree_table(const AsmSource& source, const TreeTable& table);

// The text a table of bytes read up to its terminator spells under the label on line
// `label_line`: its bytes without the terminator, however many (buildtree::AsmLayout::bytes_to).
// Empty when the text does not end in its terminator, holds a byte that reads as no number or
// has more than `most` bytes.
std::optional<std::string> read_tree_text_at(const AsmLayout& layout, std::size_t label_line,
                                             const TreeTable& table, std::size_t most);

// The `count` elements of the table's size from the label on line `label_line`, past the
// table's extent when `count` reaches beyond it: what follows a table, as the game would read on
// (the next frame's count after a sprite frame).
std::vector<AsmValue> read_on_from_tree_table(const AsmLayout& layout, std::size_t label_line,
                                              const TreeTable& table, std::size_t count);

// Brings `table` (under its own label, or the family's label on line `label_line`) to `values`
// through write_table: the table's data are its extent as the game reads it now; values past them
// and data past the values go as `how` says (its reach is the table's). The refusal's text, ""
// when written.
std::string write_tree_table(AsmSource& source, std::size_t label_line, const TreeTable& table,
                             const std::vector<std::optional<std::string>>& values, TableWrite how);

// Brings the text `table` (a family of texts, the label on line `label_line`) spells to `text`
// through write_table_text; `quote` for a text put under a label with no data after it.
std::optional<TextRefusal> write_tree_text(AsmSource& source, std::size_t label_line,
                                           const TreeTable& table, std::string_view text,
                                           char quote = '\'');

} // namespace buildtree
