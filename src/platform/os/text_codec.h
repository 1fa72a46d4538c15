// The tree's text code page (Windows-1251) and UTF-8, the program's own text: one lossless codec
// used wherever tree text crosses the file boundary.
#pragma once

#include <string>
#include <string_view>

namespace os {

// Byte 0x98 has no character in Windows-1251; it maps to this private-use character so that a
// file read and written back keeps the byte.
constexpr char32_t CP1251_PRIVATE_0X98 = 0xF898;

// Windows-1251 bytes to UTF-8. Every byte maps to one character, so nothing is lost.
std::string ansi_to_utf8(std::string_view ansi);

// UTF-8 to Windows-1251. Characters the code page lacks (and malformed UTF-8 bytes) become "?".
std::string utf8_to_ansi(std::string_view utf8);

// The characters of `utf8` that do not come back from the code page as they were (those it lacks;
// malformed bytes, named as U+FFFD) and the characters of `also_unfit`, each once in the order
// they stand; "" when the text can be written as it is.
std::string characters_outside_code_page(std::string_view utf8,
                                         std::u32string_view also_unfit = {});

// Upper case as the system's Unicode mapping gives it, for Latin and Cyrillic letters (UTF-8 in
// and out); other characters are kept.
std::string utf8_to_upper(std::string_view utf8);

// Decodes one UTF-8 character at `pos` and advances it; malformed bytes decode as U+FFFD.
char32_t utf8_next(std::string_view utf8, std::size_t& pos);

// Well-formed UTF-8: each malformed sequence (bad or missing continuation bytes, overlong forms,
// surrogates, values past U+10FFFF) becomes U+FFFD; valid text is returned unchanged.
std::string utf8_repair(std::string_view bytes);

// Appends the UTF-8 form of one character.
void utf8_append(std::string& out, char32_t c);

} // namespace os
