// Profile-string ini files as Windows reads and writes them: "[section]" lines, "key=value"
// lines, section and key names compared without regard to case. Files are in the ANSI code page;
// the texts passed in and out are UTF-8.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// Longest value read back, in characters (the Windows profile buffer holds 512 with its end).
constexpr std::size_t PROFILE_VALUE_MAX = 511;

// Every reader and the writer below find a key's lines by one rule: every "[section]" line of
// the name (compared without regard to case) opens the same section, so a section given twice is
// one section, and a key's lines are its "key=" lines within it, in file order.

// The value of `key` in `section` of ini text `ansi`: everything after its first line's first
// "=", blanks and tabs trimmed at both ends and one pair of enclosing quotes (" or ') removed, cut
// to PROFILE_VALUE_MAX characters, as UTF-8. Returns "" when the section or key is missing.
std::string read_profile_text(std::string_view ansi, std::string_view section,
                              std::string_view key);

// The values of every line of `key` in `section` of ini text `ansi`, in file order, each read as
// read_profile_text reads its line; none when the key is missing.
std::vector<std::string> profile_key_values(std::string_view ansi, std::string_view section,
                                            std::string_view key);

// Which line of a key given twice in its section a write replaces: the first, as Windows does,
// or the last, for a file whose reader takes the last.
enum class RepeatedKey { FIRST, LAST };

// Ini text `ansi` with `key` of `section` set to `value`: the key's line is replaced in place,
// a missing key is added after the last non-blank line of the section's first part, a missing
// section is added at the end. Lines the change does not touch keep their bytes and line ends;
// new lines end in CR LF.
std::string write_profile_text(std::string_view ansi, std::string_view section,
                               std::string_view key, std::string_view value,
                               RepeatedKey repeated = RepeatedKey::FIRST);

// The ini file's text as it lies on disk (ANSI); "" when it cannot be read.
std::string read_profile_file(const std::filesystem::path& file);

// Reads one value from the ini file; "" when the file, section or key is missing.
std::string read_profile_string(const std::filesystem::path& file, std::string_view section,
                                std::string_view key);

// Sets one value in the ini file, creating the file (not its folder) and section when missing;
// the file is replaced atomically. Returns false, nothing written, when it cannot be written or
// the section, key or value holds characters the code page lacks (they would come back as "?").
bool write_profile_string(const std::filesystem::path& file, std::string_view section,
                          std::string_view key, std::string_view value,
                          RepeatedKey repeated = RepeatedKey::FIRST);

} // namespace os
