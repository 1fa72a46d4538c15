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

} // namespace objgfx
