// Frames on a real X display: a frame without a caption, as the marker around a chosen row, draws
// its top line along its top edge and nothing across the inside it marks.
#include "gui/desktop.h"
#include "support/test_env.h"
#include "support/ui_fixture.h"

#include "platform/ui/model.h"
#include "platform/ui/wx_presenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr int WINDOW = 7;
constexpr int FRAME = 1235;

class FrameOnDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktop::ready_for_test())
            return;
        ui::Model& m = ui::model();
        m.open_window(WINDOW, 40, 40, 300, 120, "frame");
        m.create_control(FRAME, ui::ControlKind::FRAME, 20, 30, 236, 24);
        ASSERT_TRUE(desktop::wait_until_placed(WINDOW));
        desktop::pump(500);
    }
    void TearDown() override { testenv::reset_ui(); }
};

TEST_F(FrameOnDesktop, ACaptionlessFrameDrawsItsTopLineAlongItsTop)
{
    int x = 0, y = 0;
    ASSERT_TRUE(desktop::point(WINDOW, FRAME, 0, 0, x, y));
    const std::string shot = (testenv::artefacts_dir() / "captionless_frame.png").string();
    ASSERT_TRUE(desktop::screenshot(shot));
    // The window's own colour, left of the frame.
    const ui::Colour background = desktop::pixel(shot, x - 6, y + 12);
    const int inside = 236 - 16;
    // Lines run along the top two and the bottom two rows at most; every row between is clear.
    int top_line = 0;
    for (int row = 0; row < 2; ++row)
        top_line += inside - desktop::count_colour(shot, x + 8, y + row, inside, 1, background);
    EXPECT_GT(top_line, inside / 2) << "no line along the top";
    for (int row = 2; row < 22; ++row)
        EXPECT_EQ(desktop::count_colour(shot, x + 8, y + row, inside, 1, background), inside)
            << "a line across row " << row;
}

} // namespace
