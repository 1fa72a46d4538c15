// Readers and writers of the unit table's small source files, and the extras lookups.
#include "buildtree/unit_table.h"

#include "buildtree/asm_line_list.h"
#include "buildtree/asm_text.h"
#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_text.h"

#include <cctype>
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

template <typename Each> bool for_each_line(const char* tree_path, Each&& each)
{
    TreeFile file;
    const auto path = resolve_tree_path(tree_path);
    if (path.empty() || !file.open(path)) {
        return false;
    }
    while (!file.at_end()) {
        each(file.read_line());
    }
    return true;
}

} // namespace

void read_unit_script_ids()
{
    int k = 1;
    for_each_line(SCRIPT_ID_FILE, [&](const std::string& line) {
        const std::string code = replace_all(field_at(line, ";", 1), "\t", " ");
        const std::size_t at = code.find("dc.b");
        const std::string values = at == std::string::npos ? "" : trim(code.substr(at + 4));
        for (int field = 1; !values.empty() && k <= UNIT_COUNT; ++field) {
            const std::string text = field_at(values, ",", field);
            if (text.empty()) {
                break;
            }
            state().units[k++].behaviour = static_cast<std::uint32_t>(read_number(text));
        }
    });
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
    for_each_line(UNIT_GFX_FLAGS_FILE, [](const std::string& line) {
        const std::string code = strip_asm_line(line, ASM_DC_VALUES);
        const std::string value = field_at(code, "=", 2);
        const std::string number = field_at(code, "_", 2);
        if (code.empty() || value.empty() || number.empty()) {
            return;
        }
        const std::int32_t n = read_number(number);
        if (n >= 1 && n <= UNIT_COUNT) {
            state().units[n].gfx_enable = static_cast<std::uint8_t>(read_number(value));
        }
    });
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
    const std::int16_t line = find_units_extras_value_line(label, n);
    if (line < 0) {
        return std::nullopt;
    }
    return state().units_extras_lines[static_cast<std::size_t>(line)].operand;
}

bool set_units_extras_value(std::string_view label, int n, const std::string& text)
{
    const std::int16_t line = find_units_extras_value_line(label, n);
    if (line < 0) {
        return false;
    }
    std::string& operand = state().units_extras_lines[static_cast<std::size_t>(line)].operand;
    if (operand == text) {
        return false;
    }
    operand = text;
    state().units_extras_dirty = 1;
    return true;
}

std::uint32_t directive_maximum(std::string_view directive)
{
    std::string lower(directive);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower == "dc.b" ? 0xFFu : lower == "dc.w" ? 0xFFFFu : lower == "dc.l" ? 0xFFFFFFFFu : 0u;
}

std::uint32_t units_extras_maximum(std::string_view label, int n)
{
    const std::int16_t line = find_units_extras_value_line(label, n);
    return line < 0 ? 0
                    : directive_maximum(
                          state().units_extras_lines[static_cast<std::size_t>(line)].directive);
}

std::uint32_t house_info_maximum(std::string_view label, int n)
{
    const std::int16_t line = find_house_info_value_line(label, n);
    return line < 0 ? 0
                    : directive_maximum(
                          state().house_info_lines[static_cast<std::size_t>(line)].directive);
}

std::array<std::optional<std::string>, 5> house_info_values(std::string_view label)
{
    std::array<std::optional<std::string>, 5> values;
    for (std::size_t h = 0; h < values.size(); ++h) {
        const std::int16_t line = find_house_info_value_line(label, static_cast<int>(h) + 1);
        if (line >= 0) {
            values[h] = state().house_info_lines[static_cast<std::size_t>(line)].operand;
        }
    }
    return values;
}

bool set_house_info_values(std::string_view label, const std::array<std::string, 5>& texts)
{
    if (find_house_info_line(label, 0) < 0) {
        return false;
    }
    for (std::size_t h = 0; h < texts.size(); ++h) {
        const std::int16_t line = find_house_info_value_line(label, static_cast<int>(h) + 1);
        if (line >= 0) {
            state().house_info_lines[static_cast<std::size_t>(line)].operand = texts[h];
        }
    }
    state().house_info_dirty = 1;
    return true;
}

} // namespace buildtree
