// Tile files read and written whole.
#include "objgfx/smd_files.h"

#include "buildtree/tree_file.h"
#include "platform/os/atomic_file.h"

#include <string>
#include <string_view>

namespace objgfx {

std::optional<std::vector<std::uint8_t>> read_smd_file(const std::filesystem::path& path)
{
    buildtree::TreeFile file;
    if (path.empty() || !file.open(path)) {
        return std::nullopt;
    }
    const std::string& bytes = file.bytes();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

bool write_smd_file(const std::filesystem::path& path, std::span<const std::uint8_t> tiles)
{
    return os::write_file_atomic(
        path, std::string_view(reinterpret_cast<const char*>(tiles.data()), tiles.size()));
}

} // namespace objgfx
