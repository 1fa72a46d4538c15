// A drawing editor in the whole program on a copy of the sample tree: the program started, and
// the editor's loop run by hand over what the user does on its window.
#pragma once

#include "platform/ui/events.h"
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/startup.h"
#include "shell/program_fixture.h"

#include <gtest/gtest.h>

namespace shelltest {

template <typename Editor, void (*Handle)(Editor&, const ui::Event&), int ZOOM_CANVAS>
class DrawingEditorTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        start();
    }
    void start()
    {
        splash_off();
        ProgramTest::start();
    }

    void pump()
    {
        while (auto event = ui::model().poll_event())
            Handle(editor, *event);
    }
    void click(int control, int type = ui::TYPE_LEFT_CLICK)
    {
        ui::model().user_click(control, type);
        pump();
    }
    // The mouse on the zoom canvas.
    void mouse(int type, int x, int y)
    {
        ui::model().user_mouse(ZOOM_CANVAS, type, x, y);
        pump();
    }

    Editor editor;
};

} // namespace shelltest
