// The track thread in the started program, heard through a mix pulled at a device's pace: with
// four busy threads beside it, every FM and PSG note of a track starts within 5 ms of its row's
// time.
#include "shell/program_fixture.h"

#include "drivers/gems_banks.h"
#include "shell/app/event_loop.h"
#include "shell/sounds/track_thread.h"
#include "sound/sound_state.h"
#include "support/audio_analysis.h"
#include "support/paced_mix.h"

#include <optional>

namespace shelltest {

namespace {

using TrackThread = StartedProgram;

// A sine voice: algorithm 7, operator 1 alone at full level, attack and release at once.
sound::InstrumentRecord sine_voice()
{
    sound::InstrumentRecord in{"sine", std::vector<std::uint8_t>(drivers::GEMS_FM_PATCH_SIZE), {}};
    in.patch[0] = drivers::GEMS_PATCH_FM;
    in.patch[3] = 0x07;
    in.patch[4] = 0xC0;
    for (int op = 0; op < 4; ++op) {
        const std::uint8_t regs[6] = {0x01, std::uint8_t(op == 0 ? 0 : 127), 0x1F, 0, 0, 0x0F};
        std::copy(std::begin(regs), std::end(regs), in.patch.begin() + 5 + 6 * op);
    }
    in.patch[37] = 0xF0;
    return in;
}

// A PSG tone whose attack, decay and release reach their levels at once: full volume from its
// first envelope step.
sound::InstrumentRecord square_voice()
{
    return {"square", {drivers::GEMS_PATCH_PSG_TONE, 0, 32, 0, 0, 32, 32}, {}};
}

// Rows (24 ms each at tempo 120) where a note of 3 rows starts on FM channel 1, then where one
// starts on a PSG tone channel (the track's second channel).
const std::vector<int> SCORE_ROWS = {10, 22, 31, 47, 58, 66, 83, 95, 104, 121};
const std::vector<int> PSG_ROWS = {140, 152, 161, 177, 188, 199};

TEST_F(TrackThread, EveryNoteStartsOnItsRowBesideBusyThreads)
{
    sound::TrackTables tables;
    tables.instruments = {sine_voice(), square_voice()};
    tables.track.assign(2, sound::TrackChannel(std::size_t(PSG_ROWS.back() + 20)));
    for (int row : SCORE_ROWS) {
        sound::TrackEvent& on = tables.track[0][std::size_t(row)];
        on.note = 57;
        on.patch = 1;
        on.duration = 3;
        tables.track[0][std::size_t(row + 3)].note = sound::TRACK_KEY_OFF;
    }
    // The PSG note ends by its duration.
    for (int row : PSG_ROWS) {
        sound::TrackEvent& on = tables.track[1][std::size_t(row)];
        on.note = 57;
        on.patch = 2;
        on.duration = 3;
    }
    std::vector<int> rows = SCORE_ROWS;
    rows.insert(rows.end(), PSG_ROWS.begin(), PSG_ROWS.end());
    std::optional<testenv::BusyThreads> busy(4);
    testenv::PacedMix mix([] { shell::run_event_loop(shell::LoopMode::UNTIL_IDLE); });
    std::vector<double> sound = mix.pull_ms(300);
    sound::state().track_tempo = 120;
    shell::start_track_player(tables);
    for (int k = 0; k < 1000 && shell::track_thread_running(); ++k) {
        const std::vector<double> more = mix.pull_ms(10);
        sound.insert(sound.end(), more.begin(), more.end());
    }
    busy.reset();
    ASSERT_FALSE(shell::track_thread_running());
    const std::vector<double> onsets = testenv::note_onsets_ms(sound, 15);
    ASSERT_EQ(onsets.size(), rows.size()) << "loudest " << testenv::peak_to_peak(sound);
    for (std::size_t k = 1; k < onsets.size(); ++k)
        EXPECT_NEAR(onsets[k] - onsets[0], 24.0 * (rows[k] - rows[0]), 5.0) << "note " << k;
}

} // namespace

} // namespace shelltest
