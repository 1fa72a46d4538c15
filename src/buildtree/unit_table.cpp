// Readers and writers of the unit table's small source files, and the extras lookups.
#include "buildtree/unit_table.h"

#include "buildtree/asm_layout.h"
#include "buildtree/asm_line_list.h"
#include "buildtree/asm_table_writer.h"
#include "buildtree/asm_text.h"
#include "buildtree/state.h"
#include "buildtree/tree_tables.h"
#include "buildtree/tree_text.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace buildtree {

namespace {

// "$" and two upper-case hexadecimal digits; a wider value keeps its first two digits, as the
// game's own tool wrote it.
std::string script_id_text(std::uint32_t value)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(value));
    return "$" + std::string(digits).substr(0, 2);
}

std::string script_id_row(int first, int last)
{
    std::string row = "\t\tdc.b\t";
    for (int k = first; k <= last; ++k) {
        row += (k == first ? "" : ",") + script_id_text(state().units[k].behaviour);
    }
    return row;
}

constexpr const char* SCRIPT_ID_LABEL = "unit_script_id";

std::string gfx_flag_line(int unit)
{
    char line[64];
    std::snprintf(line, sizeof line, "UNIT_%02d_GFX_ENABLE = %u", unit,
                  static_cast<unsigned>(state().units[unit].gfx_enable));
    return line;
}

// A graphics flag's definition: "UNIT_nn_GFX_ENABLE = v" or "... equ v" (any case), its name in
// column 1 with or without a colon, or indented with a colon; an indented name without one is
// taken with "=" as the program has always read it.
struct GfxFlag {
    int unit = 0;         // 1..32
    std::size_t line = 0; // in the source
    std::size_t begin = 0;
    std::string text;       // the value as written, at `begin` of the line
    std::int64_t value = 0; // as the layout reads it; 0 for text it cannot read
};

std::optional<GfxFlag> gfx_flag_at(const AsmSource& source, const AsmLayout& layout,
                                   std::size_t line)
{
    const AsmStatement& statement = source.statement(line);
    if (statement.operands.empty()) {
        return std::nullopt;
    }
    const AsmOperand& operand = statement.operands[0];
    GfxFlag flag;
    std::string name = statement.label;
    flag.line = line;
    flag.begin = operand.begin;
    flag.text = operand.text;
    if (!statement.is("=") && !statement.is("equ")) {
        if (!statement.label.empty() || !operand.text.starts_with('=')) {
            return std::nullopt;
        }
        name = statement.mnemonic;
        const std::size_t blanks = operand.text.find_first_not_of(" \t", 1);
        flag.begin = operand.begin + std::min(blanks, operand.text.size());
        flag.text = operand.text.substr(flag.begin - operand.begin);
    }
    const std::optional<std::int64_t> unit = parse_asm_number(field_at(name, "_", 2));
    if (flag.text.empty() || !unit || *unit < 1 || *unit > UNIT_COUNT) {
        return std::nullopt;
    }
    flag.unit = static_cast<int>(*unit);
    flag.value = layout.number(flag.text).value_or(0);
    return flag;
}

// The file's source; the program's own layout when the file is missing or holds no code.
AsmSource source_or_layout(std::string_view tree_path, const std::vector<std::string>& layout)
{
    if (std::optional<AsmSource> source = AsmSource::read(tree_path)) {
        for (std::size_t i = 0; i < source->size(); ++i) {
            if (source->statement(i).has_code()) {
                return std::move(*source);
            }
        }
    }
    return AsmSource::from_bytes(tree_text_bytes(layout));
}

// The largest number a value of a data directive of this size holds.
std::uint32_t size_maximum(int size)
{
    return size == 1 ? 0xFFu : size == 2 ? 0xFFFFu : 0xFFFFFFFFu;
}

// The list waits for its write only when the values changed its bytes: a Save refused elsewhere
// then names no file that would stay as it is.
void mark_list_changed(const AsmSource& list, const std::string& before, std::uint32_t& dirty)
{
    if (list.bytes() != before) {
        dirty = 1;
    }
}

void mark_house_info_changed(const std::string& before)
{
    mark_list_changed(state().house_info, before, state().house_info_dirty);
}

// Element n (1..) of a table as the game reads it; nullopt when the table has none.
std::optional<AsmValue> element(const std::vector<AsmValue>& table, int n)
{
    if (n < 1 || static_cast<std::size_t>(n) > table.size()) {
        return std::nullopt;
    }
    return table[static_cast<std::size_t>(n) - 1];
}

std::optional<AsmValue> units_extras_element(std::string_view label, int n)
{
    return element(read_tree_table(state().units_extras, tree_table(label)), n);
}

Problems list_refusal(std::string_view label, std::string_view why)
{
    return {{"error | ошибка", "house_info.asm: the list " + std::string(label) + " " +
                                   std::string(why) + ": its values were not saved."}};
}

} // namespace

// The behaviour numbers: one per unit type from their label; in a file without it (the label may
// stand in the file that includes this one) from the file's first byte.
std::vector<AsmValue> script_id_values(const AsmSource& source)
{
    const TreeTable& table = tree_table(SCRIPT_ID_LABEL);
    return read_tree_table_at(AsmLayout(source), source, tree_table_line(source, table), table);
}

void read_unit_script_ids()
{
    const std::optional<AsmSource> source = AsmSource::read(SCRIPT_ID_FILE);
    if (!source) {
        return;
    }
    const std::vector<AsmValue> table = script_id_values(*source);
    for (std::size_t k = 0; k < table.size() && k < UNIT_COUNT; ++k) {
        state().units[k + 1].behaviour = static_cast<std::uint32_t>(table[k].number().value_or(0));
    }
}

std::vector<std::string> unit_script_id_lines()
{
    std::vector<std::string> lines = {std::string(SCRIPT_ID_LABEL) + ":",
                                      script_id_row(1, 8),
                                      script_id_row(9, 16),
                                      script_id_row(17, 24),
                                      script_id_row(25, 27),
                                      ""};
    for (int k = 28; k <= UNIT_COUNT; ++k) {
        lines.push_back(script_id_row(k, k));
    }
    return lines;
}

std::string unit_script_ids_bytes(std::string* refusal)
{
    std::string refused;
    AsmSource source = source_or_layout(SCRIPT_ID_FILE, unit_script_id_lines());
    const std::vector<AsmValue> table = script_id_values(source);
    std::vector<std::string> texts;
    // Values the table lacks take the notation of its last one.
    const std::string model = table.empty() ? "$00" : table.back().text;
    for (std::size_t k = 0; k < UNIT_COUNT; ++k) {
        const std::uint32_t value = state().units[k + 1].behaviour;
        texts.push_back(k >= table.size() ? format_asm_number_like(model, value)
                                          : std::to_string(value));
    }
    const std::optional<std::size_t> label = source.find_label(SCRIPT_ID_LABEL);
    if (!label && table.empty()) {
        // A file without the table gets it at its end, as the program lays it out.
        for (const std::string& line : unit_script_id_lines()) {
            source.insert_line(source.size(), line);
        }
    } else {
        // Added values go one a line, as the program lays out its last ones.
        TableWrite how;
        how.style = script_id_row(1, 1);
        const std::vector<std::optional<std::string>> values(texts.begin(), texts.end());
        const TreeTable& listed = tree_table(SCRIPT_ID_LABEL);
        refused = write_tree_table(source, tree_table_line(source, listed), listed, values, how);
    }
    if (refusal != nullptr) {
        *refusal = refused;
    }
    return source.bytes();
}

void read_unit_gfx_flags()
{
    const std::optional<AsmSource> source = AsmSource::read(UNIT_GFX_FLAGS_FILE);
    if (!source) {
        return;
    }
    const AsmLayout layout(*source);
    for (std::size_t i = 0; i < source->size(); ++i) {
        if (const std::optional<GfxFlag> flag = gfx_flag_at(*source, layout, i)) {
            state().units[flag->unit].gfx_enable = static_cast<std::uint8_t>(flag->value);
        }
    }
}

std::vector<std::string> unit_gfx_flag_lines()
{
    std::vector<std::string> lines;
    for (int k = 1; k <= UNIT_COUNT; ++k) {
        lines.push_back(gfx_flag_line(k));
    }
    return lines;
}

std::string unit_gfx_flags_bytes()
{
    AsmSource source = AsmSource::read(UNIT_GFX_FLAGS_FILE).value_or(AsmSource{});
    // The last definition of a flag is the one the reader keeps.
    std::array<std::optional<GfxFlag>, UNIT_COUNT + 1> flags;
    std::size_t after_flags = source.size();
    const AsmLayout layout(source);
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (const std::optional<GfxFlag> flag = gfx_flag_at(source, layout, i)) {
            flags[flag->unit] = flag;
            after_flags = i + 1;
        }
    }
    for (int k = 1; k <= UNIT_COUNT; ++k) {
        const std::uint8_t value = state().units[k].gfx_enable;
        if (!flags[k]) {
            // A flag the file lacks gets the line the program writes, after the others.
            source.insert_line(after_flags++, gfx_flag_line(k));
        } else if (static_cast<std::uint8_t>(flags[k]->value) != value) {
            std::string text = source.text(flags[k]->line);
            text.replace(flags[k]->begin, flags[k]->text.size(),
                         format_asm_number_like(flags[k]->text, value));
            source.set_line(flags[k]->line, text);
        }
    }
    return source.bytes();
}

std::optional<std::string> units_extras_value(std::string_view label, int n)
{
    const std::optional<AsmValue> value = units_extras_element(label, n);
    if (!value) {
        return std::nullopt;
    }
    return value->shown();
}

Problems set_units_extras_value(std::string_view label, int n, const std::string& text)
{
    AsmSource& list = state().units_extras;
    const std::optional<std::size_t> line = list.find_label(label);
    if (!line || !units_extras_element(label, n)) {
        return {};
    }
    std::vector<std::optional<std::string>> values(static_cast<std::size_t>(n));
    values.back() = text;
    TableWrite how;
    how.notation = Notation::CALLERS_PREFIX;
    const std::string before = list.bytes();
    const std::string refusal = write_tree_table(list, *line, tree_table(label), values, how);
    if (!refusal.empty()) {
        return {{"error | ошибка", refusal}};
    }
    mark_list_changed(list, before, state().units_extras_dirty);
    return {};
}

std::uint32_t units_extras_maximum(std::string_view label, int n)
{
    const std::optional<AsmValue> value = units_extras_element(label, n);
    return value ? size_maximum(value->size) : 0;
}

std::uint32_t house_info_maximum(std::string_view label, int n)
{
    const std::optional<AsmValue> value = house_info_value(label, n);
    return value ? size_maximum(value->size) : 0;
}

std::vector<AsmValue> house_info_table(std::string_view label)
{
    return read_tree_table(state().house_info, tree_table(label));
}

std::string house_value_text(const AsmValue& value)
{
    const bool quoted = value.text.starts_with('\'') || value.text.starts_with('"');
    return quoted && value.number() ? std::to_string(*value.number()) : value.shown();
}

std::optional<AsmValue> house_info_value(std::string_view label, int n)
{
    return element(house_info_table(label), n);
}

std::array<std::optional<std::string>, 5> house_info_values(std::string_view label)
{
    const std::vector<AsmValue> table = house_info_table(label);
    std::array<std::optional<std::string>, 5> values;
    for (std::size_t h = 0; h < values.size() && h < table.size(); ++h) {
        values[h] = house_value_text(table[h]);
    }
    return values;
}

Problems set_house_info_values(std::string_view label, const std::array<std::string, 5>& texts)
{
    AsmSource& list = state().house_info;
    std::vector<std::optional<std::string>> values;
    for (const std::string& text : texts) {
        values.emplace_back(text.empty() ? std::nullopt : std::optional<std::string>(text));
    }
    while (!values.empty() && !values.back()) {
        values.pop_back();
    }
    if (values.empty()) {
        return {};
    }
    const TreeTable& table = tree_table(label);
    const std::optional<std::size_t> label_line = list.find_label(label);
    const std::vector<AsmValue> data =
        label_line ? read_tree_table(list, table) : std::vector<AsmValue>{};
    // A table holding nothing gives no size to write new values in.
    if (data.empty()) {
        return {{"error | ошибка", "house_info.asm holds no values of " + std::string(label) +
                                       ": the house values were not saved."}};
    }
    TableWrite how;
    how.directive = data.back().size == 1 ? "dc.b" : "dc.w";
    const std::string before = list.bytes();
    const std::string refusal = write_tree_table(list, *label_line, table, values, how);
    if (!refusal.empty()) {
        return {{"error | ошибка", refusal}};
    }
    mark_house_info_changed(before);
    return {};
}

Problems set_house_info_list(std::string_view label, const std::vector<std::string>& texts)
{
    AsmSource& list = state().house_info;
    const TreeTable& table = tree_table(label);
    const std::optional<std::size_t> line = list.find_label(label);
    if (!line) {
        return texts.empty() ? Problems{} : list_refusal(label, "is missing");
    }
    const std::vector<AsmValue> data = read_tree_table(list, table);
    TableWrite how;
    how.growth = TableGrowth::SAME_LINE;
    how.directive = "";
    how.rest = TableRest::CUT;
    how.notation = Notation::CALLERS_PREFIX;
    // The game takes as many counts as lie before the next list.
    how.grows_to_end_label = true;
    const std::vector<std::optional<std::string>> values(texts.begin(), texts.end());
    const std::string before = list.bytes();
    if (texts.size() > data.size() && data.empty()) {
        return list_refusal(label, "holds no value to lay out more like");
    }
    if (texts.size() > data.size() && data.back().form == AsmDatumForm::REPEAT) {
        return list_refusal(label, "ends in a repeat (dcb), which takes no more values");
    }
    const std::string refusal = write_tree_table(list, *line, table, values, how);
    if (!refusal.empty()) {
        return {{"error | ошибка", refusal}};
    }
    mark_house_info_changed(before);
    return {};
}

} // namespace buildtree
