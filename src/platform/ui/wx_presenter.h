// The on-screen presenter (wxWidgets) as the program and the GUI tests start it. This header
// includes no wx: main.cpp picks the presenter through it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ui {

// Starts wxWidgets for this process (GTK: opens the display, loads the compact style). Safe to
// call again. False when no display can be opened; the program can then stay headless.
bool start_wx();

// Starts wx when needed and installs a WxPresenter into ui::model(). False when no display.
bool install_wx_presenter();

// Tells the wx presenter that the process ends after this: a window closed from now on only
// leaves the screen, and stop_wx() then leaves the rest to the process's end, since tearing
// several hundred widgets down took seconds on a busy machine.
void wx_process_ending();

// Puts the headless presenter back (closing every wx window) and shuts wx down. For the end of
// the program; after it, start_wx() is not called again in this process.
void stop_wx();

// Called with a readable line for each wx assertion and each GTK/GLib warning or critical
// message (they are also printed to stderr; no dialog ever opens). Tests make it fail the test.
void set_wx_problem_hook(std::function<void(const std::string&)> hook);

// The screen position of a window's client area (control = NONE) or of a control's top-left
// corner, as laid out on screen now; false when it is not shown. GUI tests aim the mouse with it.
bool wx_screen_position(int window, int control, int& x, int& y);

// The native window of a window (its X window id) and wx_screen_position's point inside it. GUI
// tests aim the mouse from it when the move is made, so the aim follows a window the window
// manager moved after the test looked; false when the window is not shown.
bool wx_native_position(int window, int control, unsigned long& native, int& x, int& y);

// A round trip to the display: once it returns, every event the server sent before (the input
// another program just gave it) is queued here for the next pump. GUI tests settle on it.
void wx_sync_display();

// The screen rectangle of item `row` of a large-icon list as laid out now (it may lie outside
// the list's visible part); false when there is no such item on screen.
bool wx_item_rect(int control, int row, int& x, int& y, int& w, int& h);

// How many item pictures the lists have converted for the screen so far: a whole copy of the
// picture each. Tests check that a change converts what changed, not every picture again.
long wx_item_pictures_converted();
// The caption of a button, text, check box, option or frame as the presenter shows it: the size
// it takes in the font it is drawn in, and whether it is whole in its box (not cut short).
// False for other controls and controls without a wx window.
struct CaptionShown {
    int width = 0;
    int height = 0;
    bool whole = true;
};
bool wx_caption_shown(int control, CaptionShown& shown);

// The numbers of the model windows the presenter shows, and of the controls of one of them,
// in ascending order.
std::vector<int> wx_window_numbers();
std::vector<int> wx_control_numbers(int window);

// Called on the UI thread after each round of the presenter's event pump, also inside the loops
// of modal windows; GUI tests look at those windows from it. An empty function removes it.
void set_wx_pump_hook(std::function<void()> hook);

} // namespace ui
