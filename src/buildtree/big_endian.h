// Big-endian (68000 order) words read from open files, words and 24- and 32-bit values in
// memory, and the few bit operations the tile and picture code shares.
#pragma once

#include "buildtree/tree_file.h"

#include <cstddef>
#include <cstdint>

namespace buildtree {

// Two bytes, high first, as an unsigned value; a byte past the end reads as 0.
std::uint16_t read_be_word(TreeFile& file);

// Stores bits 8..15 at `address` and bits 0..7 at `address` + 1.
void poke_be_word(std::uint8_t* address, std::uint16_t value);

// The two bytes at `address` as an unsigned value, the first the highest.
std::uint16_t peek_be_word(const std::uint8_t* address);

// Stores bits 16..23, 8..15 and 0..7 at `address` .. `address` + 2 (higher bits are dropped).
void poke_be_u24(std::uint8_t* address, std::uint32_t value);

// The three bytes at `address` as an unsigned value, the first the highest.
std::uint32_t peek_be_u24(const std::uint8_t* address);

// Stores the four bytes of `value` at `address`, the highest first.
void poke_be_u32(std::uint8_t* address, std::uint32_t value);

// The byte with its two 4-bit halves exchanged (a row of two 4-bit pixels flipped).
std::uint8_t swap_nibbles(std::uint8_t value);

// Bit i of the result is set when entry `first` + i of `flags` is not 0 (entries up to the end).
template <typename Flags> std::uint32_t pack_bits(const Flags& flags, std::size_t first)
{
    std::uint32_t bits = 0;
    for (std::size_t i = first; i < flags.size(); ++i) {
        bits |= (flags[i] != 0 ? 1u : 0u) << (i - first);
    }
    return bits;
}

// Entry `first` + i of `flags` becomes bit i of `bits` (0 or 1), up to the end of `flags`.
template <typename Flags> void unpack_bits(std::uint32_t bits, Flags& flags, std::size_t first)
{
    for (std::size_t i = first; i < flags.size(); ++i) {
        flags[i] = static_cast<typename Flags::value_type>((bits >> (i - first)) & 1u);
    }
}

} // namespace buildtree
