// The GEMS player with the song on its own thread: play, pause, resume, stop and
// cleanup from the caller's thread, each leaving the chips silent.
#include "drivers/gems_player.h"

#include "drivers/gems_song.h"
#include "platform/audio/output.h"
#include "platform/audio/timeline.h"
#include "support/eventually.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace drivers;
using gemstest::Song;
using gemstest::Stream;

namespace {

GemsBankSet looping_song()
{
    Song song;
    song.patches = {gemstest::fm_patch(),
                    gemstest::psg_patch(GEMS_PATCH_PSG_TONE, 0, 255, 0, 0, 255, 255)};
    song.channels = {
        Stream().patch(0).duration(1).delay(2).loop(0x7F).note(60).note(64).loop_end().end(),
        Stream().patch(1).duration(3).delay(3).loop(0x7F).note(72).loop_end().end()};
    return song.banks();
}

void expect_silent(const gemstest::RecordingHost& host)
{
    EXPECT_FALSE(host.any_key_on());
    EXPECT_FALSE(host.dac_playing());
    EXPECT_EQ(host.psg_levels(), (std::array<int, 4>{15, 15, 15, 15}));
}

// No write reaches the chips for a while.
void expect_no_more_writes(const gemstest::RecordingHost& host)
{
    std::size_t before = host.writes().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    EXPECT_EQ(host.writes().size(), before);
}

class GemsPlayerTest : public testing::Test {
protected:
    std::size_t key_ons() const { return host->key_ons().size(); }

    std::shared_ptr<gemstest::RecordingHost> host = std::make_shared<gemstest::RecordingHost>();
    GemsPlayer player{host};
};

} // namespace

TEST(GemsPlayer, EntryPointsWithoutBanksDoNothing)
{
    auto host = std::make_shared<gemstest::RecordingHost>();
    GemsPlayer player(host);
    std::vector<std::uint8_t> empty;
    EXPECT_EQ(player.init(empty, empty, empty, empty), 0);
    player.set_gems28mode(1);
    player.play();
    player.stop();
    player.cleanup();
    EXPECT_TRUE(host->writes().empty());
}

TEST_F(GemsPlayerTest, PlayStopAndCleanup)
{
    GemsBankSet b = looping_song();
    ASSERT_EQ(player.init(b.patch, b.modulation, b.sequence, b.sample), 1);
    player.set_gems28mode(1);
    player.play();
    ASSERT_TRUE(testenv::eventually([&] { return key_ons() >= 4; }));

    player.stop();
    expect_silent(*host);
    expect_no_more_writes(*host);

    // After a stop the song starts again from its beginning.
    std::size_t stopped_at = key_ons();
    player.play();
    ASSERT_TRUE(testenv::eventually([&] { return key_ons() >= stopped_at + 2; }));
    EXPECT_EQ(host->key_ons()[stopped_at].value, 0xF0);

    player.cleanup();
    expect_silent(*host);
    player.play();
    expect_no_more_writes(*host);
}

TEST_F(GemsPlayerTest, InitWhilePlayingStopsTheSongAndRefusedBanksLeaveNoSong)
{
    GemsBankSet b = looping_song();
    ASSERT_EQ(player.init(b.patch, b.modulation, b.sequence, b.sample), 1);
    player.play();
    ASSERT_TRUE(testenv::eventually([&] { return key_ons() >= 2; }));

    std::vector<std::uint8_t> broken = b.sequence;
    broken.pop_back();
    EXPECT_EQ(player.init(b.patch, b.modulation, broken, b.sample), 0);
    expect_silent(*host);
    player.play();
    expect_no_more_writes(*host);
}

TEST_F(GemsPlayerTest, ASongThatEndsLetsItsThreadGo)
{
    Song song;
    song.patches = {gemstest::fm_patch()};
    song.channels = {Stream().patch(0).duration(2).delay(2).note(60).note(62).end()};
    GemsBankSet b = song.banks();
    ASSERT_EQ(player.init(b.patch, b.modulation, b.sequence, b.sample), 1);
    player.play();
    ASSERT_TRUE(testenv::eventually([&] { return key_ons() == 2 && !host->any_key_on(); }));
    expect_no_more_writes(*host);
    player.stop();
    expect_silent(*host);
}

namespace {

// Chips whose writes hang, after the first few, until released: a song's thread stuck in a chip
// call.
class StuckChips : public GemsHost {
public:
    void opn_write(int, int, int) override { maybe_hang(); }
    void play_dac_sample(int, int, const std::uint8_t*, int) override { maybe_hang(); }
    void psg_write(int, int) override { maybe_hang(); }

    bool hanging()
    {
        std::lock_guard lock(m_mutex);
        return m_hanging;
    }
    void release()
    {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }
    bool released()
    {
        std::lock_guard lock(m_mutex);
        return m_released;
    }

private:
    void maybe_hang()
    {
        std::unique_lock lock(m_mutex);
        if (++m_writes < 8 || m_released)
            return;
        m_hanging = true;
        m_changed.wait(lock, [this] { return m_released; });
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_writes = 0;
    bool m_hanging = false;
    bool m_released = false;
};

} // namespace

// The program's end stops the player: a song's thread stuck in a chip call must not hold the
// stop beyond its bound. The stop says the thread was left behind; the thread ends once its
// call returns.
TEST(GemsPlayer, AStopDoesNotWaitForAThreadStuckInAChipCall)
{
    auto chips = std::make_shared<StuckChips>();
    GemsPlayer player(chips);
    GemsBankSet b = looping_song();
    ASSERT_EQ(player.init(b.patch, b.modulation, b.sequence, b.sample), 1);
    player.play();
    ASSERT_TRUE(testenv::eventually([&] { return chips->hanging(); }));
    // Lets the thread go long after the bound, so a stop that waits for it sees it released.
    std::thread releaser([&] {
        for (int i = 0; i < 800 && !chips->released(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        chips->release();
    });
    EXPECT_FALSE(player.stop());
    EXPECT_FALSE(chips->released()) << "the stop waited for the stuck chip call";
    chips->release();
    releaser.join();
    player.cleanup();
}

namespace {

// The chips as the song reaches them: every key write of FM chip 0 with the frame of the sound
// stream it lands on.
class FrameChips : public GemsHost {
public:
    struct Key {
        std::uint64_t frame;
        int value;
    };
    void opn_write(int chip, int reg, int value) override
    {
        if (chip != 0 || reg != 0x28)
            return;
        std::lock_guard lock(m_mutex);
        m_keys.push_back({audio::timeline().position(), value});
    }
    std::vector<Key> keys() const
    {
        std::lock_guard lock(m_mutex);
        return m_keys;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Key> m_keys;
};

// Song time as a frame of the 44,100 Hz stream.
std::int64_t frames(std::int64_t us)
{
    return us * 44100 / 1000000;
}

// Four FM notes of one tick (19.2 ms at tempo 150, shorter than a device's pull of 23 ms),
// three ticks apart.
GemsBankSet short_notes()
{
    Song song;
    song.patches = {gemstest::fm_patch()};
    song.channels = {
        Stream().patch(0).duration(1).delay(3).note(60).note(62).note(64).note(65).end()};
    return song.banks();
}

class GemsPlayerOnTheStream : public testing::Test {
protected:
    void SetUp() override
    {
        audio::close_output();
        m_device.pull(4410); // the stream moves: the song keeps its time
    }
    void pull_ms(int ms) { m_device.pull(std::size_t(ms) * 441 / 10); }

    std::shared_ptr<FrameChips> chips = std::make_shared<FrameChips>();
    GemsPlayer player{chips};

private:
    audio::NullDevice m_device;
};

} // namespace

// The device stands still while the song plays past all its notes, then pulls at once: every
// key-on and key-off sounds in that pull on its own frame, a note's key-off one tick after its
// key-on, so none is lost between two pulls.
TEST_F(GemsPlayerOnTheStream, NotesPlayedWhileTheDeviceStandsStillSoundOnTheirFrames)
{
    GemsBankSet b = short_notes();
    ASSERT_EQ(player.init(b.patch, b.modulation, b.sequence, b.sample), 1);
    player.play();
    // Nothing pulls: a quarter second until the song takes the stream for gone, then the song.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    pull_ms(2000);
    const std::vector<FrameChips::Key> keys = chips->keys();
    std::vector<FrameChips::Key> ons;
    std::vector<FrameChips::Key> offs;
    for (const FrameChips::Key& k : keys)
        ((k.value & 0xF0) != 0 ? ons : offs).push_back(k);
    ASSERT_EQ(ons.size(), 4u);
    ASSERT_GE(offs.size(), 4u);
    const std::int64_t tick = 2880000 / 150;
    for (std::size_t n = 0; n < ons.size(); ++n) {
        EXPECT_EQ(std::int64_t(ons[n].frame - ons[0].frame), frames(3 * tick * std::int64_t(n)))
            << "key-on " << n;
        // The key-off of the note, the first after its key-on.
        const auto off = std::find_if(offs.begin(), offs.end(), [&](const FrameChips::Key& k) {
            return k.frame > ons[n].frame;
        });
        ASSERT_NE(off, offs.end()) << "note " << n;
        EXPECT_EQ(std::int64_t(off->frame - ons[0].frame),
                  frames(3 * tick * std::int64_t(n) + tick))
            << "key-off " << n;
    }
}

// A stop drops what the song queued on the stream ahead of the sound: after it nothing of the
// song sounds, only the stop's own key-offs, at once.
TEST_F(GemsPlayerOnTheStream, AStopDropsTheWritesTheSongQueued)
{
    GemsBankSet b = looping_song();
    ASSERT_EQ(player.init(b.patch, b.modulation, b.sequence, b.sample), 1);
    player.play();
    // The song runs on by the wall clock while the device stands still, queued ahead.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    const std::size_t before = chips->keys().size();
    player.stop();
    const std::vector<FrameChips::Key> stopped = chips->keys();
    ASSERT_GT(stopped.size(), before) << "the stop keys off";
    for (std::size_t n = before; n < stopped.size(); ++n)
        EXPECT_EQ(stopped[n].value & 0xF0, 0) << "write " << n;
    pull_ms(1000);
    EXPECT_EQ(chips->keys().size(), stopped.size()) << "a queued write sounded after the stop";
}
