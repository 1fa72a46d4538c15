// The real program's main window closed by the window manager right after each kind of box and
// nested window a user meets (a box answered with Return, Build rom's boxes, a menu choice, the
// About page left and entered again and again, a tool window with its own loop closed first),
// with busy threads beside it: every round must end by itself with exit code 0 and no thread
// named on stderr as left behind. A close the program loses leaves it running for good, holding
// its single-instance lock.
#include "gui/desktop.h"
#include "platform/os/clock.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "support/eventually.h"
#include "support/paced_mix.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int ROUNDS = 2;
constexpr int BUSY_THREADS = 6;

constexpr int PAGE_BUTTON_X = 945 + 32;
constexpr int UNITS_Y = 11 + 24;
constexpr int MAP_EDITOR_Y = 231 + 24;
constexpr int PALETTE_EDITOR_Y = 286 + 24;
constexpr int ABOUT_Y = 561 + 24;
constexpr int BUILD_ROM_Y = 628 + 24;
// The Map Editor's first two maps in the item browser, and its Save button.
constexpr int BROWSER_X = 760;
constexpr int FIRST_MAP_Y = 92;
constexpr int SECOND_MAP_Y = 111;
constexpr int SAVE_X = 825;
constexpr int SAVE_Y = 44;

bool xdotool(const std::string& arguments)
{
    return std::system(("xdotool " + arguments + " 2>/dev/null").c_str()) == 0;
}

// Each look at the desktop starts programs (xdotool, wmctrl): a pause between looks leaves the
// cores to the program under test.
void between_looks()
{
    os::sleep_ms(40);
}

// True once no visible window of the process bears the title; false when one never goes.
bool wait_until_gone(const std::string& title, pid_t pid)
{
    return testenv::eventually([&] { return desktop::visible_window(title, pid).empty(); },
                               between_looks);
}

// True once the file's bytes differ from `before`; false when they never do.
bool wait_for_change(const fs::path& file, const std::string& before)
{
    return testenv::eventually([&] { return testenv::read_bytes(file) != before; });
}

// The main window once it has settled: a window of the same title can show for a moment first.
std::string settled_main_window(pid_t pid)
{
    std::string last;
    for (int i = 0; i < 100; ++i) {
        const std::string id = desktop::wait_for_window("^ZOQ 0.9c", pid);
        if (!id.empty() && id == last)
            return id;
        last = id;
        os::sleep_ms(500);
    }
    return "";
}

// The window manager's id of a window of process `pid` whose title matches the extended regular
// expression `title`, "" when there is none. xdotool does not see the boxes' titles, which GTK
// gives them only in UTF-8.
std::string managed_window(const std::string& title, pid_t pid)
{
    return desktop::output(
        "wmctrl -lp | awk '$3 == " + std::to_string(pid) +
        " { id = $1; $1 = $2 = $3 = $4 = \"\"; print id \" \" $0 }' | grep -E '^[^ ]+ +" + title +
        "' | head -1 | cut -d' ' -f1");
}

// The managed window once it shows, else "".
std::string wait_for_managed(const std::string& title, pid_t pid)
{
    std::string id;
    testenv::eventually(
        [&] {
            id = managed_window(title, pid);
            return !id.empty();
        },
        between_looks);
    return id;
}

// True once the window has gone; false when it never goes.
bool wait_until_unmanaged(const std::string& title, pid_t pid)
{
    return testenv::eventually([&] { return managed_window(title, pid).empty(); }, between_looks);
}

// Answers the box titled `title` with Return, as a user whose box has the focus does; true once
// it has gone.
bool answer_with_return(const std::string& title, pid_t pid)
{
    const std::string box = wait_for_managed(title, pid);
    if (box.empty())
        return false;
    xdotool("windowactivate --sync " + box + " key Return");
    return wait_until_unmanaged(title, pid);
}

enum class Flow {
    ATTENTION_BOX,
    BUILD_ROM,
    STARTING_MISSION,
    ABOUT_LEFT,
    ORDER_WINDOW,
    TOOL_WINDOW
};

const char* name_of(Flow flow)
{
    switch (flow) {
    case Flow::ATTENTION_BOX:
        return "the Map Editor's attention box answered with Return, then Save";
    case Flow::BUILD_ROM:
        return "Build rom and its box";
    case Flow::STARTING_MISSION:
        return "a map set as the starting mission from its menu";
    case Flow::ABOUT_LEFT:
        return "the About page left and entered again 16 times";
    case Flow::ORDER_WINDOW:
        return "the structure order window, closed by the window manager";
    case Flow::TOOL_WINDOW:
        return "the Palette Editor, closed by the window manager";
    }
    return "";
}

constexpr Flow FLOWS[] = {Flow::ATTENTION_BOX, Flow::BUILD_ROM,    Flow::STARTING_MISSION,
                          Flow::ABOUT_LEFT,    Flow::ORDER_WINDOW, Flow::TOOL_WINDOW};

class CloseAfterBoxes : public ::testing::Test {
protected:
    fs::path build = os::executable_path().parent_path().parent_path();
    testenv::TempDir dir;
    fs::path tree = dir / "tree";
    desktop::NoLeakCheck no_leak_check;

    void SetUp() override
    {
        if (!desktop::available_for_test())
            return;
        ASSERT_TRUE(fs::exists(build / "zoq"));
        fs::create_directories(testenv::test_home() / "Documents" / "GEMSDATABASE");
    }

    // A fresh copy of the sample tree for each round, as a user has it: the first campaign
    // mission's second structure shares the first one's order number 1 (the second 'I' record,
    // its first word), and an emulator is set while the tree has no assembler, so Build rom
    // stops at its box.
    void fresh_tree()
    {
        fs::remove_all(tree);
        testenv::copy_sample_tree(tree);
        fs::copy_file(build / "zoq", tree / "zoq");
        const fs::path mission = tree / "missions" / "atr" / "scena001.bin";
        std::string bytes = testenv::read_bytes(mission);
        ASSERT_EQ(bytes.substr(300, 4), std::string("\x09I\x00\x02", 4));
        bytes[303] = '\x01';
        testenv::write_bytes(mission, bytes);
        testenv::write_bytes(tree / "ZOQ" / "ZOQ.ini", "[MAIN]\r\nSplashScreen=2\r\nEmulatorPath=" +
                                                           (tree / "zoq").string() + "\r\n");
    }

    // Runs the flow up to the moment the main window is to close.
    void run_flow(Flow flow, const std::string& id, pid_t pid)
    {
        const fs::path mission = tree / "missions" / "atr" / "scena001.bin";
        const fs::path rom_info = tree / "build_rom_info.asm";
        switch (flow) {
        case Flow::ATTENTION_BOX: {
            ASSERT_TRUE(desktop::click_and_see(id, PAGE_BUTTON_X, MAP_EDITOR_Y));
            ASSERT_TRUE(desktop::click_window(id, BROWSER_X, FIRST_MAP_Y));
            ASSERT_TRUE(answer_with_return("attention", pid)) << "no attention box";
            const std::string before = testenv::read_bytes(mission);
            ASSERT_TRUE(desktop::click_window(id, SAVE_X, SAVE_Y));
            ASSERT_TRUE(wait_for_change(mission, before)) << "the map was not saved";
            break;
        }
        case Flow::BUILD_ROM:
            ASSERT_TRUE(desktop::click_window(id, PAGE_BUTTON_X, BUILD_ROM_Y));
            ASSERT_TRUE(answer_with_return("Attention!", pid)) << "no Build rom box";
            break;
        case Flow::STARTING_MISSION: {
            ASSERT_TRUE(desktop::click_and_see(id, PAGE_BUTTON_X, MAP_EDITOR_Y));
            ASSERT_TRUE(desktop::click_and_see(id, BROWSER_X, SECOND_MAP_Y));
            const std::string before = testenv::read_bytes(rom_info);
            ASSERT_TRUE(desktop::click_window(id, BROWSER_X, SECOND_MAP_Y, 3));
            ASSERT_EQ(std::system(desktop::await_menu(pid).c_str()), 0) << "no menu";
            // The menu's third item.
            xdotool("key Down sleep 0.1 key Down sleep 0.1 key Down sleep 0.1 key Return");
            ASSERT_TRUE(wait_for_change(rom_info, before)) << "the starting mission was not set";
            break;
        }
        case Flow::ABOUT_LEFT:
            for (int k = 0; k < 16; ++k) {
                ASSERT_TRUE(desktop::click_window(id, PAGE_BUTTON_X, ABOUT_Y));
                os::sleep_ms(250);
                ASSERT_TRUE(desktop::click_window(id, PAGE_BUTTON_X, UNITS_Y));
                os::sleep_ms(150);
            }
            break;
        case Flow::ORDER_WINDOW: {
            ASSERT_TRUE(desktop::click_and_see(id, PAGE_BUTTON_X, MAP_EDITOR_Y));
            ASSERT_TRUE(desktop::click_and_see(id, BROWSER_X, SECOND_MAP_Y));
            ASSERT_TRUE(desktop::click_and_see(id, 580, 618));      // the mission view
            ASSERT_TRUE(desktop::click_and_see(id, 540, 619));      // its special objects
            ASSERT_TRUE(desktop::click_and_see(id, 117, 650));      // the order numbers
            ASSERT_TRUE(desktop::click_window(id, 515, 450, 1, 2)); // a windtrap's number
            const std::string order = wait_for_managed("order", pid);
            ASSERT_FALSE(order.empty()) << "the order window did not open";
            std::system(("wmctrl -i -c " + order).c_str());
            ASSERT_TRUE(wait_until_unmanaged("order", pid));
            break;
        }
        case Flow::TOOL_WINDOW: {
            ASSERT_TRUE(desktop::click_window(id, PAGE_BUTTON_X, PALETTE_EDITOR_Y));
            const std::string tool = desktop::wait_for_window("^Palette Editor$", pid);
            ASSERT_FALSE(tool.empty()) << "the Palette Editor did not open";
            std::system(("wmctrl -i -c " + tool).c_str());
            ASSERT_TRUE(wait_until_gone("^Palette Editor$", pid));
            break;
        }
        }
    }
};

// The stacks of every thread of a hung program, for the failure message ("" without gdb).
std::string stacks_of(pid_t pid)
{
    return desktop::output("command -v gdb >/dev/null && gdb -p " + std::to_string(pid) +
                           " -batch -ex 'thread apply all bt' 2>/dev/null | grep -E '^(Thread|#)'");
}

TEST_F(CloseAfterBoxes, EveryRoundEndsByItselfWithCodeZero)
{
    if (!desktop::available_for_test())
        return;
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> moment_ms(0, 700);
    for (int round = 0; round < ROUNDS; ++round) {
        for (const Flow flow : FLOWS) {
            const int moment = moment_ms(random);
            SCOPED_TRACE(std::string(name_of(flow)) + ", closed " + std::to_string(moment) +
                         " ms after, round " + std::to_string(round) + ", seed " +
                         std::to_string(seed));
            ASSERT_NO_FATAL_FAILURE(fresh_tree());
            const fs::path errors = dir / "stderr.txt";
            // The shell hands its own process over to the program, so the signal and the exit
            // code are the program's; its stderr goes to a file.
            os::StartOptions start;
            start.argv = {"/bin/sh", "-c", "exec ./zoq 2>'" + errors.string() + "'"};
            start.folder = tree;
            const std::unique_ptr<os::Process> process = os::Process::start(start);
            ASSERT_NE(process, nullptr);
            const desktop::EndIfRunning ended(process.get());
            const std::string id = settled_main_window(process->pid());
            ASSERT_FALSE(id.empty()) << "the main window did not appear";
            desktop::wait_until_still(id);
            // Busy from the flow's start to the end, so the start-up itself stays quick.
            const testenv::BusyThreads busy(BUSY_THREADS);
            ASSERT_NO_FATAL_FAILURE(run_flow(flow, id, process->pid()));
            os::sleep_ms(moment);
            std::system(("wmctrl -i -c " + id).c_str());
            // Far past the end's own bound: a program still running then has lost the close.
            if (!testenv::eventually([&] { return !process->is_running(); })) {
                const std::string stacks = stacks_of(process->pid());
                const std::string windows = desktop::output("wmctrl -lp");
                ::kill(process->pid(), SIGKILL);
                process->wait();
                FAIL() << "the program had not ended long after its window was closed; windows:\n"
                       << windows << "\n"
                       << stacks;
            }
            const std::string said = testenv::read_bytes(errors);
            EXPECT_EQ(process->wait(), 0) << said;
            // Each thread stops by itself within its bound; the backstop is no way out.
            EXPECT_EQ(said.find("left behind"), std::string::npos) << said;
            EXPECT_EQ(said.find("ending now"), std::string::npos) << said;
        }
    }
}

} // namespace
