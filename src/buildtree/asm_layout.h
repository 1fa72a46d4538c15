// What a source lays out, as the assembler lays it out: data with their offsets and sizes, labels
// and equates as names of offsets and numbers, the one way a table of it is read, and how a
// single datum is rewritten (the table writer is buildtree/asm_table_writer.h).
//
// Data are the operands of dc.b/.w/.l (a size-less dc lays out words), each copy a
// dcb.b/.w/.l/dcb count,value lays out, and each character of a quoted text in dc.b; `even`
// pads to a word. A label names the offset of the line it stands on and ends nothing: a table is
// the data the game reads from there, however many labels stand among them. A statement whose
// size the layout cannot know (an instruction, incbin, ds, include, org...) ends a run of data;
// no table reads past it.
#pragma once

#include "buildtree/asm_source.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace buildtree {

class AsmLayout {
public:
    explicit AsmLayout(const AsmSource& source);

    // Every datum in the order the assembler lays them out.
    const std::vector<AsmValue>& data() const { return m_data; }

    // The `count` data from the offset the label on line `label_line` names (fewer when its run
    // of data ends first).
    std::vector<AsmValue> read(std::size_t label_line, std::size_t count) const;
    // The elements of `size` bytes the game reads from the label's offset: element k is the
    // bytes at that offset + k x size, whatever data lay them out (fewer when the run of data
    // ends first). `count` of them; up to and with the first that is `terminator`; or up to the
    // offset line `end_line` names.
    std::vector<AsmValue> elements(std::size_t label_line, int size, std::size_t count) const;
    std::vector<AsmValue> elements_to(std::size_t label_line, int size,
                                      std::int64_t terminator) const;
    std::vector<AsmValue> elements_until(std::size_t label_line, int size,
                                         std::size_t end_line) const;
    // The data from the label's offset up to the next label's (equates are no offsets).
    std::vector<AsmValue> read_to_next_label(std::size_t label_line) const;
    // The data from the label's offset up to and with the first that reads as `terminator`; all
    // of its run when none does.
    std::vector<AsmValue> read_to(std::size_t label_line, std::int64_t terminator) const;

    // The number an operand stands for: a number as the assembler writes it, or a name the
    // source equates to one (equ, = or set, followed from name to name). Empty for anything else
    // (an expression, a name the source does not equate). A datum's own reading is
    // AsmValue::number().
    std::optional<std::int64_t> number(std::string_view operand) const;
    // Every run's bytes, in order, big-endian, a pad byte where `even` puts one; data that read
    // as no number give zero bytes.
    std::vector<std::uint8_t> bytes() const;
    // True when line `line` or one after it lays out anything (or ends a run of data).
    bool laid_out_from(std::size_t line) const;

private:
    void add_line(const AsmSource& source, std::size_t i);

    std::vector<AsmValue> m_data;
    std::vector<std::size_t> m_run;        // the run of each datum
    std::vector<std::size_t> m_line_first; // per line: the first datum laid out from it on
    std::vector<std::size_t> m_line_run;   // per line: the run its offset lies in
    std::vector<bool> m_line_lays_out;     // per line: it lays out bytes or ends a run
    std::vector<bool> m_names_offset;      // per line: its label names an offset
    std::map<std::string, std::string> m_equates;
    std::size_t m_run_count = 0;
    std::size_t m_offset = 0;
};

// Replaces copy `value.part` of a dcb line with `text`, the line split into the fewest lines that
// keep every other byte: runs of two or more copies stay dcb lines (the count in its own
// notation), a lone copy goes on the dc line with the new value; the label and the comment stay
// on the first line.
void split_repeat(AsmSource& source, const AsmValue& value, std::string_view text);

// Replaces character `value.part` of a quoted text: a printable character goes into the quotes,
// any other value stands as an operand of its own between the text's two halves.
void split_text(AsmSource& source, const AsmValue& value, std::string_view text);

// What a table writer gives a datum: its number in the notation the datum's own operand has
// (decimal for a character), any other text as it is. Empty when `text` reads as the datum
// already reads (numbers compared at the datum's size).
std::optional<std::string> datum_text_to_write(const AsmValue& datum, std::string_view text);

} // namespace buildtree
