// Chip silencing and the FM note frequency.
#include "sound/chip_control.h"

#include "drivers/gems_host.h"
#include "drivers/gems_sequencer.h"
#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "platform/audio/timeline.h"
#include "sound/sound_state.h"

namespace sound {

namespace {

constexpr int FM_CHIPS = 3;

drivers::GemsHost& chips()
{
    static const std::shared_ptr<drivers::GemsHost> host = drivers::make_chip_host();
    return *host;
}

} // namespace

std::uint16_t note_to_ym2612_freq(std::int16_t note, std::int16_t pitch)
{
    return static_cast<std::uint16_t>(drivers::gems_fm_frequency(note, pitch));
}

void release_fm_channel(drivers::GemsHost& host, int chip, int port_base)
{
    for (int slot = 0; slot < 16; slot += 4)
        for (int ch = 0; ch < 3; ++ch)
            host.opn_write(chip, 0x80 + slot + ch + port_base, 0x0F);
}

void release_fm_channel(int chip, int port_base)
{
    release_fm_channel(chips(), chip, port_base);
}

void fm_key_off_all(drivers::GemsHost& host, int chip)
{
    for (int code : {0, 1, 2, 4, 5, 6})
        host.opn_write(chip, 0x28, code);
}

void fm_key_off_all(int chip)
{
    fm_key_off_all(chips(), chip);
}

void fm_pan_center_all(int chip)
{
    for (int reg : {0xB4, 0xB5, 0xB6, 0x1B4, 0x1B5, 0x1B6})
        drivers::OPN_Write(chip, reg, 0xC0);
}

void reset_sound_chips()
{
    // Writes a player queued on the stream would sound after the silence.
    audio::timeline().cancel();
    silence_sound_chips();
}

void silence_sound_chips()
{
    for (int port_base : {0, 0x100})
        for (int chip = 0; chip < FM_CHIPS; ++chip)
            release_fm_channel(chip, port_base);
    for (int chip = 0; chip < FM_CHIPS; ++chip)
        fm_key_off_all(chip);
    drivers::silence_psg_env_tables();
    // A note in its sustain keeps its level whatever the tables hold: it is ended too.
    drivers::psg_envelopes_off();
    psg_silence_all();
    for (int chip = 0; chip < FM_CHIPS; ++chip)
        fm_pan_center_all(chip);
    state().playing_sample = 0;
}

void dac_off(drivers::GemsHost& host, int chip)
{
    host.play_dac_sample(chip, 0, nullptr, 0);
    host.opn_write(chip, 0x2B, 0);
}

void dac_off(int chip)
{
    dac_off(chips(), chip);
}

void psg_silence_all(drivers::GemsHost& host)
{
    for (int chip = 0; chip < 2; ++chip)
        for (int latch : {0x9F, 0xBF, 0xDF, 0xFF})
            host.psg_write(latch, chip);
}

void psg_silence_all()
{
    psg_silence_all(chips());
}

void silence_song(drivers::GemsHost& host, int fm_chip)
{
    for (int port_base : {0, 0x100})
        release_fm_channel(host, fm_chip, port_base);
    fm_key_off_all(host, fm_chip);
    dac_off(host, fm_chip);
    psg_silence_all(host);
}

} // namespace sound
