// The FM instrument editor's test melody: the writes of each step for both options, the octave
// and the operator mask in the key-on value, "Repeat", and the parked step after "Stop".
#include "sound/fm_test_melody.h"

#include "drivers/gems_host.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Writes = std::vector<std::pair<int, int>>;

class Recorder : public drivers::GemsHost {
public:
    void opn_write(int chip, int reg, int value) override
    {
        EXPECT_EQ(chip, 0);
        writes.emplace_back(reg, value);
    }
    Writes writes;
};

void set(sound::TestMelody& m, int octave, int mask, bool sfx, bool repeat)
{
    m.step = 0;
    m.octave = std::uint8_t(octave);
    m.key_mask = std::uint8_t(mask);
    m.sfx_note = sfx ? 1 : 0;
    m.repeat = repeat ? 1 : 0;
}

// Runs the thread for `steps` steps (the wait says stop after the last one).
Writes run(sound::TestMelody& m, int steps)
{
    Recorder chips;
    int waits = 0;
    sound::fm_test_melody_thread(m, chips, [&](int ms) {
        EXPECT_EQ(ms, 100);
        return ++waits < steps;
    });
    return chips.writes;
}

// Frequency words: note 48 = block 4, F 644 = 0x2284; 52 = 811 + 0x2000 = 0x232B;
// 55 = 965 + 0x2000 = 0x23C5.
const Writes DO_MI_SOL_OCTAVE_4{
    {0xA6, 0x22}, {0xA2, 0x84}, {0x28, 0xF2}, {0x28, 2}, // steps 1 and 4
    {0xA6, 0x23}, {0xA2, 0x2B}, {0x28, 0xF2}, {0x28, 2}, // steps 7 and 10
    {0xA6, 0x23}, {0xA2, 0xC5}, {0x28, 0xF2}, {0x28, 2}, // steps 13 and 16
};

TEST(FmTestMelody, DoMiSolThenIdles)
{
    sound::TestMelody m;
    set(m, 4, 15, false, false);
    EXPECT_EQ(run(m, 40), DO_MI_SOL_OCTAVE_4);
    // Parked between 20 and 21 after the melody.
    EXPECT_GE(m.step, 20);
    EXPECT_LE(m.step, 21);
}

TEST(FmTestMelody, OctaveAndOperatorMask)
{
    const struct {
        int octave;
        int mask;
        Writes first;
    } cases[] = {
        {0, 15, {{0xA6, 0x02}, {0xA2, 0x84}, {0x28, 0xF2}}},
        {4, 5, {{0xA6, 0x22}, {0xA2, 0x84}, {0x28, 0x52}}}, // OP1 and OP3
        {7, 8, {{0xA6, 0x3A}, {0xA2, 0x84}, {0x28, 0x82}}}, // note 84, block 7
        {4, 0, {{0xA6, 0x22}, {0xA2, 0x84}, {0x28, 0x02}}},
    };
    for (const auto& c : cases) {
        sound::TestMelody m;
        set(m, c.octave, c.mask, false, false);
        EXPECT_EQ(run(m, 1), c.first) << c.octave << " " << c.mask;
    }
}

TEST(FmTestMelody, SfxNoteHoldsFromStep1To19WhateverTheOctave)
{
    sound::TestMelody m;
    set(m, 7, 15, true, false);
    const Writes expected{{0xA6, 0x22}, {0xA2, 0x84}, {0x28, 0xF2}, {0x28, 2}};
    EXPECT_EQ(run(m, 40), expected);
    // Key-off at step 19: 18 steps give only the key-on.
    set(m, 7, 15, true, false);
    EXPECT_EQ(run(m, 18).size(), 3u);
}

TEST(FmTestMelody, RepeatStartsAgainAfterStep19)
{
    sound::TestMelody m;
    set(m, 4, 15, false, true);
    Writes expected = DO_MI_SOL_OCTAVE_4;
    expected.insert(expected.end(), {{0xA6, 0x22}, {0xA2, 0x84}, {0x28, 0xF2}});
    // 19 steps, then step 1 again as the 20th.
    EXPECT_EQ(run(m, 20), expected);
}

TEST(FmTestMelody, StopParksAndPlayRestarts)
{
    sound::TestMelody m;
    set(m, 4, 15, false, false);
    Recorder chips;
    // "Stop" sets step 20: nothing plays from there on.
    m.step = sound::TEST_MELODY_STOP_STEP;
    for (int k = 0; k < 6; ++k) {
        sound::play_test_melody_step(m, chips);
        ++m.step;
    }
    EXPECT_TRUE(chips.writes.empty());
    // "Play" while running sets step 0: the next step is the first note.
    m.step = 0;
    sound::play_test_melody_step(m, chips);
    ++m.step;
    sound::play_test_melody_step(m, chips);
    const Writes expected{{0xA6, 0x22}, {0xA2, 0x84}, {0x28, 0xF2}};
    EXPECT_EQ(chips.writes, expected);
}

} // namespace
