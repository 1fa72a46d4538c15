// Shared text cuts.
#include "objgfx/tree_lines.h"

#include "buildtree/asm_text.h"

namespace objgfx {

std::string cut_at(std::string_view text, std::string_view what)
{
    const std::size_t hit = text.find(what);
    return std::string(hit == std::string_view::npos ? text : text.substr(0, hit));
}

std::string after_first(std::string_view text, std::string_view what)
{
    return buildtree::field_at(text, what, 2);
}

std::string remove_chars(std::string_view text, std::string_view chars)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (chars.find(c) == std::string_view::npos) {
            out += c;
        }
    }
    return out;
}

std::vector<std::string> split_commas(std::string_view text)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t hit = text.find(','); hit != std::string_view::npos;
         hit = text.find(',', start)) {
        fields.emplace_back(text.substr(start, hit - start));
        start = hit + 1;
    }
    fields.emplace_back(text.substr(start));
    return fields;
}

std::string trim_field(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

bool is_label_line(std::string_view line)
{
    return cut_at(line, ";").find(':') != std::string::npos;
}

std::vector<std::string> label_value_lines(const std::vector<std::string>& lines, std::size_t& i,
                                           std::size_t count, std::string_view directive)
{
    std::vector<std::string> values;
    if (i >= lines.size()) {
        return values;
    }
    const std::string own = after_first(cut_at(lines[i], ";"), ":");
    if (own.find(directive) != std::string::npos) {
        values.push_back(own);
    }
    for (std::size_t next = i + 1; values.size() < count && next < lines.size(); ++next) {
        const std::string code = cut_at(lines[next], ";");
        if (is_label_line(code)) {
            break;
        }
        if (code.find(directive) != std::string::npos) {
            values.push_back(code);
            i = next;
        }
    }
    return values;
}

} // namespace objgfx
