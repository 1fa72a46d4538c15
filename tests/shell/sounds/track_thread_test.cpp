// The track thread in the started program, heard through a mix pulled at a device's pace: with
// four busy threads beside it, every FM and PSG note of a track starts on its row, within 5 ms,
// after the note before it (a player that falls behind moves all that follows, never one note);
// a device that stands still, then pulls late, still hears every note; a track keeps the tempo it
// started with, and a mute set through the players' owner silences its FM channel on the chips
// at once.
#include "shell/program_fixture.h"

#include "drivers/gems_banks.h"
#include "platform/audio/output.h"
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/page_of.h"
#include "shell/sounds/sounds_page.h"
#include "shell/sounds/track_thread.h"
#include "sound/sound_host.h"
#include "support/audio_analysis.h"
#include "support/eventually.h"
#include "support/paced_mix.h"

#include <array>
#include <cmath>
#include <functional>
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

// A track of `length` rows with a note of 3 rows on each of `fm_rows` and `psg_rows`.
sound::TrackTables notes_at(const std::vector<int>& fm_rows, const std::vector<int>& psg_rows,
                            int length)
{
    sound::TrackTables tables;
    tables.instruments = {sine_voice(), square_voice()};
    tables.track.assign(2, sound::TrackChannel(std::size_t(length)));
    for (int row : fm_rows) {
        sound::TrackEvent& on = tables.track[0][std::size_t(row)];
        on.note = 57;
        on.patch = 1;
        on.duration = 3;
        tables.track[0][std::size_t(row + 3)].note = sound::TRACK_KEY_OFF;
    }
    // The PSG note ends by its duration.
    for (int row : psg_rows) {
        sound::TrackEvent& on = tables.track[1][std::size_t(row)];
        on.note = 57;
        on.patch = 2;
        on.duration = 3;
    }
    return tables;
}

// Waits, running the loop, until `ready`; false when it never is.
bool wait_for(const std::function<bool()>& ready)
{
    return testenv::eventually(ready, [] { shell::run_event_loop(shell::LoopMode::UNTIL_IDLE); });
}

// What `tables` played at `tempo` on the track thread sound like, the mix pulled at a device's
// pace: `meanwhile` runs once the player has begun (its second row of a track of over 100 rows,
// which moves the progress at every row), on the UI thread.
std::vector<double> hear_track(const sound::TrackTables& tables, int tempo,
                               const std::function<void()>& meanwhile = {})
{
    shell::SoundsPageState& page = shelltest::page_of<shell::SoundsPage>().sounds_state();
    testenv::PacedMix mix([] { shell::run_event_loop(shell::LoopMode::UNTIL_IDLE); });
    std::vector<double> sound = mix.pull_ms(300);
    const auto pull = [&mix, &sound] {
        const std::vector<double> more = mix.pull_ms(10);
        sound.insert(sound.end(), more.begin(), more.end());
    };
    page.track_progress = 0;
    shell::start_track_player(page, tables, tempo);
    if (meanwhile) {
        EXPECT_TRUE(testenv::eventually([&page] { return page.track_progress >= 2; }, pull));
        meanwhile();
    }
    // The thread ends once the stream has played the song, or by the wall clock where the
    // stream stood still meanwhile (a pull held up past a quarter second): what it left queued
    // sounds as the pulls go on, so they go on until a stretch longer than any rest of the
    // song is quiet.
    constexpr std::size_t longest_rest = 600 * 441 / 10;
    const auto quiet_for_a_rest = [&sound] {
        return sound.size() >= longest_rest &&
               testenv::change_db(std::vector<double>(sound.end() - std::ptrdiff_t(longest_rest),
                                                      sound.end())) < -80.0;
    };
    for (int k = 0; k < 1000 && (shell::track_thread_running() || !quiet_for_a_rest()); ++k)
        pull();
    EXPECT_FALSE(shell::track_thread_running());
    return sound;
}

TEST_F(TrackThread, EveryNoteKeepsItsPlaceAfterTheOneBeforeBesideBusyThreads)
{
    const sound::TrackTables tables = notes_at(SCORE_ROWS, PSG_ROWS, PSG_ROWS.back() + 20);
    std::vector<int> rows = SCORE_ROWS;
    rows.insert(rows.end(), PSG_ROWS.begin(), PSG_ROWS.end());
    std::optional<testenv::BusyThreads> busy(4);
    const std::vector<double> sound = hear_track(tables, 120);
    busy.reset();
    ASSERT_FALSE(shell::track_thread_running());
    std::vector<double> score;
    for (int row : rows)
        score.push_back(24.0 * row);
    EXPECT_EQ(testenv::onsets_off_score(testenv::note_onsets_ms(sound, 15), score, 5.0), "")
        << "loudest " << testenv::peak_to_peak(sound);
}

// The device stops pulling while the track plays on past an FM note and a PSG note, key-ons and
// key-offs, then pulls once, late: both notes sound in that pull, each on its row. So they do when
// the track has ended meanwhile: its closing silence waits on the stream behind them.
TEST_F(TrackThread, NotesPlayedWhileTheDeviceStandsStillSoundInItsLatePull)
{
    const int fm_row = 20;
    const int psg_row = 30;
    struct Case {
        const char* name;
        int rows;
        bool ends_before_the_pull;
        int late_ms;
    };
    const Case cases[] = {
        {"stopped after the late pull", 200, false, 1500},
        {"ended before the late pull", 120, true, 3000},
    };
    audio::close_output();
    audio::NullDevice device;
    const auto pull_ms = [&device](int ms) {
        return testenv::side_of(device.pull(std::size_t(ms) * 441 / 10), 0);
    };
    shell::SoundsPageState& page = shelltest::page_of<shell::SoundsPage>().sounds_state();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> sound = pull_ms(300);
        page.track_progress = 0;
        shell::start_track_player(page, notes_at({fm_row}, {psg_row}, c.rows), 120);
        // Pulled at the device's pace until the player has begun, ahead of the stream.
        testenv::eventually([&page] { return page.track_progress >= 2; },
                            [&] {
                                const std::vector<double> more = pull_ms(10);
                                sound.insert(sound.end(), more.begin(), more.end());
                            });
        ASSERT_GE(page.track_progress, 2);
        // Nothing pulls while the player goes past both notes, or to its end.
        ASSERT_TRUE(wait_for([&c, &page] {
            return c.ends_before_the_pull ? !shell::track_thread_running()
                                          : page.track_progress >= psg_row + 10;
        }));
        const std::vector<double> late = pull_ms(c.late_ms);
        sound.insert(sound.end(), late.begin(), late.end());
        shell::state().players.request_stop();
        ASSERT_TRUE(wait_for([] { return !shell::track_thread_running(); }));
        const std::vector<double> onsets = testenv::note_onsets_ms(sound, 15);
        ASSERT_EQ(onsets.size(), 2u) << "loudest " << testenv::peak_to_peak(sound);
        EXPECT_NEAR(onsets[1] - onsets[0], 24.0 * (psg_row - fm_row), 5.0);
    }
}

// The tempo bar moved while a track plays is the page's tempo, for the tracks it starts next: the
// running track keeps the tempo it started with, its notes the rows of that tempo.
TEST_F(TrackThread, ATrackKeepsTheTempoItStartedWith)
{
    const int fm_row = 20;
    const int psg_row = 30;
    // The bar takes the user's moves on its page.
    ui::model().user_click(shell::BUTTON_SOUNDS);
    shell::run_event_loop(shell::LoopMode::UNTIL_IDLE);
    const std::vector<double> sound = hear_track(notes_at({fm_row}, {psg_row}, 120), 120, [] {
        ui::model().user_set_state(shell::TRACK_BAR_TEMPO, 40);
        shell::run_event_loop(shell::LoopMode::UNTIL_IDLE);
    });
    EXPECT_EQ(shelltest::page_of<shell::SoundsPage>().sounds_state().track_tempo, 40);
    EXPECT_EQ(shell::state().players.track_settings().tempo, 120);
    const std::vector<double> onsets = testenv::note_onsets_ms(sound, 15);
    ASSERT_EQ(onsets.size(), 2u) << "loudest " << testenv::peak_to_peak(sound);
    EXPECT_NEAR(onsets[1] - onsets[0], 24.0 * (psg_row - fm_row), 5.0);
}

// A solo changed through the players' owner while a track plays counts either way: the FM note on
// channel 1 stays silent when that channel is muted during the track and sounds when it is
// unmuted during the track; the PSG note (no FM channel) always sounds.
TEST_F(TrackThread, AMuteSetThroughTheOwnerSilencesItsChannelOnTheChips)
{
    struct Case {
        const char* name;
        int channel; // -1: none
        bool muted_before;
        bool muted_during;
        std::size_t notes_heard;
    };
    const Case cases[] = {
        {"none muted", -1, false, false, 2},
        {"FM channel 1 muted during", 0, false, true, 1},
        {"FM channel 2 muted during", 1, false, true, 2},
        {"FM channel 1 unmuted during", 0, true, false, 2},
    };
    shell::Players& players = shell::state().players;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.channel >= 0)
            players.set_channel_muted(c.channel, c.muted_before);
        const std::vector<double> sound =
            hear_track(notes_at({20}, {30}, 120), 120, [&players, &c] {
                if (c.channel >= 0)
                    players.set_channel_muted(c.channel, c.muted_during);
            });
        EXPECT_EQ(testenv::note_onsets_ms(sound, 15).size(), c.notes_heard)
            << "loudest " << testenv::peak_to_peak(sound);
        if (c.channel >= 0)
            players.set_channel_muted(c.channel, false);
    }
}

} // namespace

} // namespace shelltest
