// The GEMS code text of a song project (per-channel command listing) read into the channel
// command streams of the GEMS sequence bank. Names of patches, samples and modulations are looked
// up in the project's tables; numbers from the text are range-checked, never trusted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sound {

// What the code text may name: the project's instruments, samples and modulations in their
// bank order.
struct GemsCodeNames {
    std::vector<std::string> patches;
    std::vector<std::string> samples;
    std::vector<std::string> modulations;
};

// The channels read: stream k belongs to "channel_k:", each ending in the end command; `error`
// is empty on success, else the line and its fault (and `channels` is empty).
struct GemsCode {
    std::vector<std::vector<std::uint8_t>> channels;
    std::string error;
};

// Longest delay or duration a code line may give, in ticks.
constexpr int GEMS_CODE_MAX_TICKS = 65535;
// Labels "channel_0:" to "channel_13:".
constexpr int GEMS_CODE_MAX_CHANNELS = 14;

// Reads a code text (UTF-8, LF or CR LF lines). Refuses commands before the first channel label,
// a label met twice, notes outside 0..95, samples past note 95, and negative or too long delays
// and durations; unknown keywords and names that match nothing are passed over.
GemsCode read_gems_code(std::string_view text, const GemsCodeNames& names);

// One line of a code text, cut as the assembler cuts a line read as indented: blanks or tabs
// between the fields, a ";" comment and a line end's CR dropped. A "channel_N:" label (N 0..13)
// gives its channel; the command is the keyword in any case and the argument its first operand
// up to a blank or tab.
struct GemsCodeLine {
    int label = -1;                 // the channel of the line's "channel_N:" label; -1 for none
    std::string keyword;            // in lower case; "" when the line holds no command
    std::string argument;           // as written; "" when missing
    std::size_t keyword_end = 0;    // where the keyword ends in the line
    std::size_t argument_begin = 0; // where the argument starts in the line
};
GemsCodeLine split_gems_code_line(std::string_view line);

// A number of the code text: optional sign, then decimal digits, "$" and hexadecimal digits or
// "%" and binary digits; anything else is 0. Held to the 32-bit range.
std::int64_t read_gems_code_number(std::string_view text);

} // namespace sound
