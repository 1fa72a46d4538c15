// The Sounds page's VGM player headless on a copy of the sample tree: "load" reads a VGZ file
// and plays it, the "code logs" view fills the channel lists, "play" replays, and the item
// browser's Save writes the conversion as a GEMS project that the page then compiles and plays.
// Played against a mix pulled by hand: every note starts on its sample beside busy threads, and
// nothing sounds once the song has ended or "stop" was pressed.
#include "shell/sounds/sounds_page_fixture.h"

#include "drivers/gems_player.h"
#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "platform/audio/output.h"
#include "platform/os/clock.h"
#include "platform/ui/model.h"
#include "shell/about/about_page.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/startup.h"
#include "shell/app/state.h"
#include "shell/page_of.h"
#include "shell/sounds/sounds_page.h"
#include "shell/sounds/track_thread.h"
#include "shell/sounds/vgm_player_page.h"
#include "sound/about_track.h"
#include "sound/sound_state.h"
#include "sound/vgm_player.h"
#include "support/audio_analysis.h"
#include "support/eventually.h"
#include "support/paced_mix.h"
#include "support/stand_ins.h"
#include "support/ui_fixture.h"
#include "support/vgm_bytes.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>

#include <sys/stat.h>

namespace shelltest {

namespace {

using Bytes = std::vector<std::uint8_t>;

// A short song, its header laid out by hand: a 200-byte PCM block, an FM note on channel 1
// (A 440) while 150 DAC writes play, then a tenth of a second of release.
Bytes song()
{
    Bytes b = testenv::vgm_header(0x150);
    testenv::put32(b, 0x2C, 7670454);
    b.insert(b.end(), {0x67, 0x66, 0x00, 200, 0, 0, 0});
    for (int i = 0; i < 200; ++i)
        b.push_back(std::uint8_t(0x80 + (i % 16) * 4));
    b.insert(b.end(), {0x52, 0xB0, 0x07, 0x52, 0xB4, 0xC0, 0x52, 0x30, 0x01, 0x52, 0x40, 0x00,
                       0x52, 0x50, 0x1F, 0x52, 0x80, 0x05, 0x52, 0x44, 0x7F, 0x52, 0x48, 0x7F,
                       0x52, 0x4C, 0x7F, 0x52, 0xA4, 0x24, 0x52, 0xA0, 0x3B, 0x52, 0x28, 0xF0});
    for (int i = 0; i < 150; ++i)
        b.push_back(0x81);
    b.insert(b.end(), {0x61, 0x00, 0x10, 0x52, 0x28, 0x00, 0x61, 0x44, 0x11, 0x66});
    return b;
}

// Two DAC blocks laid out by hand: 120 bytes of 0xC0 written every 4 samples (11,025 Hz, 480
// samples), a 0x61 wait of 882 samples, which closes the block, then 120 bytes of 0x40 and the
// same wait. In 9-bit DAC units the blocks are +128 and -128, 2,048 and -2,048 in the mix.
constexpr int DAC_BLOCK_SAMPLES = 480;
constexpr int DAC_GAP_SAMPLES = 882;
constexpr double DAC_LEVEL = 2048;

Bytes dac_song()
{
    Bytes b = testenv::vgm_header(0x150);
    testenv::put32(b, 0x2C, 7670454);
    b.insert(b.end(), {0x67, 0x66, 0x00, 240, 0, 0, 0});
    b.insert(b.end(), 120, 0xC0);
    b.insert(b.end(), 120, 0x40);
    b.insert(b.end(), {0x52, 0x2B, 0x80});
    for (int block = 0; block < 2; ++block) {
        b.insert(b.end(), 120, 0x84);
        b.insert(b.end(), {0x61, DAC_GAP_SAMPLES & 0xFF, DAC_GAP_SAMPLES >> 8});
    }
    b.push_back(0x66);
    return b;
}

// Short notes at uneven times (ms from the start), one on FM channel 1 and the next on PSG tone
// channel 0 in turn, 60 ms each, the PSG's last one left sounding to the song's end,
// `last_note_ms` (at most 1,480) after its start. Byte
// layout as in the song above: A 440 on algorithm 7 with only operator 4 at full level; PSG
// period 254 (0x8E 0x0F) at volume 0 (0x90), off at 0x9F.
const std::vector<int> SCORE_MS = {100, 390, 650, 1010, 1290, 1570, 1830, 2160, 2410, 2700};

Bytes score_song(int last_note_ms = 200)
{
    Bytes b = testenv::vgm_header(0x150);
    testenv::put32(b, 0x2C, 7670454);
    b.insert(b.end(),
             {0x52, 0xB0, 0x07, 0x52, 0xB4, 0xC0, 0x52, 0x4C, 0x00, 0x52, 0x44, 0x7F, 0x52,
              0x48, 0x7F, 0x52, 0x40, 0x7F, 0x52, 0x3C, 0x01, 0x52, 0x5C, 0x1F, 0x52, 0x8C,
              0x0F, 0x52, 0xA4, 0x24, 0x52, 0xA0, 0x3B, 0x50, 0x8E, 0x50, 0x0F, 0x50, 0x9F});
    int now = 0;
    const auto wait_to = [&](int ms) {
        const int samples = ms * 441 / 10 - now;
        b.insert(b.end(), {0x61, std::uint8_t(samples & 0xFF), std::uint8_t(samples >> 8)});
        now += samples;
    };
    for (std::size_t k = 0; k < SCORE_MS.size(); ++k) {
        const bool fm = k % 2 == 0;
        wait_to(SCORE_MS[k]);
        b.insert(b.end(), {std::uint8_t(fm ? 0x52 : 0x50), std::uint8_t(fm ? 0x28 : 0x90)});
        if (fm)
            b.push_back(0xF0);
        if (k + 1 == SCORE_MS.size())
            break;
        wait_to(SCORE_MS[k] + 60);
        b.insert(b.end(), {std::uint8_t(fm ? 0x52 : 0x50), std::uint8_t(fm ? 0x28 : 0x9F)});
        if (fm)
            b.push_back(0x00);
    }
    wait_to(SCORE_MS.back() + last_note_ms);
    b.push_back(0x66);
    return b;
}

// A song whose sound depends on everything a chip keeps running: an FM note on channel 1 under
// the LFO's vibrato with a slow attack (the envelope counter), a PSG tone and white noise (the
// shift register), all on the first sample and held for 440 ms, so the player queues every write
// at its start however busy the machine.
constexpr int RESTART_SONG_MS = 440;

Bytes restart_song()
{
    Bytes b = testenv::vgm_header(0x150);
    testenv::put32(b, 0x2C, 7670454);
    b.insert(b.end(),
             {0x52, 0x22, 0x0B, 0x52, 0xB0, 0x07, 0x52, 0xB4, 0xC7, 0x52, 0x44, 0x7F, 0x52,
              0x48, 0x7F, 0x52, 0x40, 0x7F, 0x52, 0x4C, 0x00, 0x52, 0x3C, 0x01, 0x52, 0x5C,
              0x0C, 0x52, 0x6C, 0x05, 0x52, 0x8C, 0x2F, 0x52, 0xA4, 0x22, 0x52, 0xA0, 0x69,
              0x52, 0x28, 0xF0, 0x50, 0x8E, 0x50, 0x0F, 0x50, 0x92, 0x50, 0xE4, 0x50, 0xF3});
    b.insert(b.end(), {0x61, 0xCC, 0x4B, 0x66});
    return b;
}

// An FM note, a PSG tone and a DAC block of 0xC0 from the start, all held for `seconds`: the
// DAC keeps the block's last byte. Byte layout as in the songs above.
Bytes held_song(int seconds = 10)
{
    Bytes b = testenv::vgm_header(0x150);
    testenv::put32(b, 0x2C, 7670454);
    b.insert(b.end(), {0x67, 0x66, 0x00, 120, 0, 0, 0});
    b.insert(b.end(), 120, 0xC0);
    b.insert(b.end(), {0x52, 0x2B, 0x80, 0x52, 0xB0, 0x07, 0x52, 0xB4, 0xC0, 0x52, 0x44, 0x7F,
                       0x52, 0x48, 0x7F, 0x52, 0x40, 0x7F, 0x52, 0x4C, 0x00, 0x52, 0x3C, 0x01,
                       0x52, 0x5C, 0x1F, 0x52, 0x8C, 0x0F, 0x52, 0xA4, 0x24, 0x52, 0xA0, 0x3B,
                       0x52, 0x28, 0xF0, 0x50, 0x8E, 0x50, 0x0F, 0x50, 0x90});
    b.insert(b.end(), 120, 0x84);
    for (int second = 0; second < seconds; ++second)
        b.insert(b.end(), {0x61, 0x44, 0xAC});
    b.push_back(0x66);
    return b;
}

// Where `sound` first leaves exact zero, and `samples` samples from there; empty when it never
// does or ends before.
std::vector<double> from_first_sound(const std::vector<double>& sound, std::size_t samples)
{
    const auto first = std::find_if(sound.begin(), sound.end(), [](double v) { return v != 0; });
    if (sound.end() - first < std::ptrdiff_t(samples))
        return {};
    return {first, first + std::ptrdiff_t(samples)};
}

// "" when `a` and `b` hold the same samples, else where and how they first differ.
std::string first_difference(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size())
        return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    const auto [x, y] = std::mismatch(a.begin(), a.end(), b.begin());
    if (x == a.end())
        return "";
    return "sample " + std::to_string(x - a.begin()) + ": " + std::to_string(*x) + " and " +
           std::to_string(*y);
}

class VgmPlayerPage : public SoundsPageTree {
protected:
    void SetUp() override
    {
        SoundsPageTree::SetUp();
        shell::state().work_folder = tree() / "ZOQ";
    }

    // A file as a user keeps it: in a folder with a Cyrillic name, mode 0644.
    std::string user_file(const std::string& name, const Bytes& bytes) const
    {
        const std::filesystem::path folder = tree().parent_path() / "музыка";
        std::filesystem::create_directories(folder);
        const std::filesystem::path path = folder / name;
        write_bytes(path, bytes);
        ::chmod(path.c_str(), 0644);
        return path.string();
    }
    static void write_bytes(const std::filesystem::path& path, const Bytes& bytes)
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // Waits for the song to end, then shows what its thread handed over, as the loop does.
    static void finish_song()
    {
        wait_for_song_thread();
        ASSERT_FALSE(shell::state().players.vgm_playing());
        for (int i = 0; i < 10; ++i)
            shell::show_vgm_output(page_of<shell::SoundsPage>().sounds_state());
    }

    // The user loads the song, which plays to its end; the track list shows the tree's songs.
    void play_song_with_track_list() const
    {
        ui::headless().answer_text(user_file("song.vgm", song()));
        click(shell::BUTTON_VGM_LOAD);
        finish_song();
        for (const std::string& row : shell::track_list_rows(false))
            ui::model().add_item(LIST_ITEMS, -1, row);
    }

    // Loads `file` with "load" while the mix is pulled at a device's pace on its own thread,
    // until the song's thread ends; returns the sound.
    std::vector<double> load_and_hear(const Bytes& file) const
    {
        return hear([&] {
            ui::headless().answer_text(user_file("score.vgm", file));
            click(shell::BUTTON_VGM_LOAD);
        });
    }

    // What the mix, pulled at a device's pace on its own thread, plays from before `start`
    // until the song's thread ends; with `after_start`, only what it pulled wholly after `start`
    // returned.
    static std::vector<double> hear(const std::function<void()>& start, bool after_start = false)
    {
        drivers::psg_waveout_start();
        testenv::ThreadedMix mix;
        os::sleep_ms(300);
        start();
        const std::size_t started = mix.size() + 441;
        wait_for_song_thread();
        std::vector<double> sound = mix.stop();
        if (after_start)
            sound.erase(sound.begin(),
                        sound.begin() + std::ptrdiff_t(std::min(started, sound.size())));
        return sound;
    }

    // Starts a song with `start` while the mix is pulled at a device's pace on its own thread,
    // waits for `samples` samples of its sound, then gives `stop` and waits for the song's
    // thread to end; returns those samples from the song's first sound on (empty when it never
    // sounded).
    static std::vector<double> hear_until_stopped(const std::function<void()>& start,
                                                  const std::function<void()>& stop,
                                                  std::size_t samples)
    {
        drivers::psg_waveout_start();
        testenv::ThreadedMix mix;
        os::sleep_ms(300);
        start();
        // What was pulled before the click may still be the song before dying away.
        const std::size_t started = mix.size() + 441;
        std::vector<double> heard;
        testenv::eventually([&] {
            std::vector<double> sound = mix.sound();
            sound.erase(sound.begin(),
                        sound.begin() + std::ptrdiff_t(std::min(started, sound.size())));
            heard = from_first_sound(sound, samples);
            return !heard.empty();
        });
        stop();
        wait_for_song_thread();
        return heard;
    }

    // Waits for the song's thread to end: a busy machine may take seconds to read a big file.
    static void wait_for_song_thread()
    {
        EXPECT_TRUE(testenv::eventually([] { return !shell::state().players.vgm_playing(); }));
    }

    // What song() converts to: its FM channel's lines and its DAC channel's.
    inline static const std::vector<std::string> SONG_FM_LINES = {
        " patch patch_01", " volume 65663", " duration 5", " delay 10", " note $39"};
    inline static const std::vector<std::string> SONG_DAC_LINES = {" delay 10",
                                                                   " note sample_01 44100"};

    static std::vector<std::string> list_texts(int list)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < ui::model().item_count(list); ++row)
            texts.push_back(ui::model().item_text(list, row));
        return texts;
    }
};

TEST_F(VgmPlayerPage, LoadingAVgzFilePlaysAndConvertsIt)
{
    const Bytes file = song();
    const std::string path = user_file("песня.vgz", testenv::gzip_bytes(file));
    ui::headless().answer_text(path);
    click(shell::BUTTON_VGM_LOAD);
    finish_song();
    ui::Model& m = ui::model();
    EXPECT_EQ(m.text(shell::FIELD_VGM_PATH), path);
    EXPECT_EQ(m.state(shell::PROGRESS_VGM_LOAD), int(file.size()));
    EXPECT_EQ(list_texts(shell::LIST_FM_REGISTERS_FIRST), SONG_FM_LINES);
    EXPECT_EQ(list_texts(shell::LIST_SAMPLES), SONG_DAC_LINES);
    for (int list = shell::LIST_FM_REGISTERS_FIRST + 1; list <= shell::LIST_FM_REGISTERS_LAST;
         ++list)
        EXPECT_EQ(m.item_count(list), 0) << list;

    // "play" replays the same song into emptied lists.
    click(shell::BUTTON_VGM_PLAY);
    finish_song();
    EXPECT_EQ(m.item_count(shell::LIST_FM_REGISTERS_FIRST), 5);
    EXPECT_EQ(m.item_count(shell::LIST_SAMPLES), 2);
}

// What the song's thread hands over reaches the page through the loop alone, with no other
// thread of the page running: its lines, the load's progress and the tempo it converts at.
TEST_F(VgmPlayerPage, TheLoopShowsWhatTheSongsThreadHandsOver)
{
    const Bytes file = song();
    ui::headless().answer_text(user_file("song.vgm", file));
    // The click goes through the loop too: the fixture's own dispatch would drop a hand-over
    // the thread posts meanwhile.
    ui::model().user_click(shell::BUTTON_VGM_LOAD, ui::TYPE_LEFT_CLICK);
    shell::run_event_loop(shell::LoopMode::UNTIL_IDLE);
    wait_for_song_thread();
    shell::run_event_loop(shell::LoopMode::UNTIL_IDLE);
    ui::Model& m = ui::model();
    EXPECT_EQ(m.state(shell::PROGRESS_VGM_LOAD), int(file.size()));
    EXPECT_EQ(list_texts(shell::LIST_FM_REGISTERS_FIRST), SONG_FM_LINES);
    EXPECT_EQ(list_texts(shell::LIST_SAMPLES), SONG_DAC_LINES);
    EXPECT_EQ(m.state(shell::TRACK_BAR_TEMPO), 150);
}

// A song played where no track tempo was set converts at 150: its thread hands that to the
// page, which sets the tempo and shows it on the bar; the thread itself writes no sound state.
TEST_F(VgmPlayerPage, TheSongsTempoReachesTheTrackPlayersThroughThePage)
{
    shell::SoundsPageState& page = page_of<shell::SoundsPage>().sounds_state();
    shell::state().players.load_vgm(user_file("song.vgm", song()), {},
                                    {.view = sound::VIEW_CODE_LOGS});
    wait_for_song_thread();
    EXPECT_EQ(page.track_tempo, 0);
    shell::show_vgm_output(page);
    EXPECT_EQ(page.track_tempo, 150);
    EXPECT_EQ(ui::model().state(shell::TRACK_BAR_TEMPO), 150);
}

TEST_F(VgmPlayerPage, EveryNoteKeepsItsPlaceAfterTheOneBeforeBesideBusyThreads)
{
    std::optional<testenv::BusyThreads> busy(4);
    const std::vector<double> sound = load_and_hear(score_song());
    busy.reset();
    const std::vector<double> score(SCORE_MS.begin(), SCORE_MS.end());
    EXPECT_EQ(testenv::onsets_off_score(testenv::note_onsets_ms(sound, 15), score, 5.0), "");
}

// A device that a busy machine holds back from before the song starts still hears every note in
// its place once it pulls again: the song keeps time by the stream, not by the wall clock.
TEST_F(VgmPlayerPage, EveryNoteKeepsItsPlaceWhenTheDeviceIsHeldBackAtTheStart)
{
    drivers::psg_waveout_start();
    testenv::ThreadedMix mix;
    os::sleep_ms(300);
    // Held for longer than a stream counts as moving after its last pull.
    mix.hold();
    os::sleep_ms(400);
    ui::headless().answer_text(user_file("score.vgm", score_song()));
    click(shell::BUTTON_VGM_LOAD);
    os::sleep_ms(300);
    mix.resume();
    wait_for_song_thread();
    const std::vector<double> sound = mix.stop();
    const std::vector<double> score(SCORE_MS.begin(), SCORE_MS.end());
    EXPECT_EQ(testenv::onsets_off_score(testenv::note_onsets_ms(sound, 15), score, 5.0), "");
}

// Each block sounds from its own sample at its level, and the DAC keeps a block's last byte
// until the next block starts, as the chip's register does: no dip to the centre between them.
TEST_F(VgmPlayerPage, DacBlocksPlayOnTheirSamplesAndTheDacHoldsBetweenThem)
{
    const std::vector<double> sound = load_and_hear(dac_song());
    const auto start = std::find_if(sound.begin(), sound.end(),
                                    [](double v) { return std::abs(v) > DAC_LEVEL / 2; });
    ASSERT_NE(start, sound.end());
    const std::size_t first = std::size_t(start - sound.begin());
    const std::size_t second = first + DAC_BLOCK_SAMPLES + DAC_GAP_SAMPLES;
    ASSERT_GT(sound.size(), second + DAC_BLOCK_SAMPLES);
    // A few samples at each edge are left to the chip's resampling.
    for (std::size_t i = first + 4; i + 4 < second; ++i)
        ASSERT_NEAR(sound[i], DAC_LEVEL, 32) << i - first << " samples into the first block";
    for (std::size_t i = second + 4; i < second + DAC_BLOCK_SAMPLES; ++i)
        ASSERT_NEAR(sound[i], -DAC_LEVEL, 32) << i - second << " samples into the second block";
}

TEST_F(VgmPlayerPage, NothingSoundsOnceTheSongHasEnded)
{
    load_and_hear(score_song());
    testenv::PacedMix mix;
    // The last PSG note was never silenced by the song; the chips are, at its end. A device that
    // a busy machine held back may still have the song's last notes to play after its thread
    // ended: the stream falls silent once it has played them, long before 5 s.
    int silent_chunks = 0;
    for (int k = 0; k < 500 && silent_chunks < 10; ++k)
        silent_chunks = testenv::change_db(mix.pull_ms(10)) < -80.0 ? silent_chunks + 1 : 0;
    EXPECT_EQ(silent_chunks, 10);
}

TEST_F(VgmPlayerPage, StopSilencesAtOnceWhatTheSongQueued)
{
    drivers::psg_waveout_start();
    testenv::PacedMix mix;
    mix.pull_ms(300);
    ui::headless().answer_text(user_file("score.vgm", score_song(1400)));
    click(shell::BUTTON_VGM_LOAD);
    // Into the last note, which holds for 1.4 s where the others last 60 ms: the stream's own
    // samples tell where the song is, however late its thread started or ran.
    int loud_chunks = 0;
    for (int k = 0; k < 3000 && loud_chunks < 10; ++k)
        loud_chunks = testenv::change_db(mix.pull_ms(10)) > -60.0 ? loud_chunks + 1 : 0;
    ASSERT_EQ(loud_chunks, 10);
    EXPECT_GT(testenv::change_db(mix.pull_ms(50)), -60.0);
    click(shell::BUTTON_SOUND_STOP);
    for (int k = 0; k < 20; ++k)
        ASSERT_LT(testenv::change_db(mix.pull_ms(10)), -80.0) << 10 * k << " ms after stop";
}

// Stop leaves no level on the output, not even the DAC's last byte: the next sound starts from
// exact zero, with no step.
TEST_F(VgmPlayerPage, StopLeavesTheOutputAtExactZero)
{
    drivers::psg_waveout_start();
    testenv::PacedMix mix;
    mix.pull_ms(100);
    ui::headless().answer_text(user_file("held.vgm", held_song()));
    click(shell::BUTTON_VGM_LOAD);
    std::vector<double> heard;
    for (int k = 0; k < 3000 && testenv::note_onsets_ms(heard, 15).empty(); ++k) {
        const std::vector<double> more = mix.pull_ms(10);
        heard.insert(heard.end(), more.begin(), more.end());
    }
    ASSERT_FALSE(testenv::note_onsets_ms(heard, 15).empty());
    // Past the DAC block, into the notes.
    mix.pull_ms(100);
    EXPECT_GT(testenv::change_db(mix.pull_ms(50)), -60.0);
    click(shell::BUTTON_SOUND_STOP);
    const std::vector<double> after = mix.pull_ms(200);
    const auto level = std::find_if(after.begin(), after.end(), [](double v) { return v != 0; });
    EXPECT_EQ(level, after.end()) << "sample " << level - after.begin() << " after stop is "
                                  << (level == after.end() ? 0.0 : *level);
}

// The device pulls on its own thread while "stop" is handled: from the click on it hears exact
// zero, the DAC's held level included, not what the song plays until its thread is waited for.
TEST_F(VgmPlayerPage, StopIsHeardAsExactZeroFromTheClick)
{
    drivers::psg_waveout_start();
    testenv::ThreadedMix mix;
    ui::headless().answer_text(user_file("held.vgm", held_song()));
    click(shell::BUTTON_VGM_LOAD);
    // Until the last 10 ms pulled sound, then past the DAC block into the notes.
    const auto sounding = [&mix] {
        const std::vector<double> sound = mix.sound();
        return sound.size() > 441 &&
               testenv::change_db(std::vector<double>(sound.end() - 441, sound.end())) > -60.0;
    };
    ASSERT_TRUE(testenv::eventually(sounding));
    os::sleep_ms(150);
    click(shell::BUTTON_SOUND_STOP);
    // Counted once the click was handled: the pulling thread does not wait for it, so on a busy
    // machine many pulls of the song can end between a count before the click and the click. The
    // pull going on when it was handled may still hold the song.
    const std::size_t clicked = mix.size() + 441;
    // A tenth of a second heard after it, however long the pulling thread waits for a core.
    ASSERT_TRUE(testenv::eventually([&mix, clicked] { return mix.size() >= clicked + 4410; }));
    const std::vector<double> heard = mix.stop();
    const auto level = std::find_if(heard.begin() + std::ptrdiff_t(clicked), heard.end(),
                                    [](double v) { return v != 0; });
    EXPECT_EQ(level, heard.end()) << "sample " << level - heard.begin() - std::ptrdiff_t(clicked)
                                  << " after the click is "
                                  << (level == heard.end() ? 0.0 : *level);
}

// A replay, and a file loaded after another that left its DAC holding a level, start from the
// same silent chips as the first load: sample for sample the same sound.
TEST_F(VgmPlayerPage, EveryPlayStartsFromTheSameSilentChips)
{
    const std::size_t length = (RESTART_SONG_MS - 40) * 441 / 10;
    const std::string path = user_file("restart.vgm", restart_song());
    const auto load = [&] {
        ui::headless().answer_text(path);
        click(shell::BUTTON_VGM_LOAD);
    };
    // From the click on: before it the song before may still be dying away.
    const std::vector<double> fresh = from_first_sound(hear(load, true), length);
    ASSERT_FALSE(fresh.empty());
    const std::vector<double> replayed =
        from_first_sound(hear([] { click(shell::BUTTON_VGM_PLAY); }, true), length);
    EXPECT_EQ(first_difference(fresh, replayed), "") << "replayed";
    load_and_hear(dac_song());
    const std::vector<double> after_dac = from_first_sound(hear(load, true), length);
    EXPECT_EQ(first_difference(fresh, after_dac), "") << "loaded after a DAC song";
}

// However the core stops the sound (a page switch, the About page's music, the track list's
// stop, the item browser silencing its players, the program's end), a playing song ends with
// it, and "play" then plays the song again from its start, sample for sample as its load did.
// The song lasts ten minutes: only the stop ends it within the wait's bound.
TEST_F(VgmPlayerPage, EveryStopOfTheCoreEndsTheSongAndPlayStartsItAgain)
{
    const std::size_t length = 400 * 441 / 10;
    const std::string path = user_file("long.vgm", held_song(600));
    const std::vector<std::pair<std::string, std::function<void()>>> stops = {
        {"page switch", [] { shell::state().players.stop(shell::SWITCH_STOP); }},
        {"About page",
         [] { shell::state().players.stop(shell::make_about_page()->main_page()->stop_sound); }},
        {"track list", [] { shell::state().players.stop({.cut_dac = true}); }},
        {"item browser",
         [] { shell::state().players.stop({.cut_dac = true, .stop_gems = false}); }},
        {"program's end", [] { shell::exit_sequence(0); }},
    };
    std::vector<double> loaded;
    for (const auto& [name, stop] : stops) {
        SCOPED_TRACE(name);
        const std::vector<double> heard = hear_until_stopped(
            [&] {
                if (!loaded.empty()) {
                    click(shell::BUTTON_VGM_PLAY);
                    return;
                }
                ui::headless().answer_text(path);
                click(shell::BUTTON_VGM_LOAD);
            },
            stop, length);
        ASSERT_FALSE(heard.empty());
        ASSERT_FALSE(::testing::Test::HasFailure());
        if (loaded.empty())
            loaded = heard;
        else
            EXPECT_EQ(first_difference(loaded, heard), "") << "played after the stop";
    }
}

// However the Sounds page stops the sound, the stop returns with the track player (the About
// music, minutes long) and the VGM player (a ten-minute song) ended, not told to end and left to
// see it: at once, whatever plays next plays alone. A page switch does not wait for them (the
// test above hears that what plays after it plays alone all the same).
TEST_F(VgmPlayerPage, EveryStopOfTheSoundsPageReturnsWithThePlayersEnded)
{
    const std::string path = user_file("long.vgm", held_song(600));
    const std::vector<std::pair<std::string, std::function<void()>>> stops = {
        {"track list", [] { shell::state().players.stop({.cut_dac = true}); }},
        {"Sounds page's stop", [] { click(shell::BUTTON_SOUND_STOP); }},
        {"item browser",
         [] { shell::state().players.stop({.cut_dac = true, .stop_gems = false}); }},
    };
    for (const auto& [name, stop] : stops) {
        SCOPED_TRACE(name);
        ui::headless().answer_text(path);
        click(shell::BUTTON_VGM_LOAD);
        shell::start_track_player(shelltest::page_of<shell::SoundsPage>().sounds_state(),
                                  sound::make_about_tables(), 0);
        ASSERT_TRUE(shell::state().players.vgm_playing());
        ASSERT_TRUE(shell::track_thread_running());
        stop();
        EXPECT_FALSE(shell::state().players.vgm_playing());
        EXPECT_FALSE(shell::track_thread_running());
    }
}

// A page switch while a big file is still read or parsed ends the load: nothing of it plays.
TEST_F(VgmPlayerPage, AStopWhileTheFileLoadsEndsIt)
{
    // A sparse file at the size limit, the song at its start: reading and parsing take long.
    const std::string path = user_file("big.vgm", song());
    std::filesystem::resize_file(path, 64u << 20);
    ui::headless().answer_text(path);
    click(shell::BUTTON_VGM_LOAD);
    shell::state().players.stop(shell::SWITCH_STOP);
    wait_for_song_thread();
    for (int i = 0; i < 10; ++i)
        shell::show_vgm_output(page_of<shell::SoundsPage>().sounds_state());
    EXPECT_EQ(ui::model().item_count(shell::LIST_SAMPLES), 0);
    EXPECT_EQ(ui::model().item_count(shell::LIST_FM_REGISTERS_FIRST), 0);
}

// Resetting the state between two tests ends a playing song (ten minutes long): its thread is
// joined with the shell's state, whose players' owner holds it, before the sound state it reads
// is put back to its start.
TEST_F(VgmPlayerPage, ResettingTheStateEndsAPlayingSong)
{
    const std::string path = user_file("long.vgm", held_song(600));
    const std::vector<std::pair<std::string, std::function<void()>>> resets = {
        {"every state", [] { reset_page_state(); }},
        {"the shell's, then every state",
         [] {
             shell::reset_state();
             os::sleep_ms(50);
             reset_page_state();
         }},
    };
    for (const auto& [name, reset] : resets) {
        SCOPED_TRACE(name);
        const std::vector<double> heard = hear_until_stopped(
            [&] {
                ui::headless().answer_text(path);
                click(shell::BUTTON_VGM_LOAD);
            },
            reset, 100 * 441 / 10);
        EXPECT_FALSE(heard.empty());
        // The page again, on the states put back to their start.
        SetUp();
    }
}

TEST_F(VgmPlayerPage, TheExportedProjectIsWrittenAndPlaysOnTheTrackList)
{
    play_song_with_track_list();
    // The test project is offered the test ROM at once; the answer here is no.
    select(0);
    testenv::expect_boxes(1);
    save();
    ASSERT_FALSE(ui::headless().shown().empty());
    EXPECT_EQ(ui::headless().shown().back().buttons, ui::MessageButtons::YES_NO);
    EXPECT_EQ(testenv::take_boxes(),
              (std::vector<std::string>{
                  "enter path to vgm file / ",
                  "Attention | Внимание / Converting is finish. Start compilation of rom and "
                  "launch it in emulator? | Конвертация завершена. Произвести компиляцию "
                  "тестировочного рома и запустить его в эмуляторе?"}));
    const std::filesystem::path project = tree() / "ZOQ" / "gemstest" / "My" / "000";
    for (const char* name : {"000.cfg", "000.code", "patch_01.ins", "patch_01.raw", "patch_FF.ins",
                             "sample_01.snd", "sample_01.sfx"})
        EXPECT_TRUE(std::filesystem::exists(project / name)) << name;
    // 150 bytes at 44,100 Hz are brought to 10,400 Hz: 35 bytes.
    EXPECT_EQ(std::filesystem::file_size(project / "sample_01.snd"), 35u);

    // A double click compiles the exported project and plays it, without an error box.
    click(LIST_ITEMS, ui::TYPE_DOUBLE_CLICK);
    EXPECT_FALSE(shell::state().players.gems_banks().sequence.empty());

    // A game song is only told that the export is done.
    select(2);
    testenv::expect_boxes(1);
    save();
    EXPECT_EQ(testenv::take_boxes(),
              (std::vector<std::string>{
                  "Attention | Внимание / Converting is finish. | Конвертация завершена."}));
}

TEST_F(VgmPlayerPage, ExportingTheTestProjectBuildsTheTestRomWhenTheUserAgrees)
{
    // The kit's tools as stand-ins: the combiner prints only progress, the assembler writes the
    // ROM; no emulator is set, so the test ROM ends by saying so.
    const std::filesystem::path kit = tree() / "ZOQ" / "gemstest";
    testenv::write_script(kit / "gems_combine.exe", "printf 'SECTION A 1\\n'\n");
    testenv::write_script(kit / "ASM68K.EXE", "printf 'ROM' > Player.bin\n");
    shell::state().emulator_path = "*";
    play_song_with_track_list();
    select(0);
    ui::headless().answer_message(ui::MessageAnswer::YES);
    ui::headless().answer_message(ui::MessageAnswer::OK);
    save();
    const std::vector<ui::DialogRequest>& shown = ui::headless().shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].title, "error | ошибка");
    EXPECT_EQ(shown[2].text, "you didnt set path to emulator in an options.\n\n"
                             "вы не указали путь до эмулятора в настройках.");
    EXPECT_EQ(testenv::read_bytes(kit / "Player.bin"), "ROM");
}

TEST_F(VgmPlayerPage, AFileOverTheVgzLimitIsRefusedUnreadOffTheWindowsThread)
{
    // Sparse files (no disk space taken) holding the song at their start and zeros after it.
    const std::string dialog = "enter path to vgm file / ";
    const std::uintmax_t limit = 64u << 20;
    const std::uintmax_t sizes[] = {limit + 1, std::uintmax_t(2) << 30, limit};
    for (const std::uintmax_t size : sizes) {
        SCOPED_TRACE(size);
        const std::string path = user_file("big.vgm", song());
        std::filesystem::resize_file(path, size);
        ui::headless().answer_text(path);
        testenv::expect_boxes(size > limit ? 1 : 0);
        click(shell::BUTTON_VGM_LOAD);
        // The window is free at once: the file is read on the VGM thread, and what it found
        // comes back to the loop as an event.
        EXPECT_EQ(testenv::take_boxes(), (std::vector<std::string>{dialog}));
        finish_song();
        ASSERT_FALSE(::testing::Test::HasFailure());
        if (size > limit) {
            EXPECT_EQ(testenv::take_boxes(), (std::vector<std::string>{"error / cant read file"}));
            EXPECT_EQ(shell::state().players.vgm_file(), nullptr);
        } else {
            EXPECT_EQ(testenv::take_boxes(), std::vector<std::string>{});
            ASSERT_NE(shell::state().players.vgm_file(), nullptr);
            EXPECT_EQ(shell::state().players.vgm_file()->size(), limit);
            EXPECT_EQ(ui::model().item_count(shell::LIST_SAMPLES), 2);
        }
    }
}

TEST_F(VgmPlayerPage, RefusalsAndUnreadableFiles)
{
    // Not a VGM file, and a "compressed" one whose trailer gives no size.
    ui::headless().answer_text(user_file("bad.vgz", Bytes{0x1F, 0x8B, 8, 0, 1, 2, 0, 0, 0, 0}));
    testenv::expect_boxes(1);
    click(shell::BUTTON_VGM_LOAD);
    finish_song();
    const std::string dialog = "enter path to vgm file / ";
    EXPECT_EQ(testenv::take_boxes(), (std::vector<std::string>{dialog, "error / cant read file"}));
    // A damaged stream that claims a size.
    ui::headless().answer_text(user_file("cut.vgz", Bytes{0x1F, 0x8B, 8, 0, 1, 2, 3, 4}));
    testenv::expect_boxes(1);
    click(shell::BUTTON_VGM_LOAD);
    finish_song();
    EXPECT_EQ(testenv::take_boxes(), (std::vector<std::string>{dialog, "error / cant read file"}));
    EXPECT_FALSE(shell::state().players.vgm_playing());

    // A cancelled dialog or an empty file changes nothing.
    ui::headless().answer_text("");
    click(shell::BUTTON_VGM_LOAD);
    ui::headless().answer_text(user_file("empty.vgm", {}));
    click(shell::BUTTON_VGM_LOAD);
    EXPECT_EQ(ui::model().text(shell::FIELD_VGM_PATH), user_file("cut.vgz", Bytes{1, 2, 3, 4}));

    // Save in another view, or on an empty row, writes nothing.
    for (const std::string& row : shell::track_list_rows(false))
        ui::model().add_item(LIST_ITEMS, -1, row);
    select(1);
    save();
    click(shell::OPTION_VIEW_REGISTERS);
    select(0);
    save();
    EXPECT_FALSE(std::filesystem::exists(tree() / "ZOQ" / "gemstest" / "My" / "000" / "000.code"));
    // Code logs chosen again, but nothing converted: nothing to write.
    click(shell::OPTION_VIEW_CODE_LOGS);
    testenv::expect_boxes(1);
    save();
    EXPECT_EQ(testenv::take_boxes(),
              (std::vector<std::string>{dialog, dialog, "error / no context for code file"}));
}

} // namespace

} // namespace shelltest
