// Hand-drawn tiles for the tile-merging tests: a tile from eight rows of eight hexadecimal pixel
// digits, its mirrors spelled out row by row, and map cells as bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace screens::test {

using Rows = std::array<const char*, 8>;

// 32 tile bytes from 8 rows of 8 pixel digits, the left pixel in the high nibble.
inline std::vector<std::uint8_t> tile_bytes(const Rows& rows)
{
    std::vector<std::uint8_t> out;
    for (const char* row : rows) {
        for (int k = 0; k < 8; k += 2) {
            out.push_back(std::uint8_t(std::stoi(std::string(row + k, 2), nullptr, 16)));
        }
    }
    return out;
}

inline std::vector<std::uint8_t> tile_set(const std::vector<Rows>& tiles)
{
    std::vector<std::uint8_t> out;
    for (const Rows& t : tiles) {
        const auto b = tile_bytes(t);
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

// A tile with no symmetry at all, and its three mirrors written out by hand.
inline const Rows ROWS_A = {"12345678", "23456789", "3456789A", "456789AB",
                            "56789ABC", "6789ABCD", "789ABCDE", "89ABCDEF"};
inline const Rows ROWS_A_UPSIDE_DOWN = {"89ABCDEF", "789ABCDE", "6789ABCD", "56789ABC",
                                        "456789AB", "3456789A", "23456789", "12345678"};
inline const Rows ROWS_A_LEFT_RIGHT = {"87654321", "98765432", "A9876543", "BA987654",
                                       "CBA98765", "DCBA9876", "EDCBA987", "FEDCBA98"};
inline const Rows ROWS_A_HALF_TURN = {"FEDCBA98", "EDCBA987", "DCBA9876", "CBA98765",
                                      "BA987654", "A9876543", "98765432", "87654321"};
inline const Rows ROWS_EMPTY = {"00000000", "00000000", "00000000", "00000000",
                                "00000000", "00000000", "00000000", "00000000"};
inline const Rows ROWS_B = {"F0000000", "00000000", "00000000", "00000000",
                            "00000000", "00000000", "00000000", "00000000"};
inline const Rows ROWS_C = {"0F000000", "00000000", "00000000", "00000000",
                            "00000000", "00000000", "00000000", "00000000"};
// S is unchanged by a half turn, so its upside-down and left-right copies are the same tile T.
inline const Rows ROWS_S = {"10000000", "00000000", "00000000", "00000000",
                            "00000000", "00000000", "00000000", "00000001"};
inline const Rows ROWS_T = {"00000001", "00000000", "00000000", "00000000",
                            "00000000", "00000000", "00000000", "10000000"};

struct Cell {
    int attributes;
    int tile;
};

// 3-byte map cells: attribute byte, then the tile number high byte first.
inline std::vector<std::uint8_t> map_cells(const std::vector<Cell>& cells)
{
    std::vector<std::uint8_t> out;
    for (const Cell& c : cells) {
        out.push_back(std::uint8_t(c.attributes));
        out.push_back(std::uint8_t(c.tile >> 8));
        out.push_back(std::uint8_t(c.tile));
    }
    return out;
}

// Big-endian words.
inline std::vector<std::uint8_t> words(const std::vector<int>& values)
{
    std::vector<std::uint8_t> out;
    for (int v : values) {
        out.push_back(std::uint8_t(v >> 8));
        out.push_back(std::uint8_t(v));
    }
    return out;
}

} // namespace screens::test
