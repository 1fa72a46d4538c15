// Parsed line lists.
#include "buildtree/asm_line_list.h"

#include "buildtree/asm_text.h"
#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "buildtree/write_refusal.h"
#include "platform/audio/sounds.h"

#include <limits>

namespace buildtree {

namespace {

bool same_parts(const AsmLine& a, const AsmLine& b)
{
    return a.label == b.label && a.comment == b.comment && a.directive == b.directive &&
           a.operand == b.operand;
}

std::int16_t find_line(const std::vector<AsmLine>& lines, std::string_view label, int n)
{
    // Indexes are signed 16-bit: records past 32767 cannot be named.
    const std::size_t count = std::min(
        lines.size(), static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()) + 1);
    std::size_t found = 0;
    while (found < count && lines[found].label != label) {
        ++found;
    }
    if (found == count) {
        return -1;
    }
    for (std::size_t i = found; n > 0 && i < count; ++i) {
        if (!lines[i].directive.empty() && --n == 0) {
            return static_cast<std::int16_t>(i);
        }
    }
    return static_cast<std::int16_t>(found);
}

std::int16_t find_value_line(const std::vector<AsmLine>& lines, std::string_view label, int n)
{
    const std::int16_t found = find_line(lines, label, 0);
    for (std::size_t i = static_cast<std::size_t>(std::max<std::int16_t>(found, 0));
         found >= 0 && n > 0 && i < lines.size() && i <= 0x7FFF; ++i) {
        if (!lines[i].directive.empty() && --n == 0) {
            return static_cast<std::int16_t>(i);
        }
    }
    return -1;
}

Problems save_list(std::vector<AsmLine>& lines, std::uint32_t& dirty, const char* tree_path,
                   const char* name)
{
    if (write_asm_line_list(resolve_tree_path(tree_path), lines)) {
        dirty = 0;
        return {};
    }
    audio::play_sound(audio::REFUSAL_SOUND);
    dirty = 1;
    return {{"error | ошибка", unwritten_tree_file_text(name, tree_path)}};
}

} // namespace

AsmLine parse_asm_line(std::string_view line)
{
    AsmLine record;
    const std::string trimmed = trim(line);
    if (trimmed.empty()) {
        return record;
    }
    record.text = std::string(line);
    record.comment = field_at(trimmed, ";", 2);
    const std::string code = parse_asm_value_line(trimmed, "");
    if (code.empty()) {
        return record;
    }
    std::string statement = code;
    if (code.find(':') != std::string::npos) {
        record.label = field_at(code, ":", 1);
        statement = trim(code.substr(code.find(':') + 1));
    }
    record.directive = field_at(statement, " ", 1);
    record.operand = field_at(statement, " ", 2);
    return record;
}

std::string format_asm_line(const AsmLine& record)
{
    std::string line;
    if (!record.label.empty()) {
        line = record.label + ":";
    }
    if (!record.directive.empty()) {
        line += "\t" + record.directive;
    }
    if (!record.operand.empty()) {
        line += "\t" + record.operand;
    }
    if (!record.comment.empty()) {
        line += (line.empty() ? ";" : "\t;") + record.comment;
    }
    return line;
}

bool read_asm_line_list(const std::filesystem::path& path, std::vector<AsmLine>& lines)
{
    lines.clear();
    TreeFile in;
    if (path.empty() || !in.open(path)) {
        return false;
    }
    while (!in.at_end()) {
        lines.push_back(parse_asm_line(in.read_line()));
    }
    return true;
}

bool write_asm_line_list(const std::filesystem::path& path, std::vector<AsmLine>& lines)
{
    if (path.empty()) {
        return false;
    }
    std::vector<std::string> written;
    written.reserve(lines.size());
    TreeFile out;
    out.create(path);
    for (const AsmLine& record : lines) {
        const bool untouched =
            !record.text.empty() && same_parts(parse_asm_line(record.text), record);
        written.push_back(untouched ? record.text : format_asm_line(record));
        out.write_line(written.back());
    }
    if (!out.commit()) {
        return false;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].text = written[i];
    }
    return true;
}

void load_units_extras()
{
    read_asm_line_list(resolve_tree_path(UNITS_EXTRAS_FILE), state().units_extras_lines);
}

Problems load_house_info()
{
    if (!read_asm_line_list(resolve_tree_path(HOUSE_INFO_FILE), state().house_info_lines)) {
        return {{"Error!", "Cant find house_info.asm file"}};
    }
    return {};
}

Problems save_units_extras()
{
    return save_list(state().units_extras_lines, state().units_extras_dirty, UNITS_EXTRAS_FILE,
                     "units_extras.asm");
}

Problems save_house_info()
{
    return save_list(state().house_info_lines, state().house_info_dirty, HOUSE_INFO_FILE,
                     "house_info.asm");
}

std::int16_t find_units_extras_line(std::string_view label, int n)
{
    return find_line(state().units_extras_lines, label, n);
}

std::int16_t find_house_info_line(std::string_view label, int n)
{
    return find_line(state().house_info_lines, label, n);
}

std::int16_t find_units_extras_value_line(std::string_view label, int n)
{
    return find_value_line(state().units_extras_lines, label, n);
}

std::int16_t find_house_info_value_line(std::string_view label, int n)
{
    return find_value_line(state().house_info_lines, label, n);
}

} // namespace buildtree
