// Assembler source line cutting.
#include "buildtree/asm_text.h"

#include "buildtree/asm_source.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace buildtree {

std::string field_at(std::string_view text, std::string_view delimiter, int k)
{
    if (k < 1) {
        return {};
    }
    if (delimiter.empty()) {
        return k == 1 ? std::string(text) : std::string();
    }
    std::size_t start = 0;
    for (int field = 1; field < k; ++field) {
        const std::size_t hit = text.find(delimiter, start);
        if (hit == std::string_view::npos) {
            return {};
        }
        start = hit + delimiter.size();
    }
    const std::size_t end = text.find(delimiter, start);
    return std::string(text.substr(start, end == std::string_view::npos ? end : end - start));
}

std::string trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to)
{
    if (from.empty()) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t hit = text.find(from); hit != std::string_view::npos;
         hit = text.find(from, start)) {
        out.append(text.substr(start, hit - start)).append(to);
        start = hit + from.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string remove_all(std::string_view text, std::string_view what)
{
    return replace_all(text, what, {});
}

namespace {

// Digit value in a base, or -1 when the character is not a digit of it.
int digit_value(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    return value < base ? value : -1;
}

} // namespace

std::string hex_word(std::int32_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "$%X", static_cast<unsigned>(value) & 0xFFFFu);
    return text;
}

std::int32_t read_number(std::string_view text)
{
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos) {
        return 0;
    }
    bool negative = false;
    if (text[i] == '-' || text[i] == '+') {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == '%')) {
        base = text[i] == '$' ? 16 : 2;
        ++i;
    }
    // Unsigned arithmetic wraps instead of overflowing on long digit runs.
    std::uint32_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = digit_value(text[i], base);
        if (digit < 0) {
            break;
        }
        value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
    }
    if (negative) {
        value = 0u - value;
    }
    return static_cast<std::int32_t>(value);
}

std::int64_t read_decimal(std::string_view text, std::int64_t low, std::int64_t high)
{
    // Past 2^60 every bound a field has is passed, and ten times it still fits.
    constexpr std::uint64_t CAP = std::uint64_t(1) << 60;
    std::size_t i = std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size());
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    std::uint64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = std::min(value * 10 + static_cast<std::uint64_t>(text[i] - '0'), CAP);
    }
    const auto magnitude = static_cast<std::int64_t>(value);
    return std::clamp(negative ? -magnitude : magnitude, low, high);
}

std::optional<std::int64_t> read_typed_number(std::string_view text, std::int64_t low,
                                              std::int64_t high)
{
    // Past 2^60 every bound a field has is passed.
    const std::optional<AsmNumberParts> parts = scan_asm_number(text, std::uint64_t(1) << 60);
    if (!parts) {
        return std::nullopt;
    }
    const auto magnitude = static_cast<std::int64_t>(parts->magnitude);
    return std::clamp(parts->negative ? -magnitude : magnitude, low, high);
}

std::optional<std::pair<std::int64_t, std::int64_t>> directive_range(std::string_view directive)
{
    std::string lower(directive);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "dc.b") {
        return std::pair<std::int64_t, std::int64_t>{0, UINT8_MAX};
    }
    if (lower == "dc.w") {
        return std::pair<std::int64_t, std::int64_t>{0, UINT16_MAX};
    }
    if (lower == "dc.l") {
        return std::pair<std::int64_t, std::int64_t>{0, INT32_MAX};
    }
    return std::nullopt;
}

std::int16_t eval_plus_minus_expression(std::string_view text)
{
    const auto cut = [](std::int32_t value) {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    };
    std::int32_t result = 0;
    if (text.find('+') != std::string_view::npos) {
        result =
            cut(read_number(field_at(text, "+", 1))) + cut(read_number(field_at(text, "+", 2)));
    } else if (text.find('-') != std::string_view::npos) {
        result =
            cut(read_number(field_at(text, "-", 1))) - cut(read_number(field_at(text, "-", 2)));
    } else {
        result = read_number(text);
    }
    return cut(result);
}

} // namespace buildtree
