// The one writer of an assembler table's values: a datum that reads as another value has only its
// own operand replaced, in its own notation; values past the table's data go where the caller
// says; every other byte of the file stays.
#pragma once

#include "buildtree/asm_source.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace buildtree {

struct TreeTable;

// Which data make the table.
enum class TableReach {
    COUNT,     // as many data as values, from the label's offset on, through any labels
    LISTED,    // the extent `table` (buildtree/tree_tables.h) says the game reads
    FILE_DATA, // every datum of the file of the directive's size, labels or not
};

// Where the values go: value k in place of datum k, or every one after the table's data (not for
// a COUNT table, whose length is the values').
enum class TablePlace { IN_PLACE, AFTER_DATA };

// Where values past the table's data go.
enum class TableGrowth {
    NEW_LINES, // on new data lines after its last data line, laid out like it
    SAME_LINE, // after its last value, on its line, with the separator that line puts between
               // values (on new lines when that line holds no dc)
};

// The notation a new number is written in: the replaced datum's, or, for a number the caller
// wrote with "$" or "%" (a mark such as $FF), the caller's.
enum class Notation { DATUMS, CALLERS_PREFIX };

// What becomes of the table's data past the values given.
enum class TableRest { KEEP, CUT };

struct TableWrite {
    TableReach reach = TableReach::COUNT;
    TablePlace place = TablePlace::IN_PLACE;
    TableGrowth growth = TableGrowth::NEW_LINES;
    std::size_t per_line = 1; // values on a new line
    // New lines of a table without data are laid out like `style` when it is a data line, else
    // as a tab, `directive`, a tab and values cut by ","; with neither, nothing is added. The
    // directive's size is also the size of FILE_DATA.
    std::string directive = "dc.b";
    std::string style;
    TableRest rest = TableRest::KEEP;
    Notation notation = Notation::DATUMS;
    std::string name;                 // the table a refusal names
    const TreeTable* table = nullptr; // for LISTED
    // A LISTED table the game reads up to its end label may grow up to that label when nothing
    // lies between (a list whose length is where the next one starts); other data follow it
    // otherwise, e.g. an animation the game finds by its own label's address.
    bool grows_to_end_label = false;
    // The quote of a text write_table_text puts under a label with no data after it.
    char quote = '\'';
};

// The text write_datum puts in place of `datum`; empty when it already reads as `text`.
std::optional<std::string> datum_text_to_write(const AsmValue& datum, std::string_view text,
                                               Notation notation);

// Puts `text` in place of one datum, as datum_text_to_write (buildtree/asm_layout.h) gives it
// or in the caller's notation as `notation` says. True when the source changed.
bool write_datum(AsmSource& source, const AsmValue& datum, std::string_view text,
                 Notation notation = Notation::DATUMS);

// Brings the table under the label on line `label_line` (unused for FILE_DATA) to `values`: an
// empty entry keeps its datum, any other is written with write_datum. Values past the data go
// as `how.growth` says, an empty entry among them as 0. The file is laid out once for the whole
// write. Nothing is written, and the text returned names `how.name` and says why, when a COUNT
// or LISTED table would grow where other data follow (but see grows_to_end_label), or when an
// edited element is a composed one (a word across two dc.b, two elements in one dc.l, an element
// across a dcb and a dc);
// "" otherwise.
std::string write_table(AsmSource& source, std::size_t label_line,
                        const std::vector<std::optional<std::string>>& values,
                        const TableWrite& how);

// Why a text was not written, in the program's two languages.
struct TextRefusal {
    std::string english;
    std::string russian;
};

// Brings the text a LISTED table of bytes spells up to its 0 (the table under the label on line
// `label_line`, as write_table reads it) to `text`: the operands that laid out its characters
// give way to `text` between the quote of its first quoted character (else an apostrophe), its
// terminator and every other byte kept. The first datum's line gets the new text where they stood
// on it (a repeat line becomes a dc line); their data on later lines go with their separators, a
// line left without data whole. A label among them starts a text of its own, which stays: the new
// text then ends in a terminator of its own before it; when one stands before them all, or the
// label stands alone on its line with no data after it, the new text goes on a line of its own
// under the label. A terminator that is the pad byte of an `even` cannot follow a text of another
// length: the new text then ends in one of its own. An empty text gets the new one in front of its
// terminator. A blank always parts the mnemonic from the new operand. Nothing is written when the
// text already reads as `text`. A text of another length moves what follows it, and word data
// the assembler evens may gain or lose a pad byte: when the text would then not end where it
// should, or any label after it would read other bytes than before, the text ends in one more 0,
// which keeps the data after it as they stood. Returns why the text cannot be put in, the source
// unchanged (nothing when it was): a datum that reads as no character, no data, characters laid
// out by data larger than a byte (composed), a terminator inside a repeat or a quoted text, or a
// text that cannot go in without moving what the game reads after it.
std::optional<TextRefusal> write_table_text(AsmSource& source, std::size_t label_line,
                                            std::string_view text, const TableWrite& how);

// The first line labelled `label`; a label the source lacks is added at its end, on a line of
// its own.
std::size_t find_or_add_label(AsmSource& source, std::string_view label);

} // namespace buildtree
