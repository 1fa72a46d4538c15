// The check window and its own event loop.
#include "shell/app/startup_check_window.h"

#include "platform/ui/model.h"
#include "shell/app/startup_check.h"
#include "shell/app/state.h"
#include "shell/app/tool_window.h"

namespace shell {

namespace {

constexpr ui::Colour FAILED_STATUS = ui::rgb(255, 150, 150);

void fill_check_list(const std::vector<StartupCheckRow>& rows)
{
    ui::Model& m = ui::model();
    m.create_control(LIST_STARTUP_CHECK, ui::ControlKind::LIST_VIEW, 10, 10, 180, 248, "",
                     ui::OPTION_FULL_ROW_SELECT);
    m.add_column(LIST_STARTUP_CHECK, 0, "item", 100);
    m.add_column(LIST_STARTUP_CHECK, 1, "status", 60);
    for (const StartupCheckRow& row : rows) {
        const int index = m.add_item(LIST_STARTUP_CHECK, -1, row.item + "\n" + row.status);
        if (row.failed)
            m.set_cell_colour(LIST_STARTUP_CHECK, index, 1, FAILED_STATUS);
    }
}

} // namespace

StartupCheckResult run_startup_check(const RepairHooks& hooks)
{
    ui::Model& m = ui::model();
    // Shown before the main window exists: nothing is under it.
    const unsigned flags = ui::WINDOW_MINIMISE_ONLY | ui::WINDOW_INVISIBLE;
    if (!open_tool_window(WINDOW_STARTUP_CHECK, 200, 300, "errors", flags, ui::NONE))
        return StartupCheckResult::CONTINUE;
    fill_check_list(collect_startup_check_rows());
    if (!state().startup_check_states[0]) {
        close_tool_window(WINDOW_STARTUP_CHECK, ui::NONE);
        return StartupCheckResult::CONTINUE;
    }
    m.show_window(WINDOW_STARTUP_CHECK, true);
    m.create_control(BUTTON_FIX, ui::ControlKind::BUTTON, 80, 270, 50, 20, "fix");
    bool quit = false;
    bool closed = false;
    run_tool_window_loop(quit, [&quit, &closed](const ui::Event& event) {
        if (event.window != WINDOW_STARTUP_CHECK)
            return;
        closed = event.kind == ui::EVENT_CLOSE_WINDOW;
        quit = closed || (event.kind == ui::EVENT_CONTROL && event.control == BUTTON_FIX &&
                          event.type == ui::TYPE_LEFT_CLICK);
    });
    if (closed) {
        close_tool_window(WINDOW_STARTUP_CHECK, ui::NONE);
        return StartupCheckResult::END_PROGRAM;
    }
    const RepairResult repaired = repair_work_folder(hooks);
    close_tool_window(WINDOW_STARTUP_CHECK, ui::NONE);
    return repaired == RepairResult::END_PROGRAM ? StartupCheckResult::END_PROGRAM
                                                 : StartupCheckResult::CONTINUE;
}

} // namespace shell
