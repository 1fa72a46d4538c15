// The players' one stop in the started program: whichever way the user stops a song the Sounds
// page plays (another page, the page's Stop, a double click on an empty track row, a right click
// on a track, the program's end), the chips it played on are left at rest, their DACs off: the
// next sound pulled is exact zero on both sides, though the song held its DAC away from the centre.
// A track thread that does not end in time is neither taken for ended by a stop nor left unnamed
// by the program's end.
#include "shell/program_fixture.h"

#include "drivers/gems_banks.h"
#include "drivers/opn_driver.h"
#include "platform/audio/output.h"
#include "platform/audio/sounds.h"
#include "platform/os/clock.h"
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/startup.h"
#include "shell/app/startup_resources.h"
#include "shell/app/state.h"
#include "shell/app/thread_end.h"
#include "shell/dac_track.h"
#include "shell/options/options_page.h"
#include "shell/page_of.h"
#include "shell/sounds/sounds_page.h"
#include "shell/sounds/track_thread.h"
#include "sound/track.h"
#include "sound/track_player.h"
#include "support/audio_analysis.h"
#include "support/eventually.h"
#include "support/vgm_bytes.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace shelltest {

namespace {

using Bytes = std::vector<std::uint8_t>;

// A song laid out by hand: the DAC switched on (0x2B = 0x80) and its level set to 0xC0 by a
// direct write (0x2A), 2,048 in the mix on each side; a PSG tone on channel 0 at full volume
// (period 254, 0x8E 0x0F; volume 0x90); then ten minutes of one-second waits (0x61 0xAC44), so
// only a stop ends it. The PSG shows the program's end, which takes the FM chips off the mix.
Bytes held_dac_song()
{
    Bytes b = testenv::vgm_header(0x150);
    testenv::put32(b, 0x2C, 7670454);
    b.insert(b.end(), {0x52, 0x2B, 0x80, 0x52, 0x2A, 0xC0, 0x50, 0x8E, 0x50, 0x0F, 0x50, 0x90});
    for (int second = 0; second < 600; ++second)
        b.insert(b.end(), {0x61, 0x44, 0xAC});
    b.push_back(0x66);
    return b;
}

// "" when every sample of `stereo` from frame `from` on is exact zero, else the first frame that
// is not.
std::string first_sound(const std::vector<std::int16_t>& stereo, std::size_t from = 0)
{
    const auto level =
        std::find_if(stereo.begin() + std::ptrdiff_t(std::min(2 * from, stereo.size())),
                     stereo.end(), [](std::int16_t v) { return v != 0; });
    if (level == stereo.end())
        return "";
    const std::size_t frame = std::size_t(level - stereo.begin()) / 2;
    return "frame " + std::to_string(frame) + " is [" + std::to_string(stereo[2 * frame]) + ", " +
           std::to_string(stereo[2 * frame + 1]) + "]";
}

class PlayersStop : public StartedProgram {
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        // The test pulls the mix itself, as a device would.
        audio::close_output();
    }

    static void select_track(int row)
    {
        ui::model().user_select_row(shell::LIST_ITEMS, row, false);
        shell::run_event_loop(shell::LoopMode::UNTIL_IDLE);
    }

    // A file as a user keeps it: in a folder with a Cyrillic name, mode 0644.
    std::string user_file(const std::string& name, const Bytes& bytes) const
    {
        const std::filesystem::path folder = outside() / "музыка";
        std::filesystem::create_directories(folder);
        const std::filesystem::path path = folder / name;
        testenv::write_bytes(path, std::string(bytes.begin(), bytes.end()));
        ::chmod(path.c_str(), 0644);
        return path.string();
    }

    // `ms` ms (a multiple of 10) of the mix, both sides, pulled at a device's pace.
    std::vector<std::int16_t> pull_ms(int ms)
    {
        std::vector<std::int16_t> out;
        for (int k = 0; k < ms / 10; ++k) {
            const std::vector<std::int16_t> chunk = m_device.pull(441);
            out.insert(out.end(), chunk.begin(), chunk.end());
            os::sleep_ms(10);
        }
        return out;
    }

    // Pulls the mix until the song's DAC level is heard (a 10 ms stretch whose mean on the left
    // lies near it); false when it never is.
    bool pull_until_the_dac_is_heard()
    {
        for (int k = 0; k < 3000; ++k) {
            const std::vector<std::int16_t> chunk = pull_ms(10);
            double sum = 0;
            for (std::size_t i = 0; i < chunk.size(); i += 2)
                sum += chunk[i];
            if (sum / double(chunk.size() / 2) > 1000)
                return true;
        }
        return false;
    }

private:
    audio::NullDevice m_device;
};

TEST_F(PlayersStop, EveryStopLeavesTheOutputAtExactZero)
{
    const std::string path = user_file("dac.vgm", held_dac_song());
    const std::vector<std::pair<std::string, std::function<void()>>> stops = {
        {"page switch", [] { click(shell::BUTTON_OPTIONS); }},
        {"the page's Stop", [] { click(shell::BUTTON_SOUND_STOP); }},
        {"double click on an empty track row",
         [] {
             select_track(1);
             click(shell::LIST_ITEMS, ui::TYPE_DOUBLE_CLICK);
         }},
        {"right click on a track",
         [] {
             select_track(0);
             click(shell::LIST_ITEMS, ui::TYPE_RIGHT_CLICK);
         }},
        {"program's end",
         [] {
             // The exit sound plays over the end: silent here, so what is heard is what the
             // players left.
             const std::string silence =
                 testenv::wav_bytes(std::vector<std::int16_t>(8820), 2, 44100);
             ASSERT_TRUE(audio::load_sound(shell::SOUND_EXIT, silence.data(), silence.size()));
             shell::exit_sequence(0);
         }},
    };
    pull_ms(100);
    for (const auto& [name, stop] : stops) {
        SCOPED_TRACE(name);
        click(shell::BUTTON_SOUNDS);
        ASSERT_EQ(ui::model().item_text(shell::LIST_ITEMS, 1), "");
        ui::headless().answer_text(path);
        click(shell::BUTTON_VGM_LOAD);
        ASSERT_TRUE(pull_until_the_dac_is_heard());
        pull_ms(50);
        stop();
        EXPECT_EQ(first_sound(pull_ms(100)), "") << "after the stop";
    }
}

// The track's DAC too is off once the sound stops, not holding the last byte of its sample.
TEST_F(PlayersStop, APageSwitchAfterATrackLeavesItsDacOff)
{
    pull_ms(100);
    click(shell::BUTTON_SOUNDS);
    shell::start_track_player(shelltest::page_of<shell::SoundsPage>().sounds_state(),
                              shelltest::dac_track(400), 0);
    ASSERT_TRUE(pull_until_the_dac_is_heard());
    pull_ms(50);
    click(shell::BUTTON_OPTIONS);
    // The first frame still blends the chip's last output into its resampling.
    EXPECT_EQ(first_sound(pull_ms(100), 1), "") << "after the page switch";
}

// A track thread that does not see its stop, held until the test lets it go; it then writes the
// DAC of the track's chip on (0x2B = 0x80) at level 0xC0 (0x2A), as a sample's last byte would.
class StuckTrack {
public:
    StuckTrack()
    {
        shell::state().players.start_track(0, [this](const shell::TrackRun&) {
            while (m_held)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            drivers::OPN_Write(sound::TRACK_DAC_CHIP, 0x2B, 0x80);
            drivers::OPN_Write(sound::TRACK_DAC_CHIP, 0x2A, 0xC0);
        });
    }
    ~StuckTrack() { let_go(); }
    StuckTrack(const StuckTrack&) = delete;
    StuckTrack& operator=(const StuckTrack&) = delete;

    // Lets the thread end and waits for its end.
    void let_go()
    {
        m_held = false;
        testenv::eventually([] { return !shell::state().players.track_playing(); });
    }

private:
    std::atomic<bool> m_held{true};
};

// A stop that leaves the track thread behind says so, and does not take it for ended: a second
// stop finds it still running, and once it has written its DAC and ended, the next stop turns
// that DAC off though no track played since.
TEST_F(PlayersStop, AStopThatLeavesTheTrackBehindSilencesItsDacAtTheNext)
{
    pull_ms(100);
    shell::Players& players = shell::state().players;
    StuckTrack track;
    EXPECT_FALSE(players.stop()) << "left behind";
    EXPECT_FALSE(players.stop()) << "still running";
    track.let_go();
    ASSERT_FALSE(players.track_playing());
    ASSERT_TRUE(pull_until_the_dac_is_heard());
    EXPECT_TRUE(players.stop());
    EXPECT_EQ(first_sound(pull_ms(100), 1), "") << "after the stop";
}

// A page switch's stop does not wait for the players: a track thread that has not seen its stop
// yet is not waited for, nor taken for left behind, and the DAC it writes once it goes on is
// turned off by the next stop.
TEST_F(PlayersStop, APageSwitchsStopDoesNotWaitForTheTrack)
{
    pull_ms(100);
    shell::Players& players = shell::state().players;
    StuckTrack track;
    EXPECT_TRUE(players.stop(shell::SWITCH_STOP)) << "waited for and left behind";
    EXPECT_TRUE(players.track_playing());
    track.let_go();
    ASSERT_FALSE(players.track_playing());
    ASSERT_TRUE(pull_until_the_dac_is_heard());
    EXPECT_TRUE(players.stop());
    EXPECT_EQ(first_sound(pull_ms(100), 1), "") << "after the stop";
}

// The program's end names the track thread it left behind, and only it, and says so in its exit
// code.
TEST_F(PlayersStop, TheEndNamesTheTrackThreadItLeftBehind)
{
    StuckTrack track;
    ::testing::internal::CaptureStderr();
    shell::exit_sequence(0);
    const int code = shell::common_end();
    const std::string said = ::testing::internal::GetCapturedStderr();
    track.let_go();
    EXPECT_EQ(code, shell::END_LEFT_BEHIND_CODE);
    EXPECT_EQ(said, "ZOQ: the track player thread did not stop in time and was left behind\n");
}

} // namespace

} // namespace shelltest
