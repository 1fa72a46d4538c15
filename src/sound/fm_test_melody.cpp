// The test melody of the FM instrument editor.
#include "sound/fm_test_melody.h"

#include "sound/chip_control.h"

namespace sound {

namespace {

constexpr int KEY_REGISTER = 0x28;
// Channel 3 of port 0: frequency registers and key code.
constexpr int FREQ_HIGH = 0xA6;
constexpr int FREQ_LOW = 0xA2;
constexpr int KEY_CODE = 2;
constexpr int SFX_KEY_OFF_STEP = 19;

void key_on(const TestMelody& melody, drivers::GemsHost& chips, int note)
{
    const int f = note_to_ym2612_freq(std::int16_t(note), 0);
    chips.opn_write(0, FREQ_HIGH, f >> 8);
    chips.opn_write(0, FREQ_LOW, f & 0xFF);
    chips.opn_write(0, KEY_REGISTER, (melody.key_mask & 0x0F) * 16 + KEY_CODE);
}

} // namespace

void play_test_melody_step(TestMelody& melody, drivers::GemsHost& chips)
{
    std::int32_t step = melody.step;
    if (step < 0 || step > TEST_MELODY_LAST_STEP)
        return;
    if (melody.sfx_note != 0) {
        if (step == 1)
            key_on(melody, chips, TEST_MELODY_SFX_NOTE);
        else if (step == SFX_KEY_OFF_STEP)
            chips.opn_write(0, KEY_REGISTER, KEY_CODE);
    } else {
        const int v = test_melody_notes[std::size_t(step)];
        if (v > 0)
            key_on(melody, chips, v - 1 + 12 * (melody.octave & 7));
        else if (v == -1)
            chips.opn_write(0, KEY_REGISTER, KEY_CODE);
    }
    // The editor may have moved the step meanwhile ("Play", "Stop"); its choice wins.
    if (step == SFX_KEY_OFF_STEP && melody.repeat != 0)
        melody.step.compare_exchange_strong(step, 0);
    else if (step == TEST_MELODY_LAST_STEP)
        melody.step.compare_exchange_strong(step, TEST_MELODY_STOP_STEP);
}

void fm_test_melody_thread(TestMelody& melody, drivers::GemsHost& chips,
                           const std::function<bool(int ms)>& wait)
{
    melody.step = 1;
    for (;;) {
        play_test_melody_step(melody, chips);
        if (!wait(TEST_MELODY_STEP_MS))
            return;
        ++melody.step;
    }
}

} // namespace sound
