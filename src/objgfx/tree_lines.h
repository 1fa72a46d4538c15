// The small text cuts the graphics readers share, and the tree's line reader under the name they
// call it by.
#pragma once

#include "buildtree/tree_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace objgfx {

using buildtree::read_tree_lines;

// The text before the first occurrence of `what` (the whole text when it does not occur).
std::string cut_at(std::string_view text, std::string_view what);

// The text after the first occurrence of `what` up to a second one; "" when it does not occur.
std::string after_first(std::string_view text, std::string_view what);

// The text without any of the characters of `chars`.
std::string remove_chars(std::string_view text, std::string_view chars);

// Splits a text at every comma (fields are not trimmed); an empty text gives one empty field.
std::vector<std::string> split_commas(std::string_view text);

// The text without blanks and tabs at both ends.
std::string trim_field(std::string_view text);

// True when the code of a line (the text before ";") holds a label, that is a ":".
bool is_label_line(std::string_view line);

// The value lines of the label on line `i`, each cut at ";": the label line's own text after the
// ":" when it holds `directive`, then each later line holding it, `count` lines at most. Other
// lines between them are passed over; the next label line or the end of the file ends the list
// early, so a short list never takes the next label's values. `i` is left on the last line taken.
std::vector<std::string> label_value_lines(const std::vector<std::string>& lines, std::size_t& i,
                                           std::size_t count, std::string_view directive);

} // namespace objgfx
