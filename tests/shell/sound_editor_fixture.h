// What the sound editors' tests share: an empty tree with fresh sound, chip and shell state, the
// main window their windows open over, and the user's clicks and typing handed to the editor's
// own event handler.
#pragma once

#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/state.h"
#include "shell/shell_fixture.h"
#include "sound/sound_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace shelltest {

using Bytes = std::vector<std::uint8_t>;

inline std::string str(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

class SoundEditorTest : public ::testing::Test {
protected:
    testenv::TempTree tree{testenv::TreeStart::EMPTY, reset_every_state};

    SoundEditorTest() { ui::model().open_window(shell::MAIN_WINDOW, 0, 0, 1015, 680, "ZOQ"); }

    // One event for the editor's own loop.
    virtual void handle(const ui::Event& event) = 0;

    void pump()
    {
        while (auto event = ui::model().poll_event())
            handle(*event);
    }
    void click(int control, int type = ui::TYPE_LEFT_CLICK)
    {
        ui::model().user_click(control, type);
        pump();
    }
    void type(int control, const std::string& text)
    {
        ui::model().user_set_text(control, text);
        pump();
    }
};

} // namespace shelltest
