// SIGTERM and SIGINT handed to the program on a thread of its own, the handlers put back, and the
// process ended at once when asked twice or when the program does not end.
#include "platform/os/clock.h"
#include "platform/os/end_signals.h"
#include "support/eventually.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace {

std::atomic<int> g_earlier_handler_saw{0};

void earlier_handler(int signal)
{
    g_earlier_handler_saw = signal;
}

class EndSignals : public ::testing::TestWithParam<int> {};

TEST_P(EndSignals, TheSignalReachesTheProgramAndTheEarlierHandlerComesBack)
{
    const int signal = GetParam();
    struct sigaction earlier {};
    earlier.sa_handler = earlier_handler;
    sigemptyset(&earlier.sa_mask);
    struct sigaction saved {};
    ASSERT_EQ(::sigaction(signal, &earlier, &saved), 0);
    g_earlier_handler_saw = 0;
    {
        std::atomic<int> seen{0};
        std::atomic<bool> on_main_thread{false};
        const auto main_thread = std::this_thread::get_id();
        const os::EndSignals end([&](int s) {
            on_main_thread = std::this_thread::get_id() == main_thread;
            seen = s;
        });
        EXPECT_EQ(end.received(), 0);
        std::raise(signal);
        testenv::eventually([&] { return seen != 0; });
        EXPECT_EQ(seen, signal);
        EXPECT_FALSE(on_main_thread);
        EXPECT_EQ(end.received(), signal);
        EXPECT_EQ(g_earlier_handler_saw, 0);
    }
    std::raise(signal);
    EXPECT_EQ(g_earlier_handler_saw, signal);
    ::sigaction(signal, &saved, nullptr);
}

TEST_P(EndSignals, AskedTwiceTheProcessEndsAtOnce)
{
    const int signal = GetParam();
    EXPECT_EXIT(
        {
            const os::EndSignals end([](int) {});
            std::raise(signal);
            std::raise(signal);
            std::exit(0);
        },
        ::testing::ExitedWithCode(128 + signal), "");
}

TEST_P(EndSignals, AProgramThatDoesNotEndIsEndedAfterTheGraceTime)
{
    const int signal = GetParam();
    EXPECT_EXIT(
        {
            const os::EndSignals end([](int) {}, 50);
            std::raise(signal);
            // Held up, as by a modal box nobody answers.
            for (;;)
                os::sleep_ms(1000);
        },
        ::testing::ExitedWithCode(128 + signal), "");
}

// Once the program's end is under way (bounded by the end deadline, which says so when it cuts),
// the grace time no longer ends the process in silence in the middle of it.
TEST_P(EndSignals, AnEndUnderWayIsNotCutByTheGraceTime)
{
    const int signal = GetParam();
    EXPECT_EXIT(
        {
            std::atomic<bool> asked{false};
            os::EndSignals end([&asked](int) { asked = true; }, 50);
            std::raise(signal);
            while (!asked)
                os::sleep_ms(1);
            end.ending();
            // Twenty times the grace: a slow end of the program's own.
            os::sleep_ms(1000);
            std::exit(7);
        },
        ::testing::ExitedWithCode(7), "");
}

INSTANTIATE_TEST_SUITE_P(TermAndInt, EndSignals, ::testing::Values(SIGTERM, SIGINT));

} // namespace
