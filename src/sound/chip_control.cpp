// Chip silencing and the FM note frequency.
#include "sound/chip_control.h"

#include "drivers/gems_player.h"
#include "drivers/gems_sequencer.h"
#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "sound/sound_state.h"

namespace sound {

namespace {
constexpr int FM_CHIPS = 3;
}

std::uint16_t note_to_ym2612_freq(std::int16_t note, std::int16_t pitch)
{
    return static_cast<std::uint16_t>(drivers::gems_fm_frequency(note, pitch));
}

void release_fm_channel(int chip, int port_base)
{
    for (int slot = 0; slot < 16; slot += 4)
        for (int ch = 0; ch < 3; ++ch)
            drivers::OPN_Write(chip, 0x80 + slot + ch + port_base, 0x0F);
}

void fm_key_off_all(int chip)
{
    for (int code : {0, 1, 2, 4, 5, 6})
        drivers::OPN_Write(chip, 0x28, code);
}

void fm_pan_center_all(int chip)
{
    for (int reg : {0xB4, 0xB5, 0xB6, 0x1B4, 0x1B5, 0x1B6})
        drivers::OPN_Write(chip, reg, 0xC0);
}

void reset_sound_chips()
{
    for (int port_base : {0, 0x100})
        for (int chip = 0; chip < FM_CHIPS; ++chip)
            release_fm_channel(chip, port_base);
    for (int chip = 0; chip < FM_CHIPS; ++chip)
        fm_key_off_all(chip);
    drivers::silence_psg_env_tables();
    psg_silence_all();
    for (int chip = 0; chip < FM_CHIPS; ++chip)
        fm_pan_center_all(chip);
    state().playing_sample = 0;
}

void psg_silence_all()
{
    for (int chip = 0; chip < 2; ++chip)
        for (int latch : {0x9F, 0xBF, 0xDF, 0xFF})
            drivers::psg_write(latch, chip);
}

void stop_gems_player()
{
    drivers::gemsplay_stop();
}

} // namespace sound
