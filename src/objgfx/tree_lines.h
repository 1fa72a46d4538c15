// Reading a tree text file whole as lines, and the small text cuts the graphics readers share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace objgfx {

// The lines of a tree text file (ANSI, converted to UTF-8, line ends removed). False when the file
// cannot be opened (a file that leaves the tree counts as missing).
bool read_tree_lines(std::string_view tree_path, std::vector<std::string>& lines);

// The text before the first occurrence of `what` (the whole text when it does not occur).
std::string cut_at(std::string_view text, std::string_view what);

// The text after the first occurrence of `what` up to a second one; "" when it does not occur.
std::string after_first(std::string_view text, std::string_view what);

// The text without any of the characters of `chars`.
std::string remove_chars(std::string_view text, std::string_view chars);

// Splits a text at every comma (fields are not trimmed); an empty text gives one empty field.
std::vector<std::string> split_commas(std::string_view text);

} // namespace objgfx
