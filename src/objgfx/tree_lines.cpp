// Shared text cuts.
#include "objgfx/tree_lines.h"

#include "buildtree/asm_text.h"

#include <algorithm>

namespace objgfx {

std::string cut_at(std::string_view text, std::string_view what)
{
    const std::size_t hit = text.find(what);
    return std::string(hit == std::string_view::npos ? text : text.substr(0, hit));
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

std::string trim_field(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

} // namespace objgfx
