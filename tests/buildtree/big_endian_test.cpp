// Big-endian words and 24-bit values in files and memory, and the bit helpers.
#include "buildtree/big_endian.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace buildtree {
namespace {

TEST(BigEndianFile, ReadsWordsUnsignedAndSigned)
{
    TreeFile file = TreeFile::from_bytes("\xff\xfe\xff\xfe\x12");
    EXPECT_EQ(read_be_word(file), 65534);
    EXPECT_EQ(read_be_word_signed(file), -2);
    EXPECT_EQ(read_be_word(file), 0x1200); // one byte left: the missing one reads as 0
    EXPECT_EQ(read_be_word(file), 0);
    EXPECT_EQ(read_be_word_signed(file), 0);

    TreeFile closed;
    EXPECT_EQ(read_be_word(closed), 0);
}

TEST(BigEndianFile, WritesHighByteFirstAndReadsBack)
{
    TreeFile file = TreeFile::from_bytes("");
    write_be_word(file, 0x1234);
    write_be_u24(file, 305419896); // 0x12345678: bits above 23 are dropped
    write_be_word(file, static_cast<std::uint16_t>(-2));
    EXPECT_EQ(file.bytes(), std::string("\x12\x34\x34\x56\x78\xff\xfe", 7));
    file.seek(0);
    EXPECT_EQ(read_be_word(file), 0x1234);

    TreeFile closed;
    write_be_word(closed, 1);
    write_be_u24(closed, 1);
    EXPECT_EQ(closed.size(), 0);
}

TEST(BigEndianMemory, PokesPeeksAndSwaps)
{
    std::array<std::uint8_t, 4> bytes = {0, 0, 0, 0};
    poke_be_word(bytes.data() + 1, 0xABCD);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 4>{0x00, 0xAB, 0xCD, 0x00}));
    EXPECT_EQ(peek_be_u24(bytes.data()), 0x00ABCDu);
    EXPECT_EQ(peek_be_u24(bytes.data() + 1), 0xABCD00u);

    // A colour 0x00BBGGRR turned into a buffer that stores blue first: reverse, shift right by 8.
    std::uint32_t colour = 0x00112233;
    bswap32_in_place(&colour);
    EXPECT_EQ(colour, 0x33221100u);
    EXPECT_EQ(colour >> 8, 0x00332211u);
}

TEST(BitHelpers, SwapNibblesAndMaskTheLowWord)
{
    EXPECT_EQ(swap_nibbles(0xA5), 0x5A);
    EXPECT_EQ(swap_nibbles(0x0F), 0xF0);
    EXPECT_EQ(swap_nibbles(0x00), 0x00);
    EXPECT_EQ(mask_low_word(0x12345678u), 0x5678u);
    EXPECT_EQ(mask_low_word(0xFFFF0000u), 0u);
}

} // namespace
} // namespace buildtree
