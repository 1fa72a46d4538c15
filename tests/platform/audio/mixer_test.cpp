// The mixer, the buffered stream, the null device and the SDL output device.
#include "platform/audio/audio_state.h"
#include "platform/audio/buffered_stream.h"
#include "platform/audio/mixer.h"
#include "platform/audio/output.h"
#include "support/eventually.h"
#include "support/fresh_state.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

// Adds a constant frame on every call and records where it was called from.
class ConstSource : public audio::Source {
public:
    ConstSource(std::int32_t left, std::int32_t right) : m_left(left), m_right(right) {}
    void render(std::int32_t* stereo, std::size_t frames) override
    {
        for (std::size_t i = 0; i < frames; ++i) {
            stereo[i * 2] += m_left;
            stereo[i * 2 + 1] += m_right;
        }
        thread = std::this_thread::get_id();
        calls++;
    }
    std::atomic<int> calls{0};
    std::atomic<std::thread::id> thread;

private:
    std::int32_t m_left, m_right;
};

TEST(MixerTest, SumsSourcesAndClips)
{
    struct Case {
        std::int32_t a, b;
        std::int16_t left, right; // the right side gets -a and -b
    };
    const Case cases[] = {
        {1000, 2000, 3000, -3000}, {30000, 30000, 32767, -32768}, {-30000, -30000, -32768, 32767},
        {1000, -400, 600, -600},   {32767, 1, 32767, -32768},     {5, -5, 0, 0},
    };
    for (const auto& c : cases) {
        testenv::reset_every_state();
        audio::add_source(std::make_shared<ConstSource>(c.a, -c.a));
        audio::add_source(std::make_shared<ConstSource>(c.b, -c.b));
        const auto out = audio::NullDevice().pull(700); // more than one internal chunk
        for (std::size_t i = 0; i < out.size(); i += 2) {
            ASSERT_EQ(out[i], c.left) << c.a << " + " << c.b;
            ASSERT_EQ(out[i + 1], c.right) << c.a << " + " << c.b;
        }
    }
}

TEST(MixerTest, RemovedSourceIsNoLongerCalledAndAddingTwiceCountsOnce)
{
    auto source = std::make_shared<ConstSource>(100, 100);
    audio::add_source(source);
    audio::add_source(source);
    EXPECT_EQ(audio::NullDevice().pull(1)[0], 100);
    audio::remove_source(source);
    const int calls = source->calls;
    EXPECT_EQ(audio::NullDevice().pull(64)[0], 0);
    EXPECT_EQ(source->calls, calls);
}

TEST(MixerTest, BufferedStreamPlaysItsBuffersBehindTheRenderer)
{
    int fills = 0;
    std::int16_t counter = 0;
    auto stream = std::make_shared<audio::BufferedStream>(
        [&](std::int16_t* stereo, std::size_t frames) {
            ++fills;
            for (std::size_t i = 0; i < frames; ++i) {
                stereo[i * 2] = counter;
                stereo[i * 2 + 1] = static_cast<std::int16_t>(-counter);
                ++counter;
            }
        },
        4, 1024);
    audio::add_source(stream);
    audio::NullDevice device;
    // Pulled in odd sizes, as a device does.
    std::vector<std::int16_t> out;
    while (out.size() < 6 * 1024 * 2) {
        const auto part = device.pull(333);
        out.insert(out.end(), part.begin(), part.end());
    }
    for (std::size_t f = 0; f < 4 * 1024; ++f)
        ASSERT_EQ(out[f * 2], 0) << f;
    for (std::size_t f = 4 * 1024; f < 6 * 1024; ++f) {
        ASSERT_EQ(out[f * 2], static_cast<std::int16_t>(f - 4 * 1024)) << f;
        ASSERT_EQ(out[f * 2 + 1], -out[f * 2]);
    }
    // One refill for each buffer that has played.
    EXPECT_EQ(fills, static_cast<int>(out.size() / 2 / 1024));
}

TEST(MixerTest, NullDeviceRendersAtOnceInTheCallersThread)
{
    auto source = std::make_shared<ConstSource>(1, 1);
    audio::add_source(source);
    // A minute of sound: a device with a clock would need a minute, the null device none.
    auto pulled = std::async(std::launch::async, [] {
        audio::NullDevice device;
        for (int i = 0; i < 60; ++i)
            device.pull(44100);
        return std::this_thread::get_id();
    });
    ASSERT_EQ(pulled.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(pulled.get(), source->thread.load());
}

TEST(MixerTest, OutputDeviceOpensOnTheDummyDriverAndPullsTheMixer)
{
    auto source = std::make_shared<ConstSource>(1, 1);
    audio::add_source(source);
    ASSERT_TRUE(audio::open_output());
    EXPECT_TRUE(audio::open_output()); // already open
    EXPECT_FALSE(audio::output_driver().empty());
    testenv::eventually([&] { return source->calls > 0; });
    EXPECT_GT(source->calls, 0);
    EXPECT_NE(source->thread.load(), std::this_thread::get_id());
    audio::close_output();
    EXPECT_EQ(audio::output_driver(), "");
    const int calls = source->calls;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(source->calls, calls);
}

TEST(MixerTest, OutputFallsBackToTheDummyDriverAndFailsWithoutAnyDriver)
{
    audio::set_output_drivers({"no-such-driver", "dummy"});
    ASSERT_TRUE(audio::open_output());
    EXPECT_EQ(audio::output_driver(), "dummy");
    audio::close_output();

    audio::set_output_drivers({"no-such-driver"});
    EXPECT_FALSE(audio::open_output());
    EXPECT_EQ(audio::output_driver(), "");
}

} // namespace
