// The small text cuts the graphics readers share, and the tree's line reader under the name they
// call it by.
#pragma once

#include "buildtree/asm_source.h"
#include "buildtree/tree_text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace objgfx {

using buildtree::read_tree_lines;

// The text before the first occurrence of `what` (the whole text when it does not occur).
std::string cut_at(std::string_view text, std::string_view what);

// The text without any of the characters of `chars`.
std::string remove_chars(std::string_view text, std::string_view chars);

// The text without blanks and tabs at both ends.
std::string trim_field(std::string_view text);

} // namespace objgfx
