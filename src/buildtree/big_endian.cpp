// Big-endian and bit helpers.
#include "buildtree/big_endian.h"

namespace buildtree {

namespace {
std::uint32_t read_byte_or_zero(TreeFile& file)
{
    const int value = file.read_byte();
    return value < 0 ? 0u : static_cast<std::uint32_t>(value);
}
} // namespace

std::uint16_t read_be_word(TreeFile& file)
{
    const std::uint32_t high = read_byte_or_zero(file);
    const std::uint32_t low = read_byte_or_zero(file);
    return static_cast<std::uint16_t>(high << 8 | low);
}

void poke_be_word(std::uint8_t* address, std::uint16_t value)
{
    address[0] = static_cast<std::uint8_t>(value >> 8);
    address[1] = static_cast<std::uint8_t>(value);
}

std::uint16_t peek_be_word(const std::uint8_t* address)
{
    return static_cast<std::uint16_t>(address[0] << 8 | address[1]);
}

void poke_be_u24(std::uint8_t* address, std::uint32_t value)
{
    address[0] = static_cast<std::uint8_t>(value >> 16);
    poke_be_word(address + 1, static_cast<std::uint16_t>(value));
}

std::uint32_t peek_be_u24(const std::uint8_t* address)
{
    return static_cast<std::uint32_t>(address[0]) << 16 | peek_be_word(address + 1);
}

void poke_be_u32(std::uint8_t* address, std::uint32_t value)
{
    poke_be_word(address, static_cast<std::uint16_t>(value >> 16));
    poke_be_word(address + 2, static_cast<std::uint16_t>(value));
}

std::uint8_t swap_nibbles(std::uint8_t value)
{
    return static_cast<std::uint8_t>((value & 0x0F) << 4 | value >> 4);
}

} // namespace buildtree
