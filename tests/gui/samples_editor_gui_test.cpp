// The Samples Editor on a real X display: the song's samples and DAC instrument listed, the
// equaliser switched on with the mouse (the settings file follows), a sample chosen and played,
// the window kept as a screenshot.
#include "gui/desktop.h"
#include "support/fresh_state.h"
#include "support/temp_tree.h"
#include "support/test_env.h"

#include "drivers/opn_driver.h"
#include "platform/ui/model.h"
#include "platform/ui/wx_presenter.h"
#include "shell/app/main_window.h"
#include "shell/app/state.h"
#include "shell/samples_editor/samples_editor.h"
#include "sound/sound_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace shell;

class SamplesEditorOnDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktop::ready_for_test())
            return;
        drivers::OpenOPNDriver(3);
        ui::model().open_window(MAIN_WINDOW, 0, 0, 200, 100, "main");
        sound::State& ss = sound::state();
        sound::SampleRecord kick;
        kick.name = "kick";
        kick.rate = 10400;
        kick.data.assign(1600, 0x80);
        kick.size = 1600;
        kick.path = tree / "song/kick.snd";
        kick.instrument_path = tree / "song/drums.ins";
        ss.samples.push_back(kick);
        kick.name = "хлопок";
        kick.rate = 5200;
        kick.size = 700;
        ss.samples.push_back(kick);
        ss.instruments.push_back({"drums", {1, 5}, tree / "song/drums.ins"});
        ASSERT_TRUE(open_samples_editor(editor));
        ASSERT_TRUE(desktop::wait_until_placed(WINDOW_SAMPLES_EDITOR));
    }

    void TearDown() override
    {
        if (ui::model().window_exists(WINDOW_SAMPLES_EDITOR))
            close_samples_editor(editor);
        // What the editor played ends and its windows leave the screen before the editor goes.
        testenv::reset_every_state();
    }

    testenv::TempTree tree;
    sound::SamplesEditorSettings settings;
    SamplesEditor editor{settings};
};

TEST_F(SamplesEditorOnDesktop, MouseSwitchesTheEqualiserAndPlaysASample)
{
    const desktop::Run r =
        desktop::run(desktop::click(WINDOW_SAMPLES_EDITOR, CHECK_EQUALISER, 8, 10) + " && " +
                     desktop::click(WINDOW_SAMPLES_EDITOR, LIST_EDITOR_SAMPLES, 40, 42) + " && " +
                     desktop::click(WINDOW_SAMPLES_EDITOR, BUTTON_SAMPLE_PLAY, 30, 14));
    ASSERT_TRUE(r.ok);
    for (const ui::Event& e : r.events)
        handle_samples_editor_event(editor, e);
    EXPECT_EQ(settings.bass_eq_enabled, 1);
    EXPECT_EQ(tree.read("sampleseditor.cfg").substr(0, 10), "BASSEQ=1\r\n");
    EXPECT_EQ(ui::model().state(LIST_EDITOR_SAMPLES), 1);
    EXPECT_EQ(ui::model().item_text(LIST_EDITOR_SAMPLES, 1, 1), "5200");
    desktop::pump(300);
    EXPECT_TRUE(desktop::screenshot((testenv::artefacts_dir() / "samples_editor.png").string()));
}

} // namespace
