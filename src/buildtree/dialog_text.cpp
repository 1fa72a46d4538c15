// Texts as the bytes their data lay out up to the terminator, and texts put back in place.
#include "buildtree/dialog_text.h"

#include "buildtree/asm_layout.h"
#include "buildtree/state.h"
#include "buildtree/tree_tables.h"
#include "platform/os/text_codec.h"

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

std::string read_dialog_text(const AsmLayout& layout, std::size_t label_line,
                             const TreeTable& table, DialogTextBudget& budget, Problems& problems)
{
    std::optional<std::string> bytes = read_tree_text_at(layout, label_line, table, budget.bytes);
    if (!bytes) {
        problems.push_back({"Attention | Внимание",
                            "file of dialogs probably is corrupted | файл диалогов по всей "
                            "видимости поврежден"});
        state().dialogs_damaged = DIALOGS_DAMAGED;
        return {};
    }
    budget.bytes -= bytes->size();
    for (char& c : *bytes) {
        if (static_cast<unsigned char>(c) < 0x20) {
            c = ' '; // a text is held on one row
        }
    }
    const std::string text = os::utf8_to_upper(without_quotes(os::ansi_to_utf8(*bytes)));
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

} // namespace buildtree
