// The event loop: dispatch in the fixed order of groups, the custom events, the windows' close
// boxes (the main window's ends the program with exit code 0) and the mouse over the main window.
#include "platform/os/end_deadline.h"
#include "platform/os/single_instance.h"
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/kit/rename_window.h"
#include "shell/app/main_window.h"
#include "shell/app/registry.h"
#include "shell/app/startup.h"
#include "shell/app/state.h"
#include "shell/app/thread_end.h"
#include "shell/app/worker.h"
#include "shell/map_editor/map_page.h"
#include "shell/music_database/music_database_view.h"
#include "shell/page_of.h"
#include "shell/palette_editor/palette_editor.h"
#include "shell/program_fixture.h"
#include "shell/recording_page.h"
#include "shell/sounds/sounds_page.h"
#include "shell/texts/language_page.h"
#include "support/eventually.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using shelltest::ProgramTest;

// A registration and the message of its refusal.
struct Refused {
    std::function<void()> add;
    const char* message;
};

// Each registration is refused with its message.
template <std::size_t N> void expect_refused(const Refused (&refused)[N])
{
    for (const Refused& c : refused) {
        try {
            c.add();
            ADD_FAILURE() << c.message << " was taken";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// A control (menu item) has one case: a second case for any of its numbers, single or in a
// range, is refused whoever adds it, so no order of registration can decide which handler runs.
TEST(Registry, ANumberHasOneCase)
{
    shell::Registry registry;
    std::vector<std::string> calls;
    const auto call = [&calls](std::string name) {
        return [&calls, name](const ui::Event&) { calls.push_back(name); };
    };
    registry.add_control_range(100, 200, call("range"));
    registry.add_controls({99, 201}, call("single"));
    registry.add_menu_range(3, 9, call("items"));
    registry.add_menu_items({1, 2}, call("item"));
    const Refused refused[] = {
        {[&] { registry.add_controls({150}, call("x")); }, "a second case for control 150"},
        {[&] { registry.add_control_range(50, 100, call("x")); }, "a second case for control 100"},
        {[&] { registry.add_control_range(201, 300, call("x")); }, "a second case for control 201"},
        {[&] { registry.add_menu_items({9}, call("x")); }, "a second case for menu item 9"},
        {[&] { registry.add_menu_range(0, 1, call("x")); }, "a second case for menu item 1"},
    };
    expect_refused(refused);
    ui::Event event;
    for (int control : {150, 99, 201, 202}) {
        event.control = control;
        EXPECT_EQ(registry.dispatch_control(event), control != 202) << control;
    }
    for (int item : {2, 9, 10}) {
        event.menu_item = item;
        EXPECT_EQ(registry.dispatch_menu(event), item != 10) << item;
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"range", "single", "single", "item", "items"}));
}

// Pages that share a number each have their own case, which runs only while its page is shown;
// a page's case is refused beside another of its page's or one for every page.
TEST(Registry, APageCaseRunsOnlyWhileItsPageIsShown)
{
    shell::Registry registry;
    std::vector<std::string> calls;
    const auto call = [&calls](std::string name) {
        return [&calls, name](const ui::Event&) { calls.push_back(name); };
    };
    registry.add_page_menu_items(1, {1}, call("item of 1"));
    registry.add_page_menu_items(2, {1}, call("item of 2"));
    registry.add_page_controls(1, {160}, call("control of 1"));
    registry.add_page_controls(2, {160}, call("control of 2"));
    registry.add_controls({161}, call("control"));
    const Refused refused[] = {
        {[&] { registry.add_page_menu_items(2, {1}, call("x")); }, "a second case for menu item 1"},
        {[&] { registry.add_menu_items({1}, call("x")); }, "a second case for menu item 1"},
        {[&] { registry.add_control_range(150, 170, call("x")); }, "a second case for control 160"},
        {[&] { registry.add_page_controls(3, {161}, call("x")); }, "a second case for control 161"},
    };
    expect_refused(refused);
    ui::Event event;
    event.menu_item = 1;
    EXPECT_TRUE(registry.dispatch_menu(event, 2));
    EXPECT_TRUE(registry.dispatch_menu(event, 1));
    EXPECT_FALSE(registry.dispatch_menu(event, 3));
    event.control = 160;
    EXPECT_TRUE(registry.dispatch_control(event, 1));
    EXPECT_FALSE(registry.dispatch_control(event, 5));
    event.control = 161;
    EXPECT_TRUE(registry.dispatch_control(event, 5));
    EXPECT_EQ(calls,
              (std::vector<std::string>{"item of 2", "item of 1", "control of 1", "control"}));
}

// A page whose registration is `registers`.
class RegisteringPage final : public shell::Page {
public:
    explicit RegisteringPage(std::function<void(shell::Registry&)> registers)
        : m_registers(std::move(registers))
    {
    }
    void register_handlers(shell::Registry& registry) override { m_registers(registry); }
    bool unsaved_at_end() const override { return HOLDS_NO_EDITS; }

private:
    std::function<void(shell::Registry&)> m_registers;
};

// A notice reaches every page listening to its document, in the list of pages' order, with what
// changed, and none other; one a listener announces reaches its own listeners there and then.
TEST(Registry, ANoticeReachesTheListeningPagesInTheListsOrder)
{
    using shell::Document;
    shell::Registry registry;
    std::vector<std::string> heard;
    const auto add_page = [&](std::string name, std::vector<Document> documents) {
        registry.add_page(std::make_unique<RegisteringPage>(
            [&heard, &registry, name, documents](shell::Registry& r) {
                for (Document document : documents) {
                    r.listen(document, [&heard, &registry, name](const shell::Notice& notice) {
                        heard.push_back(name + " " + std::to_string(notice.first) + ".." +
                                        std::to_string(notice.last) + " " +
                                        std::to_string(notice.parts));
                        if (name == "b")
                            registry.announce({Document::REGION_BLOCKS, 7, 9});
                    });
                }
            }));
    };
    add_page("a", {Document::TILESET, Document::PALETTES});
    add_page("b", {Document::PALETTES});
    add_page("c", {Document::REGION_BLOCKS, Document::TILESET});
    add_page("d", {Document::SCREEN_LAYER});
    registry.announce({Document::TILESET, 3, 4, shell::EDITS_DROPPED});
    EXPECT_EQ(heard, (std::vector<std::string>{"a 3..4 1", "c 3..4 1"}));
    heard.clear();
    registry.announce({Document::PALETTES});
    EXPECT_EQ(heard, (std::vector<std::string>{"a 0..0 0", "b 0..0 0", "c 7..9 0"}));
    heard.clear();
    registry.announce({Document::LANGUAGE});
    EXPECT_TRUE(heard.empty());
}

// A page listens to a document once, and only while it registers: a second listener would make
// the order of its two handlers matter, one outside a page has no place in the list.
TEST(Registry, APageListensToADocumentOnce)
{
    using shell::Document;
    shell::Registry registry;
    const auto none = [](const shell::Notice&) {};
    registry.add_page(std::make_unique<RegisteringPage>([&none](shell::Registry& r) {
        r.listen(Document::GAME_SOUNDS, none);
        r.listen(Document::LANGUAGE, none);
    }));
    const Refused refused[] = {
        {[&] {
             registry.add_page(std::make_unique<RegisteringPage>([&none](shell::Registry& r) {
                 r.listen(Document::LANGUAGE, none);
                 r.listen(Document::LANGUAGE, none);
             }));
         },
         "a second listener of a page to document 4"},
        {[&] { registry.listen(Document::PALETTES, none); },
         "a listener outside a page's registration"},
    };
    expect_refused(refused);
}

// A kind's hooks are set at once, by the page that lists its items; a second set is refused and
// changes nothing.
TEST(Registry, AKindsHooksAreSetOnce)
{
    shell::Registry registry;
    const shell::BrowserKind kind{"things | вещи", {{"Name", 100}}};
    EXPECT_FALSE(registry.kind_hooks(kind).on_save);
    int saved = 0;
    registry.set_kind_hooks(kind, {.on_save = [&saved] { ++saved; }});
    const Refused refused[] = {
        {[&] {
             registry.set_kind_hooks(kind,
                                     {.rows = [] { return std::vector<shell::BrowserRow>{}; }});
         },
         "a second set of hooks for the kind things | вещи"},
    };
    expect_refused(refused);
    EXPECT_FALSE(registry.kind_hooks(kind).rows);
    registry.kind_hooks(kind).on_save();
    EXPECT_EQ(saved, 1);
}

class EventLoop : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        splash_off();
    }
    static void post(int kind)
    {
        ui::post_custom_event(kind, shell::MAIN_WINDOW);
        idle();
    }
};

// The blink threads sleep for seconds between blinks: told only when the end joins them, one
// that is slow to wake on a busy machine outlasts its bound. The end's first step tells them, so
// they end while the rest of the end runs.
TEST_F(EventLoop, TheBlinkThreadsEndWithTheEndsFirstStep)
{
    start();
    shell::LanguagePage& language = shelltest::page_of<shell::LanguagePage>();
    ASSERT_TRUE(language.blinking());
    language.end_begins();
    EXPECT_TRUE(testenv::eventually([&language] { return !language.blinking(); }));
    language.loop_ends();
    EXPECT_EQ(shell::state().thread_left_behind, 0);
}

TEST_F(EventLoop, ClosingTheMainWindowRunsTheExitSequence)
{
    start();
    shelltest::RecordingPage& page = shelltest::add_recording_page();
    const auto heard = std::make_shared<std::vector<shell::MusicNews>>();
    shell::state().players.follow_music([heard](shell::MusicNews news) { heard->push_back(news); });
    ASSERT_TRUE(
        shelltest::page_of<shell::SoundsPage>().sounds_state().register_monitor_thread.running());
    ASSERT_TRUE(shelltest::page_of<shell::LanguagePage>().blinking());
    ui::model().user_close_window(shell::MAIN_WINDOW);
    EXPECT_TRUE(shell::run_event_loop(shell::LoopMode::RUN));
    // The Sounds page's register monitor ends with the loop.
    EXPECT_FALSE(
        shelltest::page_of<shell::SoundsPage>().sounds_state().register_monitor_thread.running());
    // The workers' events queued before the close (a busy machine piles them up) take their
    // turns first; the close's turn ends the loop.
    std::vector<std::string> calls = page.calls;
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(calls.end() - 3, calls.end()),
              (std::vector<std::string>{"loop turn", "end begins", "loop ends"}));
    calls.resize(calls.size() - 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "loop turn"), std::ptrdiff_t(calls.size()));
    EXPECT_FALSE(shelltest::page_of<shell::LanguagePage>().blinking());
    EXPECT_EQ(shell::state().quit_requested, 1);
    shell::exit_sequence(0);
    EXPECT_FALSE(ui::model().window_exists(shell::MAIN_WINDOW));
    ASSERT_FALSE(heard->empty());
    EXPECT_TRUE(heard->front().leave) << "whoever follows the music leaves";
    EXPECT_EQ(shell::common_end(), 0);
    EXPECT_TRUE(ui::headless().shown().empty());
}

TEST_F(EventLoop, TheProgramEndsWithExitCodeZeroWhenTheMainWindowCloses)
{
    options.exit_sound_ms = 1000;
    EXPECT_EXIT(
        {
            // The close box is pressed as soon as the loop runs.
            shelltest::add_recording_page().on_bind = [] {
                ui::model().user_close_window(shell::MAIN_WINDOW);
            };
            std::exit(shell::run_program(options));
        },
        ::testing::ExitedWithCode(0), "");
}

// An end its deadline cuts short (here shorter than the exit sound's wait) exits with the code
// that says so, not with a clean end's 0.
TEST_F(EventLoop, AnEndCutByItsDeadlineExitsWithTheCodeThatSaysSo)
{
    options.exit_sound_ms = 1000;
    options.end_bound_ms = 100;
    EXPECT_EXIT(
        {
            shelltest::add_recording_page().on_bind = [] {
                ui::model().user_close_window(shell::MAIN_WINDOW);
            };
            std::exit(shell::run_program(options));
        },
        ::testing::ExitedWithCode(os::END_CUT_CODE), "the end took longer than 100 ms");
}

// The end's bound runs from the close, not from the loop's end: an end whose first steps alone
// outlast it is cut (the user closed the window 200 ms ago), and the window has left the screen
// before any of them.
TEST_F(EventLoop, TheEndIsBoundedFromTheCloseAndTheWindowGoesAtOnce)
{
    options.end_bound_ms = 200;
    EXPECT_EXIT(
        {
            shelltest::RecordingPage& page = shelltest::add_recording_page();
            page.on_bind = [] { ui::model().user_close_window(shell::MAIN_WINDOW); };
            page.on_end_begins = [] {
                const ui::Window* main = ui::model().find_window(shell::MAIN_WINDOW);
                std::fputs(main && !main->visible ? "window gone\n" : "window shown\n", stderr);
                std::this_thread::sleep_for(std::chrono::milliseconds(600));
            };
            std::exit(shell::run_program(options));
        },
        ::testing::ExitedWithCode(os::END_CUT_CODE),
        "window gone\n(.|\n)*the end took longer than 200 ms");
}

// A close box that asks nothing begins the end as it is pressed, before the loop's turn: the
// window leaves the screen there, and the end's bound runs from the press, so a turn that comes
// late (a busy machine) counts in it and is cut.
TEST_F(EventLoop, ACloseThatAsksNothingIsBoundedFromThePressItself)
{
    options.end_bound_ms = 200;
    EXPECT_EXIT(
        {
            shelltest::add_recording_page().on_bind = [] {
                ui::model().user_close_window(shell::MAIN_WINDOW);
                const ui::Window* main = ui::model().find_window(shell::MAIN_WINDOW);
                std::fputs(main && !main->visible ? "window gone\n" : "window shown\n", stderr);
                // Far past the bound: the end the press began is cut meanwhile.
                for (int k = 0; k < 100; ++k)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                std::fputs("not cut\n", stderr);
            };
            std::exit(shell::run_program(options));
        },
        ::testing::ExitedWithCode(os::END_CUT_CODE),
        "window gone\n(.|\n)*the end took longer than 200 ms");
}

// A thread that does not stop within its bound is left behind, and the exit code says so.
TEST_F(EventLoop, AnEndThatLeavesAThreadBehindSaysSoInItsExitCode)
{
    EXPECT_EXIT(
        {
            shelltest::RecordingPage& page = shelltest::add_recording_page();
            page.on_bind = [] { ui::model().user_close_window(shell::MAIN_WINDOW); };
            page.on_program_ends = [] {
                // Never freed: the process ends while its thread still sleeps.
                auto* stubborn = new shell::Worker;
                stubborn->start([](const shell::StopSignal&) {
                    std::this_thread::sleep_for(std::chrono::seconds(30));
                });
                shell::stop_at_end(*stubborn, "stubborn");
            };
            std::_Exit(shell::run_program(options));
        },
        ::testing::ExitedWithCode(shell::END_LEFT_BEHIND_CODE),
        "the stubborn thread did not stop in time and was left behind");
}

// SIGTERM and SIGINT, sent as soon as the loop runs, end the program through its exit sequence
// with 128 + the signal: the players stopped and the single-instance lock free for the next start.
TEST_F(EventLoop, EndSignalsRunTheExitSequenceAndEndWithTheConventionalCode)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        EXPECT_EXIT(
            {
                shelltest::add_recording_page().on_bind = [signal] { std::raise(signal); };
                const int code = shell::run_program(options);
                const bool stopped = drivers::opn_state().chips.empty() &&
                                     !drivers::psg_waveout_running() &&
                                     !ui::model().window_exists(shell::MAIN_WINDOW);
                const bool lock_free =
                    os::SingleInstance(options.executable.filename().string()).is_first();
                std::exit(stopped && lock_free ? code : 1);
            },
            ::testing::ExitedWithCode(128 + signal), "");
    }
}

// A signal while a tool window's own loop waits (the Palette Editor's): that loop drops the end
// event it does not know, and the program still ends through its exit sequence with 128 + the
// signal. What the sequence leaves is checked as the process exits, which the fallback's
// immediate end never reaches.
TEST_F(EventLoop, AnEndSignalInAToolWindowsLoopEndsThroughTheExitSequence)
{
    static std::string lock_name;
    lock_name = options.executable.filename().string();
    EXPECT_EXIT(
        {
            shelltest::add_recording_page().on_bind = [] {
                ui::post_control_event(shell::MAIN_WINDOW, shell::BUTTON_PALETTE_EDITOR);
                std::raise(SIGTERM);
            };
            std::atexit([] {
                const bool stopped = drivers::opn_state().chips.empty() &&
                                     !drivers::psg_waveout_running() &&
                                     !ui::model().window_exists(shell::MAIN_WINDOW);
                const bool lock_free = os::SingleInstance(lock_name).is_first();
                std::fputs(stopped && lock_free ? "exit sequence run\n" : "left running\n", stderr);
            });
            std::exit(shell::run_program(options));
        },
        ::testing::ExitedWithCode(128 + SIGTERM), "exit sequence run");
}

// The workers' events are the pages' that registered them (after every page's loop turn): the
// tempo the track player hands over reaches the Sounds page's tempo bar and no other page. The
// music collection's events are tested with its page against a real server
// (music_database_page_test).
TEST_F(EventLoop, CustomEventsReachThePagesAndUpdateTheirControls)
{
    start();
    shelltest::page_of<shell::SoundsPage>().sounds_state().track_tempo_played = 97;
    shelltest::RecordingPage& page = shelltest::add_recording_page();
    post(shell::EVENT_TRACK_OUTPUT);
    EXPECT_EQ(ui::model().state(shell::TRACK_BAR_TEMPO), 97);
    EXPECT_EQ(ui::model().find_control(shell::TRACK_BAR_TEMPO)->tooltip, "97");
    // The event is the Sounds page's handler's: another page sees only the loop's turns
    // (more than one when a worker posted meanwhile).
    EXPECT_FALSE(page.calls.empty());
    for (const std::string& call : page.calls)
        EXPECT_EQ(call, "loop turn");
}

TEST_F(EventLoop, TheRenameWindowsCloseBoxReenablesTheMainWindow)
{
    start();
    ui::model().enable_window(shell::MAIN_WINDOW, false);
    ui::model().open_window(shell::WINDOW_RENAME, 0, 0, 200, 80, "rename");
    ui::model().open_window(777, 0, 0, 200, 80, "other");
    ui::model().user_close_window(777);
    ui::model().user_close_window(shell::WINDOW_RENAME);
    shell::run_event_loop(shell::LoopMode::UNTIL_IDLE);
    EXPECT_FALSE(ui::model().window_exists(shell::WINDOW_RENAME));
    EXPECT_TRUE(ui::model().window_exists(777)); // its own loop closes it
    EXPECT_TRUE(ui::model().find_window(shell::MAIN_WINDOW)->enabled);
    EXPECT_EQ(shell::state().quit_requested, 0);
}

TEST_F(EventLoop, MouseZonesOfTheMapEditorPage)
{
    start();
    ui::model().use_window(shell::MAIN_WINDOW);
    for (int control : {shell::CANVAS_MAP_VIEW, shell::CANVAS_OBJECT_STRIP})
        ui::model().create_control(control, ui::ControlKind::CANVAS, 0, 0, 9, 9, "",
                                   ui::OPTION_KEYBOARD);
    ui::model().user_click(shell::BUTTON_MAP_EDITOR);
    shell::run_event_loop(shell::LoopMode::UNTIL_IDLE);
    const struct {
        int x, y, zone, focus, hover;
    } cases[] = {
        {100, 100, 4, shell::CANVAS_MAP_VIEW, 0},     {100, 590, 3, shell::CANVAS_MAP_VIEW, 0},
        {100, 640, 5, shell::CANVAS_OBJECT_STRIP, 0}, {100, 620, 0, shell::CANVAS_OBJECT_STRIP, 0},
        {680, 300, 4, shell::CANVAS_MAP_VIEW, 0},     {680, 600, 0, shell::CANVAS_MAP_VIEW, 0},
        {800, 30, 0, shell::CANVAS_MAP_VIEW, 1},      {-1, -1, 0, shell::CANVAS_MAP_VIEW, 0},
    };
    for (const auto& c : cases) {
        ui::model().user_window_mouse(shell::MAIN_WINDOW, ui::EVENT_MOUSE_MOVE, c.x, c.y);
        shell::run_event_loop(shell::LoopMode::UNTIL_IDLE);
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(shelltest::page_of<shell::MapEditorPage>().state().mouse_zone, c.zone);
        EXPECT_EQ(shell::state().focused_gadget, c.focus);
        EXPECT_EQ(ui::model().focused_control(), c.focus);
        EXPECT_EQ(shell::state().over_save_button[shell::PAGE_MAP_EDITOR], c.hover);
    }
}

TEST_F(EventLoop, EnterOnTheMusicTrackListPlaysItsEntry)
{
    start();
    // The loop's turns for an event and what it leads to, counting the entry's plays (the
    // double clicks on the list) among them.
    int played = 0;
    const auto post = [&played](int kind) {
        ui::post_custom_event(kind, shell::MAIN_WINDOW);
        while (std::optional<ui::Event> event = ui::poll_event()) {
            if (event->control == shell::LIST_MUSIC_TRACKS && event->type == ui::TYPE_DOUBLE_CLICK)
                ++played;
            shell::handle_event(*event);
        }
    };
    ui::model().use_window(shell::MAIN_WINDOW);
    ui::model().create_control(shell::LIST_MUSIC_TRACKS, ui::ControlKind::LIST, 0, 0, 9, 9);
    ui::set_key_state(ui::Key::ENTER, true);
    post(shell::EVENT_TRACK_OUTPUT);
    EXPECT_EQ(played, 0); // the focus is elsewhere
    ui::set_key_state(ui::Key::ENTER, false);
    ui::model().set_focus(shell::LIST_MUSIC_TRACKS);
    ui::set_key_state(ui::Key::ENTER, true);
    post(shell::EVENT_TRACK_OUTPUT);
    ui::set_key_state(ui::Key::ENTER, false);
    EXPECT_EQ(played, 1);
    // Return that answers a box, still held when the box has gone, was the box's.
    ui::model().user_window_key(ui::NONE, ui::Key::ENTER, true);
    post(shell::EVENT_TRACK_OUTPUT);
    ui::model().user_window_key(shell::MAIN_WINDOW, ui::Key::ENTER, false);
    EXPECT_EQ(played, 1);
}

} // namespace
