// The "Export" window around the screen export.
#include "shell/screen_export/export_window.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/events.h"
#include "platform/ui/model.h"
#include "screens/screen_export.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/problems_view.h"
#include "shell/app/state.h"
#include "shell/app/tool_window.h"

#include <algorithm>

namespace shell {

namespace {

// The window's log and progress bar.
class WindowReport : public screens::ExportReport {
public:
    void log(const std::string& line) override
    {
        ui::Model& m = ui::model();
        const int row = m.add_item(LIST_SCREEN_EXPORT_LOG, -1, line);
        m.set_state(LIST_SCREEN_EXPORT_LOG, row); // the newest line in view
    }
    void set_progress_max(int max) override
    {
        ui::model().set_range(PROGRESS_SCREEN_EXPORT, 0, std::max(max, 1));
    }
    void set_progress(int position) override
    {
        ui::model().set_state(PROGRESS_SCREEN_EXPORT, position);
    }
};

void create_export_controls()
{
    ui::Model& m = ui::model();
    m.create_control(TEXT_SCREEN_EXPORT_CAPTION, ui::ControlKind::TEXT, 10, 10, 250, 18,
                     "log window | окно результатов");
    m.create_control(LIST_SCREEN_EXPORT_LOG, ui::ControlKind::LIST, 10, 30, 250, 190);
    m.create_control(PROGRESS_SCREEN_EXPORT, ui::ControlKind::PROGRESS_BAR, 10, 224, 250, 4);
    m.set_range(PROGRESS_SCREEN_EXPORT, 1, 100);
}

// Waits for the close box; events of the window's own controls change nothing.
void wait_for_close()
{
    bool quit = false;
    run_tool_window_loop(quit, [&quit](const ui::Event& event) {
        quit = event.kind == ui::EVENT_CLOSE_WINDOW && event.window == WINDOW_SCREEN_EXPORT;
    });
}

} // namespace

int run_screen_export(int code)
{
    if (!open_tool_window(WINDOW_SCREEN_EXPORT, 270, 232, "Export")) {
        return screens::NO_SCREEN;
    }
    create_export_controls();
    WindowReport report;
    report.log("start | начало");
    const screens::ExportOutcome outcome = screens::export_screen(code, report);
    show_problems(report.problems);
    if (!outcome.done) {
        wait_for_close();
    }
    close_tool_window(WINDOW_SCREEN_EXPORT);
    return outcome.reopen_screen;
}

int export_screen_with_check(int code)
{
    const std::string problem = screens::check_export_animations(code);
    if (!problem.empty()) {
        ui::message_box("Ошибка", problem);
        return screens::NO_SCREEN;
    }
    return run_screen_export(code);
}

} // namespace shell
