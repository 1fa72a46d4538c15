// Big-endian words read from files, words and 24- and 32-bit values in memory, and the bit
// helpers.
#include "buildtree/big_endian.h"

#include <gtest/gtest.h>

#include <array>

namespace buildtree {
namespace {

TEST(BigEndianFile, ReadsWordsHighByteFirst)
{
    TreeFile file = TreeFile::from_bytes("\xff\xfe\x12");
    EXPECT_EQ(read_be_word(file), 65534);
    EXPECT_EQ(read_be_word(file), 0x1200); // one byte left: the missing one reads as 0
    EXPECT_EQ(read_be_word(file), 0);

    TreeFile closed;
    EXPECT_EQ(read_be_word(closed), 0);
}

TEST(BigEndianMemory, PokesAndPeeksAtAnyOffset)
{
    std::array<std::uint8_t, 4> bytes = {0, 0, 0, 0};
    poke_be_word(bytes.data() + 1, 0xABCD);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 4>{0x00, 0xAB, 0xCD, 0x00}));
    EXPECT_EQ(peek_be_u24(bytes.data()), 0x00ABCDu);
    EXPECT_EQ(peek_be_u24(bytes.data() + 1), 0xABCD00u);
}

TEST(BigEndianMemory, WordsAnd24And32BitValuesHighestByteFirst)
{
    struct Case {
        int width; // bytes
        std::uint32_t value;
        std::array<std::uint8_t, 4> bytes; // what is stored; unused bytes stay 0xEE
    };
    static const Case CASES[] = {
        {2, 0x1234, {0x12, 0x34, 0xEE, 0xEE}},     {2, 0xFFFE, {0xFF, 0xFE, 0xEE, 0xEE}},
        {3, 0x0ABCDE, {0x0A, 0xBC, 0xDE, 0xEE}},   {3, 0x800001, {0x80, 0x00, 0x01, 0xEE}},
        {4, 0x80010203, {0x80, 0x01, 0x02, 0x03}}, {4, 0x000000FF, {0x00, 0x00, 0x00, 0xFF}},
    };
    for (const Case& c : CASES) {
        std::array<std::uint8_t, 4> stored = {0xEE, 0xEE, 0xEE, 0xEE};
        std::uint32_t back = c.value; // 32-bit values are only stored
        if (c.width == 2) {
            poke_be_word(stored.data(), static_cast<std::uint16_t>(c.value));
            back = peek_be_word(c.bytes.data());
        } else if (c.width == 3) {
            poke_be_u24(stored.data(), c.value);
            back = peek_be_u24(c.bytes.data());
        } else {
            poke_be_u32(stored.data(), c.value);
        }
        EXPECT_EQ(stored, c.bytes) << std::hex << c.value;
        EXPECT_EQ(back, c.value) << std::hex << c.value;
    }

    // Bits above the 24 stored are dropped, not carried into the byte before.
    std::array<std::uint8_t, 4> bytes = {0xEE, 0xEE, 0xEE, 0xEE};
    poke_be_u24(bytes.data() + 1, 0x12345678);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 4>{0xEE, 0x34, 0x56, 0x78}));
}

TEST(BitHelpers, FlagEntriesPackIntoBitsFromTheFirstEntryUsed)
{
    // Entry 0 is not used: entry 1 is bit 0, entry 19 bit 18.
    std::array<std::uint8_t, 20> prerequisites{};
    prerequisites[0] = 1;
    prerequisites[1] = 1;
    prerequisites[17] = 5; // any non-zero entry counts as set
    prerequisites[19] = 1;
    EXPECT_EQ(pack_bits(prerequisites, 1), 0x50001u);

    std::array<std::uint32_t, 20> back{};
    back[0] = 7;
    unpack_bits(0xFFFFFFFFu, back, 1);
    EXPECT_EQ(back[0], 7u); // entries before the first are left alone
    EXPECT_EQ(back[19], 1u);
    unpack_bits(0x50001u, back, 1);
    EXPECT_EQ(back[1], 1u);
    EXPECT_EQ(back[2], 0u);
    EXPECT_EQ(back[17], 1u);
    EXPECT_EQ(back[19], 1u);

    std::array<std::uint8_t, 6> houses{};
    unpack_bits(0xE1, houses, 0); // bits 6 and 7 have no entry
    EXPECT_EQ(houses, (std::array<std::uint8_t, 6>{1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(pack_bits(houses, 0), 0x21u);
}

TEST(BitHelpers, SwapNibbles)
{
    EXPECT_EQ(swap_nibbles(0xA5), 0x5A);
    EXPECT_EQ(swap_nibbles(0x0F), 0xF0);
    EXPECT_EQ(swap_nibbles(0x00), 0x00);
}

} // namespace
} // namespace buildtree
