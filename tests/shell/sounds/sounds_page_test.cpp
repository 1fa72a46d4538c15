// The Sounds page headless on a copy of the sample tree: the track list's rows, a double click
// that compiles and plays a song (heard through the null device), the channel solo, the meter's
// channel, the register lists and the monitor's values, and the shoot-sound demo of the Units page.
#include "shell/sounds/sounds_page_fixture.h"
#include "shell/units/units_fixture.h"

#include "drivers/gems_banks.h"
#include "drivers/gems_player.h"
#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "drivers/psg_envelope.h"
#include "platform/audio/output.h"
#include "platform/os/clock.h"
#include "shell/app/event_loop.h"
#include "shell/dac_track.h"
#include "shell/page_of.h"
#include "shell/sounds/sounds_page.h"
#include "shell/sounds/track_thread.h"
#include "sound/game_sounds.h"
#include "sound/sound_state.h"
#include "support/audio_analysis.h"
#include "support/eventually.h"
#include "support/ui_fixture.h"

namespace shelltest {

namespace {

using shell::track_list_rows;

std::vector<std::string> sample_rows()
{
    std::vector<std::string> rows = {"My\\000\\000.cfg", "", "game\\title\\title.cfg"};
    for (int n = 1; n <= 16; ++n)
        rows.push_back("game\\sfx\\shot" + std::string(n < 10 ? "0" : "") + std::to_string(n) +
                       ".cfg");
    rows.emplace_back();
    rows.push_back("intro\\opening\\opening.cfg");
    return rows;
}

class SoundsPage : public SoundsPageTree {
protected:
    static void list_tracks()
    {
        for (const std::string& row : track_list_rows(false))
            ui::model().add_item(LIST_ITEMS, -1, row);
    }
};

TEST_F(SoundsPage, ListsTheTestProjectThenTheGameAndIntroSongs)
{
    EXPECT_EQ(track_list_rows(false), sample_rows());
    EXPECT_EQ(track_list_rows(true), sample_rows());
}

TEST_F(SoundsPage, ConfigurationsThatAreMissingOrOddAddOnlyWhatTheyName)
{
    struct Case {
        const char* what;
        std::vector<std::string> game; // empty: the file is removed
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"no game configuration", {}, {"My\\000\\000.cfg", "", "intro\\opening\\opening.cfg"}},
        {"lines without a name between apostrophes",
         {"sequence x.cfg", "sequence ''", "", "sequence 'x.cfg'  ; Песня"},
         {"My\\000\\000.cfg", "", "game\\x.cfg", "", "intro\\opening\\opening.cfg"}},
    };
    for (const Case& c : cases) {
        if (c.game.empty())
            std::filesystem::remove(tree() / "gems/game/game.cfg");
        else
            write("gems/game/game.cfg", testenv::ansi_lines(c.game));
        EXPECT_EQ(track_list_rows(false), c.rows) << c.what;
    }
}

TEST_F(SoundsPage, DoubleClickOnAGameSongCompilesAndPlaysIt)
{
    list_tracks();
    ui::model().user_select_row(LIST_ITEMS, 2, false);
    click(LIST_ITEMS, ui::TYPE_DOUBLE_CLICK);
    const shell::State& s = shell::state();
    EXPECT_EQ(s.players.gems_project(), "gems/game\\title\\title.cfg");
    ASSERT_FALSE(s.players.gems_banks().sequence.empty());
    // The player's thread keeps real time: listen, every 20 ms, until its first notes arrive.
    audio::NullDevice device;
    double loudest = -200.0;
    testenv::eventually([&] { return loudest >= -45.0; },
                        [&] {
                            os::sleep_ms(10);
                            loudest = std::max(
                                loudest, testenv::rms_db(testenv::side_of(device.pull(2205), 0)));
                        });
    EXPECT_GT(loudest, -45.0);
}

TEST_F(SoundsPage, AFailedCompileShowsItsErrorAndForgetsTheProject)
{
    write("gems/game/title/title.cfg", testenv::ansi_lines({"instrument lead,'lead.ins'"}));
    list_tracks();
    ui::model().user_select_row(LIST_ITEMS, 2, false);
    testenv::expect_boxes(1);
    click(LIST_ITEMS, ui::TYPE_DOUBLE_CLICK);
    EXPECT_EQ(
        testenv::take_boxes(),
        (std::vector<std::string>{"error / config file reading error. didnt see code file path."}));
    EXPECT_EQ(shell::state().players.gems_project(), "");
}

// The solo's mutes are the players' owner's: a track started after it takes them.
TEST_F(SoundsPage, SoloMutesEveryOtherFmChannel)
{
    struct Case {
        int selection;
        std::array<bool, 6> mutes;
    };
    const Case cases[] = {{3, {true, true, false, true, true, true}},
                          {6, {true, true, true, true, true, false}},
                          {8, {true, true, true, true, true, true}},
                          {0, {false, false, false, false, false, false}}};
    shell::Players& players = shell::state().players;
    for (const Case& c : cases) {
        ui::model().user_set_state(shell::COMBO_SOLO, c.selection);
        dispatch();
        std::array<bool, 6> taken{};
        players.start_track(0, [&taken](const shell::TrackRun& run) {
            for (int channel = 0; channel < 6; ++channel)
                taken[std::size_t(channel)] = run.settings.mutes->muted(channel);
        });
        ASSERT_TRUE(testenv::eventually([&players] { return !players.track_playing(); }));
        EXPECT_EQ(taken, c.mutes) << "selection " << c.selection;
    }
}

TEST_F(SoundsPage, ThePsgListsChooseTheMeteredChannelByTheirVolumeRow)
{
    click(shell::OPTION_VIEW_REGISTERS);
    ui::model().user_select_row(shell::LIST_PSG_FIRST + 1, 3);
    dispatch();
    const shell::SoundsPageState& page = shelltest::page_of<shell::SoundsPage>().sounds_state();
    EXPECT_EQ(page.meter_channel, 2);
    ui::model().user_select_row(shell::LIST_PSG_FIRST + 3, 1);
    dispatch();
    EXPECT_EQ(page.meter_channel, 0);
}

TEST_F(SoundsPage, TheRegisterViewShowsTheChipsThroughTheMonitor)
{
    ui::Model& m = ui::model();
    click(shell::OPTION_VIEW_REGISTERS);
    EXPECT_EQ(m.item_count(shell::LIST_FM_REGISTERS_FIRST), 34);
    EXPECT_EQ(m.item_text(shell::LIST_FM_REGISTERS_FIRST, 0), "FdbAlg");
    EXPECT_EQ(m.item_text(shell::LIST_FM_REGISTERS_LAST, 33), "$A2+256");
    EXPECT_EQ(m.item_text(shell::LIST_PSG_LAST, 5), "noise");
    EXPECT_EQ(m.item_text(shell::LIST_SAMPLES, 0), "sample 0");

    drivers::opn_mirror_store(0, 0xB0, 0x1F);  // channel 1's feedback/algorithm
    drivers::opn_mirror_store(0, 0x1A6, 0x22); // port 1, channel 3: $A6 row
    drivers::PsgChannelStatus status;
    status.latch = 0x9F;
    status.level = 0xA;
    drivers::set_psg_channel_status(0, status);
    sound::state().playing_sample = 7;
    shell::start_sound_threads(shelltest::page_of<shell::SoundsPage>().sounds_state());
    // The monitor hands its values to the loop by an event; wait for the first.
    bool handed = false;
    ASSERT_TRUE(testenv::eventually([&] { return handed; },
                                    [&] {
                                        while (auto event = m.poll_event())
                                            handed = handed ||
                                                     event->kind == shell::EVENT_REGISTER_VALUES;
                                    }));
    shell::show_register_values(shelltest::page_of<shell::SoundsPage>().sounds_state());
    EXPECT_EQ(m.item_text(shell::LIST_FM_REGISTERS_FIRST, 0, 1), "1F");
    EXPECT_EQ(m.item_text(shell::LIST_FM_REGISTERS_FIRST, 1, 1), "0");
    EXPECT_EQ(m.item_text(shell::LIST_FM_REGISTERS_LAST, 32, 1), "22");
    EXPECT_EQ(m.item_text(shell::LIST_PSG_FIRST, 0, 1), "10011111");
    EXPECT_EQ(m.item_text(shell::LIST_PSG_FIRST, 3, 1), "A");
    EXPECT_EQ(m.item_text(shell::LIST_SAMPLES, 0), "sample 7");
}

// What the track player logs (here the DAC sample it plays) reaches the lists in the "$A4 $A0"
// view only.
TEST_F(SoundsPage, OnlyTheFrequencyViewListsWhatATrackPlays)
{
    const sound::TrackTables tables = shelltest::dac_track(8);
    shell::SoundsPageState& page = page_of<shell::SoundsPage>().sounds_state();
    for (const int view : {shell::OPTION_VIEW_FREQUENCIES, shell::OPTION_VIEW_CODE_LOGS}) {
        click(view);
        shell::start_track_player(page, tables, 120);
        ASSERT_TRUE(testenv::eventually([] { return !shell::track_thread_running(); }));
        shell::show_track_output(page);
        EXPECT_EQ(ui::model().item_count(shell::LIST_SAMPLES),
                  view == shell::OPTION_VIEW_FREQUENCIES ? 1 : 0)
            << view;
    }
}

class ShootSoundDemo : public UnitsPage {
protected:
    void SetUp() override
    {
        register_pages();
        load_tree();
        sound::load_game_sound_list(false);
        open_page();
        drivers::OpenOPNDriver(3);
    }
};

TEST_F(ShootSoundDemo, TheComboListsTheGameSoundsAndTheDemoPlaysTheChosenOne)
{
    ui::Model& m = ui::model();
    ASSERT_EQ(m.item_count(shell::COMBO_SHOOT_SOUND), 17);
    EXPECT_EQ(m.item_text(shell::COMBO_SHOOT_SOUND, 0), "None | Без звука");
    EXPECT_EQ(m.item_text(shell::COMBO_SHOOT_SOUND, 3), "3");
    m.set_state(shell::COMBO_SHOOT_SOUND, 0);
    click(shell::BUTTON_SHOOT_SOUND_DEMO);
    EXPECT_EQ(shell::state().players.gems_project(), "");
    m.set_state(shell::COMBO_SHOOT_SOUND, 3);
    click(shell::BUTTON_SHOOT_SOUND_DEMO);
    EXPECT_EQ(shell::state().players.gems_project(), "gems\\game\\sfx\\shot03.cfg");
    EXPECT_FALSE(shell::state().players.gems_banks().sequence.empty());
}

} // namespace

} // namespace shelltest
