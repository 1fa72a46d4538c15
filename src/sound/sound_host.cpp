// The monitored, mutable chip host of the GEMS player.
#include "sound/sound_host.h"

#include "drivers/opn_driver.h"
#include "drivers/psg_envelope.h"
#include "sound/sound_state.h"

namespace sound {

namespace {

constexpr int KEY_ON_REGISTER = 0x28;

// The FM channel 0..5 of a key-on/off value: codes 0-2 and 4-6.
int key_channel(int value)
{
    const int code = value & 7;
    return code < 4 ? code : code - 1;
}

class MonitoredHost : public drivers::GemsHost {
public:
    explicit MonitoredHost(std::shared_ptr<drivers::GemsHost> chips) : m_chips(std::move(chips)) {}

    void opn_write(int chip, int reg, int value) override
    {
        if (chip == 0 && reg == KEY_ON_REGISTER && muted(key_channel(value)))
            value &= 0x0F; // a muted channel is keyed off instead
        if (chip == 0)
            drivers::opn_mirror_store(0, reg, value);
        m_chips->opn_write(chip, reg, value);
    }

    void play_dac_sample(int chip, int length, const std::uint8_t* data, int rate) override
    {
        // The DAC is FM channel 6, muted with it.
        if (length > 0 && muted(FM_CHANNELS - 1))
            return;
        m_chips->play_dac_sample(chip, length, data, rate);
    }

    void psg_write(int value, int chip) override
    {
        if (chip == 0)
            keep_psg_status(value);
        m_chips->psg_write(value, chip);
    }

private:
    static bool muted(int channel)
    {
        return channel >= 0 && channel < FM_CHANNELS && state().channel_mute[channel] != 0;
    }

    // Latch bytes name their channel; a data byte belongs to the channel latched last.
    void keep_psg_status(int value)
    {
        if (value & 0x80)
            m_latched = (value >> 5) & 3;
        drivers::PsgChannelStatus status = drivers::psg_channel_status(m_latched);
        if (value & 0x80) {
            status.latch = value;
            if (value & 0x10)
                status.level = std::uint8_t(value & 0x0F);
            else if (m_latched == 3)
                status.noise_control = std::uint8_t(value & 0x0F);
        } else {
            status.data = value;
        }
        drivers::set_psg_channel_status(m_latched, status);
    }

    std::shared_ptr<drivers::GemsHost> m_chips;
    int m_latched = 0;
};

} // namespace

std::shared_ptr<drivers::GemsHost> make_monitored_host(std::shared_ptr<drivers::GemsHost> chips)
{
    return std::make_shared<MonitoredHost>(chips ? std::move(chips) : drivers::make_chip_host());
}

} // namespace sound
