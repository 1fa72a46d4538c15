// The players' monitored chip host and the mutes it honours.
#include "sound/sound_host.h"

#include "drivers/opn_driver.h"
#include "drivers/psg_envelope.h"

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
    MonitoredHost(std::shared_ptr<drivers::GemsHost> chips,
                  std::shared_ptr<const ChannelMutes> mutes)
        : m_chips(std::move(chips)), m_mutes(std::move(mutes))
    {
    }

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
    bool muted(int channel) const { return m_mutes && m_mutes->muted(channel); }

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
    std::shared_ptr<const ChannelMutes> m_mutes;
    int m_latched = 0;
};

} // namespace

void ChannelMutes::set_muted(int channel, bool muted)
{
    if (channel >= 0 && channel < FM_CHANNELS)
        m_muted[std::size_t(channel)] = muted ? 1 : 0;
}

bool ChannelMutes::muted(int channel) const
{
    return channel >= 0 && channel < FM_CHANNELS && m_muted[std::size_t(channel)] != 0;
}

std::shared_ptr<drivers::GemsHost> make_monitored_host(std::shared_ptr<drivers::GemsHost> chips,
                                                       std::shared_ptr<const ChannelMutes> mutes)
{
    return std::make_shared<MonitoredHost>(chips ? std::move(chips) : drivers::make_chip_host(),
                                           std::move(mutes));
}

} // namespace sound
