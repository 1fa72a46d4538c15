// The melody options window on a real X display: a song's project shown with its files, the
// tempo typed into its field as a user does, the window kept as a screenshot.
#include "gui/desktop.h"
#include "support/test_env.h"
#include "support/ui_fixture.h"

#include "platform/ui/model.h"
#include "platform/ui/wx_presenter.h"
#include "shell/app/main_window.h"
#include "shell/melody_options/melody_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace shell;

class MelodyOptionsOnDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktop::ready_for_test())
            return;
        testenv::write_bytes(dir / "gems/game/song/song.cfg",
                             "code 'song.code'\r\n; \xEF\xE5\xF1\xED\xFF\r\n"
                             "instrument lead,'lead.ins'\r\ninstrument far,'..\\far.ins'\r\n"
                             "sample kick,'kick.sfx'\r\n");
        testenv::write_bytes(dir / "gems/game/song/song.code",
                             "channel_0: \r\n tempo 120\r\n mastervolume -4\r\n eos\r\n");
        testenv::write_bytes(dir / "gems/game/song/lead.ins", "importraw 'lead.raw'\r\n");
        ui::model().open_window(MAIN_WINDOW, 0, 0, 200, 100, "main");
        ASSERT_TRUE(open_melody_options(options, dir / "gems/game/song/song.cfg"));
        ASSERT_TRUE(desktop::wait_until_placed(WINDOW_MELODY_OPTIONS));
    }

    void TearDown() override
    {
        if (ui::model().window_exists(WINDOW_MELODY_OPTIONS))
            close_melody_options();
        testenv::reset_ui();
    }

    testenv::TempDir dir;
    MelodyOptions options;
};

TEST_F(MelodyOptionsOnDesktop, TheTempoIsTyped)
{
    desktop::Run r = desktop::click_into(WINDOW_MELODY_OPTIONS, FIELD_MELODY_TEMPO);
    ASSERT_TRUE(r.ok);
    const desktop::Run typed = desktop::run("xdotool key ctrl+a && xdotool type --delay 50 96");
    ASSERT_TRUE(typed.ok);
    r.events.insert(r.events.end(), typed.events.begin(), typed.events.end());
    for (const ui::Event& e : r.events)
        handle_melody_options_event(options, e);
    EXPECT_EQ(ui::model().text(FIELD_MELODY_TEMPO), "96");
    EXPECT_EQ(ui::model().text(FIELD_MELODY_MASTER_VOLUME), "-4");
    desktop::pump(300);
    EXPECT_TRUE(desktop::screenshot((testenv::artefacts_dir() / "melody_options.png").string()));
}

} // namespace
