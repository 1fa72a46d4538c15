// What a source lays out, as the assembler lays it out: data with their offsets and sizes, labels
// and equates as names of offsets and numbers, the one way a table of it is read, and how data
// are rewritten (the table writer is buildtree/asm_table_writer.h).
//
// Data are the operands of dc.b/.w/.l (a size-less dc lays out words; a quoted text in dc.w or
// dc.l is one number, 'AB' = $4142; an expression of numbers and equates is its value, 40+5 = 45),
// each character of a quoted text in dc.b, and a
// dcb.b/.w/.l/dcb count,value, held as one entry with its count: its copies are made only where
// a table reads them, so a large count costs its line, not its bytes. `even` pads to a word with
// a zero byte, and so does word or long data at an odd offset, as the tree's assembler evens it
// by itself (a label on the data's own line names the data, one on a line before it the pad).
// A label names the offset of the line it stands on and ends nothing. Conditional
// assembly (if/elseif/else/endif, endc, ifd/ifnd/ifeq/ifne) is followed on numbers, quoted
// characters, the file's equates and the equates given from outside (build options); a `set`
// name reads the value set last before its use. Macro definitions lay out nothing. A statement
// whose size the layout cannot know (an instruction or macro call, incbin, ds, include, org, a
// condition it cannot evaluate...) ends a run of data; no table reads past it.
//
// A table is read by bytes: element k of size S is the bytes at its label's offset + k x S,
// whatever labels, line breaks, repeats or item sizes lay them out.
#pragma once

#include "buildtree/asm_source.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace buildtree {

// The most bytes the game can read from its cartridge, tables and texts alike.
constexpr std::size_t CARTRIDGE_BYTES = 0x400000;

// Names and the numbers they stand for, e.g. the build options a tree is assembled with.
using AsmEquates = std::map<std::string, std::int64_t, std::less<>>;

// Whether the assembler takes a line: it stands in no condition or in the branches its
// conditions pick, in a branch it skips, or under a condition the layout cannot evaluate.
enum class AsmBranch { TAKEN, SKIPPED, UNKNOWN };

class AsmLayout {
public:
    explicit AsmLayout(const AsmSource& source, const AsmEquates& outside = {});

    // Every datum in the order the assembler lays them out, each copy of a repeat on its own:
    // made on first use, as large as the repeat counts make it.
    const std::vector<AsmValue>& data() const;

    // The `count` data from the offset the label on line `label_line` names (fewer when its run
    // of data ends first).
    std::vector<AsmValue> read(std::size_t label_line, std::size_t count) const;
    // The elements of `size` bytes the game reads from the label's offset: element k is the
    // bytes at that offset + k x size, whatever data lay them out (fewer when the run of data
    // ends first). `count` of them; up to and with the first that is `terminator`, at most `most`
    // (a terminator past them is not looked for); or up to the offset line `end_line` names (to
    // the end of the run when it lies in no later part of it).
    // An element one datum of `size` lays out is that datum; any other is composed. A read
    // longer than any table the game has reads nothing: `count` elements past the cartridge's
    // 4 MB, a list to a terminator or an end label past 64 KB. Finding the terminator or the end
    // costs the entries, not the copies of a repeat.
    std::vector<AsmValue> elements(std::size_t label_line, int size, std::size_t count) const;
    std::vector<AsmValue> elements_to(std::size_t label_line, int size, std::int64_t terminator,
                                      std::size_t most = SIZE_MAX) const;
    std::vector<AsmValue> elements_until(std::size_t label_line, int size,
                                         std::size_t end_line) const;
    // The bytes from the label's offset up to the first that is `terminator` (not with it),
    // whatever data lay them out, a pad byte as 0: a text, however long the game reads it. Empty
    // when the run of data ends before the terminator, a byte before it reads as no number, or
    // there are more than `most` of them (with the terminator they fit in the cartridge). Costs
    // the entries and the text's bytes, not the copies of a repeat past the terminator.
    std::optional<std::string> bytes_to(std::size_t label_line, std::uint8_t terminator,
                                        std::size_t most = CARTRIDGE_BYTES) const;
    // The data from the label's offset up to and with the first that reads as `terminator`; all
    // of its run when none does; nothing when that is longer than 64 KB.
    std::vector<AsmValue> read_to(std::size_t label_line, std::int64_t terminator) const;

    // The number an operand stands for: a number as the assembler writes it, a quoted text of up
    // to four characters, or a name the source equates to one (equ, = or the last set; then the
    // outside equates), followed from name to name. Empty for anything else (an expression, a
    // name nothing equates). A datum's own reading is AsmValue::number().
    std::optional<std::int64_t> number(std::string_view operand) const;
    // Every name the source (and the outside) equates to a number, e.g. to pass the equates of
    // one file as the outside equates of another.
    AsmEquates equates() const;
    // The offset line `line` starts laying out at (a label on it names it), from the start of its
    // run of data; 0 past the source.
    std::size_t offset_of(std::size_t line) const;
    // True when the run evens its offset after the one line `line` names (an `even`, word or long
    // data): only then does that offset being odd or even change the bytes read from it.
    bool evens_after(std::size_t line) const;
    // The copies the dcb on line `line` lays out; 0 for any other line.
    std::size_t repeat_count(std::size_t line) const;
    // Every run's bytes, in order, big-endian, a pad byte where `even` or word data put one; data
    // that read as no number give zero bytes.
    std::vector<std::uint8_t> bytes() const;
    // True when line `line` or one after it (before line `before`) lays out anything (or ends a
    // run of data).
    bool laid_out_from(std::size_t line, std::size_t before = SIZE_MAX) const;
    // The branch line `line` stands in (a conditional directive itself counts as in the branch
    // around it).
    AsmBranch branch(std::size_t line) const;

private:
    // One datum, or all the copies of a repeat.
    struct Entry {
        AsmValue first; // the first copy, its offset from the start of its run
        std::size_t copies = 1;
        std::size_t run = 0;
        std::size_t end() const { return first.offset + copies * std::size_t(first.size); }
    };
    struct LineSpot {
        std::size_t first_entry = 0; // the first entry laid out from the line on
        std::size_t run = 0;
        std::size_t offset = 0; // where the line starts laying out
        bool lays_out = false;  // it lays out bytes or ends a run
        bool names_offset = false;
        std::size_t copies = 0; // a dcb's count
        AsmBranch branch = AsmBranch::TAKEN;
    };
    class Builder;

    // Copy `k` of the entry; without its text for an element that reads from its bytes, as a
    // repeat's long operand would otherwise be copied once per copy.
    AsmValue copy(const Entry& entry, std::size_t k, bool with_text = true) const;
    // Expands the entries from the one at `first` on while `more` takes each copy.
    void expand(std::size_t first, const std::function<bool(const AsmValue&)>& more) const;
    std::optional<AsmValue> element_at(std::size_t run, std::size_t offset, int size) const;
    // The entry of `run` whose bytes hold `offset`, else the first after it; the run's end when
    // none.
    std::size_t entry_at(std::size_t run, std::size_t offset) const;
    std::optional<std::int64_t> resolve(std::string_view operand,
                                        const std::map<std::string, std::string>& sets) const;
    // Where the run of data `run` ends.
    std::size_t run_end_offset(std::size_t run) const;
    // elements(), reading nothing when the elements would take more than `most_bytes`.
    std::vector<AsmValue> elements_within(std::size_t label_line, int size, std::size_t count,
                                          std::size_t most_bytes) const;
    // How many elements up to and with the first that is `terminator`; all of the run's when
    // none is; never more than `most`.
    std::size_t count_to(std::size_t label_line, int size, std::int64_t terminator,
                         std::size_t most) const;

    std::vector<Entry> m_entries;
    std::vector<std::size_t> m_run_first; // per run: its first entry
    // Per run: 1 + the entry before which it last evens its offset; 0 when it never does.
    std::vector<std::size_t> m_run_evened;
    std::vector<LineSpot> m_lines;
    std::map<std::string, std::string> m_equates; // equ and =, as written
    std::map<std::string, std::string> m_sets;    // each set name's last value
    AsmEquates m_outside;
    mutable std::optional<std::vector<AsmValue>> m_data;
};

// Rewrites the copies `edits` names (copy -> new text) of the dcb on line `line`, which lays out
// `count` copies (any copy of it as `copy`), the line split into the fewest lines that keep every
// other byte: runs of two or more unedited copies stay dcb lines (the count in its own
// notation), other copies go on dc lines; the label and the comment stay on the first line.
void split_repeat(AsmSource& source, const AsmValue& copy, std::size_t count,
                  const std::map<std::size_t, std::string>& edits);
// Replaces copy `value.part` of a dcb line with `text`, the line split into the fewest lines that
// keep every other byte: runs of two or more copies stay dcb lines (the count in its own
// notation), a lone copy goes on the dc line with the new value; the label and the comment stay
// on the first line.
void split_repeat(AsmSource& source, const AsmValue& value, std::string_view text);

// Replaces character `value.part` of a quoted text: a printable character goes into the quotes,
// any other value stands as an operand of its own between the text's two halves.
void split_text(AsmSource& source, const AsmValue& value, std::string_view text);
// The same for several characters (character -> new value) of the text `value` belongs to.
void split_text(AsmSource& source, const AsmValue& value,
                const std::map<std::size_t, std::string>& edits);

// What a table writer gives a datum: its number in the notation the datum's own operand has
// (decimal for a character), any other text as it is. Empty when `text` reads as the datum
// already reads (numbers compared at the datum's size).
std::optional<std::string> datum_text_to_write(const AsmValue& datum, std::string_view text);

} // namespace buildtree
