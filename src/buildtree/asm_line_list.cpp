// The list files, held as their sources.
#include "buildtree/asm_line_list.h"

#include "buildtree/state.h"
#include "buildtree/write_refusal.h"
#include "platform/audio/sounds.h"

namespace buildtree {

namespace {

Problems save_list(const AsmSource& list, std::uint32_t& dirty, const char* tree_path,
                   const char* name)
{
    if (list.write(tree_path)) {
        dirty = 0;
        return {};
    }
    audio::play_sound(audio::REFUSAL_SOUND);
    dirty = 1;
    return {{"error | ошибка", unwritten_tree_file_text(name, tree_path)}};
}

// Removes the values of data line `line` from operand `keep` on; the line goes when it keeps
// none and holds no label.
void cut_values(AsmSource& list, std::size_t line, std::size_t keep)
{
    const AsmStatement& statement = list.statement(line);
    std::string text = list.text(line);
    const std::size_t end = statement.operands.back().end;
    if (keep > 0) {
        list.set_line(line, text.erase(statement.operands[keep - 1].end,
                                       end - statement.operands[keep - 1].end));
    } else if (statement.label.empty()) {
        list.erase_line(line);
    } else {
        // The label stays, with its comment.
        std::size_t begin = statement.mnemonic_begin;
        while (begin > 0 && (text[begin - 1] == ' ' || text[begin - 1] == '\t')) {
            --begin;
        }
        list.set_line(line, text.erase(begin, end - begin));
    }
}

} // namespace

std::optional<AsmValue> list_value(const AsmSource& list, std::string_view label, int n)
{
    const std::vector<AsmValue> table =
        n < 1 ? std::vector<AsmValue>{} : list.table(label, std::size_t(n));
    if (n < 1 || static_cast<std::size_t>(n) > table.size()) {
        return std::nullopt;
    }
    return table[static_cast<std::size_t>(n) - 1];
}

bool set_list_value(AsmSource& list, const AsmValue& value, std::string_view text)
{
    const std::optional<std::int64_t> number = parse_asm_number(text);
    if (value.text == text || (number && number == value.number())) {
        return false;
    }
    // A number as a field gives it, in decimal, takes the notation the file chose for the old
    // one; a caller's own notation ("$FF") stays.
    const bool decimal = text.find_first_of("$%") == std::string_view::npos;
    list.set_value(value, number && decimal && value.number()
                              ? format_asm_number_like(value.text, *number)
                              : std::string(text));
    return true;
}

bool set_list_values(AsmSource& list, std::string_view label, const std::vector<std::string>& texts)
{
    const std::optional<std::size_t> label_line = list.find_label(label);
    if (!label_line) {
        return false;
    }
    const std::vector<AsmValue> table = list.table_at(*label_line);
    for (std::size_t i = 0; i < table.size() && i < texts.size(); ++i) {
        set_list_value(list, table[i], texts[i]);
    }
    if (texts.size() > table.size() && !table.empty()) {
        list.append_values(*label_line,
                           {texts.begin() + static_cast<std::ptrdiff_t>(table.size()), texts.end()},
                           "");
    }
    // Values past the texts go from the end, each data line at once.
    for (std::size_t count = table.size(); count > texts.size();) {
        const AsmValue& last = table[count - 1];
        const std::size_t on_line = last.operand + 1;
        const std::size_t gone = count - texts.size();
        const std::size_t keep = gone >= on_line ? 0 : on_line - gone;
        cut_values(list, last.line, keep);
        count -= on_line - keep;
    }
    return true;
}

void load_units_extras()
{
    state().units_extras = AsmSource::read(UNITS_EXTRAS_FILE).value_or(AsmSource{});
}

Problems load_house_info()
{
    std::optional<AsmSource> source = AsmSource::read(HOUSE_INFO_FILE);
    if (!source) {
        state().house_info = AsmSource{};
        return {{"Error!", "Cant find house_info.asm file"}};
    }
    state().house_info = std::move(*source);
    return {};
}

Problems save_units_extras()
{
    return save_list(state().units_extras, state().units_extras_dirty, UNITS_EXTRAS_FILE,
                     "units_extras.asm");
}

Problems save_house_info()
{
    return save_list(state().house_info, state().house_info_dirty, HOUSE_INFO_FILE,
                     "house_info.asm");
}

} // namespace buildtree
