// Text helpers below the one reading of assembler sources (asm_source.h): fields and trimming,
// numbers as a field or an operand gives them, and a+b / a-b operands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace buildtree {

// Field k (from 1) of `text` cut at every occurrence of `delimiter` (searched from the left, not
// overlapping). The last field runs to the end; a text without the delimiter is one field. Returns
// "" when the text has fewer than k fields.
std::string field_at(std::string_view text, std::string_view delimiter, int k);

// The text without blanks (U+0020) at both ends; tabs are not blanks and stay.
std::string trim(std::string_view text);

// The text with every occurrence of `from` replaced by `to` (one pass, left to right).
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

// The text with every occurrence of `what` removed.
std::string remove_all(std::string_view text, std::string_view what);

// A number as the tree writes it: leading blanks and tabs skipped, an optional sign, then "$" and
// hexadecimal digits, "%" and binary digits, or decimal digits, up to the first character that
// does not fit. Returns 0 when there is no number; wraps modulo 2^32.
std::int32_t read_number(std::string_view text);

// A whole number as a person types it in a field: leading blanks skipped, an optional sign, then
// decimal digits up to the first character that is not one. 0 when there are none. The result is
// held to [low, high], a run of digits too long for any type included.
std::int64_t read_decimal(std::string_view text, std::int64_t low, std::int64_t high);

// A number typed into a field whose file takes the tree's notation: the whole text, blanks
// around it aside, is an optional sign and then decimal digits, "$" and hexadecimal digits or "%"
// and binary digits. The value is held to [low, high], however many digits it has. Empty for any
// other text ("", "-", "1e9", "0x10"): it stands for no number, so nothing may be written for it.
std::optional<std::int64_t> read_typed_number(std::string_view text, std::int64_t low,
                                              std::int64_t high);

// The values a row of a data directive holds as a count, read the same signed or not: dc.b
// 0..255, dc.w 0..65535, dc.l 0..2^31-1 (any case). Empty for any other directive.
std::optional<std::pair<std::int64_t, std::int64_t>> directive_range(std::string_view directive);

// A value as the tree writes a word: "$" and the upper-case hexadecimal of its low 16 bits
// without leading zeros ("$0", "$FFE0").
std::string hex_word(std::int32_t value);

// Value of an operand "a+b", "a-b" or "a" (numbers as read_number reads them), each term and the
// result cut to signed 16 bits. Only the first two terms count.
std::int16_t eval_plus_minus_expression(std::string_view text);

} // namespace buildtree
