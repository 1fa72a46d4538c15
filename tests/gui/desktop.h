// Driving the real desktop from a test: xdotool, wmctrl and import run on a helper thread while
// the test's thread keeps pumping the wx presenter and collects the events the model queued.
#pragma once

#include "platform/os/process.h"
#include "platform/ui/basics.h"
#include "platform/ui/events.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace desktop {

// True when a display and the tools (xdotool, wmctrl, import) are there; else says why.
bool available(std::string& why);
// available(), then wx started on the display and the model reset for the test with the wx
// presenter installed; else says why.
bool ready(std::string& why);
// True when ZOQ_REQUIRE_DESKTOP=1 (CI): a test may then not skip itself for want of a desktop.
bool required();
// Ends a test's set-up for want of a desktop: skips the test, or fails it naming `why` when the
// desktop is required. The caller returns right after.
void missing(const std::string& why);
// A test's set-up start: ready() (or only available() when the test starts no wx of its own),
// else missing() with the reason. False when the set-up must return at once.
bool ready_for_test();
bool available_for_test();

// The output of a shell command, its last line end removed.
std::string output(const std::string& command);

// The width a window needs for the window manager to show `title` whole: the title in the
// manager's own font (openbox: sans, 8 points, bold, drawn here by ImageMagick in the face
// fontconfig gives it) beside its window icon and three buttons, about 30 pixels each with their
// gaps (measured on openbox's title bar: "error" is cut below 150).
int title_bar_width(const std::string& title);

// The X id of the first visible window of process `pid` whose title matches the regular
// expression `title`, "" when there is none. The process is named because a window of an earlier
// test's program, or of this process's own toolkit, can bear the same title.
std::string visible_window(const std::string& title, pid_t pid);
// visible_window() once the window is mapped; "" when none appears within ~20 s.
std::string wait_for_window(const std::string& title, pid_t pid);

// A click of `button` at (x, y) of window `id` of a started program, the pointer brought there
// first as a hand brings it and seen to be there; `clicks` 2 for a double click. False when
// xdotool failed or the pointer never got there.
bool click_window(const std::string& id, int x, int y, int button = 1, int clicks = 1);
// What window `id` shows, as a digest to compare (one digest for every failed capture).
std::string look(const std::string& id);
// Waits until two looks in a row agree: the program has drawn what the last click asked (or,
// should it never stop, about ten seconds have passed).
void wait_until_still(const std::string& id);
// click_window, then, as a user sees what a click brought before making the next one, waits
// until the window shows a change and stands still again; false when it never changed. A
// program held busy looks still while the click waits in its queue, and a click queued behind a
// page switch reaches the controls as they stood before the switch.
bool click_and_see(const std::string& id, int x, int y);

// Shell commands for a command line that answers what a program shows, as a user waits to see
// it first: each ends once it shows, and fails when it has not shown within a minute.
// A popup or drop-down menu of process `pid`.
std::string await_menu(pid_t pid);
// The window titled exactly `title` (no single quotes in it) as the active window; it is
// activated meanwhile, as a user clicks a box hidden behind another window.
std::string await_active(const std::string& title);

// Kills a program a test started and that still runs (an assertion returned early) and waits for
// it: a program left behind keeps its window over the next test's and its single-instance lock.
void end_if_running(os::Process* process);
// end_if_running at the end of a scope.
class EndIfRunning {
public:
    explicit EndIfRunning(os::Process* process) : m_process(process) {}
    ~EndIfRunning() { end_if_running(m_process); }
    EndIfRunning(const EndIfRunning&) = delete;
    EndIfRunning& operator=(const EndIfRunning&) = delete;

private:
    os::Process* m_process;
};

struct Run {
    bool ok = false;               // the command exited with 0
    std::vector<ui::Event> events; // everything queued meanwhile and while settling
};

// Runs a shell command on a helper thread, pumping ui::wait_event meanwhile, then goes on
// pumping for `settle_ms`.
Run run(const std::string& command, int settle_ms = 300);
// Runs a shell command while the program handles nothing, as a program busy elsewhere would:
// what the command does waits in the program's queue. It ends once the window manager has passed
// on the clicks it held. False when the command failed.
bool run_while_busy(const std::string& command);
// Pumps for `ms`, returning the events.
std::vector<ui::Event> pump(int ms);

// The screen point (dx, dy) inside a control (or the window's client area for control NONE);
// false when it is not on screen.
bool point(int window, int control, int dx, int dy, int& x, int& y);
// A command that brings the pointer to that point, aimed from where the window stands at the move
// and ending once the pointer is seen there, and "xdotool ... click B" after it for click()
// (more xdotool steps may follow it). "false" when the point is not on screen.
std::string click(int window, int control, int dx, int dy, int button = 1);
std::string move(int window, int control, int dx, int dy);
// Pumps until `done` holds (false when it never does), the events into `events`.
bool pump_until(const std::function<bool()>& done, std::vector<ui::Event>& events);
// Clicks a control and, as a user looks before typing, waits until it has the keyboard focus: a
// busy window manager holds a click back (it grabs it to raise and focus the window) while keys
// typed next reach the window at once. ok is false when the focus never came.
Run click_into(int window, int control, int dx = 20, int dy = 10);

// A command run after a delay on its own thread, for while the test's thread sits in a modal
// dialog or menu. Should the dialog stay open past testenv::eventually's wait (the keys missed
// it), Escape is pressed every two seconds, so a failing test ends instead of hanging. ok() and
// the destructor say the test's thread is back and wait for the thread.
class Later {
public:
    Later(std::string command, int delay_ms);
    ~Later();
    Later(const Later&) = delete;
    Later& operator=(const Later&) = delete;
    bool ok();

private:
    std::atomic<bool> m_back{false};
    std::thread m_thread;
    bool m_ok = false;
};

// While alive, each wx assertion and GTK warning or critical message fails the running test.
class NoWxProblems {
public:
    NoWxProblems();
    ~NoWxProblems();
    NoWxProblems(const NoWxProblems&) = delete;
    NoWxProblems& operator=(const NoWxProblems&) = delete;
};

// While alive, programs started from the test skip the sanitizer's leak check at their end: a
// test that times the program's own end leaves the leak check to the desktop smoke test.
class NoLeakCheck {
public:
    NoLeakCheck();
    ~NoLeakCheck();
    NoLeakCheck(const NoLeakCheck&) = delete;
    NoLeakCheck& operator=(const NoLeakCheck&) = delete;

private:
    std::string m_saved;
};

// Saves a picture of the whole screen as PNG; false on failure.
bool screenshot(const std::string& path);

// The colour (0x00BBGGRR) of one pixel of a PNG file; 0xFFFFFFFF when it cannot be read.
ui::Colour pixel(const std::string& png, int x, int y);

// Waits (pumping) until the window is on screen and has stopped moving (the window manager
// places it); false when it never settles.
bool wait_until_placed(int window);

// How many pixels of exactly `colour` a rectangle of a PNG file holds; -1 when unreadable.
int count_colour(const std::string& png, int x, int y, int w, int h, ui::Colour colour);

// The events of `kind` (and control, and type when not -1) among `events`.
std::vector<ui::Event> of(const std::vector<ui::Event>& events, int kind, int control = -1,
                          int type = -1);

} // namespace desktop
