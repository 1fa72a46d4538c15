// GEMS project text lines, cut one way.
#include "sound/gems_config.h"

#include "buildtree/asm_source.h"
#include "buildtree/asm_text.h"
#include "sound/game_sounds.h"

namespace sound {

namespace {

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The words of `text` cut at blanks and tabs.
std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && is_blank(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !is_blank(text[i]))
            ++i;
        if (i > start)
            out.push_back(text.substr(start, i - start));
    }
    return out;
}

} // namespace

bool GemsConfigLine::is(std::string_view word) const
{
    return buildtree::same_name_ignoring_case(keyword, word);
}

GemsConfigLine split_gems_config_line(std::string_view line)
{
    // The comment starts at a ";" outside the apostrophes.
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\'')
            quoted = !quoted;
        else if (line[i] == ';' && !quoted) {
            line = line.substr(0, i);
            break;
        }
    }
    line = trimmed(line);
    GemsConfigLine out;
    std::size_t end = 0;
    while (end < line.size() && !is_blank(line[end]) && line[end] != '=' && line[end] != ',' &&
           line[end] != '\'')
        ++end;
    out.keyword = std::string(line.substr(0, end));
    const std::size_t equals = line.find('=');
    out.value =
        std::string(trimmed(line.substr(equals == std::string_view::npos ? end : equals + 1)));
    const std::size_t open = line.find('\'');
    if (open != std::string_view::npos)
        out.file = std::string(line.substr(open + 1, line.find('\'', open + 1) - open - 1));
    const std::vector<std::string_view> before_comma = words(line.substr(0, line.find(',')));
    if (before_comma.size() >= 2)
        out.name = std::string(before_comma[1]);
    return out;
}

std::vector<GemsConfigLine> read_gems_config_lines(std::string_view text)
{
    std::vector<GemsConfigLine> out;
    for (const std::string& line : split_text_lines(text))
        out.push_back(split_gems_config_line(line));
    return out;
}

std::int32_t gems_config_number(std::string_view value)
{
    return buildtree::read_number(value);
}

std::int32_t gems_dac_code(std::string_view value)
{
    value = trimmed(value);
    if (!value.empty() && (value.front() == '$' || value.front() == '%'))
        return buildtree::read_number(value);
    return buildtree::read_number("$" + std::string(value));
}

} // namespace sound
