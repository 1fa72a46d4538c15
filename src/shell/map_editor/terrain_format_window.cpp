// The terrain formatting window: its warning, the worker started by "да", the progress bar that
// follows it, and the redraws after it.
#include "shell/map_editor/terrain_format_window.h"

#include "maps/map_view.h"
#include "maps/state.h"
#include "platform/ui/events.h"
#include "platform/ui/model.h"
#include "shell/app/tool_window.h"
#include "shell/map_editor/map_page.h"

#include <algorithm>

namespace shell {

namespace {

constexpr int POLL_MS = 20;

constexpr const char* WARNING =
    "Форматирование карты работает только с оригинальными метатайлами. Операция не точная - на "
    "карте останется множество косяков. Результаты операции нельзя будет отменить, только "
    "перезагрузить карту из файла сборки по новой.\n\nПродолжить?";

void create_terrain_format_controls()
{
    ui::Model& m = ui::model();
    m.create_control(TEXT_TERRAIN_FORMAT_WARNING, ui::ControlKind::TEXT, 10, 10, 480, 100, WARNING,
                     ui::OPTION_CENTRED);
    m.create_control(BUTTON_TERRAIN_FORMAT_YES, ui::ControlKind::BUTTON, 170, 90, 60, 20, "да");
    m.create_control(BUTTON_TERRAIN_FORMAT_NO, ui::ControlKind::BUTTON, 270, 90, 60, 20, "нет");
    m.create_control(PROGRESS_TERRAIN_FORMAT, ui::ControlKind::PROGRESS_BAR, 10, 90, 480, 20);
    m.set_range(PROGRESS_TERRAIN_FORMAT, 1, std::max<int>(maps::state().map_size, 1));
    m.show_control(PROGRESS_TERRAIN_FORMAT, false);
}

void start_worker(TerrainFormatDialog& dialog)
{
    if (dialog.started) {
        return;
    }
    ui::Model& m = ui::model();
    m.show_control(BUTTON_TERRAIN_FORMAT_YES, false);
    m.show_control(BUTTON_TERRAIN_FORMAT_NO, false);
    m.show_control(PROGRESS_TERRAIN_FORMAT, true);
    dialog.started = true;
    dialog.worker.start(dialog.seed);
}

void handle_terrain_format_event(TerrainFormatDialog& dialog, const ui::Event& event)
{
    if (event.window != WINDOW_TERRAIN_FORMAT) {
        return;
    }
    if (event.kind == ui::EVENT_CLOSE_WINDOW) {
        dialog.terrain_format_state = 1;
        dialog.closed = true;
    } else if (event.kind == ui::EVENT_CONTROL && event.type == ui::TYPE_LEFT_CLICK) {
        if (event.control == BUTTON_TERRAIN_FORMAT_YES) {
            start_worker(dialog);
        } else if (event.control == BUTTON_TERRAIN_FORMAT_NO && !dialog.started) {
            dialog.terrain_format_state = 1;
        }
    }
}

} // namespace

bool open_terrain_format_window(TerrainFormatDialog& dialog)
{
    dialog.terrain_format_state = 0;
    if (!open_tool_window(WINDOW_TERRAIN_FORMAT, 500, 125, "форматирование")) {
        return false;
    }
    create_terrain_format_controls();
    return true;
}

void run_terrain_format_loop(const maps::EditorView& view, TerrainFormatDialog& dialog)
{
    bool quit = false;
    run_tool_window_loop(
        quit,
        [&dialog, &quit](const ui::Event& event) {
            handle_terrain_format_event(dialog, event);
            quit = dialog.terrain_format_state != 0;
        },
        POLL_MS,
        [&dialog, &quit] {
            if (dialog.started) {
                ui::model().set_state(PROGRESS_TERRAIN_FORMAT,
                                      std::max(dialog.worker.progress(), 1));
                if (dialog.worker.finished()) {
                    dialog.terrain_format_state = 2;
                }
            }
            quit = dialog.terrain_format_state != 0;
            return POLL_MS;
        });
    close_tool_window(WINDOW_TERRAIN_FORMAT);
    // The worker owns the grid until it is joined: the view is redrawn only after that.
    if (dialog.started) {
        dialog.worker.request_stop();
        dialog.worker.join();
    }
    if (dialog.terrain_format_state == 2) {
        maps::draw_minimap_terrain();
        maps::redraw_map_view(view, -1, -1, 0);
    } else if (dialog.closed) {
        maps::redraw_map_view(view, -1, -1, 0);
    }
}

int run_terrain_formatting(const maps::EditorView& view)
{
    TerrainFormatDialog dialog;
    if (open_terrain_format_window(dialog)) {
        run_terrain_format_loop(view, dialog);
    }
    return 0;
}

void register_terrain_formatting(Registry& registry, const maps::EditorView& view)
{
    registry.add_controls({BUTTON_TERRAIN_FORMATTING}, [&view](const ui::Event& event) {
        if (event.type == ui::TYPE_LEFT_CLICK && maps::state().map_size != 0) {
            run_terrain_formatting(view);
        }
    });
}

} // namespace shell
