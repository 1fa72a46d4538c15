// The item browser's shared handlers: the list's head (selection, right click, double click) and
// the Save button's head, each handing over to the kind the browser shows; and the GEMS playback
// the pages share.
#include "shell/app/item_browser.h"

#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/state.h"

namespace shell {

void play_gems_project(const std::string& project)
{
    State& s = state();
    s.players.stop({.cut_dac = true, .stop_gems = false});
    s.players.play_gems_project(project, [&s](const std::string& compiled) {
        return s.registry.need<iface::GemsCompiler>().compile_gems_project(compiled);
    });
}

void on_item_list(const ui::Event& event)
{
    ui::Model& m = ui::model();
    State& s = state();
    s.focused_gadget = LIST_ITEMS;
    const int row = m.state(LIST_ITEMS);
    if (row < 0)
        return;
    m.use_window(MAIN_WINDOW);
    const BrowserKind* kind = current_list_kind();
    const BrowserKindHooks* hooks = kind ? &s.registry.kind_hooks(*kind) : nullptr;
    switch (event.type) {
    case ui::TYPE_CHANGE:
    case ui::TYPE_LEFT_CLICK: {
        // The click that follows a change has already been handled with the change.
        const bool repeat =
            event.type == ui::TYPE_LEFT_CLICK && s.item_list_last_event_type == ui::TYPE_CHANGE;
        if (!repeat && hooks && hooks->on_select)
            hooks->on_select();
        s.item_list_last_event_type = event.type;
        break;
    }
    case ui::TYPE_RIGHT_CLICK:
        if (hooks && hooks->on_right_click)
            hooks->on_right_click(row);
        break;
    case ui::TYPE_DOUBLE_CLICK:
        if (hooks && hooks->on_double_click)
            hooks->on_double_click(row);
        break;
    default:
        break;
    }
}

void on_save_button(const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_CLICK)
        return;
    State& s = state();
    const BrowserKind* kind = current_list_kind();
    if (kind == nullptr)
        return;
    const BrowserKindHooks& hooks = s.registry.kind_hooks(*kind);
    const int row = ui::model().state(LIST_ITEMS);
    if (row < 0 && !hooks.saves_without_row)
        return;
    if (row >= 0) {
        s.save_row = row;
    }
    if (hooks.on_save)
        hooks.on_save();
}

} // namespace shell
