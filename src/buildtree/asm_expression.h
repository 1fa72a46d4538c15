// The value of an assembler expression as a condition (if, elseif, ifeq, ifne) gives it:
// numbers in the assembler's notations, a quoted character, names the caller knows, and
// ( ) + - * / & | ^ ! ~ << >> = == <> != < > <= >= && ||, as C ranks them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace buildtree {

// The number a name stands for; empty for a name the caller does not know.
using AsmNameLookup = std::function<std::optional<std::int64_t>(std::string_view name)>;

// The value of a quoted text of one to four characters, their codes in the tree's code page packed
// big-endian ('AB' is $4142); empty for anything else.
std::optional<std::int64_t> quoted_asm_value(std::string_view text);

// Empty when the text is no whole expression, divides by zero or names something unknown.
std::optional<std::int64_t> evaluate_asm_expression(std::string_view text,
                                                    const AsmNameLookup& lookup);

} // namespace buildtree
