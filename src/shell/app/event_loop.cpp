// The event loop: each page's turn, the dispatch by kind (the workers' events to the pages that
// registered them), the windows' close boxes and the mouse over the main window.
#include "shell/app/event_loop.h"

#include "platform/ui/model.h"
#include "shell/app/close_questions.h"
#include "shell/app/main_window.h"
#include "shell/app/page_switch.h"
#include "shell/app/splash.h"
#include "shell/app/state.h"

namespace shell {

namespace {

void on_splash_finished()
{
    ui::Model& m = ui::model();
    m.close_window(WINDOW_SPLASH);
    m.use_window(MAIN_WINDOW);
    m.show_window(MAIN_WINDOW, true);
}

// The end's first step, once the close is decided: its bound runs from here, and the window the
// user closed leaves the screen now, whatever the loop still meets on its way to the close.
void begin_the_end()
{
    State& s = state();
    if (s.end_begun == 0 && s.bound_the_end)
        s.bound_the_end();
    s.end_begun = 1;
    // Again at the loop's turn: a close pressed while the start-up ran is shown the window again.
    ui::model().show_window(MAIN_WINDOW, false);
}

// The close box as the user presses it, before the loop's turn: a close that asks nothing, with
// no click or key still waiting that could change that, is decided here.
void on_close_box()
{
    const ui::Window* main = ui::model().find_window(MAIN_WINDOW);
    if (main && main->enabled && !ui::model().input_pending() && !close_asks())
        begin_the_end();
}

} // namespace

void end_loop()
{
    State& s = state();
    begin_the_end();
    ui::model().presenter().pump(0);
    // A stalled transfer sees its cancel only about once a second: told first, it ends while the
    // rest of the program does.
    s.registry.each_page([](Page& page) { page.end_begins(); });
    s.registry.each_page([](Page& page) { page.loop_ends(); });
    s.quit_requested = 1;
}

namespace {

void on_close_window(const ui::Event& event)
{
    if (event.window == MAIN_WINDOW) {
        if (state().end_begun != 0 || close_may_end())
            end_loop();
    } else {
        // The other windows' close boxes are their pages'.
        state().registry.each_page([&event](Page& page) { page.handle_event(event); });
    }
}

void on_mouse_move(const ui::Event& event)
{
    State& s = state();
    const ui::Window* window = ui::model().find_window(MAIN_WINDOW);
    const int x = window ? window->mouse_x : -1;
    const int y = window ? window->mouse_y : -1;
    const std::uint8_t over_save = ui::within(x, 720, 930) && ui::within(y, 25, 65) ? 1 : 0;
    s.registry.each_page_shown_as(s.current_page_index,
                                  [x, y](Page& page) { page.mouse_moved(x, y); });
    for (const Registry::MainPageEntry& entry : s.registry.main_pages()) {
        const MainPage& page = *entry.declared;
        if (page.button.page == s.current_page_index && page.save_menu != 0)
            s.over_save_button[page.button.page] = over_save;
    }
}

// The Save menus of the pages the mouse was last over the browser's Save button on, by their
// rank.
void on_context_menu()
{
    State& s = state();
    for (const Registry::MainPageEntry& entry : s.registry.main_pages()) {
        const MainPage& page = *entry.declared;
        std::uint8_t& over = s.over_save_button[page.button.page];
        if (page.save_menu != 0 && over != 0) {
            ui::model().menus().show_popup_menu(page.save_menu, MAIN_WINDOW);
            over = 0;
        }
    }
}

void dispatch(const ui::Event& event)
{
    State& s = state();
    switch (event.kind) {
    case ui::EVENT_CONTROL:
        s.registry.dispatch_control(event, s.current_page_index);
        break;
    case ui::EVENT_MENU:
        s.registry.dispatch_menu(event, s.current_page_index);
        break;
    case EVENT_SPLASH_FINISHED:
        on_splash_finished();
        break;
    case ui::EVENT_CLOSE_WINDOW:
        on_close_window(event);
        break;
    case EVENT_END_REQUESTED:
        end_loop();
        break;
    case ui::EVENT_MOUSE_MOVE:
        if (event.window == MAIN_WINDOW)
            on_mouse_move(event);
        break;
    case EVENT_SHOW_PICTURE:
        if (s.quit_requested == 0)
            ui::model().set_control_picture(event.control, event.x);
        break;
    default:
        // The workers' events are the pages' that registered them.
        s.registry.dispatch_event(event);
        break;
    }
}

} // namespace

bool main_window_callback(const ui::Event& event)
{
    State& s = state();
    if (event.kind == ui::EVENT_MOUSE_WHEEL) {
        s.registry.each_page_shown_as(s.current_page_index,
                                      [&event](Page& page) { page.mouse_wheel(event.wheel); });
    } else if (event.kind == ui::EVENT_CONTEXT_MENU) {
        on_context_menu();
    } else if (event.kind == ui::EVENT_CLOSE_WINDOW) {
        on_close_box();
    }
    return false;
}

void handle_event(const ui::Event& event)
{
    State& s = state();
    s.registry.each_page([](Page& page) { page.loop_turn(); });
    dispatch(event);
}

bool run_event_loop(LoopMode mode)
{
    State& s = state();
    while (s.quit_requested == 0) {
        std::optional<ui::Event> event =
            mode == LoopMode::UNTIL_IDLE ? ui::poll_event() : ui::wait_event(-1);
        if (!event) {
            if (mode == LoopMode::UNTIL_IDLE)
                return false;
            continue;
        }
        handle_event(*event);
    }
    return true;
}

void post_show_picture(int control, int picture)
{
    ui::Event event;
    event.kind = EVENT_SHOW_PICTURE;
    event.window = MAIN_WINDOW;
    event.control = control;
    event.x = picture;
    ui::post_event(event);
}

} // namespace shell
