// The element editor in a started program on a copy of the sample tree (the herbs screen open),
// driven by handing the queued events to the editor's own handler.
#pragma once

#include "platform/ui/model.h"
#include "platform/ui/presenter.h"
#include "shell/app/event_loop.h"
#include "shell/app/startup.h"
#include "shell/element_editor/element_editor.h"
#include "shell/program_fixture.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace shelltest {

constexpr int HERBS_LAYER = 1;

class ElementEditorFixture : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        splash_off();
        ASSERT_EQ(shell::start_up(options), shell::StartupResult::READY);
        shell::run_event_loop(shell::LoopMode::UNTIL_IDLE);
        testenv::take_boxes();
    }
    void TearDown() override
    {
        if (ui::model().window_exists(shell::WINDOW_ELEMENT_EDITOR))
            shell::close_element_editor(editor);
        ProgramTest::TearDown();
    }

    static ui::Model& m() { return ui::model(); }
    static ui::HeadlessPresenter& dialogs() { return ui::headless(); }

    // Element 3 of the herbs layer: house_1.smd through the 10 x 2 buttons.mtrx, palette 1.
    void open_house_button()
    {
        ASSERT_TRUE(
            shell::open_element_editor(editor, HERBS_LAYER, 3, "house_1.smd", "buttons.mtrx", 1));
        pump();
    }
    // A new element made as a w x h matrix.
    void open_new(int w, int h)
    {
        ASSERT_TRUE(shell::open_element_editor(editor, HERBS_LAYER, -1, "", "", 0));
        pump();
        m().user_set_text(shell::FIELD_ELEMENT_WIDTH, std::to_string(w));
        m().user_set_text(shell::FIELD_ELEMENT_HEIGHT, std::to_string(h));
        click(shell::BUTTON_MATRIX_DRAW);
    }
    void pump()
    {
        while (auto event = m().poll_event())
            shell::handle_element_editor_event(editor, *event);
    }
    void click(int control, int type = ui::TYPE_LEFT_CLICK)
    {
        m().user_click(control, type);
        pump();
    }
    std::filesystem::path herbs(const std::string& name) const
    {
        return tree() / "ZOQ" / "herbs" / name;
    }

    shell::ElementEditor editor;
};

} // namespace shelltest
