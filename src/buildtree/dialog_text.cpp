// Texts as the bytes their data lay out up to the terminator, and texts put back in place.
#include "buildtree/dialog_text.h"

#include "buildtree/asm_layout.h"
#include "buildtree/state.h"
#include "buildtree/tree_tables.h"
#include "platform/os/text_codec.h"

#include <algorithm>

namespace buildtree {

namespace {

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

} // namespace

std::string read_dialog_text(const AsmLayout& layout, const AsmSource& source,
                             std::size_t label_line, const TreeTable& table, Problems& problems)
{
    const std::vector<AsmValue> values = read_tree_table_at(layout, source, label_line, table);
    const TableText run = find_table_text(values);
    // The read ends with the 0 when there is one: a text as long as its data has none.
    if (!run.readable || run.count >= values.size()) {
        problems.push_back({"Attention | Внимание",
                            "file of dialogs probably is corrupted | файл диалогов по всей "
                            "видимости поврежден"});
        state().dialogs_damaged = DIALOGS_DAMAGED;
        return {};
    }
    const std::string text = os::utf8_to_upper(without_quotes(run.text));
    return text.empty() ? std::string(EMPTY_STRING_TEXT) : text;
}

TableText find_table_text(const std::vector<AsmValue>& values)
{
    TableText run;
    for (const AsmValue& value : values) {
        const std::optional<std::int64_t> code = value.number();
        if (!code) {
            run.readable = false;
            break;
        }
        if ((*code & 0xFF) == 0) {
            break;
        }
        // A new text takes the quote of the first quoted character it replaces.
        if (value.form == AsmDatumForm::CHARACTER && !run.quote_taken) {
            run.quote = value.text[0];
            run.quote_taken = true;
        }
        run.text += byte_text(*code);
        ++run.count;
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

namespace {

TextRefusal inner_terminator()
{
    return {"ends the text inside a dcb or a quoted text",
            "текст кончается внутри dcb или кавычек"};
}

// True when a line from `from` to `to` (both included) gives its offset a name.
bool labelled_between(const AsmSource& source, std::size_t from, std::size_t to)
{
    for (std::size_t line = from; line <= to; ++line) {
        if (source.statement(line).names_offset()) {
            return true;
        }
    }
    return false;
}

// The operand field from the line's first value of the text on, with the blank the assembler
// needs between a mnemonic and its operands.
std::string operands_from(const AsmSource& source, std::size_t line, std::size_t operand,
                          std::string_view operands)
{
    const AsmStatement& statement = source.statement(line);
    const std::size_t mnemonic_end = statement.mnemonic_begin + statement.mnemonic.size();
    const bool glued = operand == 0 && statement.operands[0].begin == mnemonic_end;
    return (glued ? " " : "") + std::string(operands);
}

// Line `line`'s values first..last (indices into its operands) replaced by `operands`; a repeat
// line becomes a dc line of its own.
void replace_values(AsmSource& source, std::size_t line, std::size_t first, std::size_t last,
                    std::string_view operands)
{
    const AsmStatement statement = source.statement(line);
    std::string text = source.text(line);
    if (statement.repeat_size() != 0) {
        const std::size_t mnemonic_end = statement.mnemonic_begin + statement.mnemonic.size();
        std::string mnemonic = statement.mnemonic;
        mnemonic.erase(2, 1);
        const std::string gap = text.substr(mnemonic_end, statement.operands_begin - mnemonic_end);
        text.replace(statement.mnemonic_begin, statement.operands_end - statement.mnemonic_begin,
                     mnemonic + (gap.empty() ? " " : gap) + std::string(operands));
    } else {
        const std::size_t begin = statement.operands[first].begin;
        text.replace(begin, statement.operands[last].end - begin,
                     operands_from(source, line, first, operands));
    }
    source.set_line(line, text);
}

// Removes line `line`'s values up to operand `last` of a text's tail, with their separators; the
// line goes whole when they are all it lays out.
void remove_values(AsmSource& source, std::size_t line, std::size_t last)
{
    const AsmStatement statement = source.statement(line);
    if (statement.repeat_size() != 0 || last + 1 >= statement.operands.size()) {
        source.erase_line(line);
        return;
    }
    std::string text = source.text(line);
    text.erase(statement.operands[0].begin,
               statement.operands[last + 1].begin - statement.operands[0].begin);
    source.set_line(line, text);
}

} // namespace

std::optional<TextRefusal> put_table_text(AsmSource& source, std::size_t label_line,
                                          const std::vector<AsmValue>& values, const TableText& run,
                                          std::string_view text)
{
    if (!run.readable) {
        return TextRefusal{"holds a value in the text that is neither a text nor a number",
                           "в тексте есть значение, которое не текст и не число"};
    }
    if (values.empty() || run.count > values.size()) {
        return TextRefusal{"holds no text under its label", "под меткой нет текста"};
    }
    if (values.front().line > label_line &&
        labelled_between(source, label_line + 1, values.front().line)) {
        // Every datum is another label's text too: the new one goes under its own label.
        source.insert_line(label_line + 1, "\t\tdc.b " + quoted_asm_text(text, run.quote) + ",0");
        return std::nullopt;
    }
    // A text is written as bytes: put among words, its characters would be padded or packed
    // otherwise than the game reads them.
    const std::size_t touched = std::max<std::size_t>(run.count, 1);
    for (std::size_t k = 0; k < touched; ++k) {
        if (values[k].size != 1 || values[k].composed) {
            return TextRefusal{"is laid out by data larger than a byte",
                               "записан данными крупнее байта"};
        }
    }
    if (run.count == 0) {
        // An empty text: the new one goes in front of its terminator.
        const AsmValue& terminator = values.front();
        if (terminator.form != AsmDatumForm::VALUE) {
            return inner_terminator();
        }
        std::string line_text = source.text(terminator.line);
        const std::size_t at = source.statement(terminator.line).operands[terminator.operand].begin;
        line_text.insert(at, operands_from(source, terminator.line, terminator.operand,
                                           quoted_asm_text(text, run.quote) + ","));
        source.set_line(terminator.line, line_text);
        return std::nullopt;
    }
    // A label among the values starts a text of its own: the new text ends before it, with a
    // terminator of its own, and the values from the label on stay.
    std::size_t stop = run.count;
    for (std::size_t k = 1; k < run.count; ++k) {
        if (values[k].line != values[k - 1].line &&
            labelled_between(source, values[k - 1].line + 1, values[k].line)) {
            stop = k;
            break;
        }
    }
    // The operands that spelled the text are replaced whole: a terminator among their characters
    // would go with them.
    if (stop == run.count && run.count < values.size() &&
        values[run.count].form == AsmDatumForm::CHARACTER &&
        values[run.count].line == values[run.count - 1].line &&
        values[run.count].operand == values[run.count - 1].operand) {
        return inner_terminator();
    }
    const std::string quoted = quoted_asm_text(text, run.quote) + (stop < run.count ? ",0" : "");
    // Later lines first, so the lines before them keep their numbers.
    std::size_t end = stop;
    while (end > 0) {
        std::size_t begin = end - 1;
        const std::size_t line = values[begin].line;
        while (begin > 0 && values[begin - 1].line == line) {
            --begin;
        }
        if (begin == 0) {
            replace_values(source, line, values[0].operand, values[end - 1].operand, quoted);
        } else {
            remove_values(source, line, values[end - 1].operand);
        }
        end = begin;
    }
    return std::nullopt;
}

} // namespace buildtree
