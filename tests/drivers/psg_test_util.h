// Shared helpers of the PSG tests: render the emulated chips through the services.
#pragma once

#include "drivers/psg.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace psgtest {

// Renders `frames` frames with psg_render.
inline std::vector<std::int16_t> render(std::size_t frames)
{
    std::vector<std::int16_t> out(frames * 2);
    drivers::psg_render(out.data(), frames);
    return out;
}

// Writes the bytes to a chip.
inline void write(std::initializer_list<int> bytes, int chip = 0)
{
    for (int b : bytes)
        drivers::psg_write(b, chip);
}

// Latch and data bytes that set a tone channel's period.
inline void set_tone(int channel, int period, int attenuation, int chip = 0)
{
    write({0x80 | (channel << 5) | (period & 0x0F), (period >> 4) & 0x3F,
           0x90 | (channel << 5) | attenuation},
          chip);
}

} // namespace psgtest
