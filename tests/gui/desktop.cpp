// Driving the real desktop from a test (see desktop.h).
#include "gui/desktop.h"
#include "gui/showcase.h"
#include "gui/window_manager_turn.h"
#include "support/eventually.h"
#include "support/ui_fixture.h"

#include "platform/ui/model.h"
#include "platform/ui/wx_presenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace desktop {

namespace {
bool has_tool(const char* name)
{
    return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

// ZOQ_GUI_TRACE=1 prints every event the tests see, to tell what the desktop did.
void keep(std::vector<ui::Event>& into, const ui::Event& e)
{
    static const bool trace = std::getenv("ZOQ_GUI_TRACE") != nullptr;
    if (trace)
        std::fprintf(stderr, "%s\n", showcase::describe(e).c_str());
    into.push_back(e);
}

void collect(std::vector<ui::Event>& into, int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              end - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0)
            return;
        if (auto e = ui::wait_event(int(left)))
            keep(into, *e);
    }
}

// A subshell that ends with 0 once `shown` (a command) succeeds, tried ten times a second.
std::string await(const std::string& shown, const std::string& meanwhile = "")
{
    return "(for i in $(seq 600); do " + shown + " && exit 0; " + meanwhile +
           "sleep 0.1; done; exit 1)";
}

// Brings the pointer to (x, y) of X window `id` as a hand brings it, and ends once the pointer is
// there. The aim is taken from where the window stands at the move, again until the pointer lands:
// a busy window manager can still move a window after the test has looked where it is.
// xdotool's absolute moves warp the pointer, which GTK (XInput2) does not report as motion
// inside a window; the last step is made a relative move, which arrives as a mouse's would.
std::string pointer_to(const std::string& id, int x, int y)
{
    const std::string moved = "xdotool mousemove --sync --window " + id + " " +
                              std::to_string(x - 1) + " " + std::to_string(y) +
                              " sleep 0.05 mousemove_relative --sync 1 0";
    const std::string landed =
        "eval \"$(xdotool getmouselocation --shell)\" && xwininfo -id " + id +
        " 2>/dev/null | awk -v px=\"$X\" -v py=\"$Y\" '/Absolute upper-left X/ { x = $NF } "
        "/Absolute upper-left Y/ { y = $NF } END { exit !(px - x == " +
        std::to_string(x) + " && py - y == " + std::to_string(y) + ") }'";
    return await(moved + " && " + landed);
}
} // namespace

bool available(std::string& why)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        why = "no X display (DISPLAY is not set and scripts/with-display found no Xvfb)";
        return false;
    }
    for (const char* tool : {"xdotool", "wmctrl", "import"})
        if (!has_tool(tool)) {
            why = std::string(tool) + " is not installed (scripts/install-deps installs it)";
            return false;
        }
    return true;
}

bool ready(std::string& why)
{
    if (!available(why))
        return false;
    if (!ui::start_wx()) {
        why = "wx could not open the display";
        return false;
    }
    testenv::reset_ui();
    if (!ui::install_wx_presenter()) {
        why = "the wx presenter could not be installed";
        return false;
    }
    return true;
}

NoWxProblems::NoWxProblems()
{
    ui::set_wx_problem_hook([](const std::string& line) { ADD_FAILURE() << line; });
}

NoWxProblems::~NoWxProblems()
{
    ui::set_wx_problem_hook(nullptr);
}

NoLeakCheck::NoLeakCheck()
{
    if (const char* options = std::getenv("ASAN_OPTIONS"))
        m_saved = options;
    ::setenv("ASAN_OPTIONS",
             (m_saved.empty() ? "" : m_saved + ":").append("detect_leaks=0").c_str(), 1);
}

NoLeakCheck::~NoLeakCheck()
{
    if (m_saved.empty())
        ::unsetenv("ASAN_OPTIONS");
    else
        ::setenv("ASAN_OPTIONS", m_saved.c_str(), 1);
}

bool required()
{
    const char* value = std::getenv("ZOQ_REQUIRE_DESKTOP");
    return value && std::string(value) == "1";
}

void missing(const std::string& why)
{
    if (required()) {
        FAIL() << "ZOQ_REQUIRE_DESKTOP=1 but " << why;
    }
    GTEST_SKIP() << "desktop tests skipped: " << why;
}

namespace {
bool or_missing(bool (*check)(std::string&))
{
    std::string why;
    if (check(why))
        return true;
    missing(why);
    return false;
}
} // namespace

bool ready_for_test()
{
    return or_missing(ready);
}

bool available_for_test()
{
    return or_missing(available);
}

std::string output(const std::string& command)
{
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        ::pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

int title_bar_width(const std::string& title)
{
    std::string quoted;
    for (const char c : title)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    const std::string width =
        output("convert -density 96 -pointsize 8 -font \"$(fc-match -f %{file} 'sans:bold')\" "
               "label:'" +
               quoted + "' -format %w info:");
    return std::stoi(width) + 4 * 30;
}

std::string visible_window(const std::string& title, pid_t pid)
{
    // --all: xdotool otherwise takes a window that meets either condition.
    return output("xdotool search --all --onlyvisible --pid " + std::to_string(pid) + " --name '" +
                  title + "' 2>/dev/null | head -1");
}

std::string wait_for_window(const std::string& title, pid_t pid)
{
    for (int i = 0; i < 200; ++i) {
        const std::string id = visible_window(title, pid);
        if (!id.empty())
            return id;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "";
}

bool click_window(const std::string& id, int x, int y, int button, int clicks)
{
    return std::system((pointer_to(id, x, y) + " && xdotool click --repeat " +
                        std::to_string(clicks) + " --delay 80 " + std::to_string(button) +
                        " 2>/dev/null")
                           .c_str()) == 0;
}

std::string look(const std::string& id)
{
    return output("import -window " + id + " rgb:- 2>/dev/null | md5sum");
}

void wait_until_still(const std::string& id)
{
    std::string last = look(id);
    for (int i = 0; i < 50; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const std::string now = look(id);
        if (now == last)
            return;
        last = now;
    }
}

bool click_and_see(const std::string& id, int x, int y)
{
    const std::string before = look(id);
    if (!click_window(id, x, y))
        return false;
    const bool changed =
        testenv::eventually([&] { return look(id) != before; },
                            [] { std::this_thread::sleep_for(std::chrono::milliseconds(90)); });
    wait_until_still(id);
    return changed;
}

std::string await_menu(pid_t pid)
{
    return await("for w in $(xdotool search --onlyvisible --pid " + std::to_string(pid) +
                 " 2>/dev/null); do xprop -id $w _NET_WM_WINDOW_TYPE 2>/dev/null; done | grep -qE "
                 "'_NET_WM_WINDOW_TYPE_(POPUP|DROPDOWN)_MENU'");
}

std::string await_active(const std::string& title)
{
    return await("xdotool getactivewindow getwindowname 2>/dev/null | grep -qxF '" + title + "'",
                 "wmctrl -F -a '" + title + "' 2>/dev/null; ");
}

void end_if_running(os::Process* process)
{
    if (!process || !process->is_running())
        return;
    ::kill(process->pid(), SIGKILL);
    process->wait();
}

Run run(const std::string& command, int settle_ms)
{
    Run result;
    std::atomic<bool> done{false};
    std::atomic<int> status{-1};
    std::thread worker([&] {
        status = std::system(command.c_str());
        done = true;
        ui::post_custom_event(ui::EVENT_CUSTOM + 999); // wakes the pump at once
    });
    while (!done.load())
        if (auto e = ui::wait_event(50))
            keep(result.events, *e);
    worker.join();
    // The window manager passes on the clicks it holds before it answers.
    WindowManagerTurn turn;
    pump_until([&turn] { return turn.answered(); }, result.events);
    // Once a round trip of ours returns, the server has handled the command's input and what it
    // sent us is queued here; it is all dispatched now, however long a busy machine keeps this
    // process waiting, and the settle only catches what those events start.
    ui::wx_sync_display();
    while (auto e = ui::poll_event())
        keep(result.events, *e);
    collect(result.events, settle_ms);
    std::erase_if(result.events,
                  [](const ui::Event& e) { return e.kind == ui::EVENT_CUSTOM + 999; });
    result.ok = status.load() == 0;
    return result;
}

bool run_while_busy(const std::string& command)
{
    const bool ok = std::system(command.c_str()) == 0;
    WindowManagerTurn turn;
    testenv::eventually([&turn] { return turn.answered(); });
    return ok;
}

std::vector<ui::Event> pump(int ms)
{
    std::vector<ui::Event> events;
    collect(events, ms);
    return events;
}

bool point(int window, int control, int dx, int dy, int& x, int& y)
{
    if (!ui::wx_screen_position(window, control, x, y))
        return false;
    x += dx;
    y += dy;
    return true;
}

std::string move(int window, int control, int dx, int dy)
{
    unsigned long id = 0;
    int x = 0, y = 0;
    if (!ui::wx_native_position(window, control, id, x, y))
        return "false";
    return pointer_to(std::to_string(id), x + dx, y + dy);
}

std::string click(int window, int control, int dx, int dy, int button)
{
    const std::string to = move(window, control, dx, dy);
    return to == "false" ? to : to + " && xdotool sleep 0.05 click " + std::to_string(button);
}

bool pump_until(const std::function<bool()>& done, std::vector<ui::Event>& events)
{
    return testenv::eventually(done, [&events] {
        const std::vector<ui::Event> more = pump(20);
        events.insert(events.end(), more.begin(), more.end());
    });
}

Run click_into(int window, int control, int dx, int dy)
{
    Run r = run(click(window, control, dx, dy));
    r.ok = pump_until([control] { return ui::model().focused_control() == control; }, r.events) &&
           r.ok;
    return r;
}

Later::Later(std::string command, int delay_ms)
    : m_thread([this, command = std::move(command), delay_ms] {
          std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
          m_ok = std::system(command.c_str()) == 0;
          // A busy program can take seconds over the keys (a file chooser looks the typed path
          // up first): Escape, which would answer for the user, waits until the wait has run out.
          if (testenv::eventually([this] { return m_back.load(); }))
              return;
          for (int tries = 0; tries < 10 && !m_back.load(); ++tries) {
              std::system("xdotool key Escape");
              std::this_thread::sleep_for(std::chrono::seconds(2));
          }
      })
{
}

Later::~Later()
{
    m_back = true;
    if (m_thread.joinable())
        m_thread.join();
}

bool Later::ok()
{
    m_back = true;
    if (m_thread.joinable())
        m_thread.join();
    return m_ok;
}

bool wait_until_placed(int window)
{
    // The window manager places a window as it takes it on, and lists it once it has: a window
    // that stands still before then may yet be moved, and a click aimed at it would miss.
    // (By its title, which wmctrl prints as is where it is ASCII.)
    const ui::Window* shown = ui::model().find_window(window);
    std::string title = shown != nullptr ? shown->title : std::string();
    if (std::ranges::any_of(title, [](char c) { return (c & 0x80) != 0; }))
        title.clear();
    // A menu bar set once the window shows takes its place above the client area a while later
    // on a busy machine.
    const bool menu_bar = shown != nullptr && shown->menu_bar != ui::NONE;
    // Placed once the display reports it, and its client area inside it, where they stood before
    // each of the window manager's last turns.
    struct Place {
        int x = 0, y = 0, inside_x = 0, inside_y = 0;
        bool operator==(const Place&) const = default;
    } last;
    int still = 0;
    return testenv::eventually([&] {
        WindowManagerTurn turn;
        std::vector<ui::Event> ignored;
        pump_until([&turn] { return turn.answered(); }, ignored);
        collect(ignored, 100);
        Place now;
        unsigned long id = 0;
        const bool placed =
            ui::wx_screen_position(window, ui::NONE, now.x, now.y) &&
            ui::wx_native_position(window, ui::NONE, id, now.inside_x, now.inside_y) &&
            (!menu_bar || now.inside_y > 0) &&
            (title.empty() || output("wmctrl -l").find(title) != std::string::npos);
        still = placed && now == last ? still + 1 : 0;
        last = now;
        return still >= 3;
    });
}

bool screenshot(const std::string& path)
{
    return std::system(("import -window root '" + path + "'").c_str()) == 0;
}

ui::Colour pixel(const std::string& png, int x, int y)
{
    const std::string command = "convert '" + png + "[1x1+" + std::to_string(x) + "+" +
                                std::to_string(y) + "]' -depth 8 txt:- 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return ui::NO_COLOUR;
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    ::pclose(pipe);
    // The first line is a "# ImageMagick pixel enumeration" header.
    const std::size_t hash =
        out.find('#', out.find('\n') == std::string::npos ? out.size() : out.find('\n'));
    if (hash == std::string::npos || hash + 7 > out.size())
        return ui::NO_COLOUR;
    const unsigned long rgb = std::stoul(out.substr(hash + 1, 6), nullptr, 16);
    return ui::swap_red_blue(ui::Colour(rgb));
}

int count_colour(const std::string& png, int x, int y, int w, int h, ui::Colour colour)
{
    char wanted[32];
    std::snprintf(wanted, sizeof wanted, "rgb(%d,%d,%d)", ui::red(colour), ui::green(colour),
                  ui::blue(colour));
    const std::string command =
        "convert '" + png + "' -crop " + std::to_string(w) + "x" + std::to_string(h) + "+" +
        std::to_string(x) + "+" + std::to_string(y) + " +repage -fill black +opaque '" + wanted +
        "' -fill white -opaque '" + wanted + "' -format '%[fx:round(mean*w*h)]' info: 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[64] = {};
    const bool read = std::fgets(buffer, sizeof buffer, pipe) != nullptr;
    ::pclose(pipe);
    return read ? std::atoi(buffer) : -1;
}

std::vector<ui::Event> of(const std::vector<ui::Event>& events, int kind, int control, int type)
{
    std::vector<ui::Event> found;
    for (const ui::Event& e : events)
        if (e.kind == kind && (control == -1 || e.control == control) &&
            (type == -1 || e.type == type))
            found.push_back(e);
    return found;
}

} // namespace desktop
