// The VGM file writer of the sound tests.
#include "support/vgm_writer.h"

#include <algorithm>

namespace testenv {

namespace {
void put32(std::string& out, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<char>(v >> (8 * i));
}

constexpr std::size_t HEADER_SIZE = 0x40;
} // namespace

void VgmWriter::set_psg_noise(std::uint16_t feedback, std::uint8_t width)
{
    m_noise_feedback = feedback;
    m_noise_width = width;
}

void VgmWriter::psg(std::uint8_t value)
{
    m_commands.push_back('\x50');
    m_commands.push_back(static_cast<char>(value));
}

void VgmWriter::psg2(std::uint8_t value)
{
    m_commands.push_back('\x30');
    m_commands.push_back(static_cast<char>(value));
}

void VgmWriter::gg_stereo(std::uint8_t mask)
{
    m_commands.push_back('\x4F');
    m_commands.push_back(static_cast<char>(mask));
}

void VgmWriter::ym2612(int port, std::uint8_t reg, std::uint8_t value)
{
    m_commands.push_back(port == 0 ? '\x52' : '\x53');
    m_commands.push_back(static_cast<char>(reg));
    m_commands.push_back(static_cast<char>(value));
}

void VgmWriter::wait(std::uint32_t samples)
{
    m_total_samples += samples;
    while (samples > 0) {
        const std::uint32_t n = std::min<std::uint32_t>(samples, 0xFFFF);
        m_commands.push_back('\x61');
        m_commands.push_back(static_cast<char>(n & 0xFF));
        m_commands.push_back(static_cast<char>(n >> 8));
        samples -= n;
    }
}

std::string VgmWriter::bytes() const
{
    std::string out(HEADER_SIZE, '\0');
    out.replace(0, 4, "Vgm ");
    out += m_commands;
    out.push_back('\x66');
    put32(out, 0x04, static_cast<std::uint32_t>(out.size() - 4)); // end-of-file offset
    put32(out, 0x08, 0x150);                                      // version 1.50
    put32(out, 0x0C, m_psg_clock);
    put32(out, 0x18, m_total_samples);
    out[0x28] = static_cast<char>(m_noise_feedback & 0xFF);
    out[0x29] = static_cast<char>(m_noise_feedback >> 8);
    out[0x2A] = static_cast<char>(m_noise_width);
    put32(out, 0x2C, m_ym2612_clock);
    put32(out, 0x34, static_cast<std::uint32_t>(HEADER_SIZE - 0x34)); // data offset
    return out;
}

} // namespace testenv
