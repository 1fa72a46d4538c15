// The About page in the started program: its button plays the About music and starts the credits
// roll once, leaving the page stops both and silences the chips at once, coming back starts them
// again, the program's end stops both, and a link hands its address to the desktop's opener.
#include "shell/program_fixture.h"

#include "drivers/psg.h"
#include "platform/ui/model.h"
#include "shell/about/about_page.h"
#include "shell/about/credits_window.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/startup.h"
#include "shell/options/options_page.h"
#include "shell/page_of.h"
#include "shell/sounds/sounds_page.h"
#include "shell/sounds/track_thread.h"
#include "support/audio_analysis.h"
#include "support/eventually.h"
#include "support/paced_mix.h"
#include "support/stand_ins.h"

namespace shelltest {

namespace {

class AboutPage : public StartedProgram {
protected:
    static bool credits_running() { return page_of<shell::AboutPage>().credits_thread_running(); }
    static bool both_running() { return shell::track_thread_running() && credits_running(); }
    static bool both_ended() { return !shell::track_thread_running() && !credits_running(); }
    // The tempo the music on the track thread plays at.
    static int music_tempo() { return shell::state().players.track_settings().tempo; }
};

TEST_F(AboutPage, StartsTheMusicAndTheRollOnceAndLeavingStopsBoth)
{
    EXPECT_FALSE(shell::track_thread_running());
    click(shell::BUTTON_ABOUT);
    EXPECT_TRUE(both_running());
    EXPECT_EQ(shell::state().current_page, shell::BUTTON_ABOUT);
    EXPECT_EQ(music_tempo(), 120);
    EXPECT_EQ(ui::model().state(474), 1); // the register lists show code logs

    // The music's tempo is its own: the Sounds page's stays as the user set it.
    shell::SoundsPageState& sounds = page_of<shell::SoundsPage>().sounds_state();
    sounds.track_tempo = 100;
    // A second press while the roll runs changes nothing.
    click(shell::BUTTON_ABOUT);
    EXPECT_TRUE(both_running());
    EXPECT_EQ(music_tempo(), 120);
    EXPECT_EQ(sounds.track_tempo, 100);

    click(shell::BUTTON_OPTIONS);
    EXPECT_TRUE(testenv::eventually(both_ended, idle));

    // Back again once the roll has ended: both start from the beginning.
    click(shell::BUTTON_ABOUT);
    EXPECT_TRUE(both_running());
    EXPECT_EQ(music_tempo(), 120);
    EXPECT_EQ(sounds.track_tempo, 100);
    click(shell::BUTTON_SOUNDS);
    EXPECT_TRUE(testenv::eventually(both_ended, idle));
}

// The page's threads are stopped by the program's end itself, not left to the process's exit.
TEST_F(AboutPage, TheProgramsEndStopsTheMusicAndTheRoll)
{
    click(shell::BUTTON_ABOUT);
    ASSERT_TRUE(both_running());
    shell::exit_sequence(0);
    EXPECT_EQ(shell::common_end(), 0);
    EXPECT_TRUE(both_ended());
}

bool psg_note_held()
{
    for (int c = 0; c < drivers::PSG_CHANNELS; ++c) {
        const drivers::PsgEnvelopeChannel e = drivers::psg_envelope_channel(c);
        if (e.ticks_remaining > 10 && e.level < 15)
            return true;
    }
    return false;
}

TEST_F(AboutPage, LeavingThePageSilencesBothChipsAtOnce)
{
    testenv::PacedMix mix([] { shell::run_event_loop(shell::LoopMode::UNTIL_IDLE); });
    click(shell::BUTTON_ABOUT);
    // Into the music until a PSG note is held with most of its length still to come.
    for (int k = 0; k < 600 && !psg_note_held(); ++k)
        mix.pull_ms(10);
    ASSERT_TRUE(psg_note_held());
    EXPECT_GT(testenv::change_db(mix.pull_ms(20)), -60.0);

    click(shell::BUTTON_OPTIONS);
    mix.pull_ms(50);
    for (int k = 0; k < 30; ++k)
        ASSERT_LT(testenv::change_db(mix.pull_ms(10)), -80.0)
            << (50 + 10 * k) << " ms after leaving";
    EXPECT_TRUE(testenv::eventually(both_ended, idle));
}

TEST_F(AboutPage, AFrameShowsTheLinesOverTheBackgroundAndMovesThemUp)
{
    std::vector<shell::CreditLine> lines = shell::draw_credits_text();
    // The first block brought into view: its heading at y 100, its bar 34 below its last line.
    const int shift = lines[1].y - 100;
    for (shell::CreditLine& line : lines)
        line.y -= shift;
    std::size_t bar_line = 1;
    while (!lines[bar_line].separator)
        ++bar_line;
    const int bar_y = lines[bar_line].y + 34;
    shell::draw_credits_frame(lines);
    EXPECT_EQ(lines[1].y, 99);
    EXPECT_GT(lines[1].x, 0);

    ui::PictureTable& pictures = ui::model().pictures();
    const ui::Picture frame = pictures.get(shell::PICTURE_CREDITS_FRAME);
    const ui::Picture background = pictures.get(shell::PICTURE_CREDITS_BACKGROUND);
    const auto row_differs = [&](int y) {
        return !std::equal(frame.row(y), frame.row(y) + frame.width(), background.row(y));
    };
    EXPECT_FALSE(row_differs(10)) << "above the text";
    bool text_drawn = false;
    for (int y = 100; y < 120; ++y)
        text_drawn = text_drawn || row_differs(y);
    EXPECT_TRUE(text_drawn);
    EXPECT_EQ(frame.pixel(201, bar_y) & 0xFFFFFF, ui::rgb(252, 252, 252) & 0xFFFFFF);
    EXPECT_EQ(frame.pixel(500, bar_y + 2) & 0xFFFFFF, ui::rgb(252, 252, 252) & 0xFFFFFF);
    EXPECT_EQ(frame.pixel(501, bar_y), background.pixel(501, bar_y));
}

TEST_F(AboutPage, ALinkOpensItsAddressWithTheDesktopsOpener)
{
    testenv::StandInPath path;
    path.add_recorder("xdg-open");
    click(shell::BUTTON_ABOUT);
    click(shell::TEXT_ABOUT_FIRST + 2); // a name, not a link
    click(shell::LINK_ABOUT_FIRST + 2); // the second row's link
    EXPECT_TRUE(testenv::eventually([&] { return !path.recorded().empty(); }, idle));
    EXPECT_EQ(path.recorded(), shell::about_rows()[1].address + std::string("\n"));
    EXPECT_EQ(ui::model().text(shell::LINK_ABOUT_FIRST + 2), shell::about_rows()[1].address);
    click(shell::BUTTON_OPTIONS);
    EXPECT_TRUE(testenv::eventually(both_ended, idle));
}

TEST(CreditLines, SeventySevenLinesFrom800To4410)
{
    const std::vector<shell::CreditLine> lines = shell::draw_credits_text();
    ASSERT_EQ(lines.size(), 78u);
    EXPECT_TRUE(lines[0].text.empty());
    EXPECT_EQ(lines[1].y, 800);
    EXPECT_EQ(lines[77].y, 4410);
    for (std::size_t k = 2; k < lines.size(); ++k) {
        SCOPED_TRACE(k);
        // Lines of a block stand 30 apart; a bar ends a block, which leaves a larger gap.
        const int step = lines[k].y - lines[k - 1].y;
        EXPECT_EQ(step == 30, !lines[k - 1].separator);
        EXPECT_GE(step, 30);
        EXPECT_FALSE(lines[k].text.empty());
        EXPECT_EQ(lines[k].x, 0);
    }
}

} // namespace

} // namespace shelltest
