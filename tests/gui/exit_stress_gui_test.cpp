// The real program closed by the window manager in the middle of its music, many times over, with
// six busy threads beside it: every round must end by itself with exit code 0, no thread named on
// stderr as left behind, and the end as long as the program itself measured it within its bound.
// How long a busy machine takes is not judged here: the program's own clock and bound are.
#include "gui/desktop.h"
#include "platform/os/clock.h"
#include "platform/os/end_deadline.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "support/paced_mix.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;
constexpr int ROUNDS = 6;
// Cores kept busy beside the program, as on a machine that builds meanwhile.
constexpr int BUSY_THREADS = 6;

// The ways a user starts music, by clicks on the main window.
enum class Music { ABOUT, SHOOT_SOUND_DEMO, SOUNDS_PAGE_SONG };

const char* name_of(Music music)
{
    switch (music) {
    case Music::ABOUT:
        return "the About page's music";
    case Music::SHOOT_SOUND_DEMO:
        return "the Units page's shoot-sound demo";
    case Music::SOUNDS_PAGE_SONG:
        return "a Sounds page song";
    }
    return "";
}

// Each click made once the one before has shown its answer, as a user makes them.
void start_music(const std::string& id, Music music)
{
    constexpr int PAGE_BUTTON_X = 945 + 32;
    switch (music) {
    case Music::ABOUT:
        desktop::click_window(id, PAGE_BUTTON_X, 561 + 24);
        break;
    case Music::SHOOT_SOUND_DEMO:
        // The Units page shows from the start.
        desktop::click_and_see(id, 800, 90); // the first unit, whose shoot sound is set
        desktop::click_window(id, 475 + 142 + 37, 384 + 10);
        break;
    case Music::SOUNDS_PAGE_SONG:
        desktop::click_and_see(id, PAGE_BUTTON_X, 176 + 24);
        desktop::click_window(id, 800, 122, 1, 2); // the game's title song
        break;
    }
}

class ExitUnderMusic : public ::testing::Test {
protected:
    fs::path build = os::executable_path().parent_path().parent_path();
    testenv::TempDir dir;
    desktop::NoLeakCheck no_leak_check;

    void SetUp() override
    {
        if (!desktop::available_for_test())
            return;
        ASSERT_TRUE(fs::exists(build / "zoq"));
        testenv::copy_sample_tree(dir / "tree");
        fs::copy_file(build / "zoq", dir / "tree" / "zoq");
        fs::create_directories(testenv::test_home() / "Documents" / "GEMSDATABASE");
        testenv::write_bytes(dir / "tree" / "ZOQ" / "ZOQ.ini", "[MAIN]\r\nSplashScreen=2\r\n");
    }
};

TEST_F(ExitUnderMusic, EveryRoundEndsByItselfWithCodeZero)
{
    if (!desktop::available_for_test())
        return;
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> moment_ms(0, 1500);
    for (int round = 0; round < ROUNDS; ++round) {
        const Music music = static_cast<Music>(round % 3);
        const int moment = moment_ms(random);
        SCOPED_TRACE(std::string(name_of(music)) + ", closed " + std::to_string(moment) +
                     " ms into it, round " + std::to_string(round) + ", seed " +
                     std::to_string(seed));
        // The shell hands its own process over to the program, so the signal and the exit code
        // are the program's; its stderr goes to a file, and it reports its end there.
        const fs::path errors = dir / "stderr.txt";
        os::StartOptions start;
        start.argv = {"/bin/sh", "-c",
                      std::string(os::END_REPORT_VARIABLE) + "=1 exec ./zoq 2>'" + errors.string() +
                          "'"};
        start.folder = dir / "tree";
        const std::unique_ptr<os::Process> process = os::Process::start(start);
        ASSERT_NE(process, nullptr);
        const desktop::EndIfRunning ended(process.get());
        const std::string id = desktop::wait_for_window("^ZOQ 0.9c", process->pid());
        ASSERT_FALSE(id.empty()) << "the main window did not appear";
        desktop::wait_until_still(id);
        // Busy from the music's start to the end, so the start-up itself stays quick.
        const testenv::BusyThreads busy(BUSY_THREADS);
        start_music(id, music);
        os::sleep_ms(moment);
        std::system(("wmctrl -i -c " + id).c_str());
        // The program's own bound ends it, whatever it meets on the way.
        const int code = process->wait();
        const std::string said = testenv::read_bytes(errors);
        EXPECT_EQ(code, 0) << said;
        // Each thread stops by itself within its bound; the backstop is no way out of a normal end.
        EXPECT_EQ(said.find("left behind"), std::string::npos) << said;
        EXPECT_EQ(said.find("ending now"), std::string::npos) << said;
        std::smatch report;
        ASSERT_TRUE(std::regex_search(
            said, report, std::regex("the end took ([0-9]+) ms of its ([0-9]+) ms bound")))
            << said;
        EXPECT_LE(std::stoll(report[1]), std::stoll(report[2])) << said;
    }
}

} // namespace
