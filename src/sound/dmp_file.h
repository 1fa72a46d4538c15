// ".dmp" FM instrument files, a tracker's patch format of 51 bytes: version, system (2 = Mega
// Drive), mode (1 = FM), FMS, FB, ALG, AMS, then four operator blocks of 11 bytes (MUL, TL, AR,
// DR, SL, RR, AM, RS, DT, D2R, SSG-EG), block n for the operator at register offset 4 (n - 1).
// The file counts DT from -3 to +3 as 0..6.
#pragma once

#include "sound/fm_patch_fields.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace sound {

constexpr std::size_t DMP_FILE_SIZE = 51;
constexpr int DMP_VERSION = 11;
constexpr int DMP_SYSTEM_GENESIS = 2;
constexpr int DMP_MODE_FM = 1;

inline constexpr const char* DMP_MESSAGE_TITLE = "Information";
inline constexpr const char* DMP_NOT_OPENED = "Couldn't open the dmp file!";
inline constexpr const char* DMP_NOT_GENESIS = "It is not Sega Genesis instrument file!";
inline constexpr const char* DMP_NOT_FM = "It is not FM type instrument file!";

// What reading a file gives: the refusal's message ("" when it was read), the patch under edit
// it makes, and the chip 0 register writes that sound it, in the order the bytes give them
// (the LFO and channel-3 mode switched off first). Every value is cut to its register field
// first, so no byte of the file reaches a neighbouring field.
struct DmpRead {
    std::string refusal;
    FmPatchBytes patch{};
    std::vector<std::pair<int, int>> writes;
};

// Reads the bytes of a ".dmp" file for FM channel position `channel` (0..5; any other value is
// taken as 0). A file that ends early leaves the fields it lacks 0 and their registers
// unwritten; bytes after the 51st are ignored.
DmpRead read_dmp_instrument(std::span<const std::uint8_t> file, int channel);

// Why the bytes of a file of a raw patch's size are no GEMS FM patch ("" when they are one): the
// DMP header of another system (byte 0 a DMP version from 11 on, byte 1 not the Mega Drive), or
// another patch type or a value wider than its register field.
std::string raw_patch_refusal(std::span<const std::uint8_t> file);

// The register form of the file's DT (0..6 for -3..+3), and back; values of neither form are
// passed through.
int dmp_detune_to_register(int file_detune);
int dmp_detune_to_file(int register_detune);

// The 51 bytes of `patch` as a ".dmp" file (version 11, Mega Drive, FM; SSG-EG 0).
std::vector<std::uint8_t> dmp_file_bytes(const FmPatchBytes& patch);

// Writes the ".dmp" file (through a temporary file renamed over it); false when it cannot.
bool write_dmp_file(const std::filesystem::path& path, const FmPatchBytes& patch);

} // namespace sound
