// The real program on the desktop: started in a copy of the sample tree, every page button
// clicked as a user clicks it, a screenshot kept, the window closed by the window manager; the
// program must end with exit code 0.
#include "gui/desktop.h"
#include "platform/os/clock.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform/os/single_instance.h"
#include "platform/ui/image_files.h"
#include "shell/app/main_window.h"
#include "shell/app/page_switch.h"
#include "shell/app/pages.h"
#include "shell/app/state.h"
#include "shell/map_editor/map_page.h"
#include "shell/mentats/mentat_page.h"
#include "shell/options/options_page.h"
#include "shell/palette_editor/palette_editor.h"
#include "shell/sounds/sounds_page.h"
#include "shell/texts/dialogs_page.h"
#include "shell/units/units_page.h"
#include "support/eventually.h"
#include "support/https_server.h"
#include "support/paced_mix.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each look at the desktop starts a program (import, wmctrl): a pause between looks leaves the
// cores to the program under test.
void between_looks()
{
    os::sleep_ms(90);
}

// The window's capture; empty once the window is gone. `import` walks the window's children and
// fails when the program takes one away between its looks (it builds and drops controls as it
// starts and switches pages): such a capture is taken again while the window itself is there.
ui::Picture window_picture(const std::string& id, const fs::path& file)
{
    bool captured = false;
    testenv::eventually(
        [&] {
            captured = std::system(("import -window " + id + " " + file.string()).c_str()) == 0;
            return captured ||
                   std::system(("xwininfo -id " + id + " >/dev/null 2>&1").c_str()) != 0;
        },
        between_looks);
    return captured ? ui::load_picture(file.string()) : ui::Picture{};
}

// True when the two pictures differ inside the rectangle.
bool differs(const ui::Picture& a, const ui::Picture& b, ui::Rect area)
{
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                return true;
    return false;
}

// Captures the window until `area` differs from `before` (the program has answered); the last
// capture (empty when the window could not be captured).
ui::Picture wait_for_change(const std::string& id, const fs::path& file, const ui::Picture& before,
                            ui::Rect area)
{
    ui::Picture now;
    testenv::eventually(
        [&] {
            now = window_picture(id, file);
            return now.empty() || differs(before, now, area);
        },
        between_looks);
    return now;
}

// Captures the window until the pixel at (x, y) shows `colour`; the last capture (empty when the
// window could not be captured).
ui::Picture wait_for_pixel(const std::string& id, const fs::path& file, int x, int y,
                           ui::Colour colour)
{
    ui::Picture now;
    testenv::eventually(
        [&] {
            now = window_picture(id, file);
            return now.empty() || (now.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        },
        between_looks);
    return now;
}

// Captures the window until `captures` captures in a row are the same as the one before: the
// program has finished drawing (or, should it never stop, some seconds have passed). A busy
// machine may hold the program mid-drawing past one capture; more say "still" surer. The last
// capture (empty when the window could not be captured).
ui::Picture wait_until_still(const std::string& id, const fs::path& file, int captures = 1)
{
    ui::Picture last = window_picture(id, file);
    for (int i = 0, same = 0; i < 20 * captures && !last.empty() && same < captures; ++i) {
        os::sleep_ms(100);
        ui::Picture now = window_picture(id, file);
        const bool unchanged = !now.empty() && now.width() == last.width() &&
                               now.height() == last.height() &&
                               !differs(last, now, {0, 0, now.width(), now.height()});
        same = unchanged ? same + 1 : 0;
        last = std::move(now);
    }
    return last;
}

// Runs an xdotool command line; true when it succeeded.
bool xdotool(const std::string& arguments)
{
    return std::system(("xdotool " + arguments).c_str()) == 0;
}

// Scripts and desktop sessions that start the program must see that it could not run.
TEST(ProgramWithoutDisplay, EndsWithANonZeroCodeAndSaysWhy)
{
    const fs::path program = os::executable_path().parent_path().parent_path() / "zoq";
    ASSERT_TRUE(fs::exists(program)) << program;
    testenv::TempDir dir;
    testenv::copy_sample_tree(dir / "tree");
    const std::string out = desktop::output(
        "cd '" + (dir / "tree").string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY '" +
        program.string() + "' 2>&1 >/dev/null; echo \"exit $?\"");
    EXPECT_NE(out.find("ZOQ needs a graphical display"), std::string::npos) << out;
    EXPECT_EQ(out.substr(out.rfind('\n') + 1), "exit 1") << out;
}

// The program started on a copy of the sample tree, its main window on the desktop.
class DesktopProgram : public ::testing::Test {
protected:
    fs::path build = os::executable_path().parent_path().parent_path();
    fs::path artefacts = build / "artefacts";
    testenv::TempDir dir;
    // What is started (as "zoq" in the tree), with these settings.
    fs::path program = build / "zoq";
    std::string settings = "[MAIN]\r\nSplashScreen=2\r\n";
    // Where the program's stderr goes; empty: the test's own.
    fs::path errors;
    std::unique_ptr<os::Process> process;
    std::string id;
    ui::Picture start_picture; // the window once it has finished drawing

    void SetUp() override
    {
        // The page bar the tests aim at is the one the pages declare.
        if (shell::state().registry.main_pages().empty())
            shell::register_pages(shell::state().registry);
        if (!desktop::available_for_test())
            return;
        ASSERT_TRUE(fs::exists(program)) << program;
        fs::create_directories(artefacts);
        const fs::path tree = dir / "tree";
        testenv::copy_sample_tree(tree);
        fs::copy_file(program, tree / "zoq");
        fs::create_directories(testenv::test_home() / "Documents" / "GEMSDATABASE");
        testenv::write_bytes(tree / "ZOQ" / "ZOQ.ini", settings);

        os::StartOptions start;
        start.argv = {(tree / "zoq").string()};
        // The shell hands its process over to the program: the signals and the exit code are
        // the program's own.
        if (!errors.empty())
            start.argv = {"/bin/sh", "-c", "exec ./zoq 2>'" + errors.string() + "'"};
        start.folder = tree;
        process = os::Process::start(start);
        ASSERT_NE(process, nullptr);
        id = desktop::wait_for_window("^ZOQ 0.9c", process->pid());
        ASSERT_FALSE(id.empty()) << "the main window did not appear";
        start_picture = wait_until_still(id, artefacts / "main_window_start.png");
        ASSERT_FALSE(start_picture.empty());
    }
    void TearDown() override { desktop::end_if_running(process.get()); }

    // Closes the main window as a user does; the program must end with exit code 0.
    void close_and_expect_code_zero()
    {
        EXPECT_EQ(std::system(("wmctrl -i -c " + id).c_str()), 0);
        ASSERT_TRUE(testenv::eventually([&] { return !process->is_running(); }))
            << "the program did not end after its window closed";
        EXPECT_EQ(process->wait(), 0);
    }

    // The Sounds page's "online" view, "get list", the first song chosen; `shown` is the window
    // once it has drawn that.
    void choose_first_online_song(const fs::path& picture, ui::Picture& shown)
    {
        const int bar_y = shell::page_bar_y(shell::page_button(shell::PAGE_SOUNDS)->slot);
        ASSERT_TRUE(click(945 + 32, bar_y + 24));
        // The page shown before its button is clicked: a program held busy looks still meanwhile.
        wait_for_change(id, picture, start_picture, {945, bar_y, 65, 48});
        shown = wait_until_still(id, picture);
        ASSERT_TRUE(click(740 + 35, 598 + 20));
        shown = wait_for_change(id, picture, shown, {5, 5, 640, 60});
        ASSERT_TRUE(click(55 + 45, 27 + 15));
        shown = wait_for_change(id, picture, shown, {15, 90, 180, 60});
        ASSERT_TRUE(click(15 + 60, 70 + 22));
        shown = wait_until_still(id, picture);
    }

    // A click of `button` at (x, y) of the main window.
    bool click(int x, int y, int button = 1) const
    {
        return desktop::click_window(id, x, y, button);
    }

    // A click as a quick hand or a script makes it: the pointer arrives and presses at once, while
    // the tooltip of the control it left may still show.
    bool click_at_once(int x, int y) const
    {
        return xdotool("mousemove --window " + id + " " + std::to_string(x) + " " +
                       std::to_string(y) + " click 1");
    }
};

TEST_F(DesktopProgram, EveryPageButtonSwitchesAndClosingEndsWithCodeZero)
{

    // Each button of a page turns to its highlighted picture when clicked.
    ui::Picture before = start_picture;
    for (const shell::PageButton& button : shell::page_bar()) {
        if (button.page == 0 || button.page == 1)
            continue;
        ASSERT_TRUE(click(945 + 32, shell::page_bar_y(button.slot) + 24));
        const ui::Rect area{945, shell::page_bar_y(button.slot), 65, 48};
        const fs::path file =
            artefacts / ("main_window_page" + std::to_string(button.page) + ".png");
        const ui::Picture after = wait_for_change(id, file, before, area);
        ASSERT_FALSE(after.empty());
        EXPECT_TRUE(differs(before, after, area)) << button.tooltip;
        before = after;
    }
    EXPECT_TRUE(click(976, 35));
    wait_for_change(id, artefacts / "main_window.png", before, {945, 11, 65, 48});
    std::system(("import -window root " + (artefacts / "main_window.png").string()).c_str());
    close_and_expect_code_zero();
}

// A page of the test's own, added to the list as every page is: its button shows the pictures
// it carries, and a click switches to it, its controls and its browser kind shown.
class DesktopOwnPage : public DesktopProgram {
protected:
    DesktopOwnPage() { program = build / "tests" / "zoq_with_own_page"; }
};

TEST_F(DesktopOwnPage, ItsButtonShowsItsPicturesAndSwitchesToIt)
{
    // The button in the About page's slot, which it took.
    const int x = 945 + 32;
    const int y = shell::page_bar_y(10) + 24;
    const ui::Colour normal = ui::rgb(0, 0, 255);
    const ui::Colour highlighted = ui::rgb(255, 128, 0);
    const ui::Picture before = wait_for_pixel(id, artefacts / "own_page.png", x, y, normal);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.pixel(x, y) & 0xFFFFFFu, normal & 0xFFFFFFu);
    ASSERT_TRUE(click(x, y));
    const ui::Picture after = wait_for_pixel(id, artefacts / "own_page.png", x, y, highlighted);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.pixel(x, y) & 0xFFFFFFu, highlighted & 0xFFFFFFu);
    const ui::Picture shown = wait_until_still(id, artefacts / "own_page.png");
    // The page's text where the Units page's controls stood.
    EXPECT_TRUE(differs(before, shown, {20, 20, 300, 20}));
    close_and_expect_code_zero();
}

// A quick right click on a row of the item browser leaves its menu open; its first item
// ("Rename") opens the rename window.
TEST_F(DesktopProgram, RightClickOnABrowserRowOpensItsMenu)
{
    ASSERT_TRUE(click(800, 90));
    // The row turns to its selected colours once the program has taken the click.
    wait_for_change(id, artefacts / "browser_row.png", start_picture, {790, 85, 20, 10});
    ASSERT_TRUE(click(800, 90, 3));
    ASSERT_EQ(std::system(desktop::await_menu(process->pid()).c_str()), 0) << "no menu";
    std::system(("import -window root " + (artefacts / "browser_menu.png").string()).c_str());
    ASSERT_TRUE(click(840, 100));
    std::string windows;
    const auto rename_shown = [&windows] {
        windows = desktop::output("wmctrl -l");
        return windows.find("Name | ") != std::string::npos;
    };
    testenv::eventually(rename_shown, between_looks);
    EXPECT_NE(windows.find("Name | "), std::string::npos) << windows;
    std::system("wmctrl -c 'Name | '");
    testenv::eventually([&] { return !rename_shown(); }, between_looks);
    EXPECT_EQ(windows.find("Name | "), std::string::npos) << windows;
    close_and_expect_code_zero();
}

// A tool window closed by the window manager's request (a keyboard close, a task bar; no click on
// its close box) gives the main window back: the very next click on a page button switches the
// page. The Palette Editor from every page that has a page button (what each page holds: a text
// field with the focus, a list, a timer), and a tool window opened from a wx button.
TEST_F(DesktopProgram, AToolWindowClosedByRequestLeavesTheNextClickToTheMainWindow)
{
    struct Case {
        const char* title;
        int opener_page;    // page shown first
        int open_x, open_y; // what opens the tool window
        int next_page;      // whose button the click after the close aims at
    };
    int palette_y = 0;
    for (const shell::PageButton& button : shell::page_bar())
        if (button.control == shell::BUTTON_PALETTE_EDITOR)
            palette_y = shell::page_bar_y(button.slot);
    std::vector<Case> cases;
    for (const shell::PageButton& button : shell::page_bar())
        if (button.page != 0)
            cases.push_back(
                {"Palette Editor", button.page, 945 + 32, palette_y + 24,
                 button.page == shell::PAGE_MENTATS ? shell::PAGE_UNITS : shell::PAGE_MENTATS});
    cases.push_back({"Plugins", shell::PAGE_OPTIONS, 520 + 80, 433 + 11, shell::PAGE_DIALOGS});
    ui::Picture before = start_picture;
    int shown_page = shell::PAGE_UNITS;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " from page " + std::to_string(c.opener_page));
        if (c.opener_page != shown_page) {
            const int y = shell::page_bar_y(shell::page_button(c.opener_page)->slot);
            ASSERT_TRUE(click(945 + 32, y + 24));
            wait_for_change(id, artefacts / "tool_close_opener.png", before, {945, y, 65, 48});
        }
        wait_until_still(id, artefacts / "tool_close_opener.png");
        ASSERT_TRUE(click(c.open_x, c.open_y));
        const std::string tool =
            desktop::wait_for_window("^" + std::string(c.title) + "$", process->pid());
        ASSERT_FALSE(tool.empty()) << "the tool window did not open";
        ASSERT_EQ(std::system(("wmctrl -i -c " + tool).c_str()), 0);
        ASSERT_TRUE(testenv::eventually(
            [&] { return desktop::output("wmctrl -l").find(tool) == std::string::npos; },
            between_looks))
            << "the tool window did not close";
        // One click on another page's button, made at once from the opener's button, where the
        // pointer rested long enough for its tooltip to show over the next button. The page
        // area tells the pages apart; the tooltips never reach it.
        const int y = shell::page_bar_y(shell::page_button(c.next_page)->slot);
        const ui::Rect page_area{10, 10, 400, 80};
        before = wait_until_still(id, artefacts / "tool_closed.png");
        ASSERT_TRUE(click_at_once(945 + 32, y + 24));
        wait_for_change(id, artefacts / "tool_closed.png", before, page_area);
        const ui::Picture after = wait_until_still(id, artefacts / "tool_closed.png");
        const bool switched = differs(before, after, page_area);
        EXPECT_TRUE(switched) << "the first click after the close was lost";
        if (!switched) {
            ASSERT_TRUE(click(945 + 32, y + 24)); // a second click for the next case
        }
        shown_page = c.next_page;
        before = wait_until_still(id, artefacts / "tool_closed.png");
    }
    close_and_expect_code_zero();
}

// The Mentat tab shows on its first showing as it does after a switch to another tab and back:
// the tab's own background around its controls, not the window's.
TEST_F(DesktopProgram, TheMentatTabFirstShowsWithTheBackgroundATabSwitchGivesIt)
{
    const int bar_y = shell::page_bar_y(shell::page_button(shell::PAGE_MENTATS)->slot);
    const fs::path file = artefacts / "mentat_tab.png";
    ASSERT_TRUE(click(945 + 32, bar_y + 24));
    wait_for_change(id, file, start_picture, {945, bar_y, 65, 48});
    // Still for a second: a first capture of a page held mid-drawing would show the window's
    // colour where the tab is yet to be drawn.
    const ui::Picture first = wait_until_still(id, file, 10);
    ASSERT_FALSE(first.empty());
    // The tab headers (Mentat, then Screens) and a bare spot of the Mentat tab below its colour
    // picker, right of its Save button.
    const ui::Rect headers{5, 5, 400, 25};
    ASSERT_TRUE(click(161, 17));
    const ui::Picture screens = wait_for_change(id, file, first, headers);
    ASSERT_TRUE(click(55, 17));
    wait_for_change(id, file, screens, headers);
    const ui::Picture again = wait_until_still(id, file);
    ASSERT_FALSE(again.empty());
    const int x = 900;
    const int y = 620;
    EXPECT_EQ(first.pixel(x, y) & 0xFFFFFFu, again.pixel(x, y) & 0xFFFFFFu);
    close_and_expect_code_zero();
}

// The Sounds page's "online" view on the desktop: "get list" without a list address lists the
// program's own songs, ">>" downloads the first into the Documents' database folder and lists it.
TEST_F(DesktopProgram, TheOnlineViewGetsTheListAndDownloadsASong)
{
    const fs::path database = testenv::test_home() / "Documents" / "GEMSDATABASE";
    fs::remove_all(database / "march");
    ui::Picture before;
    ASSERT_NO_FATAL_FAILURE(choose_first_online_song(artefacts / "music_database.png", before));
    ASSERT_TRUE(click(210 + 20, 280 + 25));
    const ui::Picture after =
        wait_for_change(id, artefacts / "music_database.png", before, {265, 90, 180, 60});
    EXPECT_TRUE(differs(before, after, {265, 90, 180, 60})) << "no song listed";
    wait_until_still(id, artefacts / "music_database.png");
    EXPECT_TRUE(fs::exists(database / "march" / "march.cfg"));
    fs::remove_all(database / "march");
    close_and_expect_code_zero();
}

// The program with its stderr kept, for what the toolkit says there.
class DesktopToolkitSays : public DesktopProgram {
protected:
    DesktopToolkitSays() { errors = dir / "stderr.txt"; }
};

// The Map Editor's mission settings opened as a user opens them, each tab shown in turn: the
// toolkit lays out every spin box without a complaint on stderr (one narrower than its least
// width makes GTK print a critical message each time it is laid out).
TEST_F(DesktopToolkitSays, TheMissionSettingsOpenWithoutAComplaint)
{
    if (!process)
        return;
    const int bar_y = shell::page_bar_y(shell::page_button(shell::PAGE_MAP_EDITOR)->slot);
    ASSERT_TRUE(desktop::click_and_see(id, 945 + 32, bar_y + 24));
    ASSERT_TRUE(desktop::click_and_see(id, 760, 111)); // the second map in the item browser
    ASSERT_TRUE(desktop::click_and_see(id, 580, 618)); // the mission view
    ASSERT_TRUE(desktop::click_and_see(id, 31, 619));  // its settings
    // The tab headers, the houses' tab shown first.
    for (const int tab_x : {143, 199, 272, 352})
        ASSERT_TRUE(desktop::click_and_see(id, tab_x, 293)) << "tab at x " << tab_x;
    wait_until_still(id, artefacts / "mission_settings.png");
    close_and_expect_code_zero();
    const std::string said = testenv::read_bytes(errors);
    EXPECT_EQ(said.find("Gtk-CRITICAL"), std::string::npos) << said;
    EXPECT_EQ(said.find("GtkSpinButton"), std::string::npos) << said;
}

// The desktop asks the program to end with a signal (a logout sends SIGTERM, a terminal's
// Ctrl+C SIGINT): it ends by itself with 128 + the signal and frees its lock.
class DesktopEndSignal : public DesktopProgram, public ::testing::WithParamInterface<int> {};

TEST_P(DesktopEndSignal, EndsWithTheConventionalCodeAndFreesItsLock)
{
    ASSERT_EQ(::kill(process->pid(), GetParam()), 0);
    // A bound for a hung program, not a time goal: the sanitizer's leak check at the end of a
    // test build alone can take seconds on a busy machine.
    if (!testenv::eventually([&] { return !process->is_running(); })) {
        ::kill(process->pid(), SIGKILL);
        FAIL() << "the program ignored the signal";
    }
    EXPECT_EQ(process->wait(), 128 + GetParam());
    EXPECT_TRUE(os::SingleInstance("zoq").is_first());
}

INSTANTIATE_TEST_SUITE_P(Signals, DesktopEndSignal, ::testing::Values(SIGTERM, SIGINT));

// The program, trusting the test HTTPS server, with that server's list as its music list; its
// stderr kept.
class DesktopDownload : public DesktopProgram {
protected:
    testenv::HttpsServer server;

    DesktopDownload()
    {
        program = build / "tests" / "zoq_trusting_test_server";
        settings += "MusicListAddress=" + server.address("list.txt") + "\r\n";
        errors = dir / "stderr.txt";
        ::setenv("ZOQ_TEST_AUTHORITY", server.authority_file().c_str(), 1);
        // The server sends 10 bytes of the 20 the list announces, then nothing.
        server.serve("list.txt",
                     "ZOQ music list 1\r\nslow\t" + server.address("stall?size=20") + "\t20\r\n");
    }
    ~DesktopDownload() override { ::unsetenv("ZOQ_TEST_AUTHORITY"); }

    // The download's temporaries in the database folder: its archive and its unpacking folder.
    static std::vector<fs::path> temporaries()
    {
        std::vector<fs::path> found;
        for (const auto& entry :
             fs::directory_iterator(testenv::test_home() / "Documents" / "GEMSDATABASE")) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(".download-", 0) == 0 || name.rfind(".unpack-", 0) == 0)
                found.push_back(entry.path());
        }
        return found;
    }
    // True once the archive being written holds the 10 bytes the server sent.
    static bool wait_for_stalled_archive()
    {
        return testenv::eventually([] {
            for (const fs::path& file : temporaries())
                if (fs::is_regular_file(file) && fs::file_size(file) == 10)
                    return true;
            return false;
        });
    }
};

// A logout (SIGTERM) while a song's download hangs, on a machine busy with other work: the end
// cancels the transfer, so the program ends by itself with 128 + the signal and leaves neither
// the half-written archive nor the unpacking folder behind.
TEST_F(DesktopDownload, ASignalDuringAStalledDownloadLeavesNoTemporaries)
{
    if (!process)
        return;
    ASSERT_TRUE(server.running());
    ui::Picture before;
    ASSERT_NO_FATAL_FAILURE(choose_first_online_song(artefacts / "music_download_end.png", before));
    ASSERT_TRUE(click(210 + 20, 280 + 25));
    ASSERT_TRUE(wait_for_stalled_archive()) << "the download did not start";

    // More busy threads than cores, as while a build runs beside the program.
    const testenv::BusyThreads busy(int(std::thread::hardware_concurrency()) + 4);
    ASSERT_EQ(::kill(process->pid(), SIGTERM), 0);
    if (!testenv::eventually([&] { return !process->is_running(); })) {
        ::kill(process->pid(), SIGKILL);
        FAIL() << "the program ignored the signal";
    }
    const std::string said = testenv::read_bytes(errors);
    EXPECT_EQ(process->wait(), 128 + SIGTERM) << said;
    const std::vector<fs::path> left = temporaries();
    EXPECT_TRUE(left.empty()) << left.front();
    for (const fs::path& temporary : left)
        fs::remove_all(temporary);
    // No transfer was left behind to finish its cleanup after the process had gone.
    EXPECT_EQ(said.find("left behind"), std::string::npos) << said;
}

} // namespace
