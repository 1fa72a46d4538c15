// The window outline made from a picture, the splash thread's end, and the stoppable workers.
#include "platform/os/clock.h"
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/splash.h"
#include "shell/app/state.h"
#include "shell/app/worker.h"
#include "shell/shell_fixture.h"
#include "support/busy_machine.h"
#include "support/eventually.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>

namespace {

ui::Picture framed_picture()
{
    // Key colour around a 3 x 2 block; the block touches the last column.
    ui::Picture picture(5, 4, 24, ui::rgb(255, 0, 255));
    for (int y = 1; y <= 2; ++y)
        for (int x = 2; x <= 4; ++x)
            picture.set_pixel(x, y, ui::rgba(10, 20, 30, 255));
    picture.set_pixel(0, 3, ui::rgba(1, 1, 1, 255));
    return picture;
}

TEST(WindowRegion, RunsOfNonKeyPixelsIncludeTheLastColumn)
{
    const auto region = shell::window_region_from_picture(framed_picture(), 0, 0);
    const std::vector<ui::Rect> expected = {{2, 1, 3, 1}, {2, 2, 3, 1}, {0, 3, 1, 1}};
    EXPECT_EQ(region, expected);
    // Only the key pixel itself is key-coloured: the rest of the rectangle; all key-coloured:
    // nothing.
    ui::Picture plain(3, 2, 24, ui::rgb(9, 9, 9));
    plain.set_pixel(0, 0, ui::rgba(8, 8, 8, 255));
    const std::vector<ui::Rect> rest = {{1, 0, 2, 1}, {0, 1, 3, 1}};
    EXPECT_EQ(shell::window_region_from_picture(plain, 0, 0), rest);
    EXPECT_TRUE(shell::window_region_from_picture(ui::Picture(4, 4), 0, 0).empty());
}

TEST(WindowRegion, ShapingNeedsAWindowAPictureAndAnOutline)
{
    ui::Model& m = ui::model();
    m.pictures().set(591, framed_picture());
    m.pictures().set(592, ui::Picture(4, 4));
    EXPECT_EQ(shell::shape_window_from_bitmap(589, 591), 0);
    m.open_window(589, 0, 0, 5, 4, "ZOQ", ui::WINDOW_BORDERLESS);
    EXPECT_EQ(shell::shape_window_from_bitmap(589, 999), 0);
    EXPECT_EQ(shell::shape_window_from_bitmap(589, 592), 0);
    EXPECT_EQ(m.find_window(589)->shape_picture, ui::NONE);
    EXPECT_EQ(shell::shape_window_from_bitmap(589, 591), 1);
    EXPECT_EQ(shell::shape_window_from_bitmap(589, 591), 1);
    EXPECT_EQ(m.find_window(589)->shape_picture, 591);
    EXPECT_EQ(m.find_window(589)->shape_key, ui::rgb(255, 0, 255));
    EXPECT_EQ(m.find_window(589)->background_picture, 591);
    shell::shape_window_library_end();
    EXPECT_TRUE(shell::state().shaped_windows.empty());
}

TEST(Splash, StoppedEarlyItStillPostsItsEvent)
{
    shell::state().splash_frames = shell::make_splash_frames();
    shell::state().quit_requested = 1; // closing during the splash: no more pictures
    shell::state().splash_thread.start(shell::splash_animation);
    os::sleep_ms(50);
    EXPECT_TRUE(shell::state().splash_thread.stop_and_join());
    EXPECT_EQ(shell::state().splash_done, 1);
    const auto event = ui::poll_event();
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->kind, shell::EVENT_SPLASH_FINISHED);
}

TEST(Worker, AStopCutsTheSleepShortAndAStuckBodyIsLeftBehind)
{
    shell::Worker worker;
    // A minute's sleep: the join, bounded far below it, ends only when the stop cut it short.
    worker.start([](const shell::StopSignal& stop) { stop.sleep_ms(60000); });
    EXPECT_TRUE(worker.running());
    EXPECT_TRUE(worker.stop_and_join());
    EXPECT_FALSE(worker.running());

    // Held until the join has given up, however late a busy machine lets it look.
    shell::Worker stuck;
    auto released = std::make_shared<std::atomic<bool>>(false);
    stuck.start([released](const shell::StopSignal&) {
        while (!*released)
            os::sleep_ms(1);
    });
    EXPECT_FALSE(stuck.stop_and_join(std::chrono::milliseconds(20)));
    *released = true;
    testenv::eventually([&stuck] { return !stuck.running(); });
}

// A busy machine keeps a stopping body waiting for a processor: that time is the machine's, not
// the body's. Here the body needs a fifth of the bound of processor time to end after its stop,
// while eight spinning threads share its one processor; it ends well past the bound on the
// clock, and is not left behind.
TEST(Worker, ABodyThatNeedsItsTimeToStopOnABusyMachineIsWaitedFor)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            testenv::crowd_one_processor(8);
            shell::Worker worker;
            worker.start([](const shell::StopSignal& stop) {
                stop.sleep_ms(60000);
                testenv::spend_processor_time(100);
            });
            std::_Exit(worker.stop_and_join(std::chrono::milliseconds(500)) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
