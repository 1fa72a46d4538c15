// Whole-file reads of the sound pages.
#include "sound/sound_files.h"

#include <fstream>

namespace sound {

std::optional<std::vector<std::uint8_t>> read_file_bytes(const std::filesystem::path& file,
                                                         std::uintmax_t max_size)
{
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > max_size || !std::filesystem::is_regular_file(file, ec))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(size);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size)))
        return std::nullopt;
    return bytes;
}

} // namespace sound
