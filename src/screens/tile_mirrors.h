// One 32-byte tile as a value, and its mirrored copies, for the code that looks for repeated
// tiles.
#pragma once

#include "objgfx/tiles.h"
#include "screens/screen_files.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace screens {

using Tile = std::array<std::uint8_t, TILE_BYTES>;

// Tile `i` (from 0) of a block of tiles; the caller keeps `i` inside the block.
inline Tile tile_at(std::span<const std::uint8_t> tiles, std::size_t i)
{
    Tile t;
    std::copy_n(tiles.begin() + std::ptrdiff_t(i * TILE_BYTES), TILE_BYTES, t.begin());
    return t;
}

// The tile mirrored left to right and/or upside down.
inline Tile mirrored(const Tile& tile, int hflip, int vflip)
{
    Tile out;
    objgfx::store_tile_flipped(tile.data(), out.data(), hflip, vflip);
    return out;
}

} // namespace screens
