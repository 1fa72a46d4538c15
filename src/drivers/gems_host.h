// How the GEMS player reaches the sound chips: one small interface whose hooks do nothing by
// default, so that tests can record every chip write and the program binds the real chips.
#pragma once

#include <cstdint>
#include <memory>

namespace drivers {

class GemsHost {
public:
    virtual ~GemsHost() = default;
    // One YM2612 register write: chip 0..2, register 0x000-0x1FF (port 1 at +0x100), value byte.
    virtual void opn_write(int chip, int reg, int value) {}
    // Starts the chip's DAC on `length` bytes of 8-bit unsigned PCM at `rate` Hz; length 0 stops.
    virtual void play_dac_sample(int chip, int length, const std::uint8_t* data, int rate) {}
    // One SN76489 port byte to PSG chip 0 or 1.
    virtual void psg_write(int value, int chip) {}
};

// The host that writes to the program's emulated chips.
std::shared_ptr<GemsHost> make_chip_host();

} // namespace drivers
