// Dialog text rows. A text ends at its terminator byte outside the quotes, never at a digit 0
// inside them, so "MISSION 10" continued on the next row is read whole.
#include "buildtree/dialog_text.h"

#include "buildtree/asm_text.h"
#include "buildtree/state.h"
#include "platform/os/text_codec.h"

namespace buildtree {

namespace {

constexpr int MAX_DIALOG_ROWS = 5;
constexpr std::string_view EMPTY_STRING_TEXT = "string cant be empty.";

struct DcBRow {
    std::string text;        // the whole row as a text that goes on reads it
    bool terminated = false; // the row ends the text
    std::string body;        // a terminated row's text without its terminator
};

// The operand of a "dc.b" row: the blanks and tabs after the directive are layout, not text.
std::string dc_b_operand(std::string_view line)
{
    const std::string operand = field_at(line, "dc.b", 2);
    const std::size_t first = operand.find_first_not_of(" \t");
    return first == std::string::npos ? std::string()
                                      : trim(std::string_view(operand).substr(first));
}

std::string row_text(std::string_view operand)
{
    std::string text;
    text.reserve(operand.size());
    for (const char c : operand) {
        if (c != '\'' && c != '"') {
            text += c;
        }
    }
    return os::utf8_to_upper(text);
}

// Offset where the terminator of the operand begins (its comma, or the 0 itself), or npos when
// the operand has none: the last comma-separated element after the last quote must be a lone 0.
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

DcBRow parse_dc_b_row(std::string_view line)
{
    DcBRow row;
    const std::string operand = dc_b_operand(line);
    row.text = row_text(operand);
    const bool empty_string = row.text == ",0";
    if (empty_string) {
        row.text = std::string(EMPTY_STRING_TEXT) + ",0";
    }
    const std::size_t terminator = find_terminator(operand);
    if (terminator != std::string::npos) {
        row.terminated = true;
        row.body = empty_string ? std::string(EMPTY_STRING_TEXT)
                                : row_text(std::string_view(operand).substr(0, terminator));
    }
    return row;
}

} // namespace

std::string read_dialog_text(TreeFile& file, Problems& problems)
{
    std::string text;
    for (int row_count = 0; row_count < MAX_DIALOG_ROWS; ++row_count) {
        DcBRow row = parse_dc_b_row(file.read_line());
        if (row.terminated) {
            return text + row.body;
        }
        text += row.text;
    }
    problems.push_back({"Attention | Внимание",
                        "file of dialogs probably is corrupted | файл диалогов по всей видимости "
                        "поврежден"});
    state().dialogs_damaged = DIALOGS_DAMAGED;
    return {};
}

} // namespace buildtree
