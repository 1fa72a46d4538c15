// GEMS song projects: the project file (".cfg": its code, instrument, sample and modulation
// lines), the files it names inside its own folder (instruments ".ins" with their raw patches,
// sample configurations ".sfx" with their PCM, modulations ".mod") and the compile of all of it
// into the four banks the GEMS player plays.
#pragma once

#include "drivers/gems_banks.h"
#include "sound/track.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sound {

// One named line of a project file (split_gems_config_line): keyword in lower case, the name
// before the first comma, and the file between the first two apostrophes.
struct GemsProjectLine {
    std::string keyword;
    std::string name;
    std::string file;
};

// The lines of a project file (UTF-8 text) that name a file.
std::vector<GemsProjectLine> read_gems_project_lines(std::string_view text);

// A name a project may use for one of its files: a plain file name, no folder, no "..".
bool is_plain_file_name(std::string_view name);

// A file of a project: the bytes of file `name` of `folder`, nullopt when the name is not a plain
// file name or the file cannot be read. read_gems_file reads a file by its real path.
std::optional<std::vector<std::uint8_t>> read_gems_project_file(const std::filesystem::path& folder,
                                                                const std::string& name);
std::optional<std::vector<std::uint8_t>> read_gems_file(const std::filesystem::path& file);

// The text of a project's file (ANSI) in UTF-8.
std::string gems_project_text(const std::vector<std::uint8_t>& bytes);

// A modulation file (little-endian): start (16-bit signed), then pairs of ticks (byte) and change
// per tick (16-bit signed) up to ticks 0 or the end of the file, a pair the file cuts short left
// out. nullopt for a file of fewer than 2 bytes or of more than 255 pairs.
std::optional<drivers::GemsModulation>
decode_gems_modulation(const std::vector<std::uint8_t>& bytes);

// The offsets of a modulation's rows from its first: each tick adds its segment's change, in
// the 16 bits the driver keeps it in.
std::vector<std::int16_t> gems_modulation_steps(const drivers::GemsModulation& mod);

// The patch an instrument file (text) and the files it imports give: its bank bytes, type first
// (FM 39 bytes, PSG 7, DAC 2). `read_file` loads a file of the project by name (nullopt when it
// cannot be read). Empty with `error` set when the instrument makes no patch.
struct GemsPatchRead {
    std::vector<std::uint8_t> bytes;
    std::string error;
};

// A sample configuration's fields: the PCM file, FLAGS (rate code in bits 0-3), SKIP, FIRST.
struct GemsSampleConfig {
    std::string raw;
    std::size_t raw_line = 0; // the RAW line's number (from 1); 0 when there is none
    int flags = 0;
    int skip = 0;
    int first = 0;
};

// Reads a sample configuration text (split_gems_config_line: keys in any case, "KEY =value"
// numbers in any notation).
GemsSampleConfig read_gems_sample_config(std::string_view text);

// The four banks of a compiled project, and what went wrong (empty on success).
struct GemsCompiled {
    std::vector<std::uint8_t> patch;
    std::vector<std::uint8_t> modulation;
    std::vector<std::uint8_t> sample;
    std::vector<std::uint8_t> sequence;
    std::string error;
};

// Compiles the project file at `project` (a real path) with the files it names in its folder.
// On failure the banks are empty and `error` holds the message to show.
GemsCompiled compile_gems_project_file(const std::filesystem::path& project);

// What the track text player needs of a project: its instruments, samples and modulations under
// the project's names (the track left empty), and the real path of its code file.
struct GemsProjectTables {
    TrackTables tables;
    std::filesystem::path code;
    std::string error;
};

// Reads the project file at `project` (a real path) and the files it names in its folder, as
// compile_gems_project_file does. On failure `error` holds the message to show.
GemsProjectTables read_gems_project_tables(const std::filesystem::path& project);

// Message of a project without a code line.
inline constexpr std::string_view GEMS_NO_CODE_MESSAGE =
    "config file reading error. didnt see code file path.";
// Message of banks that would pass their capacity.
inline constexpr std::string_view GEMS_CAPACITY_MESSAGE = "memory allocation error";

} // namespace sound
