// Dialog text rows and texts in quoted values. A text ends at its terminator byte outside the
// quotes, never at a digit 0 inside them, so "MISSION 10" continued on the next row is read whole.
#include "buildtree/dialog_text.h"

#include "buildtree/state.h"
#include "platform/os/text_codec.h"

namespace buildtree {

namespace {

constexpr int MAX_DIALOG_ROWS = 5;
constexpr std::string_view EMPTY_STRING_TEXT = "string cant be empty.";

// The texts are written back between apostrophes on one row: quotes are not kept in them.
std::string without_quotes(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c != '\'' && c != '"') {
            out += c;
        }
    }
    return out;
}

// Offset where the terminator of an operand the assembler would not take as one text begins (the
// comma before it, or the 0 itself), or npos when it has none: the last comma-separated element
// after its last quote must be a lone 0.
std::size_t find_terminator(std::string_view operand)
{
    const std::size_t last_quote = operand.find_last_of("'\"");
    const std::size_t tail = last_quote == std::string_view::npos ? 0 : last_quote + 1;
    const std::size_t comma = operand.rfind(',');
    const std::size_t element = comma != std::string_view::npos && comma >= tail ? comma + 1 : tail;
    const std::string_view last = operand.substr(element);
    const std::size_t first = last.find_first_not_of(" \t");
    const std::size_t final = last.find_last_not_of(" \t");
    if (first == std::string_view::npos || first != final || last[first] != '0') {
        return std::string_view::npos;
    }
    return element == tail ? tail : comma;
}

// The character of a byte value: a control character reads as a blank, as a text is held on one
// row.
std::string byte_text(std::int64_t value)
{
    const auto byte = static_cast<unsigned char>(value & 0xFF);
    if (byte < 0x20) {
        return " ";
    }
    return os::ansi_to_utf8(std::string(1, static_cast<char>(byte)));
}

// What one operand of a text lays out: its characters (a quoted text's, a number's character),
// and whether the text's terminator stands in it.
struct TextOperand {
    std::string text;
    bool ends = false;
};

TextOperand read_text_operand(std::string_view operand)
{
    if (const std::optional<std::string> quoted = parse_asm_quoted(operand)) {
        return {*quoted, false};
    }
    if (const std::optional<std::int64_t> value = parse_asm_number(operand)) {
        return *value == 0 ? TextOperand{"", true} : TextOperand{byte_text(*value), false};
    }
    const std::size_t terminator = find_terminator(operand);
    return {without_quotes(operand.substr(0, terminator)), terminator != std::string_view::npos};
}

// Adds the text of one row to `text`; true when the row holds the terminator.
bool read_row(const AsmStatement& row, std::string& text)
{
    if (!row.is("dc.b")) {
        return false;
    }
    for (const AsmOperand& operand : row.operands) {
        const TextOperand read = read_text_operand(operand.text);
        text += without_quotes(read.text);
        if (read.ends) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string read_dialog_text(const AsmSource& source, std::size_t& line, Problems& problems)
{
    std::string text;
    for (int row_count = 0; row_count < MAX_DIALOG_ROWS && line < source.size(); ++line) {
        const AsmStatement& row = source.statement(line);
        if (!row.has_code()) {
            continue;
        }
        ++row_count;
        if (read_row(row, text)) {
            ++line;
            text = os::utf8_to_upper(text);
            return text.empty() ? std::string(EMPTY_STRING_TEXT) : text;
        }
    }
    problems.push_back({"Attention | Внимание",
                        "file of dialogs probably is corrupted | файл диалогов по всей видимости "
                        "поврежден"});
    state().dialogs_damaged = DIALOGS_DAMAGED;
    return {};
}

TableText find_table_text(const std::vector<AsmValue>& values)
{
    TableText run;
    bool quoted = false;
    for (const AsmValue& value : values) {
        const TextOperand read = read_text_operand(value.text);
        if (read.ends && read.text.empty()) {
            break;
        }
        // A new text takes the quote of the first quoted run it replaces.
        if (!quoted && parse_asm_quoted(value.text)) {
            run.quote = value.text[0];
            quoted = true;
        }
        run.text += read.text;
        ++run.count;
        if (read.ends) {
            run.ends_in_last = true;
            break;
        }
    }
    return run;
}

std::string quoted_asm_text(std::string_view text, char quote)
{
    std::string out(1, quote);
    for (const char c : text) {
        out += c;
        if (c == quote) {
            out += c;
        }
    }
    return out + quote;
}

void put_table_text(AsmSource& source, const std::vector<AsmValue>& values, const TableText& run,
                    std::string_view text)
{
    if (values.empty() || run.count > values.size()) {
        return;
    }
    const std::string quoted = quoted_asm_text(text, run.quote) + (run.ends_in_last ? ",0" : "");
    if (run.count == 0) {
        // An empty text: the new one goes in front of its terminator.
        const AsmValue& terminator = values.front();
        std::string line_text = source.text(terminator.line);
        line_text.insert(source.statement(terminator.line).operands[terminator.operand].begin,
                         quoted + ",");
        source.set_line(terminator.line, line_text);
        return;
    }
    // Later lines first, so the lines before them keep their numbers.
    std::size_t end = run.count;
    while (end > 0) {
        std::size_t begin = end - 1;
        const std::size_t line = values[begin].line;
        while (begin > 0 && values[begin - 1].line == line) {
            --begin;
        }
        const AsmStatement statement = source.statement(line);
        const std::vector<AsmOperand>& operands = statement.operands;
        const AsmOperand& from = operands[values[begin].operand];
        const AsmOperand& to = operands[values[end - 1].operand];
        std::string line_text = source.text(line);
        if (begin == 0) {
            line_text.replace(from.begin, to.end - from.begin, quoted);
            source.set_line(line, line_text);
        } else if (values[end - 1].operand + 1 == operands.size() && statement.label.empty()) {
            source.erase_line(line);
        } else {
            const std::size_t next = operands[values[end - 1].operand + 1].begin;
            line_text.erase(from.begin, next - from.begin);
            source.set_line(line, line_text);
        }
        end = begin;
    }
}

} // namespace buildtree
