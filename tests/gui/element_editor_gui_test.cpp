// The element editor on a real display with the herbs screen's whole-screen frame "ramka"
// (40 x 28 cells, both views 640 x 448): the scroll bars bring the far corner of each view into
// reach, where the pencil and the cell cursor land on the last cell.
#include "gui/desktop.h"
#include "shell/program_fixture.h"
#include "support/test_env.h"

#include "objgfx/state.h"
#include "platform/ui/model.h"
#include "platform/ui/wx_presenter.h"
#include "shell/element_editor/element_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

namespace {

using namespace shell;

// What a scroll bar may take at the right and the bottom of an area.
constexpr int SCROLL_BAR = 20;

// The layer of the herbs screen's first list, which the program opens at start.
constexpr int HERBS_LAYER = 1;

class ElementEditorOnDesktop : public shelltest::StartedProgram {
protected:
    void SetUp() override
    {
        if (!desktop::ready_for_test())
            return;
        StartedProgram::SetUp();
        // What the Screens tab passes for the frame, the first element of the herbs list.
        ASSERT_TRUE(open_element_editor(editor, HERBS_LAYER, 1, "ramka.smd", "ramka.mtrx", 0));
        pump();
        ASSERT_TRUE(desktop::wait_until_placed(WINDOW_ELEMENT_EDITOR));
        ASSERT_TRUE(drive("xdotool mousemove 0 0"));
    }

    void TearDown() override
    {
        if (ui::model().window_exists(WINDOW_ELEMENT_EDITOR))
            close_element_editor(editor);
        StartedProgram::TearDown();
        shelltest::reset_program();
    }

    void pump()
    {
        while (auto event = ui::model().poll_event())
            handle_element_editor_event(editor, *event);
    }
    void click(int control)
    {
        ui::model().user_click(control);
        pump();
    }

    // Runs a desktop command; the events it brings go to the editor.
    bool drive(const std::string& command)
    {
        const desktop::Run r = desktop::run(command);
        for (const ui::Event& e : r.events)
            handle_element_editor_event(editor, e);
        pump();
        return r.ok;
    }

    // The screen point of pixel (x, y) of a view; false when it lies outside the part of its
    // scroll area that shows the view.
    static bool seen_at(int canvas, int area, int x, int y, int& screen_x, int& screen_y)
    {
        int area_x = 0, area_y = 0;
        const ui::Control* a = ui::model().find_control(area);
        if (!a || !ui::wx_screen_position(WINDOW_ELEMENT_EDITOR, area, area_x, area_y) ||
            !desktop::point(WINDOW_ELEMENT_EDITOR, canvas, x, y, screen_x, screen_y))
            return false;
        return screen_x >= area_x && screen_y >= area_y &&
               screen_x < area_x + a->rect.width - SCROLL_BAR &&
               screen_y < area_y + a->rect.height - SCROLL_BAR;
    }

    // Both scroll bars of `area` dragged by their sliders past their far ends.
    static std::string scroll_to_the_end(int area)
    {
        int x = 0, y = 0;
        const ui::Control* a = ui::model().find_control(area);
        if (!a || !ui::wx_screen_position(WINDOW_ELEMENT_EDITOR, area, x, y))
            return "false";
        const int right = x + a->rect.width - 4;
        const int bottom = y + a->rect.height - 4;
        const auto drag = [](int from_x, int from_y, int to_x, int to_y) {
            return "xdotool mousemove --sync " + std::to_string(from_x) + " " +
                   std::to_string(from_y) + " sleep 0.1 mousedown 1 sleep 0.1 mousemove --sync " +
                   std::to_string((from_x + to_x) / 2) + " " + std::to_string((from_y + to_y) / 2) +
                   " sleep 0.1 mousemove --sync " + std::to_string(to_x) + " " +
                   std::to_string(to_y) + " sleep 0.1 mouseup 1";
        };
        return drag(x + 30, bottom, right + 200, bottom) + " && " +
               drag(right, y + 30, right, bottom + 200);
    }

    static std::string click_at(int x, int y)
    {
        return "xdotool mousemove --sync " + std::to_string(x - 1) + " " + std::to_string(y) +
               " sleep 0.05 mousemove_relative --sync 1 0 sleep 0.05 click 1";
    }

    ElementEditor editor;
};

TEST_F(ElementEditorOnDesktop, ScrollBarsBringTheFarCornerOfAWholeScreenElementIntoReach)
{
    ASSERT_EQ(editor.matrix.w, 40);
    ASSERT_EQ(editor.matrix.h, 28);
    const ui::Picture before = editor.element_picture;
    ASSERT_EQ(before.width(), 640);

    // The pencil in a colour the far corner does not have yet.
    const auto& working = objgfx::state().screen_palettes[std::size_t(element_working_row(editor))];
    int swatch = 0;
    while (swatch < 15 && (working.colours[std::size_t(swatch)] & 0xFFFFFFu) ==
                              (before.pixel(628, 436) & 0xFFFFFFu))
        ++swatch;
    click(CANVAS_ELEMENT_FIRST_SWATCH + swatch);
    click(BUTTON_ELEMENT_PEN);
    ASSERT_EQ(editor.tool, ElementTool::PEN);

    // Dragged to their ends, the element's scroll bars show its last cell (39, 27), and the
    // pencil paints there and nowhere else.
    ASSERT_TRUE(drive(scroll_to_the_end(SCROLL_ELEMENT))) << "the element has no scroll bars";
    int x = 0, y = 0;
    ASSERT_TRUE(seen_at(CANVAS_ELEMENT, SCROLL_ELEMENT, 628, 436, x, y))
        << "the element's last cell cannot be scrolled into view";
    ASSERT_TRUE(drive(click_at(x, y)));
    EXPECT_TRUE(editor.gfx_changed);
    int painted = 0;
    for (int py = 0; py < 448; ++py)
        for (int px = 0; px < 640; ++px)
            if (editor.element_picture.pixel(px, py) != before.pixel(px, py)) {
                ++painted;
                EXPECT_TRUE(px >= 16 * 39 && py >= 16 * 27) << "painted at " << px << ", " << py;
            }
    EXPECT_GT(painted, 0);

    // The matrix view's last cell is chosen the same way.
    ASSERT_TRUE(drive(scroll_to_the_end(SCROLL_MATRIX_VIEW)))
        << "the matrix view has no scroll bars";
    ASSERT_TRUE(seen_at(CANVAS_MATRIX_VIEW, SCROLL_MATRIX_VIEW, 628, 436, x, y))
        << "the matrix view's last cell cannot be scrolled into view";
    ASSERT_TRUE(drive(click_at(x, y)));
    EXPECT_EQ(std::make_pair(editor.cell_x, editor.cell_y), std::make_pair(39, 27));

    // A flip of that cell draws the element anew; the part scrolled to stays in view.
    click(CHECK_ELEMENT_HORIZ);
    ASSERT_TRUE(drive("true"));
    EXPECT_TRUE(editor.matrix.cell(39, 27).hflip);
    EXPECT_TRUE(seen_at(CANVAS_ELEMENT, SCROLL_ELEMENT, 628, 436, x, y))
        << "the element drawn anew lost its scroll position";

    EXPECT_TRUE(
        desktop::screenshot((testenv::artefacts_dir() / "element_editor_scrolled.png").string()));
}

} // namespace
