// The wx presenter on a real X display: the showcase window driven with xdotool as a user
// would, checking the events and states the model receives.
#include "gui/desktop.h"
#include "gui/showcase.h"
#include "support/eventually.h"
#include "support/test_env.h"
#include "support/ui_fixture.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "platform/ui/wx_presenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

using desktop::click;
using desktop::move;
using desktop::of;
namespace sc = showcase;

namespace {

constexpr int W = sc::WINDOW;

class Showcase : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktop::available_for_test())
            return;
        ::setenv("GSETTINGS_BACKEND", "memory", 1); // file choosers keep no settings here
        if (!ui::start_wx())
            return desktop::missing("wx could not open the display");
        testenv::reset_ui();
        ASSERT_TRUE(ui::install_wx_presenter());
        ui::set_wx_problem_hook([this](const std::string& line) { m_problems.push_back(line); });
        sc::build();
        ASSERT_TRUE(desktop::wait_until_placed(sc::WINDOW)) << "the window was not shown";
        std::system("xdotool mousemove 0 0");
    }

    void TearDown() override
    {
        ui::set_wx_problem_hook(nullptr);
        std::string all;
        for (const auto& line : m_problems)
            all += line + "\n";
        EXPECT_TRUE(m_problems.empty()) << all;
        testenv::reset_ui();
    }

    static std::string then(const std::vector<std::string>& commands)
    {
        std::string out;
        for (const auto& c : commands)
            out += (out.empty() ? "" : " && ") + c;
        return out;
    }

    // Clicks a field and waits until it has the focus; its events go to `events`.
    static void click_into(int control, std::vector<ui::Event>& events)
    {
        desktop::Run r = desktop::click_into(W, control);
        EXPECT_TRUE(r.ok) << "control " << control << " never took the keyboard focus";
        events.insert(events.end(), r.events.begin(), r.events.end());
    }
    // Types into the focused field; its events go to `events`.
    static void type(const std::string& text, int delay_ms, std::vector<ui::Event>& events)
    {
        desktop::Run r =
            desktop::run("xdotool type --delay " + std::to_string(delay_ms) + " '" + text + "'");
        EXPECT_TRUE(r.ok);
        events.insert(events.end(), r.events.begin(), r.events.end());
    }

    ui::Model& m() { return ui::model(); }
    std::vector<std::string> m_problems;
};

TEST_F(Showcase, ButtonsChecksAndOptionsTakeClicks)
{
    auto r = desktop::run(then({click(W, sc::BUTTON, 40, 10), click(W, sc::CHECK, 8, 10),
                                click(W, sc::OPTION_B, 8, 10), click(W, sc::TOGGLE, 40, 10),
                                click(W, sc::PICTURE_BUTTON, 12, 10), click(W, sc::INSIDE, 30, 10),
                                click(W, sc::LINK, 20, 8)}));
    ASSERT_TRUE(r.ok);
    const int clicked[] = {sc::BUTTON,         sc::CHECK,  sc::OPTION_B, sc::TOGGLE,
                           sc::PICTURE_BUTTON, sc::INSIDE, sc::LINK};
    // A busy window manager holds a click until it has raised the window, which can be after the
    // command has ended.
    desktop::pump_until(
        [&] {
            return std::ranges::all_of(clicked, [&](int control) {
                return !of(r.events, ui::EVENT_CONTROL, control, ui::TYPE_LEFT_CLICK).empty();
            });
        },
        r.events);
    for (int control : clicked)
        EXPECT_EQ(of(r.events, ui::EVENT_CONTROL, control, ui::TYPE_LEFT_CLICK).size(), 1u)
            << "control " << control;
    EXPECT_EQ(m().state(sc::CHECK), 1);
    EXPECT_EQ(m().state(sc::OPTION_A), 0);
    EXPECT_EQ(m().state(sc::OPTION_B), 1);
    EXPECT_EQ(m().state(sc::TOGGLE), 1);
    EXPECT_TRUE(of(r.events, ui::EVENT_CONTROL, sc::BUTTON, ui::TYPE_CHANGE).empty());
}

// A program busy elsewhere takes a click on a picture control only after the user has let go and
// clicked another control: that next click is still the other control's.
TEST_F(Showcase, AClickMadeWhileTheProgramIsBusyReachesItsControl)
{
    ASSERT_TRUE(desktop::run_while_busy(click(W, sc::CANVAS, 40, 50)));
    // The program takes the press alone, then is busy again while the user clicks on.
    std::vector<ui::Event> events;
    const auto pressed = [&events] {
        return !of(events, ui::EVENT_CONTROL, sc::CANVAS, ui::TYPE_LEFT_DOWN).empty();
    };
    ASSERT_TRUE(testenv::eventually(pressed, [&events] {
        if (const auto e = ui::wait_event(10))
            events.push_back(*e);
    }));
    ASSERT_TRUE(desktop::run_while_busy(click(W, sc::INSIDE, 30, 10)));
    const auto clicked = [&events](int control) {
        return of(events, ui::EVENT_CONTROL, control, ui::TYPE_LEFT_CLICK).size();
    };
    desktop::pump_until([&] { return clicked(sc::INSIDE) > 0; }, events);
    EXPECT_EQ(clicked(sc::CANVAS), 1u);
    EXPECT_EQ(clicked(sc::INSIDE), 1u);
}

TEST_F(Showcase, TypedTextIsKeptAsTheFieldsSay)
{
    std::vector<ui::Event> events;
    const std::pair<int, const char*> typing[] = {{sc::FIELD, "Hello"},
                                                  {sc::DIGITS, "a1b2"},
                                                  {sc::UPPER, "abcdefghijklm"},
                                                  {sc::READ_ONLY, "zz"}};
    for (const auto& [field, text] : typing) {
        click_into(field, events);
        type(text, 40, events);
    }
    EXPECT_EQ(m().text(sc::FIELD), "Hello");
    EXPECT_EQ(m().text(sc::DIGITS), "12");
    EXPECT_EQ(m().text(sc::UPPER), "ABCDEFGHIJ");
    EXPECT_EQ(m().text(sc::READ_ONLY), "Read only");
    EXPECT_EQ(of(events, ui::EVENT_CONTROL, sc::FIELD, ui::TYPE_CHANGE).size(), 5u);
    EXPECT_FALSE(of(events, ui::EVENT_CONTROL, sc::FIELD, ui::TYPE_FOCUS).empty());
    EXPECT_FALSE(of(events, ui::EVENT_CONTROL, sc::FIELD, ui::TYPE_LOST_FOCUS).empty());

    // Text set by the program shows and raises nothing.
    m().set_text(sc::FIELD, "From the program");
    const auto quiet = desktop::pump(200);
    EXPECT_TRUE(of(quiet, ui::EVENT_CONTROL, sc::FIELD).empty());
    EXPECT_EQ(m().text(sc::FIELD), "From the program");
}

// Lower-case Cyrillic typed into a capitals-only field keeps its place among the other letters.
TEST_F(Showcase, CapitalsOnlyFieldKeepsTheTypedOrder)
{
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"жук", "ЖУК"},
        {"zoq-ёж7e", "ZOQ-ЁЖ7E"},
        {"ЖуКz", "ЖУКZ"},
        {"aбвгдеёжзи", "AБВГДЕЁЖЗИ"},
    };
    // With Russian in the keymap, xdotool types Cyrillic without remapping a spare key for each
    // letter, which the display may still read under the old mapping (letters lost or moved).
    ASSERT_EQ(std::system("setxkbmap -layout us,ru"), 0) << "setxkbmap is needed";
    std::vector<ui::Event> events;
    for (const auto& c : cases) {
        // Focus on another field first, so the click into this one is seen to land.
        click_into(sc::FIELD, events);
        m().set_text(sc::UPPER, "");
        click_into(sc::UPPER, events);
        type(c.typed, 60, events);
        EXPECT_EQ(m().text(sc::UPPER), c.shown) << "typed " << c.typed;
    }
    std::system("setxkbmap -layout us");
}

// Asked to end (as the signal watcher asks, from its own thread) while a dialog waits for the
// user: GTK's message box and wx's own dialogs close as if without a choice. Should the request
// miss a dialog, Escape closes it after a while, so a broken mend fails instead of hanging.
TEST_F(Showcase, AnEndRequestClosesTheOpenDialog)
{
    const struct {
        const char* title;
        std::function<bool()> ask;
    } dialogs[] = {
        {"Save changes",
         [] {
             return ui::message_box("Save changes", "Save the changes? | Сохранить?",
                                    ui::MessageButtons::YES_NO_CANCEL) == ui::MessageAnswer::CANCEL;
         }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.title);
        ui::set_end_request(65601, [] {});
        std::atomic<bool> back{false};
        std::atomic<bool> closed_by_hand{false};
        std::thread watcher([&] {
            // The request comes once the dialog shows, as the user sees it: its window is made,
            // and found by its title, a while before it shows on a busy machine.
            if (std::system(desktop::await_active(d.title).c_str()) == 0)
                ui::request_end();
            testenv::eventually([&back] { return back.load(); });
            while (!back) {
                closed_by_hand = true;
                std::system("xdotool key Escape");
                std::this_thread::sleep_for(std::chrono::seconds(1));
            }
        });
        const bool closed_answer = d.ask();
        back = true;
        watcher.join();
        EXPECT_FALSE(closed_by_hand) << "the dialog waited for the user";
        EXPECT_TRUE(closed_answer);
        desktop::pump(100); // the end event
        ui::set_end_request(0, nullptr);
    }
}

TEST_F(Showcase, ListsReportRowsAndDoubleClicks)
{
    auto r = desktop::click_into(W, sc::LIST, 30, 8);
    ASSERT_TRUE(r.ok);
    const auto down = desktop::run("xdotool key Down");
    r.events.insert(r.events.end(), down.events.begin(), down.events.end());
    EXPECT_EQ(m().state(sc::LIST), 1);
    EXPECT_FALSE(of(r.events, ui::EVENT_CONTROL, sc::LIST, ui::TYPE_CHANGE).empty());
    EXPECT_FALSE(of(r.events, ui::EVENT_CONTROL, sc::LIST, ui::TYPE_LEFT_CLICK).empty());

    r = desktop::run(click(W, sc::LIST_VIEW, 40, 45));
    ASSERT_TRUE(r.ok);
    const int row = m().state(sc::LIST_VIEW);
    ASSERT_GE(row, 0);
    EXPECT_EQ(m().text(sc::LIST_VIEW), "Row " + std::to_string(row));
    r = desktop::run("xdotool key Down");
    EXPECT_EQ(m().state(sc::LIST_VIEW), row + 1);
    r = desktop::run(click(W, sc::LIST_VIEW, 40, 45) + " click 1");
    EXPECT_EQ(of(r.events, ui::EVENT_CONTROL, sc::LIST_VIEW, ui::TYPE_DOUBLE_CLICK).size(), 1u);

    // The program's selection shows without events.
    m().set_state(sc::LIST_VIEW, 5);
    m().ensure_visible(sc::LIST_VIEW, 7);
    EXPECT_TRUE(of(desktop::pump(200), ui::EVENT_CONTROL, sc::LIST_VIEW).empty());
}

TEST_F(Showcase, RangesFollowScrollBarsSpinsAndTracks)
{
    // A click in the trough moves the bar: the live callback and the change both hear it.
    auto r = desktop::run(click(W, sc::SCROLL, 120, 8));
    ASSERT_TRUE(r.ok);
    EXPECT_GT(m().state(sc::SCROLL), 0);
    EXPECT_LE(m().state(sc::SCROLL), 91);
    EXPECT_EQ(sc::last_scroll(), m().state(sc::SCROLL));
    EXPECT_EQ(of(r.events, ui::EVENT_CONTROL, sc::SCROLL, ui::TYPE_CHANGE).size(), 1u);
    // The scroll bar's right button does nothing and opens no menu.
    const int before = m().state(sc::SCROLL);
    r = desktop::run(click(W, sc::SCROLL, 60, 8, 3));
    EXPECT_EQ(m().state(sc::SCROLL), before);
    EXPECT_TRUE(of(r.events, ui::EVENT_CONTEXT_MENU).empty());

    r = desktop::run(click(W, sc::SPIN, 72, 10));
    EXPECT_EQ(m().state(sc::SPIN), 1);
    EXPECT_FALSE(of(r.events, ui::EVENT_CONTROL, sc::SPIN, ui::TYPE_CHANGE).empty());

    // The key goes after the click has moved the slider, as a user's would.
    r = desktop::run(click(W, sc::TRACK, 75, 10));
    EXPECT_TRUE(desktop::pump_until(
        [&r] { return !of(r.events, ui::EVENT_CONTROL, sc::TRACK, ui::TYPE_CHANGE).empty(); },
        r.events));
    const auto end = desktop::run("xdotool key End");
    r.events.insert(r.events.end(), end.events.begin(), end.events.end());
    EXPECT_EQ(m().state(sc::TRACK), 10);
    EXPECT_FALSE(of(r.events, ui::EVENT_CONTROL, sc::TRACK, ui::TYPE_CHANGE).empty());

    // The program's values show without events.
    m().set_state(sc::PROGRESS, 90);
    m().set_state(sc::SPIN, 42);
    m().set_range(sc::VSCROLL, 0, 500);
    m().set_state(sc::VSCROLL, 250);
    EXPECT_TRUE(of(desktop::pump(200), ui::EVENT_CONTROL).empty());
}

TEST_F(Showcase, CanvasHearsMouseWheelAndKeys)
{
    using desktop::pump_until;
    const auto canvas_heard = [](const std::vector<ui::Event>& events, int type, int x, int y) {
        return std::ranges::any_of(of(events, ui::EVENT_CONTROL, sc::CANVAS, type),
                                   [&](const ui::Event& e) { return e.x == x && e.y == y; });
    };
    const auto window_heard_move = [](const std::vector<ui::Event>& events, int x, int y) {
        return std::ranges::any_of(of(events, ui::EVENT_MOUSE_MOVE), [&](const ui::Event& e) {
            return e.window == W && e.x == x && e.y == y;
        });
    };
    const auto heard_moves = [](const std::vector<ui::Event>& events) {
        std::string moves;
        for (const ui::Event& e : of(events, ui::EVENT_CONTROL, sc::CANVAS, ui::TYPE_MOUSE_MOVE))
            moves += " (" + std::to_string(e.x) + ", " + std::to_string(e.y) + ")";
        return moves.empty() ? std::string(" no move") : moves;
    };
    // GTK merges the moves it has not handed on yet: as a hand waits for the pointer, each move
    // waits until the program has seen the one before.
    auto r = desktop::run(move(W, sc::CANVAS, 20, 30));
    ASSERT_TRUE(r.ok);
    std::vector<ui::Event> events = r.events;
    pump_until([&] { return canvas_heard(events, ui::TYPE_MOUSE_MOVE, 20, 30); }, events);
    r = desktop::run(move(W, sc::CANVAS, 25, 35));
    ASSERT_TRUE(r.ok);
    events.insert(events.end(), r.events.begin(), r.events.end());
    EXPECT_TRUE(pump_until(
        [&] {
            return canvas_heard(events, ui::TYPE_MOUSE_MOVE, 25, 35) &&
                   window_heard_move(events, 525, 45);
        },
        events))
        << "the move to (25, 35) did not reach both the canvas and the window; the canvas heard "
        << heard_moves(events);
    r = desktop::run(then({click(W, sc::CANVAS, 40, 50), "xdotool click 4"}));
    ASSERT_TRUE(r.ok);
    events.insert(events.end(), r.events.begin(), r.events.end());
    pump_until(
        [&] {
            return !of(events, ui::EVENT_CONTROL, sc::CANVAS, ui::TYPE_WHEEL).empty() &&
                   !of(events, ui::EVENT_MOUSE_WHEEL).empty();
        },
        events);
    const auto down = of(events, ui::EVENT_CONTROL, sc::CANVAS, ui::TYPE_LEFT_DOWN);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].x, 40);
    EXPECT_EQ(down[0].y, 50);
    EXPECT_EQ(of(events, ui::EVENT_CONTROL, sc::CANVAS, ui::TYPE_LEFT_UP).size(), 1u);
    EXPECT_EQ(of(events, ui::EVENT_CONTROL, sc::CANVAS, ui::TYPE_LEFT_CLICK).size(), 1u);
    const auto wheel = of(events, ui::EVENT_CONTROL, sc::CANVAS, ui::TYPE_WHEEL);
    ASSERT_EQ(wheel.size(), 1u);
    EXPECT_EQ(wheel[0].wheel, 1);
    EXPECT_EQ(wheel[0].x, 40);
    const auto window_wheel = of(events, ui::EVENT_MOUSE_WHEEL);
    ASSERT_EQ(window_wheel.size(), 1u);
    EXPECT_EQ(window_wheel[0].x, 540);
    EXPECT_EQ(window_wheel[0].y, 60);
    EXPECT_EQ(m().focused_control(), sc::CANVAS);

    // Left and right Ctrl are told apart. (xdotool presses left Ctrl too before a right one.)
    // Each key waits until the program has it, as the next key of a hand would.
    const auto key_becomes = [](const std::string& command, ui::Key key, bool down) {
        desktop::Run run = desktop::run(command);
        pump_until([&] { return ui::key_down(key) == down; }, run.events);
        return run;
    };
    r = key_becomes("xdotool keydown Control_L", ui::Key::LEFT_CTRL, true);
    EXPECT_TRUE(ui::key_down(ui::Key::LEFT_CTRL));
    EXPECT_FALSE(ui::key_down(ui::Key::RIGHT_CTRL));
    r = key_becomes("xdotool keyup Control_L", ui::Key::LEFT_CTRL, false);
    EXPECT_FALSE(ui::key_down(ui::Key::LEFT_CTRL));
    r = key_becomes("xdotool keydown Control_R", ui::Key::RIGHT_CTRL, true);
    EXPECT_TRUE(ui::key_down(ui::Key::RIGHT_CTRL));
    const auto right_down = [&r] {
        return std::ranges::any_of(of(r.events, ui::EVENT_CONTROL, sc::CANVAS, ui::TYPE_KEY_DOWN),
                                   [](const ui::Event& e) { return e.key == ui::Key::RIGHT_CTRL; });
    };
    EXPECT_TRUE(pump_until(right_down, r.events));
    r = key_becomes("xdotool keyup Control_R", ui::Key::RIGHT_CTRL, false);
    EXPECT_FALSE(ui::key_down(ui::Key::RIGHT_CTRL));
    r = desktop::run("xdotool key q");
    pump_until(
        [&r] { return !of(r.events, ui::EVENT_CONTROL, sc::CANVAS, ui::TYPE_CHARACTER).empty(); },
        r.events);
    const auto typed = of(r.events, ui::EVENT_CONTROL, sc::CANVAS, ui::TYPE_CHARACTER);
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0].character, U'q');
}

TEST_F(Showcase, ContextMenuPopupAndMenuBar)
{
    auto r = desktop::run(click(W, ui::NONE, 700, 450, 3));
    ASSERT_TRUE(r.ok);
    const auto context = of(r.events, ui::EVENT_CONTEXT_MENU);
    ASSERT_EQ(context.size(), 1u);
    EXPECT_EQ(context[0].x, 700);
    EXPECT_EQ(context[0].y, 450);

    {
        desktop::Later keys(
            desktop::await_menu(::getpid()) + " && xdotool key Down key Down key Return", 0);
        EXPECT_TRUE(m().menus().show_popup_menu(sc::POPUP, W));
        EXPECT_TRUE(keys.ok());
    }
    auto menu = of(desktop::pump(300), ui::EVENT_MENU);
    ASSERT_EQ(menu.size(), 1u);
    EXPECT_EQ(menu[0].menu_item, sc::POPUP_SECOND);

    r = desktop::run(then(
        {click(W, ui::NONE, 15, -10), desktop::await_menu(::getpid()), "xdotool key Down Return"}));
    menu = of(r.events, ui::EVENT_MENU);
    ASSERT_EQ(menu.size(), 1u);
    EXPECT_EQ(menu[0].menu_item, sc::MENU_OPEN);
}

TEST_F(Showcase, DialogsAnswerAsTheUserChose)
{
    {
        desktop::Later keys(desktop::await_active("Title") + " && xdotool key Return", 0);
        EXPECT_EQ(
            ui::message_box("Title", "Text", ui::MessageButtons::OK, ui::MessageIcon::INFORMATION),
            ui::MessageAnswer::OK);
    }
    {
        desktop::Later keys(
            desktop::await_active("Аttention | Внимание") + " && xdotool key Escape", 0);
        EXPECT_EQ(ui::message_box("Аttention | Внимание", "Sure?", ui::MessageButtons::YES_NO,
                                  ui::MessageIcon::WARNING),
                  ui::MessageAnswer::NO);
    }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zoq-gui-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "pic.PNG") << "x";
    {
        const std::string path = (dir / "pic.PNG").string();
        desktop::Later keys(desktop::await_active("Open") + " && xdotool type --delay 30 '" + path +
                                "' && sleep 0.5 && xdotool key Return",
                            0);
        EXPECT_EQ(ui::open_file_requester("Open", dir.string(), "png file | *.png"), path);
    }
    std::filesystem::remove_all(dir);
}

TEST_F(Showcase, ClipboardGoesThroughTheDesktop)
{
    m().clipboard().set_text("Имя\tSize\r\nRow\t64");
    EXPECT_EQ(m().clipboard().text(), "Имя\tSize\r\nRow\t64");
    ui::Picture picture(5, 3, 24, ui::rgba(10, 20, 30, 255));
    picture.set_pixel(4, 2, ui::rgba(250, 128, 0, 255));
    m().clipboard().set_picture(picture);
    const ui::Picture back = m().clipboard().picture();
    ASSERT_EQ(back.width(), 5);
    ASSERT_EQ(back.height(), 3);
    EXPECT_EQ(back.pixel(0, 0), ui::rgba(10, 20, 30, 255));
    EXPECT_EQ(back.pixel(4, 2), ui::rgba(250, 128, 0, 255));
    EXPECT_EQ(m().clipboard().text(), "");
}

TEST_F(Showcase, WorkerFramesAndPostsReachTheScreen)
{
    const ui::Colour last = ui::rgb(10, 200, 30);
    std::thread worker([&] {
        for (int frame = 0; frame < 120; ++frame) {
            const ui::Colour c = frame == 119 ? last : ui::rgb(frame * 2, 0, 255 - frame * 2);
            ui::model().set_canvas_picture(sc::CANVAS, ui::Picture(260, 180, 24, c | 0xFF000000u));
            std::this_thread::sleep_for(std::chrono::milliseconds(8));
        }
        ui::post_custom_event(ui::EVENT_CUSTOM + 1, W);
    });
    bool posted = false;
    testenv::eventually([&] { return posted; },
                        [&] {
                            if (auto e = ui::wait_event(50))
                                posted = e->kind == ui::EVENT_CUSTOM + 1 && e->window == W;
                        });
    worker.join();
    EXPECT_TRUE(posted);
    desktop::pump(300);

    const std::string shot = (testenv::artefacts_dir() / "canvas_frames.png").string();
    ASSERT_TRUE(desktop::screenshot(shot));
    int x = 0, y = 0;
    ASSERT_TRUE(desktop::point(W, sc::CANVAS, 130, 90, x, y));
    EXPECT_EQ(desktop::pixel(shot, x, y), last);
}

TEST_F(Showcase, ScreenshotThenTheWindowManagerClosesIt)
{
    // Kept for a person to look at: every control at its place.
    desktop::pump(300);
    const std::string shot = (testenv::artefacts_dir() / "ui_showcase.png").string();
    ASSERT_TRUE(desktop::screenshot(shot));
    // The list's coloured row and coloured cell show.
    int x = 0, y = 0;
    ASSERT_TRUE(desktop::point(W, sc::LIST_VIEW, 0, 0, x, y));
    EXPECT_GT(desktop::count_colour(shot, x, y, 300, 130, ui::rgb(255, 220, 220)), 500);
    EXPECT_GT(desktop::count_colour(shot, x, y, 300, 130, ui::rgb(180, 230, 255)), 500);

    const auto r = desktop::run(std::string("wmctrl -c '") + sc::TITLE + "'");
    ASSERT_TRUE(r.ok);
    const auto close = of(r.events, ui::EVENT_CLOSE_WINDOW);
    ASSERT_EQ(close.size(), 1u);
    EXPECT_EQ(close[0].window, W);
    // The program decides: the window stays until it closes it.
    EXPECT_TRUE(m().window_exists(W));
    m().close_window(W);
    desktop::pump(200);
    EXPECT_FALSE(ui::wx_screen_position(W, ui::NONE, x, y));
}

} // namespace
