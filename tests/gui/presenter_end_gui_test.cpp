// A presenter that goes (the model reset, as before each test) takes its windows off the screen
// at once. The toolkit deletes a destroyed window only when it is next idle and keeps the last one
// shown until then: a window left there covers the windows of whatever runs next on the display.
#include "gui/desktop.h"
#include "support/eventually.h"
#include "support/ui_fixture.h"

#include "platform/os/clock.h"
#include "platform/ui/model.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

constexpr int WINDOW = 7;

TEST(PresenterEnd, ItsWindowsLeaveTheScreenWithoutTheToolkitRunningAgain)
{
    if (!desktop::ready_for_test())
        return;
    ui::model().open_window(WINDOW, 40, 40, 300, 120, "left behind");
    ASSERT_TRUE(desktop::wait_until_placed(WINDOW));
    desktop::pump(300);
    ASSERT_FALSE(desktop::visible_window("^left behind$", ::getpid()).empty())
        << "the window never showed";

    testenv::reset_ui(); // nothing pumps the toolkit from here on
    // Each look starts xdotool: a pause between looks leaves the cores to the display.
    EXPECT_TRUE(testenv::eventually(
        [] { return desktop::visible_window("^left behind$", ::getpid()).empty(); },
        [] { os::sleep_ms(40); }))
        << "the window stayed on the screen";
}

} // namespace
