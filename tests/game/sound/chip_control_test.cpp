// The FM note frequency word, and what silencing the chips does and leaves alone.
#include "sound/chip_control.h"

#include "drivers/gems_player.h"
#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "platform/audio/audio_state.h"
#include "sound/sound_state.h"

#include <gtest/gtest.h>

namespace {

// A register of an open FM chip, read under the driver's lock.
int fm_register(int chip, int reg)
{
    drivers::OpnState& s = drivers::opn_state();
    std::lock_guard lock(s.chips_mutex);
    return s.chips.at(static_cast<std::size_t>(chip))->read_register(reg);
}

drivers::EgState fm_operator_state(int chip, int ch, int op)
{
    drivers::OpnState& s = drivers::opn_state();
    std::lock_guard lock(s.chips_mutex);
    return s.chips.at(static_cast<std::size_t>(chip))->operator_state(ch, op);
}

} // namespace

TEST(NoteToYm2612Freq, WorkedValues)
{
    struct Case {
        int note, pitch;
        std::uint16_t word;
    };
    static const Case CASES[] = {
        {0, 0, 0x284},         {12, 0, 0xA84},      {69, 0, 0x2C3B},    {95, 0, 0x3CBF},
        {96, 0, 0x3D07},       {127, 0, 0x3D07},    {95, 255, 0x3D07},  {60, 128, 0x2A97},
        {60, 256, 0x2AAA},     {61, 0, 0x2AAA},     {60, -256, 0x24BF}, {59, 0, 0x24BF},
        {1, -1, 0x2A9},        {0, -1, 0x284},      {-5, 0, 0x284},     {11, 255, 0x4BF + 72},
        {0, 24 * 256, 0x1284}, {40, -32768, 0x284},
    };
    for (const auto& c : CASES)
        EXPECT_EQ(sound::note_to_ym2612_freq(static_cast<std::int16_t>(c.note),
                                             static_cast<std::int16_t>(c.pitch)),
                  c.word)
            << c.note << " " << c.pitch;
}

class ResetSoundChips : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(drivers::OpenOPNDriver(3), 1); }
};

TEST_F(ResetSoundChips, SilencesEverythingButTheDacLfoAndChannel3Mode)
{
    for (int chip = 0; chip < 3; ++chip) {
        for (int reg = 0x80; reg < 0x90; ++reg) {
            drivers::OPN_Write(chip, reg, 0x20);
            drivers::OPN_Write(chip, 0x100 + reg, 0x20);
        }
        for (int reg : {0xB4, 0xB5, 0xB6, 0x1B4, 0x1B5, 0x1B6})
            drivers::OPN_Write(chip, reg, 0x40);
        for (int code : {0, 1, 2, 4, 5, 6})
            drivers::OPN_Write(chip, 0x28, 0xF0 | code);
    }
    drivers::OPN_Write(2, 0x22, 0x0B);
    drivers::OPN_Write(2, 0x27, 0x40);
    const std::uint8_t pcm[4] = {0x10, 0xF0, 0x10, 0xF0};
    drivers::PlayDACSample(2, 4, pcm, 100);
    drivers::build_psg_attack_env(0, 4, 0);
    for (int chip = 0; chip < 2; ++chip)
        for (int latch : {0x90, 0xB2, 0xD4, 0xF0})
            drivers::psg_write(latch, chip);
    sound::state().playing_sample = 7;

    sound::reset_sound_chips();

    for (int chip = 0; chip < 3; ++chip) {
        for (int port : {0, 0x100}) {
            for (int reg = 0x80; reg < 0x90; ++reg) {
                if ((reg & 3) != 3) {
                    EXPECT_EQ(fm_register(chip, port + reg), 0x0F) << chip << " " << port + reg;
                }
            }
            for (int reg = 0xB4; reg < 0xB7; ++reg)
                EXPECT_EQ(fm_register(chip, port + reg), 0xC0);
        }
        for (int ch = 0; ch < 6; ++ch)
            for (int op = 1; op <= 4; ++op)
                EXPECT_EQ(fm_operator_state(chip, ch, op), drivers::EG_RELEASE);
    }
    for (int chip = 0; chip < 2; ++chip)
        for (int channel = 0; channel < 4; ++channel)
            EXPECT_EQ(
                drivers::psg_state().chips[static_cast<std::size_t>(chip)].attenuation(channel),
                15);
    // The envelope tables are silent: a note started on any channel, through its attack (30
    // steps on channel 0) and decay, makes only silence.
    for (int channel = 0; channel < 4; ++channel)
        drivers::set_psg_key_state(channel, 40, 40, 0);
    for (int step = 0; step < 45; ++step) {
        drivers::psg_envelope_step();
        for (int channel = 0; channel < 4; ++channel)
            EXPECT_EQ(drivers::psg_state().chips[0].attenuation(channel), 15) << step;
    }
    EXPECT_EQ(sound::state().playing_sample, 0);

    // Left alone: the DAC sample, the LFO and channel-3 mode.
    EXPECT_EQ(fm_register(2, 0x22), 0x0B);
    EXPECT_EQ(fm_register(2, 0x27), 0x40);
    drivers::OpnState& s = drivers::opn_state();
    std::lock_guard lock(s.chips_mutex);
    EXPECT_TRUE(s.chips[2]->dac_stream_playing());
}

TEST_F(ResetSoundChips, PsgSilenceAllTouchesOnlyThePsg)
{
    for (int chip = 0; chip < 2; ++chip)
        for (int latch : {0x90, 0xB2, 0xD4, 0xF0})
            drivers::psg_write(latch, chip);
    drivers::OPN_Write(0, 0x80, 0x25);
    sound::state().playing_sample = 3;
    sound::psg_silence_all();
    for (int chip = 0; chip < 2; ++chip)
        for (int channel = 0; channel < 4; ++channel)
            EXPECT_EQ(
                drivers::psg_state().chips[static_cast<std::size_t>(chip)].attenuation(channel),
                15);
    EXPECT_EQ(fm_register(0, 0x80), 0x25);
    EXPECT_EQ(sound::state().playing_sample, 3);
}

// With no song the stop writes nothing: what other players left sounding keeps sounding.
TEST_F(ResetSoundChips, StopGemsPlayerWithoutASong)
{
    drivers::GemsPlayer player;
    drivers::OPN_Write(0, 0x80, 0x25);
    drivers::OPN_Write(0, 0x28, 0xF0); // all four operators of channel 1 keyed on
    drivers::psg_write(0x90, 0);       // PSG channel 0 at full volume
    ASSERT_NE(fm_operator_state(0, 0, 1), drivers::EG_RELEASE);
    player.stop();
    EXPECT_EQ(fm_register(0, 0x80), 0x25);
    for (int op = 1; op <= 4; ++op)
        EXPECT_NE(fm_operator_state(0, 0, op), drivers::EG_RELEASE) << op;
    EXPECT_EQ(drivers::psg_state().chips[0].attenuation(0), 0);
}
