// The whole program started on a copy of the sample tree with the splash off, for tests of the
// Screens tab; the user's clicks go through the event loop until it is idle.
#pragma once

#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/startup.h"
#include "shell/program_fixture.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

namespace shelltest {

class ScreensTabProgram : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        splash_off();
        start();
        testenv::take_boxes();
    }

    static ui::Model& m() { return ui::model(); }
    static void open_screen(int button) { click(button, ui::TYPE_DOUBLE_CLICK); }
};

} // namespace shelltest
