// Tile files (.smd): the tile data that the screens, the region parts and the tile set share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace objgfx {

// A tile file is 8 x 8 tiles of 4-bit colour indices, 32 bytes each, one after another with no
// header: 8 rows from the top, 4 bytes a row, the high nibble the left pixel. Tile n (from 1)
// lies at bytes (n - 1) x 32 .. n x 32 - 1.
constexpr std::size_t TILE_BYTES = 32;

// The whole tile file; nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> read_smd_file(const std::filesystem::path& path);

// Writes the tiles as the whole file (atomically). False, the old file kept, on failure.
bool write_smd_file(const std::filesystem::path& path, std::span<const std::uint8_t> tiles);

// Whole tiles in a block of `bytes` bytes (a short tail is not a tile).
inline std::size_t smd_tile_count(std::size_t bytes)
{
    return bytes / TILE_BYTES;
}

} // namespace objgfx
