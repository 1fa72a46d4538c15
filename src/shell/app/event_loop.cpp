// The event loop: key polls, the dispatch by kind, the custom events, the windows' close boxes
// and the mouse over the main window.
#include "shell/app/event_loop.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/page_switch.h"
#include "shell/app/splash.h"
#include "shell/app/state.h"

#include <string>

namespace shell {

namespace {

// Enter on the music collection's track list plays its entry, as a double-click does.
void poll_enter_key()
{
    if (ui::key_pressed_since_last_poll(ui::Key::ENTER) && ui::key_down(ui::Key::ENTER) &&
        ui::model().focused_control() == LIST_MUSIC_TRACKS)
        ui::post_control_event(MAIN_WINDOW, LIST_MUSIC_TRACKS, ui::TYPE_DOUBLE_CLICK);
}

// Right Ctrl shows the power balance over a loaded map while held down.
void poll_right_ctrl()
{
    State& s = state();
    const Services& services = s.registry.services;
    if (s.current_page != BUTTON_MAP_EDITOR || !services.map_size || services.map_size() == 0)
        return;
    const bool down = ui::key_down(ui::Key::RIGHT_CTRL);
    s.right_ctrl_down = down ? 1 : 0;
    if (down == (s.power_balance_shown != 0))
        return;
    s.power_balance_shown = down ? 1 : 0;
    if (down && services.compute_power_balance)
        services.compute_power_balance();
    if (services.redraw_map_view)
        services.redraw_map_view();
}

void on_tempo_changed()
{
    const Services& services = state().registry.services;
    const int tempo = services.track_tempo ? services.track_tempo() : 0;
    ui::model().set_state(TRACK_BAR_TEMPO, tempo);
    ui::model().set_tooltip(TRACK_BAR_TEMPO, std::to_string(tempo));
}

void on_splash_finished()
{
    ui::Model& m = ui::model();
    m.close_window(WINDOW_SPLASH);
    m.use_window(MAIN_WINDOW);
    m.show_window(MAIN_WINDOW, true);
}

void on_music_list_loaded()
{
    ui::Model& m = ui::model();
    const Services& services = state().registry.services;
    close_download_window();
    m.clear_items(LIST_MUSIC);
    const std::string result = services.music_list_result ? services.music_list_result() : "";
    if (result == "ok") {
        if (services.music_list_names) {
            for (const std::string& name : services.music_list_names())
                m.add_item(LIST_MUSIC, -1, name);
        }
    } else {
        ui::message_box("Attention! | Внимание!", result);
    }
}

void on_music_archive_loaded()
{
    const Services& services = state().registry.services;
    close_download_window();
    if (!services.download_succeeded || services.download_succeeded() == 0) {
        ui::message_box("Error! | Ошибка!",
                        "Cant download and unpack archive | Невозможно скачать и распаковать "
                        "архив");
        return;
    }
    ui::model().clear_items(LIST_LOCAL_MUSIC);
    if (services.list_local_music)
        services.list_local_music();
}

} // namespace

void end_loop()
{
    State& s = state();
    // A stalled transfer sees its cancel only about once a second: told first, it ends while the
    // rest of the program does.
    if (s.registry.services.cancel_music_downloads)
        s.registry.services.cancel_music_downloads();
    // The threads that draw on the main window's controls end before the loop does.
    stop_blink_threads();
    if (s.registry.services.stop_register_monitor)
        s.registry.services.stop_register_monitor();
    s.quit_requested = 1;
}

namespace {

void on_close_window(const ui::Event& event)
{
    ui::Model& m = ui::model();
    if (event.window == MAIN_WINDOW) {
        end_loop();
    } else if (event.window == WINDOW_RENAME) {
        m.enable_window(MAIN_WINDOW, true);
        m.close_window(WINDOW_RENAME);
        m.use_window(MAIN_WINDOW);
    }
}

void on_mouse_move(const ui::Event& event)
{
    State& s = state();
    const ui::Window* window = ui::model().find_window(MAIN_WINDOW);
    const int x = window ? window->mouse_x : -1;
    const int y = window ? window->mouse_y : -1;
    const std::uint8_t over_save = ui::within(x, 720, 930) && ui::within(y, 25, 65) ? 1 : 0;
    switch (s.current_page_index) {
    case PAGE_MAP_EDITOR:
        if (s.registry.services.map_editor_mouse)
            s.registry.services.map_editor_mouse(x, y);
        s.over_maps_save = over_save;
        break;
    case PAGE_UNITS:
        s.over_units_save = over_save;
        break;
    case PAGE_BUILDINGS:
        s.over_buildings_save = over_save;
        break;
    default:
        break;
    }
}

void dispatch(const ui::Event& event)
{
    State& s = state();
    switch (event.kind) {
    case ui::EVENT_CONTROL:
        s.registry.dispatch_control(event);
        break;
    case ui::EVENT_MENU:
        s.registry.dispatch_menu(event);
        break;
    case EVENT_TEMPO_CHANGED:
        on_tempo_changed();
        break;
    case EVENT_SPLASH_FINISHED:
        on_splash_finished();
        break;
    case EVENT_MUSIC_LIST_LOADED:
        on_music_list_loaded();
        break;
    case EVENT_MUSIC_ARCHIVE_LOADED:
        on_music_archive_loaded();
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
    case EVENT_REGISTER_VALUES:
        if (s.registry.services.show_register_values)
            s.registry.services.show_register_values();
        break;
    case EVENT_TRACK_OUTPUT:
        if (s.registry.services.show_track_output)
            s.registry.services.show_track_output();
        break;
    case EVENT_SHOW_PICTURE:
        if (s.quit_requested == 0)
            ui::model().set_control_picture(event.control, event.x);
        break;
    default:
        break;
    }
}

} // namespace

void close_download_window()
{
    ui::Model& m = ui::model();
    m.close_window(WINDOW_DOWNLOAD);
    m.use_window(MAIN_WINDOW);
    m.enable_window(MAIN_WINDOW, true);
    m.cursors().set_global(ui::CURSOR_ARROW);
}

void handle_event(const ui::Event& event)
{
    State& s = state();
    if (!s.registry.services.track_loading || !s.registry.services.track_loading())
        poll_enter_key();
    poll_right_ctrl();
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
