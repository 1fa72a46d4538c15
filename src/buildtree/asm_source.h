// The one reading of the tree's assembler sources, as the assembler reads them, and the one way
// a source is changed: operands replaced in place, every other byte kept.
//
// A line is cut into a label (a name in column 1 with or without its colon, or an indented name
// ending in a colon), a mnemonic or directive (any case; "=" counts as one), its operands (cut at
// commas outside quotes and brackets, blanks and tabs around each dropped) and a comment (from a
// ";" outside quotes, or a "*" in column 1). What the data lines lay out, and so what a table
// is, is the layout's business (buildtree/asm_layout.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace buildtree {

// One operand of a statement: its text without the blanks around it, and where that text lies in
// the line (byte offsets into the UTF-8 line).
struct AsmOperand {
    std::string text;
    std::size_t begin = 0;
    std::size_t end = 0;
};

// One line of source as the assembler reads it.
struct AsmStatement {
    std::string label;                // without its colon; "" when the line has none
    std::string mnemonic;             // as written ("dc.b", "EQU", "=", "incbin"); "" when none
    std::vector<AsmOperand> operands; // empty when there are none
    std::size_t mnemonic_begin = 0;   // where the mnemonic lies in the line
    std::size_t operands_begin = 0;   // where the operand field starts (its first byte)
    std::size_t operands_end = 0;     // where the operand field ends (before blanks, comment)
    std::size_t comment_begin = std::string::npos; // the ";" or "*" that starts the comment

    // True when the mnemonic is `name`, case ignored.
    bool is(std::string_view name) const;
    // True for dc.b, dc.w, dc.l and a size-less dc (words).
    bool is_data() const;
    // 1, 2 or 4 for dc.b, dc.w and dc.l (2 for dc); 0 for any other line.
    int data_size() const;
    // The same for dcb.b, dcb.w, dcb.l and dcb (count, value): 0 for any other line.
    int repeat_size() const;
    // True for equ, = and set: the label names a number, not an offset.
    bool is_equate() const;
    // True when the line's label names an offset: it has one and is no equate.
    bool names_offset() const { return !label.empty() && !is_equate(); }
    // True when the line holds a label or a statement (not blank, not only a comment).
    bool has_code() const { return !label.empty() || !mnemonic.empty(); }
    // The operand field as written ("" when none), e.g. for an include's file name.
    std::string_view operand_field(std::string_view line) const;
};

// Cuts one line (UTF-8, without its line end).
AsmStatement parse_asm_statement(std::string_view line);

// The file an incbin statement (any case) names: its first operand, without quotes when quoted
// (the others are an offset and a length). "" for any other statement.
std::string incbin_file(const AsmStatement& statement);
// The file an include statement names, the same way. "" for any other statement.
std::string include_file(const AsmStatement& statement);

// True when two names are the same with case ignored (ASCII), as the assembler compares
// mnemonics and directives.
bool same_name_ignoring_case(std::string_view a, std::string_view b);

// A number as the assembler writes it: an optional sign, then "$" and hexadecimal digits (any
// case), "%" and binary digits, or decimal digits; blanks around it allowed. Empty for any other
// text (a name, an expression, a quoted text) and for a value past 64 bits.
std::optional<std::int64_t> parse_asm_number(std::string_view text);

// A number in the same notation cut into its sign and magnitude, the magnitude held at `cap`
// however many digits follow. Empty for text that is no number.
struct AsmNumberParts {
    bool negative = false;
    std::uint64_t magnitude = 0;
};
std::optional<AsmNumberParts> scan_asm_number(std::string_view text, std::uint64_t cap);

// `value` written in the notation of `model`, a number as the file has it: "$" and hexadecimal
// digits (as many as the model has at least, in its letter case), "%" and binary digits (as many
// as the model has at least), or decimal for anything else. A value the user changed keeps the
// notation the file chose for it.
std::string format_asm_number_like(std::string_view model, std::int64_t value);

// `value` as a datum of `size` bytes (1, 2 or 4) written in the notation of `model`: a "$" or "%"
// model takes the datum's bits (-1 as a word is "$FFFF"), a decimal one the value as given.
std::string format_datum_like(std::string_view model, std::int64_t value, int size);

// The text between the quotes of a quoted operand ("..." or '...', a doubled quote standing for
// one); empty when the operand is not one quoted text.
std::optional<std::string> parse_asm_quoted(std::string_view text);

// How a datum is laid out: a dc operand, one of the copies a dcb lays out, or one character of a
// quoted text.
enum class AsmDatumForm { VALUE, REPEAT, CHARACTER };

// One datum of a table: the line and operand that lay it out, and its text (a dcb's value; a
// character as a quoted text of its own).
struct AsmValue {
    std::size_t line = 0;
    std::size_t operand = 0;
    int size = 0; // 1, 2 or 4: the data directive's size
    std::string text;
    AsmDatumForm form = AsmDatumForm::VALUE;
    std::size_t part = 0;                     // which copy of a dcb, which character of a text
    std::size_t offset = 0;                   // bytes from the start of its run of data
    std::optional<std::int64_t> reading = {}; // what the layout reads it as (number())
    // An element whose bytes no one datum (or copy, or character) of its size lays out: part of
    // a datum, several data, a pad byte. Its reading comes from those bytes (empty when one of
    // them reads as no number) and its text is that reading in hexadecimal; it is not writable
    // by itself, and `line`, `operand` are those of the datum its first byte belongs to.
    bool composed = false;

    // The number the datum stands for, as the layout reads it: equates followed, an expression
    // computed, a character as its code in the tree's code page. Empty for text it cannot read
    // (an unknown name, or an expression of one).
    std::optional<std::int64_t> number() const { return reading; }
    // The value as a field shows it: a number in decimal, whatever its notation in the file (a
    // quoted character as its code); any other text (a name, an expression) as written.
    std::string shown() const
    {
        std::optional<std::int64_t> value = parse_asm_number(text);
        if (!value && parse_asm_quoted(text)) {
            value = reading;
        }
        return value ? std::to_string(*value) : text;
    }
};

// A source file held as its lines, each kept as its bytes until it is changed.
class AsmSource {
public:
    AsmSource() = default;

    // The source of these bytes (tree text: Windows-1251, CR LF or LF line ends, a last line with
    // or without its line end).
    static AsmSource from_bytes(std::string_view bytes);
    // The source of a file; empty when it cannot be read.
    static std::optional<AsmSource> read_file(const std::filesystem::path& path);
    // The same for a tree path; a path that leaves the tree counts as a missing file.
    static std::optional<AsmSource> read(std::string_view tree_path);

    std::size_t size() const { return m_lines.size(); }
    // Line `i` as UTF-8 without its line end.
    const std::string& text(std::size_t i) const { return m_lines[i].text; }
    const AsmStatement& statement(std::size_t i) const { return m_lines[i].statement; }
    // Every line's text, in order.
    std::vector<std::string> texts() const;

    // The first line labelled `label` (case kept, as the assembler keeps it); empty when none.
    std::optional<std::size_t> find_label(std::string_view label) const;

    // Replaces the text of operand `operand` of line `line` in place; every other byte of the line
    // stays. Nothing happens when the line has no such operand or the text is the same.
    void set_operand(std::size_t line, std::size_t operand, std::string_view text);
    // Replaces a datum in place: its operand, or, for one copy of a dcb or one character of a
    // text, its line split so every other byte stays (see split_repeat, split_text). Lines after
    // a split one move, so a caller changing several data takes them from a new layout.
    void set_value(const AsmValue& value, std::string_view text);
    // Replaces the whole text of a line (its line end kept).
    void set_line(std::size_t line, std::string_view text);
    // Inserts a line before line `before` (size() appends), ended as the file's lines are.
    void insert_line(std::size_t before, std::string_view text);
    // Removes a line with its line end.
    void erase_line(std::size_t line);

    // True when any line was changed, inserted or removed since reading.
    bool changed() const { return m_changed; }
    // The file's bytes: unchanged lines as they were read, changed ones in the tree's code page,
    // each with the line end it had (a missing last line end stays missing).
    std::string bytes() const;
    // Writes bytes() to a tree path atomically. False, the old file kept, when it cannot.
    bool write(std::string_view tree_path) const;
    bool write_file(const std::filesystem::path& path) const;

private:
    struct Line {
        std::string raw;  // the bytes as read; empty once changed
        std::string text; // UTF-8
        std::string end;  // "\r\n", "\n" or "" (a last line without its end)
        AsmStatement statement;
        bool edited = false;
    };
    std::string line_end() const;

    std::vector<Line> m_lines;
    bool m_changed = false;
};

} // namespace buildtree
