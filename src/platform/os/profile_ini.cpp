// Profile-string ini reading and writing over ANSI text.
#include "platform/os/profile_ini.h"

#include "platform/os/atomic_file.h"
#include "platform/os/text_codec.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace os {

namespace {

struct Line {
    std::size_t begin = 0;
    std::size_t content_end = 0; // before the line end and any CRs ahead of it
    std::size_t end = 0;         // after the line end
};

std::vector<Line> split_lines(std::string_view text)
{
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t lf = text.find('\n', pos);
        Line line;
        line.begin = pos;
        line.end = lf == std::string_view::npos ? text.size() : lf + 1;
        line.content_end = lf == std::string_view::npos ? text.size() : lf;
        while (line.content_end > line.begin && text[line.content_end - 1] == '\r') {
            --line.content_end;
        }
        lines.push_back(line);
        pos = line.end;
    }
    return lines;
}

std::string_view content(std::string_view text, const Line& line)
{
    return text.substr(line.begin, line.content_end - line.begin);
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

// Name comparison without regard to case, Latin and Cyrillic alike (both sides ANSI).
bool same_name(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && utf8_to_upper(ansi_to_utf8(a)) == utf8_to_upper(ansi_to_utf8(b));
}

// The name of a "[name]" line, or nullopt for any other line.
std::optional<std::string_view> section_of(std::string_view line)
{
    line = trim(line);
    if (line.empty() || line.front() != '[') {
        return std::nullopt;
    }
    line.remove_prefix(1);
    return trim(line.substr(0, line.find(']')));
}

bool is_key_line(std::string_view line, std::string_view key)
{
    const std::size_t eq = line.find('=');
    return eq != std::string_view::npos && !section_of(line) &&
           same_name(trim(line.substr(0, eq)), key);
}

struct Section {
    std::size_t header = 0; // index of the "[name]" line
    std::size_t end = 0;    // index of the next section's line, or the line count
};

// The first part of the section of that name, where a new key goes.
std::optional<Section> find_section(std::string_view text, const std::vector<Line>& lines,
                                    std::string_view section)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = section_of(content(text, lines[i]));
        if (!name || !same_name(*name, section)) {
            continue;
        }
        Section found{i, i + 1};
        while (found.end < lines.size() && !section_of(content(text, lines[found.end]))) {
            ++found.end;
        }
        return found;
    }
    return std::nullopt;
}

// The lines of `key` in `section`, in file order. Windows treats every "[name]" line of one name
// as the start of the same section, so all of them are looked in; readers and the writer take
// their line from here, so what one writes the other reads.
std::vector<std::size_t> find_key_lines(std::string_view text, const std::vector<Line>& lines,
                                        std::string_view section, std::string_view key)
{
    std::vector<std::size_t> found;
    bool inside = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = content(text, lines[i]);
        if (const auto name = section_of(line)) {
            inside = same_name(*name, section);
        } else if (inside && is_key_line(line, key)) {
            found.push_back(i);
        }
    }
    return found;
}

// The whole text after the line's first "=".
std::string_view value_of(std::string_view line)
{
    return line.substr(line.find('=') + 1);
}

std::string_view unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// A key line's value as the Windows profile functions give it: blanks and tabs trimmed, one pair
// of enclosing quotes removed, cut to PROFILE_VALUE_MAX characters, as UTF-8.
std::string profile_value(std::string_view line)
{
    return ansi_to_utf8(unquote(trim(value_of(line))).substr(0, PROFILE_VALUE_MAX));
}

std::string read_whole_file(const std::filesystem::path& file, bool& ok)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    ok = static_cast<bool>(in);
    if (ok && in.peek() != std::ifstream::traits_type::eof()) {
        out << in.rdbuf();
    }
    return std::move(out).str();
}

} // namespace

std::string read_profile_text(std::string_view ansi, std::string_view section, std::string_view key)
{
    const std::vector<Line> lines = split_lines(ansi);
    const std::vector<std::size_t> found =
        find_key_lines(ansi, lines, utf8_to_ansi(section), utf8_to_ansi(key));
    if (found.empty()) {
        return "";
    }
    return profile_value(content(ansi, lines[found.front()]));
}

std::vector<std::string> profile_key_values(std::string_view ansi, std::string_view section,
                                            std::string_view key)
{
    const std::vector<Line> lines = split_lines(ansi);
    std::vector<std::string> values;
    for (const std::size_t i :
         find_key_lines(ansi, lines, utf8_to_ansi(section), utf8_to_ansi(key))) {
        values.push_back(profile_value(content(ansi, lines[i])));
    }
    return values;
}

std::string write_profile_text(std::string_view ansi, std::string_view section,
                               std::string_view key, std::string_view value, RepeatedKey repeated)
{
    const std::string key_ansi = utf8_to_ansi(key);
    const std::string key_line = key_ansi + "=" + utf8_to_ansi(value);
    const std::vector<Line> lines = split_lines(ansi);
    std::string out(ansi);
    const std::string section_ansi = utf8_to_ansi(section);
    const auto found = find_section(ansi, lines, section_ansi);
    if (!found) {
        if (!out.empty() && out.back() != '\n') {
            out += "\r\n";
        }
        return out + "[" + section_ansi + "]\r\n" + key_line + "\r\n";
    }
    const std::vector<std::size_t> key_at = find_key_lines(ansi, lines, section_ansi, key_ansi);
    if (!key_at.empty()) {
        const Line& line = lines[repeated == RepeatedKey::FIRST ? key_at.front() : key_at.back()];
        return out.replace(line.begin, line.content_end - line.begin, key_line);
    }
    std::size_t last = found->header;
    for (std::size_t i = found->header + 1; i < found->end; ++i) {
        last = trim(content(ansi, lines[i])).empty() ? last : i;
    }
    const Line& after = lines[last];
    const bool has_end = after.end > after.begin && ansi[after.end - 1] == '\n';
    return out.insert(after.end, (has_end ? "" : "\r\n") + key_line + "\r\n");
}

std::string read_profile_string(const std::filesystem::path& file, std::string_view section,
                                std::string_view key)
{
    return read_profile_text(read_profile_file(file), section, key);
}

std::string read_profile_file(const std::filesystem::path& file)
{
    bool ok = false;
    std::string text = read_whole_file(file, ok);
    return ok ? text : std::string();
}

bool write_profile_string(const std::filesystem::path& file, std::string_view section,
                          std::string_view key, std::string_view value, RepeatedKey repeated)
{
    for (const std::string_view text : {section, key, value}) {
        if (!characters_outside_code_page(text).empty()) {
            return false;
        }
    }
    std::error_code ec;
    const bool exists = std::filesystem::exists(file, ec);
    bool ok = false;
    const std::string text = exists ? read_whole_file(file, ok) : std::string();
    if (exists && !ok) {
        return false;
    }
    return write_file_atomic(file, write_profile_text(text, section, key, value, repeated));
}

} // namespace os
