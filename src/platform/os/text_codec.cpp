// Windows-1251 <-> UTF-8.
#include "platform/os/text_codec.h"

#include <array>
#include <unordered_map>

namespace os {

namespace {

// Characters of bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order.
constexpr std::array<char16_t, 64> HIGH_TABLE = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0xF898, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

char32_t byte_to_char(unsigned char b)
{
    if (b < 0x80) {
        return b;
    }
    if (b >= 0xC0) {
        return 0x0410 + (b - 0xC0);
    }
    return HIGH_TABLE[b - 0x80];
}

const std::unordered_map<char32_t, unsigned char>& reverse_table()
{
    static const std::unordered_map<char32_t, unsigned char> table = [] {
        std::unordered_map<char32_t, unsigned char> t;
        for (int b = 0x80; b < 0x100; ++b) {
            t.emplace(byte_to_char(static_cast<unsigned char>(b)), static_cast<unsigned char>(b));
        }
        return t;
    }();
    return table;
}

} // namespace

void utf8_append(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t utf8_next(std::string_view s, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(s[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        return 0xFFFD;
    }
    for (int i = 0; i < extra; ++i) {
        if (pos >= s.size() || (static_cast<unsigned char>(s[pos]) & 0xC0) != 0x80) {
            return 0xFFFD;
        }
        c = (c << 6) | (static_cast<unsigned char>(s[pos++]) & 0x3F);
    }
    // Overlong forms and surrogates are malformed: "\xC0\xA0" must not become a blank.
    constexpr char32_t SHORTEST[] = {0, 0x80, 0x800, 0x10000};
    if (c < SHORTEST[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        return 0xFFFD;
    }
    return c;
}

std::string utf8_repair(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        utf8_append(out, utf8_next(bytes, pos));
    }
    return out;
}

std::string ansi_to_utf8(std::string_view ansi)
{
    std::string out;
    out.reserve(ansi.size() + ansi.size() / 2);
    for (unsigned char b : ansi) {
        utf8_append(out, byte_to_char(b));
    }
    return out;
}

std::string utf8_to_ansi(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    const auto& reverse = reverse_table();
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t c = utf8_next(utf8, pos);
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        const auto it = reverse.find(c);
        out += it != reverse.end() ? static_cast<char>(it->second) : '?';
    }
    return out;
}

std::string characters_outside_code_page(std::string_view utf8, std::u32string_view also_unfit)
{
    std::string unfit;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const char32_t c = utf8_next(utf8, pos);
        const std::string_view character = utf8.substr(start, pos - start);
        if (also_unfit.find(c) == std::u32string_view::npos &&
            ansi_to_utf8(utf8_to_ansi(character)) == character) {
            continue;
        }
        // Malformed bytes are named as U+FFFD, so the list itself is well-formed text.
        std::string named;
        utf8_append(named, c);
        if (unfit.find(named) == std::string::npos) {
            unfit += named;
        }
    }
    return unfit;
}

std::string utf8_to_upper(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t c = utf8_next(utf8, pos);
        if (c >= 'a' && c <= 'z') {
            c -= 32;
        } else if (c >= 0x0430 && c <= 0x044F) {
            c -= 0x20;
        } else if (c >= 0x0450 && c <= 0x045F) {
            c -= 0x50;
        } else if (c == 0x0491) {
            c = 0x0490;
        } else if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
            c -= 0x20;
        }
        utf8_append(out, c);
    }
    return out;
}

} // namespace os
