// Reading a whole file of the sound pages (projects, patches, sound files, VGM files) in one
// piece, refused above a size fixed by the reader, so a stray huge file never eats memory or time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace sound {

// The bytes of the regular file `file`; nullopt when it cannot be read or is bigger than
// `max_size` bytes (checked before anything is read).
std::optional<std::vector<std::uint8_t>> read_file_bytes(const std::filesystem::path& file,
                                                         std::uintmax_t max_size);

} // namespace sound
