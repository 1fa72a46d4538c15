// The structure order window and its own event loop.
#include "shell/map_editor/structure_order_window.h"

#include "maps/map_view.h"
#include "maps/structure_order.h"
#include "platform/ui/events.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/tool_window.h"

#include <string>

namespace shell {

namespace {

// Wide enough that the window manager shows the whole title beside its buttons; the controls
// keep their places in the middle.
constexpr int ORDER_WINDOW_WIDTH = 260;

void draw_order_panel(const OrderDialog& dialog)
{
    ui::Picture panel;
    maps::draw_object_order_panel(panel, dialog.list, dialog.selected, dialog.position);
    ui::model().set_canvas_picture(CANVAS_ORDER_PANEL, std::move(panel));
}

void on_object_order_scrollbar(OrderDialog& dialog)
{
    const int chosen = ui::model().state(SCROLL_ORDER_POSITION);
    if (chosen == dialog.position) {
        return;
    }
    dialog.position = chosen;
    ui::model().set_text(TEXT_ORDER_POSITION, std::to_string(chosen));
    draw_order_panel(dialog);
}

void create_order_controls(const OrderDialog& dialog, int highest)
{
    ui::Model& m = ui::model();
    constexpr int LEFT = (ORDER_WINDOW_WIDTH - 170) / 2;
    m.create_control(CANVAS_ORDER_PANEL, ui::ControlKind::CANVAS, LEFT + 10, 10,
                     maps::ORDER_PANEL_WIDTH, maps::ORDER_PANEL_HEIGHT);
    m.create_control(TEXT_ORDER_POSITION, ui::ControlKind::TEXT, LEFT + 80, 236, 50, 20,
                     std::to_string(dialog.position));
    m.create_control(SCROLL_ORDER_POSITION, ui::ControlKind::SCROLL_BAR, LEFT + 10, 256, 150, 15);
    m.set_range(SCROLL_ORDER_POSITION, 1, highest);
    m.set_page(SCROLL_ORDER_POSITION, 1);
    m.set_state(SCROLL_ORDER_POSITION, dialog.position);
    m.create_control(BUTTON_ORDER_OK, ui::ControlKind::BUTTON, LEFT + 60, 300, 50, 30, "ok");
}

// Handles one event; false when the window is to close.
bool handle_order_event(const maps::EditorView& view, OrderDialog& dialog, const ui::Event& event)
{
    if (event.window != WINDOW_OBJECT_ORDER) {
        return true;
    }
    if (event.kind == ui::EVENT_CLOSE_WINDOW) {
        return false;
    }
    if (event.kind == ui::EVENT_KEY_DOWN) {
        return event.key != ui::Key::ESCAPE;
    }
    if (event.kind != ui::EVENT_CONTROL) {
        return true;
    }
    if (event.control == SCROLL_ORDER_POSITION) {
        on_object_order_scrollbar(dialog);
    } else if (event.control == BUTTON_ORDER_OK) {
        if (maps::apply_structure_order_move(dialog.selected, dialog.position)) {
            maps::redraw_map_view(view, -1, -1, 0);
        }
        return false;
    }
    return true;
}

} // namespace

std::optional<OrderDialog> open_object_order_dialog(int highest, int order)
{
    OrderDialog dialog{maps::build_structure_order_list(order), order, order};
    if (!open_tool_window(WINDOW_OBJECT_ORDER, ORDER_WINDOW_WIDTH, 350, "order | очередность")) {
        return std::nullopt;
    }
    create_order_controls(dialog, highest);
    draw_order_panel(dialog);
    return dialog;
}

void run_object_order_loop(const maps::EditorView& view, OrderDialog& dialog)
{
    bool quit = false;
    run_tool_window_loop(quit, [&view, &dialog, &quit](const ui::Event& event) {
        quit = !handle_order_event(view, dialog, event);
    });
    close_tool_window(WINDOW_OBJECT_ORDER);
}

int run_object_order_dialog(const maps::EditorView& view, int highest, int order)
{
    if (std::optional<OrderDialog> dialog = open_object_order_dialog(highest, order)) {
        run_object_order_loop(view, *dialog);
    }
    return 0;
}

} // namespace shell
