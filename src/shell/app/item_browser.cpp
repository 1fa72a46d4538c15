// The item browser's shared handlers: the list's head (selection, right-click menus, double
// clicks that play a GEMS project or preview an animation) and the Save button's head.
#include "shell/app/item_browser.h"

#include "buildtree/asm_text.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/state.h"

namespace shell {

namespace {

void on_list_right_click(ListKind kind, int row)
{
    ui::Model& m = ui::model();
    State& s = state();
    switch (kind) {
    case ListKind::TRACKS:
        if (m.item_text(LIST_ITEMS, row).empty())
            return;
        s.players.stop({.forget_gems_project = true});
        s.registry.need<iface::SoundsPage>().build_sound_list_menu(row);
        m.menus().show_popup_menu(MENU_TRACKS, MAIN_WINDOW);
        break;
    case ListKind::UNITS:
        m.menus().show_popup_menu(MENU_UNITS, MAIN_WINDOW);
        break;
    case ListKind::BUILDINGS:
        m.menus().show_popup_menu(MENU_BUILDINGS, MAIN_WINDOW);
        break;
    case ListKind::MAPS:
        s.over_maps_save = 0;
        m.menus().show_popup_menu(MENU_MAPS, MAIN_WINDOW);
        break;
    default:
        break;
    }
}

// Plays the GEMS project of the row.
void play_track_row(int row)
{
    State& s = state();
    const std::string name = ui::model().item_text(LIST_ITEMS, row);
    if (name.empty()) {
        silence_players();
        return;
    }
    // Row 0 is the test project of the working folder's GEMS test kit.
    const std::string folder =
        row == 0 ? (s.work_folder / "gemstest").string() + "/" : std::string("gems/");
    play_gems_project(folder + name);
}

void preview_animation_rows(int row)
{
    ui::Model& m = ui::model();
    // The animation runs from its first row (the nearest row above with an id) down to the next
    // animation's first row or the list's end.
    while (row > 0 && m.item_text(LIST_ITEMS, row, 0).empty())
        --row;
    std::vector<AnimFrame> frames;
    for (int k = row; k < m.item_count(LIST_ITEMS); ++k) {
        if (k > row && !m.item_text(LIST_ITEMS, k, 0).empty())
            break;
        frames.push_back({buildtree::read_number(m.item_text(LIST_ITEMS, k, 2)),
                          buildtree::read_number(m.item_text(LIST_ITEMS, k, 3))});
    }
    state().registry.need<iface::MetatileEditor>().start_anim_preview(frames);
}

} // namespace

void silence_players()
{
    state().players.stop({.cut_dac = true, .stop_gems = false});
}

void play_gems_project(const std::string& project)
{
    State& s = state();
    silence_players();
    s.players.play_gems_project(project, [&s](const std::string& compiled) {
        return s.registry.need<iface::SoundsPage>().compile_gems_project(compiled);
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
    const ListKind kind = current_list_kind();
    switch (event.type) {
    case ui::TYPE_CHANGE:
    case ui::TYPE_LEFT_CLICK: {
        // The click that follows a change has already been handled with the change.
        const bool repeat =
            event.type == ui::TYPE_LEFT_CLICK && s.item_list_last_event_type == ui::TYPE_CHANGE;
        if (!repeat && kind != ListKind::NONE && s.registry.kind(kind).on_select)
            s.registry.kind(kind).on_select();
        s.item_list_last_event_type = event.type;
        break;
    }
    case ui::TYPE_RIGHT_CLICK:
        on_list_right_click(kind, row);
        break;
    case ui::TYPE_DOUBLE_CLICK:
        if (kind == ListKind::TRACKS)
            play_track_row(row);
        else if (kind == ListKind::ANIMATIONS)
            preview_animation_rows(row);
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
    const ListKind kind = current_list_kind();
    if (kind == ListKind::NONE)
        return;
    const int row = ui::model().state(LIST_ITEMS);
    // Only the animations are saved without a row: they need none.
    if (row < 0 && kind != ListKind::ANIMATIONS)
        return;
    if (row >= 0) {
        s.save_row = row;
    }
    if (s.registry.kind(kind).on_save)
        s.registry.kind(kind).on_save();
}

} // namespace shell
