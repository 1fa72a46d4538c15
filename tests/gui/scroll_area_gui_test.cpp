// A scroll area on a real X display and the mouse wheel: a notch moves the area about as far as
// a list moves, whatever inside the area the pointer is over (its canvas, a picture button, a
// text field or the area's own background).
#include "gui/desktop.h"
#include "support/ui_fixture.h"

#include "platform/ui/model.h"
#include "platform/ui/wx_presenter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int WINDOW = 1;
constexpr int AREA = 2;
constexpr int CANVAS = 3;
constexpr int PICTURE_BUTTON = 4;
constexpr int FIELD = 5;
constexpr int WIDE_AREA = 6;
constexpr int WIDE_CANVAS = 7;
constexpr int SHOWN_W = 220, SHOWN_H = 150;

class ScrollAreaWheel : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktop::ready_for_test())
            return;
        ui::Model& m = ui::model();
        m.open_window(WINDOW, 40, 40, 300, 300, "wheel");
        m.create_control(AREA, ui::ControlKind::SCROLL_AREA, 20, 20, SHOWN_W, SHOWN_H);
        m.set_inner_size(AREA, 200, 900);
        m.open_container(AREA);
        m.create_control(CANVAS, ui::ControlKind::CANVAS, 0, 0, 200, 300);
        m.create_control(PICTURE_BUTTON, ui::ControlKind::PICTURE_BUTTON, 10, 310, 16, 16);
        m.create_control(FIELD, ui::ControlKind::TEXT_FIELD, 40, 310, 100, 22);
        m.close_container();
        // An area as wide as the Screens page's game view, that scrolls only sideways.
        m.create_control(WIDE_AREA, ui::ControlKind::SCROLL_AREA, 20, 190, SHOWN_W, 90);
        m.set_inner_size(WIDE_AREA, 900, 60);
        m.open_container(WIDE_AREA);
        m.create_control(WIDE_CANVAS, ui::ControlKind::CANVAS, 0, 0, 900, 60);
        m.close_container();
        ASSERT_TRUE(desktop::wait_until_placed(WINDOW));
        desktop::pump(300);
    }

    void TearDown() override { testenv::reset_ui(); }

    // How far the area's content lies above (or, for the wide area, left of) where it lay
    // unscrolled, in pixels.
    static int scrolled(bool wide = false)
    {
        int ax = 0, ay = 0, cx = 0, cy = 0;
        EXPECT_TRUE(ui::wx_screen_position(WINDOW, wide ? WIDE_AREA : AREA, ax, ay));
        EXPECT_TRUE(ui::wx_screen_position(WINDOW, wide ? WIDE_CANVAS : CANVAS, cx, cy));
        return wide ? ax - cx : ay - cy;
    }

    // One notch of the wheel (4 up, 5 down) with the pointer at (dx, dy) of `control`; how far
    // the area moved along its content.
    static int notch(int control, int dx, int dy, int button, bool wide = false)
    {
        const int before = scrolled(wide);
        const desktop::Run r =
            desktop::run(desktop::move(WINDOW, control, dx, dy) +
                         " && sleep 0.2 && xdotool click " + std::to_string(button));
        EXPECT_TRUE(r.ok);
        desktop::pump(200);
        return scrolled(wide) - before;
    }

    desktop::NoWxProblems m_no_problems;
};

TEST_F(ScrollAreaWheel, ANotchMovesTheAreaOverEveryControlInIt)
{
    struct Spot {
        const char* what;
        int control, dx, dy;
    };
    // The content is put in view below each spot first: the two controls lie 310 px down.
    const Spot spots[] = {
        {"the canvas", CANVAS, 100, 60},
        {"the area's background", AREA, SHOWN_W - 10, SHOWN_H - 10},
    };
    int step = 0;
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.what);
        const int down = notch(s.control, s.dx, s.dy, 5);
        // As GTK's lists move for a notch: about three rows, never a pixel or a whole page.
        EXPECT_GE(down, 16);
        EXPECT_LT(down, SHOWN_H / 2);
        EXPECT_EQ(notch(s.control, s.dx, s.dy, 4), -down);
        step = down;
    }
    // Down to the button and the field, then a notch over each.
    while (scrolled() < 300 - 20 && step >= 16)
        notch(AREA, SHOWN_W - 10, SHOWN_H - 10, 5);
    for (const Spot& s : {Spot{"the picture button", PICTURE_BUTTON, 8, 8},
                          Spot{"the text field", FIELD, 50, 11}}) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(notch(s.control, s.dx, s.dy, 5), step);
        EXPECT_EQ(notch(s.control, s.dx, s.dy, 4), -step);
    }
}

// An area that scrolls only sideways takes the plain wheel sideways: down moves it right.
TEST_F(ScrollAreaWheel, AnAreaThatScrollsOnlySidewaysTakesTheWheelSideways)
{
    const int right = notch(WIDE_CANVAS, 100, 30, 5, true);
    EXPECT_GE(right, 16);
    EXPECT_LT(right, SHOWN_W / 2);
    EXPECT_EQ(notch(WIDE_CANVAS, 100, 30, 4, true), -right);
}

} // namespace
