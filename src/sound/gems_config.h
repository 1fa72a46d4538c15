// The lines of a GEMS project's text files (the project ".cfg", instruments ".ins", sample
// configurations ".sfx"), cut one way for the compiler, the track tables and the sound editors:
// blanks or tabs between fields, keywords in any case, ";" comments, numbers in "$", "%" or
// decimal notation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sound {

struct GemsConfigLine {
    std::string keyword; // the first word, as written
    std::string name;    // the second word before the first comma ("instrument lead,'lead.ins'")
    std::string file;    // the text between the first two apostrophes
    std::string value;   // after "=", or else after the keyword, blanks and tabs around it dropped

    // True when the keyword is `word`, case ignored.
    bool is(std::string_view word) const;
};

// Cuts one line (without its line end); the comment from a ";" outside the apostrophes is
// dropped.
GemsConfigLine split_gems_config_line(std::string_view line);

// Every line of a file's text, cut, in order.
std::vector<GemsConfigLine> read_gems_config_lines(std::string_view text);

// A value as a number: "$" hexadecimal, "%" binary or decimal, up to the first character that
// does not fit; 0 for none.
std::int32_t gems_config_number(std::string_view value);

// An instrument's DAC code: hexadecimal digits with or without their "$" (or a "%" binary number).
std::int32_t gems_dac_code(std::string_view value);

} // namespace sound
