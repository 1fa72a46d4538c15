// The plain merge of a screen's tiles, written straight from the rule: each used tile compared
// with every earlier kept tile, row by row. The tests check the program's merge against it and
// the benchmark measures both.
#pragma once

#include "buildtree/big_endian.h"
#include "screens/combined_tiles.h"

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace screens::test {

// 0 no match, 1 as it is, 2 upside down, 3 left-right, 4 half-turned (the first that holds).
inline int scan_match(const std::uint8_t* a, const std::uint8_t* b)
{
    if (std::memcmp(a, b, 32) == 0) {
        return 1;
    }
    bool v = true;
    bool h = true;
    bool hv = true;
    for (int r = 0; r < 8 && (v || h || hv); ++r) {
        const std::uint8_t* row = a + 4 * r;
        v = v && std::memcmp(a + 4 * (7 - r), b + 4 * r, 4) == 0;
        std::uint8_t flipped[4];
        for (int k = 0; k < 4; ++k) {
            flipped[k] = buildtree::swap_nibbles(row[3 - k]);
        }
        h = h && std::memcmp(flipped, b + 4 * r, 4) == 0;
        hv = hv && std::memcmp(flipped, b + 4 * (7 - r), 4) == 0;
    }
    return v ? 2 : h ? 3 : hv ? 4 : 0;
}

inline std::size_t scan_merge_tiles(std::span<const std::uint8_t> tiles,
                                    std::vector<TileRemap>& remap)
{
    std::uint16_t next = 0;
    for (std::size_t i = 0; i < remap.size(); ++i) {
        if (remap[i].used == 0) {
            continue;
        }
        remap[i].new_index = next;
        int match = 0;
        std::size_t j = 0;
        for (; i > 0 && j < i && match == 0; ++j) {
            if (remap[j].used != 0) {
                match = scan_match(tiles.data() + 32 * i, tiles.data() + 32 * j);
            }
        }
        if (match == 0) {
            ++next;
            continue;
        }
        --j;
        remap[i] = {0, remap[j].new_index, std::uint8_t(match == 3 || match == 4),
                    std::uint8_t(match == 2 || match == 4)};
    }
    return next;
}

} // namespace screens::test
