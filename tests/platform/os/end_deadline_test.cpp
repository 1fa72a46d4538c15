// The end's last bound: a process held up past it ends with the code of a cut end and says so;
// one whose deadline was taken back ends when it ends.
#include "platform/os/end_deadline.h"

#include "platform/os/clock.h"
#include "support/busy_machine.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using std::chrono::milliseconds;

// The code says the end was cut, so that a script tells it from a clean end.
TEST(EndDeadline, AnEndHeldUpPastItsBoundEndsTheProcessAndSaysSo)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_NE(os::END_CUT_CODE, 0);
    EXPECT_EXIT(
        {
            os::arm_end_deadline(milliseconds(50));
            for (;;)
                os::sleep_ms(1000); // a wait that never ends
        },
        ::testing::ExitedWithCode(os::END_CUT_CODE), "the end took longer than 50 ms");
}

// A busy machine keeps the end waiting for a processor: that time is the machine's, not the
// end's. Here the end needs a fifth of its bound of processor time while eight spinning threads
// share its one processor, so it ends well past its bound on the clock, by itself.
TEST(EndDeadline, TheWaitsOfABusyMachineDoNotCountAgainstTheBound)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::setenv(os::END_REPORT_VARIABLE, "1", 1);
            testenv::crowd_one_processor(8);
            os::arm_end_deadline(milliseconds(500));
            testenv::spend_processor_time(100);
            os::end_process(0);
        },
        ::testing::ExitedWithCode(0), "the end took [0-9]+ ms of its 500 ms bound");
}

TEST(EndDeadline, ATakenBackDeadlineLetsTheEndTakeItsTime)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            os::arm_end_deadline(milliseconds(50));
            os::disarm_end_deadline();
            os::sleep_ms(300);
            std::_Exit(7);
        },
        ::testing::ExitedWithCode(7), "");
}

// Asked by the environment, the end's last step says how long the end took, on the process's own
// clock, against the bound that held to it.
TEST(EndDeadline, TheLastStepReportsTheEndAgainstItsBound)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::setenv(os::END_REPORT_VARIABLE, "1", 1);
            os::arm_end_deadline(milliseconds(60000));
            os::end_process(3);
        },
        ::testing::ExitedWithCode(3), "ZOQ: the end took [0-9]+ ms of its 60000 ms bound");
}

} // namespace
