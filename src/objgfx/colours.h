// Mega Drive colour words and screen colours: the level conversion both ways, whole words and
// level digits, and the stepping of one level digit.
#pragma once

#include "platform/ui/picture.h"

#include <array>
#include <cstdint>
#include <string>

namespace objgfx {

// The colour words a palette was read with, one per colour.
using ColourWords = std::array<std::uint16_t, 16>;

// A Mega Drive level (direction 0) to its 8-bit level, or an 8-bit level (any other direction) to
// its Mega Drive level. A value outside the level table gives 0.
std::uint8_t md_color_level(std::uint8_t value, std::uint8_t direction);

// The screen colour (0x00BBGGRR) of a colour word $0BGR; an odd level shows as the even level
// below it, as on the console.
ui::Colour md_color_to_rgb(std::uint16_t word);

// The colour word of a screen colour; a component that is no 8-bit level is written as 0.
std::uint16_t rgb_to_md_color(ui::Colour colour);

// Every Mega Drive colour as a screen colour: entry 1 + r + 8 g + 64 b holds the levels of digits
// r, g and b (red fastest); entries 0 and 513 are black.
const std::array<ui::Colour, 514>& md_color_grid();

// The word a Save writes for a colour shown as `shown` that was read as `file_word`: the file's
// own word while the colour still shows as that word (odd levels and the unused bits stay as the
// file had them), else the shown colour's word.
std::uint16_t md_color_word_to_write(ui::Colour shown, std::uint16_t file_word);

// md_color_word_to_write for each colour of a palette.
ColourWords md_color_words_to_write(const std::array<ui::Colour, 16>& shown,
                                    const ColourWords& file_words);

// A colour word as the tree writes it: "$" and three digits blue, green, red (four when the word
// has bits above them).
std::string md_word_text(std::uint16_t word);

// The level digit of an 8-bit component ("0" for a value that is no level).
std::string md_color_level_digit(int component);

// The screen colour of three level digit texts; a text that is no level digit gives level 0 for
// its component.
ui::Colour md_color_of_level_digits(const std::string& red, const std::string& green,
                                    const std::string& blue);

// The next (direction 1) or previous (other) level digit; "" for a text that is no level digit.
std::string md_color_digit_step(const std::string& text, std::uint8_t direction);

// The colour picker picture: all 512 Mega Drive colours as 4 x 4 cells, 256 x 32 (picture 1126).
ui::Picture make_color_picker_picture();

} // namespace objgfx
