// A VGM file writer for the sound tests: chip clocks in the header, then chip writes and waits
// at 44,100 samples per second, ready for libgme or for the program's own VGM loader.
#pragma once

#include <cstdint>
#include <string>

namespace testenv {

class VgmWriter {
public:
    // SN76489 clock (header 0x0C); bit 30 set announces a second PSG.
    void set_psg_clock(std::uint32_t clock) { m_psg_clock = clock; }
    // Noise feedback pattern and shift register width (0x28, 0x2A); 0x0009 and 16 by default.
    void set_psg_noise(std::uint16_t feedback, std::uint8_t width);
    // YM2612 clock (header 0x2C); 0 leaves the chip out.
    void set_ym2612_clock(std::uint32_t clock) { m_ym2612_clock = clock; }

    void psg(std::uint8_t value);                                // 0x50: first PSG
    void psg2(std::uint8_t value);                               // 0x30: second PSG
    void gg_stereo(std::uint8_t mask);                           // 0x4F: stereo mask
    void ym2612(int port, std::uint8_t reg, std::uint8_t value); // 0x52 / 0x53
    // Waits that many samples (split into 0x61 commands as needed).
    void wait(std::uint32_t samples);

    std::uint32_t total_samples() const { return m_total_samples; }
    // The whole file: a version 1.50 header of 0x40 bytes, the commands and the end command.
    std::string bytes() const;

private:
    std::uint32_t m_psg_clock = 3579545;
    std::uint16_t m_noise_feedback = 0x0009;
    std::uint8_t m_noise_width = 16;
    std::uint32_t m_ym2612_clock = 0;
    std::uint32_t m_total_samples = 0;
    std::string m_commands;
};

} // namespace testenv
