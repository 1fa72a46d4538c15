// The Sounds page's track list on a copy of the sample tree, for the menu items that open an
// editor: the rows (the test project, an empty row, the title song, a song without instruments or
// samples), and the user choosing an item with the editor's loop fed the user's events.
#pragma once

#include "shell/page_fixture.h"

#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "shell/sounds/sounds_page.h"
#include "sound/sound_state.h"

namespace shelltest {

constexpr int TITLE_ROW = 2;
constexpr int BARE_ROW = 3;

class TrackListTree : public PageTree {
protected:
    void SetUp() override
    {
        register_pages();
        open_browser(&shell::TRACKS_KIND);
        write("gems/game/bare/bare.cfg", "code 'bare.code'\r\n");
        ui::Model& m = ui::model();
        for (const char* row :
             {"My\\000\\000.cfg", "", "game\\title\\title.cfg", "game\\bare\\bare.cfg"})
            m.add_item(LIST_ITEMS, -1, row);
    }

    // The user picks menu item `item` on row `row`; `in_editor` are the events the editor's
    // window gets after it opens (its close box last; no window for 0).
    void choose(int row, int item, int window, const std::vector<ui::Event>& in_editor)
    {
        ui::Model& m = ui::model();
        m.user_select_row(LIST_ITEMS, row, false);
        dispatch();
        m.user_menu(item, shell::MAIN_WINDOW);
        for (const ui::Event& event : in_editor)
            m.post_event(event);
        if (window != 0) {
            ui::Event close;
            close.kind = ui::EVENT_CLOSE_WINDOW;
            close.window = window;
            m.post_event(close);
        }
        dispatch();
        if (window != 0) {
            EXPECT_FALSE(m.window_exists(window));
        }
        EXPECT_TRUE(m.find_window(shell::MAIN_WINDOW)->enabled);
    }
    static ui::Event control_event(int window, int control)
    {
        ui::Event event;
        event.kind = ui::EVENT_CONTROL;
        event.window = window;
        event.control = control;
        event.type = ui::TYPE_LEFT_CLICK;
        return event;
    }
};

} // namespace shelltest
