// The GEMS player's default host: the program's emulated YM2612 chips and PSG.
#include "drivers/gems_host.h"

#include "drivers/opn_driver.h"
#include "drivers/psg.h"

namespace drivers {

namespace {

class ChipHost : public GemsHost {
public:
    void opn_write(int chip, int reg, int value) override { OPN_Write(chip, reg, value); }

    void play_dac_sample(int chip, int length, const std::uint8_t* data, int rate) override
    {
        PlayDACSample(chip, length, data, rate);
    }

    void psg_write(int value, int chip) override { drivers::psg_write(value, chip); }
};

} // namespace

std::shared_ptr<GemsHost> make_chip_host()
{
    return std::make_shared<ChipHost>();
}

} // namespace drivers
