// Readers and writers of the unit table's small source files, and the extras lookups.
#include "buildtree/unit_table.h"

#include "buildtree/asm_line_list.h"
#include "buildtree/asm_text.h"
#include "buildtree/state.h"
#include "buildtree/tree_text.h"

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

// The largest number a value of a data directive of this size holds.
std::uint32_t size_maximum(int size)
{
    return size == 1 ? 0xFFu : size == 2 ? 0xFFFFu : 0xFFFFFFFFu;
}

} // namespace

void read_unit_script_ids()
{
    const std::optional<AsmSource> source = AsmSource::read(SCRIPT_ID_FILE);
    int k = 1;
    for (std::size_t i = 0; source && i < source->size() && k <= UNIT_COUNT; ++i) {
        const AsmStatement& statement = source->statement(i);
        for (std::size_t v = 0; statement.is("dc.b") && v < statement.operands.size(); ++v) {
            if (k <= UNIT_COUNT) {
                state().units[k++].behaviour =
                    static_cast<std::uint32_t>(read_number(statement.operands[v].text));
            }
        }
    }
}

std::vector<std::string> unit_script_id_lines()
{
    std::vector<std::string> lines = {"unit_script_id:",     script_id_row(1, 8),
                                      script_id_row(9, 16),  script_id_row(17, 24),
                                      script_id_row(25, 27), ""};
    for (int k = 28; k <= UNIT_COUNT; ++k) {
        lines.push_back(script_id_row(k, k));
    }
    return lines;
}

bool write_unit_script_ids()
{
    if (!write_tree_lines(SCRIPT_ID_FILE, unit_script_id_lines())) {
        return false;
    }
    state().script_ids_dirty = 0;
    return true;
}

void read_unit_gfx_flags()
{
    const std::optional<AsmSource> source = AsmSource::read(UNIT_GFX_FLAGS_FILE);
    for (std::size_t i = 0; source && i < source->size(); ++i) {
        const AsmStatement& statement = source->statement(i);
        // "UNIT_nn_GFX_ENABLE = v", its name in column 1 or indented.
        std::string name = statement.label;
        std::string value = statement.operands.empty() ? "" : statement.operands[0].text;
        if (!statement.is("=") && !statement.is("equ")) {
            name = statement.mnemonic;
            value = value.empty() || value[0] != '=' ? "" : value.substr(1);
        }
        const std::string number = field_at(name, "_", 2);
        if (value.empty() || number.empty()) {
            continue;
        }
        const std::int32_t n = read_number(number);
        if (n >= 1 && n <= UNIT_COUNT) {
            state().units[n].gfx_enable = static_cast<std::uint8_t>(read_number(value));
        }
    }
}

std::vector<std::string> unit_gfx_flag_lines()
{
    std::vector<std::string> lines;
    for (int k = 1; k <= UNIT_COUNT; ++k) {
        char line[64];
        std::snprintf(line, sizeof line, "UNIT_%02d_GFX_ENABLE = %u", k,
                      static_cast<unsigned>(state().units[k].gfx_enable));
        lines.emplace_back(line);
    }
    return lines;
}

bool write_unit_gfx_flags()
{
    if (!write_tree_lines(UNIT_GFX_FLAGS_FILE, unit_gfx_flag_lines())) {
        return false;
    }
    state().gfx_flags_dirty = 0;
    return true;
}

std::optional<std::string> units_extras_value(std::string_view label, int n)
{
    const std::optional<AsmValue> value = list_value(state().units_extras, label, n);
    if (!value) {
        return std::nullopt;
    }
    return value->shown();
}

bool set_units_extras_value(std::string_view label, int n, const std::string& text)
{
    const std::optional<AsmValue> value = list_value(state().units_extras, label, n);
    if (!value || !set_list_value(state().units_extras, *value, text)) {
        return false;
    }
    state().units_extras_dirty = 1;
    return true;
}

std::uint32_t units_extras_maximum(std::string_view label, int n)
{
    const std::optional<AsmValue> value = list_value(state().units_extras, label, n);
    return value ? size_maximum(value->size) : 0;
}

std::uint32_t house_info_maximum(std::string_view label, int n)
{
    const std::optional<AsmValue> value = house_info_value(label, n);
    return value ? size_maximum(value->size) : 0;
}

std::optional<AsmValue> house_info_value(std::string_view label, int n)
{
    return list_value(state().house_info, label, n);
}

std::array<std::optional<std::string>, 5> house_info_values(std::string_view label)
{
    const std::vector<AsmValue> table = state().house_info.table(label);
    std::array<std::optional<std::string>, 5> values;
    for (std::size_t h = 0; h < values.size() && h < table.size(); ++h) {
        values[h] = table[h].shown();
    }
    return values;
}

bool set_house_info_values(std::string_view label, const std::array<std::string, 5>& texts)
{
    AsmSource& list = state().house_info;
    if (!list.find_label(label)) {
        return false;
    }
    const std::vector<AsmValue> table = list.table(label);
    for (std::size_t h = 0; h < texts.size() && h < table.size(); ++h) {
        set_list_value(list, table[h], texts[h]);
    }
    state().house_info_dirty = 1;
    return true;
}

} // namespace buildtree
