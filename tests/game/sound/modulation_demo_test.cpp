// The modulation demonstration: its tempo, the pitch sequence of the step rows, and the register
// writes of one note, its key-off and a stop request (frequency words worked out by hand from the
// YM2612 F-number table).
#include "sound/modulation_demo.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Writes = std::vector<std::pair<int, int>>;

// The chips as the note reaches them: every register write of chip 0 in order.
class RecordingChips : public drivers::GemsHost {
public:
    void opn_write(int chip, int reg, int value) override
    {
        EXPECT_EQ(chip, 0);
        writes.emplace_back(reg, value);
        if (reg == 0x28 && value == 0 && waits != nullptr)
            key_offs.push_back(waits->size());
    }
    Writes writes;
    // The ticks waited before each key-off.
    const std::vector<int>* waits = nullptr;
    std::vector<std::size_t> key_offs;
};

TEST(ModulationDemo, TempoIsHeldAndGivesTicks)
{
    const struct {
        int bpm, shown, ms;
    } cases[] = {{20, 40, 72}, {300, 255, 11}, {150, 150, 19}, {40, 40, 72}, {255, 255, 11}};
    for (const auto& c : cases) {
        EXPECT_EQ(sound::clamp_modulation_bpm(c.bpm), c.shown) << c.bpm;
        EXPECT_EQ(sound::modulation_tick_ms(c.bpm), c.ms) << c.bpm;
    }
}

TEST(ModulationDemo, PitchSequenceFollowsTheRows)
{
    EXPECT_EQ(sound::modulation_pitch_sequence({{2, 10}, {3, -5}}),
              (std::vector<std::int16_t>{0, 10, 20, 15, 10, 5}));
    EXPECT_EQ(sound::modulation_pitch_sequence({}), (std::vector<std::int16_t>{0}));
    // Ticks count modulo 256; values wrap in 16 bits.
    EXPECT_EQ(sound::modulation_pitch_sequence({{257, 0x7FFF}, {1, 1}}),
              (std::vector<std::int16_t>{0, 0x7FFF, -0x8000}));
}

struct NoteRun {
    RecordingChips chips;
    std::vector<int> waits;
    std::vector<int> shown;
    std::atomic<std::uint8_t> changed{0};
    int stop_after_waits = -1;

    const std::vector<std::size_t>& key_offs = chips.key_offs;

    void play(const sound::ModulationDemoSettings& settings, int mask)
    {
        chips.waits = &waits;
        sound::ModulationDemoLink link;
        link.modulation_changed = &changed;
        link.show_frequency = [this](std::uint16_t f) { shown.push_back(f); };
        link.wait = [this](int ms) {
            waits.push_back(ms);
            if (int(waits.size()) == stop_after_waits)
                changed = 1;
            return true;
        };
        EXPECT_EQ(sound::modulation_demo_thread(mask, settings, chips, link), 0);
    }
};

TEST(ModulationDemo, NoteFollowsTheSequenceAndKeysOffAtItsDuration)
{
    sound::ModulationDemoSettings settings;
    settings.bpm = 150;
    settings.note = 45; // block 3, F-number 1083 (0x43B), to 1147 a semitone up
    settings.duration = 4;
    settings.start = 0;
    settings.rows = {{2, 10}, {3, -5}};
    NoteRun run;
    run.play(settings, 15);
    // Ticks 1..5 apply 10, 20, 15, 10 and the last step's 5: 1083 + 64 x pitch / 256.
    const Writes expected = {{0xA4, 0x1C}, {0xA0, 0x3B}, {0x28, 0xF0}, {0xA4, 0x1C}, {0xA0, 0x3D},
                             {0xA4, 0x1C}, {0xA0, 0x40}, {0xA4, 0x1C}, {0xA0, 0x3E}, {0xA4, 0x1C},
                             {0xA0, 0x3D}, {0x28, 0x00}, {0xA4, 0x1C}, {0xA0, 0x3C}};
    EXPECT_EQ(run.chips.writes, expected);
    EXPECT_EQ(run.shown, (std::vector<int>{0x1C3B, 0x1C3D, 0x1C40, 0x1C3E, 0x1C3D, 0x1C3C}));
    EXPECT_EQ(run.waits, std::vector<int>(14, 19)) << "ten ticks of release follow";
}

TEST(ModulationDemo, EmptyRowsHoldTheStartPitch)
{
    sound::ModulationDemoSettings settings;
    settings.note = 45;
    settings.start = -256; // a semitone down: note 44, F-number 1022 (0x3FE)
    settings.duration = 70;
    NoteRun run;
    run.play(settings, 0x3);
    const Writes expected = {{0xA4, 0x1B}, {0xA0, 0xFE}, {0x28, 0x30}, {0x28, 0x00}};
    EXPECT_EQ(run.chips.writes, expected);
    EXPECT_EQ(run.waits.size(), 80u);
}

// Every length keys the note off once, at its tick (an empty "Dur" field reads as 0), and every
// step of the rows sounds, the last one included, as the song's player applies them.
TEST(ModulationDemo, EveryNoteEndsKeyedOffAfterEveryStep)
{
    const struct {
        int duration;
        std::vector<drivers::GemsModulationSegment> rows;
        std::size_t waits_before_key_off;
        std::size_t waits;
        int last_frequency;
    } cases[] = {
        // One tick of +256: a semitone up, note 46, F-number 1147 (0x47B).
        {0, {{1, 256}}, 0, 10, 0x1C7B},
        {1, {{1, 256}}, 0, 11, 0x1C7B},
        {3, {{1, 256}}, 2, 13, 0x1C7B},
        // Ten ticks of +4 within the release: 1083 + 64 x 40 / 256 = 1093 (0x445).
        {0, {{10, 4}}, 0, 10, 0x1C45},
        {70, {}, 69, 80, 0x1C3B},
    };
    for (const auto& c : cases) {
        sound::ModulationDemoSettings settings;
        settings.note = 45;
        settings.duration = c.duration;
        settings.rows = c.rows;
        NoteRun run;
        run.play(settings, 15);
        const std::string name = "Dur " + std::to_string(c.duration);
        EXPECT_EQ(run.key_offs, std::vector<std::size_t>{c.waits_before_key_off}) << name;
        EXPECT_EQ(run.waits.size(), c.waits) << name;
        ASSERT_FALSE(run.shown.empty()) << name;
        EXPECT_EQ(run.shown.back(), c.last_frequency) << name;
    }
}

TEST(ModulationDemo, StopRequestEndsAtTheNextTickKeyedOff)
{
    sound::ModulationDemoSettings settings;
    settings.note = 45;
    settings.duration = 70;
    settings.rows = {{100, 1}};
    NoteRun run;
    run.stop_after_waits = 2;
    run.play(settings, 15);
    EXPECT_EQ(run.waits.size(), 2u);
    ASSERT_FALSE(run.chips.writes.empty());
    EXPECT_EQ(run.chips.writes.back(), std::make_pair(0x28, 0x00));
    EXPECT_EQ(run.changed, 0) << "the request is cleared when obeyed";
    EXPECT_EQ(run.shown.size(), 4u) << "start, ticks 1, 2 and 3";
}

} // namespace
