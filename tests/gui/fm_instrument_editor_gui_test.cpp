// The FM Instrument Editor on a real X display: a song's instrument shown, an operator switched
// off and another instrument shown by a double click, the window kept as a screenshot.
#include "gui/desktop.h"
#include "support/test_env.h"
#include "support/ui_fixture.h"

#include "drivers/opn_driver.h"
#include "platform/ui/model.h"
#include "platform/ui/wx_presenter.h"
#include "shell/app/main_window.h"
#include "shell/fm_instrument_editor/fm_instrument_editor.h"
#include "sound/sound_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace shell;

class FmEditorOnDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktop::ready_for_test())
            return;
        ui::model().open_window(MAIN_WINDOW, 0, 0, 200, 100, "main");
        // FB 7 ALG 2 on both sides; four operators with distinct levels; frequencies 8191.
        std::vector<std::uint8_t> patch{0,    0,    0,    0x3A, 0xC0, 0x71, 0x23, 0x5F, 0x8A, 0x04,
                                        0x1F, 0x32, 0x10, 0x1C, 0x05, 0x00, 0x27, 0x04, 0x7F, 0xDF,
                                        0x00, 0x03, 0xF8, 0x01, 0x00, 0x1F, 0x0C, 0x02, 0x4A, 0x1F,
                                        0xFF, 0x1F, 0xFF, 0x1F, 0xFF, 0x1F, 0xFF, 0x0F, 0};
        sound::state().instruments.push_back({"bass", patch, dir / "bass.raw"});
        patch[3] = 0x07;
        sound::state().instruments.push_back({"орган", patch, dir / "organ.raw"});
        ASSERT_TRUE(open_fm_instrument_editor(editor));
        ASSERT_TRUE(desktop::wait_until_placed(WINDOW_FM_EDITOR));
    }

    void TearDown() override
    {
        if (ui::model().window_exists(WINDOW_FM_EDITOR))
            close_fm_instrument_editor(editor);
        testenv::reset_ui();
    }

    testenv::TempDir dir;
    FmInstrumentEditor editor;
};

TEST_F(FmEditorOnDesktop, MouseEditsThePatch)
{
    const int op2 = fm_operator_control(1, FM_OPERATOR_ENABLE);
    const desktop::Run r =
        desktop::run(desktop::click(WINDOW_FM_EDITOR, op2, 8, 10) + " && " +
                     desktop::click(WINDOW_FM_EDITOR, LIST_FM_INSTRUMENTS, 30, 26) + " click 1");
    ASSERT_TRUE(r.ok);
    for (const ui::Event& e : r.events)
        handle_fm_instrument_editor_event(editor, e);
    EXPECT_EQ(sound::state().instruments[1].patch[37], 0x0D);
    EXPECT_EQ(ui::model().state(LIST_FM_INSTRUMENTS), 1);
    EXPECT_EQ(ui::model().state(COMBO_FM_ALGORITHM), 7);
    EXPECT_EQ(drivers::opn_mirror_load(0, 0xB2), 0x07);
    desktop::pump(300); // the handlers' changes reach the screen
    EXPECT_TRUE(
        desktop::screenshot((testenv::artefacts_dir() / "fm_instrument_editor.png").string()));
}

} // namespace
