// Every tool window, opened as the user opens it on the started program, holds one rule: the
// window it was opened from is disabled while it is open, and is given back, enabled and then
// activated, when it closes; a tool window opened from another one does the same to that one.
#include "shell/program_fixture.h"

#include "platform/ui/model.h"
#include "platform/ui/presenter.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/mentats_panel.h"
#include "shell/element_editor/element_editor.h"
#include "shell/gfx_importer/gfx_importer.h"
#include "shell/mentats/mentat_page.h"
#include "shell/metatile_editor/metatile_page.h"
#include "shell/mosaic_editor/mosaic_editor.h"
#include "shell/options/options_page.h"
#include "shell/palette_editor/palette_editor.h"
#include "shell/regions/regions_page.h"
#include "shell/screens/screen_layer_view.h"
#include "shell/sounds/sounds_page.h"
#include "shell/units/units_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The track list's menu items that open the sound editors, and the sample tree's title song.
constexpr int ITEM_PSG_INSTRUMENTS = 4;
constexpr int ITEM_MODULATION = 7;
constexpr int TITLE_SONG_ROW = 2;

// The user's side of the tool windows: each window that becomes active is noted with its opener
// (the newest tool window still open, else the main window); the user clicks `inside` once in
// the first window, then closes the newest window by its close box. What the opener goes through
// is written down, so its giving back can be checked when the window has gone.
class ToolWindowUser : public ui::HeadlessPresenter {
public:
    struct Open {
        int window;
        int opener;
    };
    enum class Step { DISABLED, ENABLED, ACTIVATED };
    struct Entry {
        int window;
        Step step;
    };

    int inside = ui::NONE;
    bool clicked_inside = false;
    // What earlier windows left is forgotten.
    void start(int inside_control)
    {
        inside = inside_control;
        clicked_inside = false;
        open.clear();
        seen.clear();
        log.clear();
        faults.clear();
    }
    std::vector<Open> open;
    std::vector<int> seen;
    std::vector<Entry> log;
    std::vector<std::string> faults;

    void window_changed(const ui::Window& w, unsigned change) override
    {
        if (change & ui::CHANGE_ENABLED)
            log.push_back({w.number, w.enabled ? Step::ENABLED : Step::DISABLED});
    }
    void window_activated(int window) override { log.push_back({window, Step::ACTIVATED}); }

    bool pump(int) override
    {
        ui::Model& m = ui::model();
        while (!open.empty() && !m.window_exists(open.back().window)) {
            check_given_back(open.back());
            open.pop_back();
        }
        const int active = m.active_window();
        if (active != ui::NONE && active != shell::MAIN_WINDOW &&
            std::find(seen.begin(), seen.end(), active) == seen.end()) {
            const int opener = open.empty() ? shell::MAIN_WINDOW : open.back().window;
            seen.push_back(active);
            open.push_back({active, opener});
            const ui::Window* w = m.find_window(opener);
            if (w == nullptr || w->enabled)
                fault(active, "its opener " + std::to_string(opener) + " is not disabled");
        }
        if (open.empty())
            return false;
        if (open.size() == 1 && inside != ui::NONE && !clicked_inside) {
            clicked_inside = true;
            m.user_click(inside);
            return true;
        }
        m.user_close_window(open.back().window);
        return true;
    }

    // Enabled again, and activated after that: a disabled window does not take activation.
    void check_given_back(const Open& o)
    {
        ui::Model& m = ui::model();
        const ui::Window* w = m.find_window(o.opener);
        if (w == nullptr || !w->enabled) {
            fault(o.window, "its opener " + std::to_string(o.opener) + " stays disabled");
            return;
        }
        std::ptrdiff_t enabled = -1, activated = -1;
        for (std::size_t i = 0; i < log.size(); ++i) {
            if (log[i].window != o.opener)
                continue;
            if (log[i].step == Step::ENABLED)
                enabled = std::ptrdiff_t(i);
            if (log[i].step == Step::ACTIVATED)
                activated = std::ptrdiff_t(i);
        }
        if (activated < enabled)
            fault(o.window,
                  "its opener " + std::to_string(o.opener) + " was activated only while disabled");
        if (m.active_window() != o.opener)
            fault(o.window, "its opener " + std::to_string(o.opener) + " is not active");
    }

    void fault(int window, const std::string& what)
    {
        faults.push_back("window " + std::to_string(window) + ": " + what);
    }
};

class ToolWindowRule : public shelltest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        splash_off();
        start();
        auto owned = std::make_unique<ToolWindowUser>();
        user = owned.get();
        ui::model().set_presenter(std::move(owned));
    }

    static void select(int list, int row)
    {
        ui::model().user_select_row(list, row, false);
        idle();
    }
    static void show_tab(int panel, int tab)
    {
        ui::model().user_set_state(panel, tab);
        idle();
    }

    struct Case {
        const char* where;
        std::function<void()> open;
        int inside = ui::NONE; // opens the nested window
        int windows = 1;       // how many open
    };

    // Opens the case's window as the user does; its loop runs until the user has closed it.
    void run(const Case& c)
    {
        SCOPED_TRACE(c.where);
        user->start(c.inside);
        c.open();
        idle();
        if (!user->open.empty()) {
            user->check_given_back(user->open.front());
            user->open.clear();
        }
        EXPECT_EQ(int(user->seen.size()), c.windows);
        EXPECT_EQ(user->faults, std::vector<std::string>{});
        const ui::Window* main = ui::model().find_window(shell::MAIN_WINDOW);
        ASSERT_NE(main, nullptr);
        EXPECT_TRUE(main->enabled);
        EXPECT_EQ(ui::model().active_window(), shell::MAIN_WINDOW);
    }

    ToolWindowUser* user = nullptr;
};

TEST_F(ToolWindowRule, OpenersAreDisabledWhileTheirToolWindowIsOpenAndGivenBackAfter)
{
    const std::vector<Case> cases = {
        {"the Palette Editor", [] { click(shell::BUTTON_PALETTE_EDITOR); }},
        {"the PSG instrument editor",
         [] {
             click(shell::BUTTON_SOUNDS);
             select(shell::LIST_ITEMS, TITLE_SONG_ROW);
             ui::model().user_menu(ITEM_PSG_INSTRUMENTS, shell::MAIN_WINDOW);
         }},
        {"the Modulation Editor",
         [] {
             click(shell::BUTTON_SOUNDS);
             select(shell::LIST_ITEMS, TITLE_SONG_ROW);
             ui::model().user_menu(ITEM_MODULATION, shell::MAIN_WINDOW);
         }},
        {"the plugins window",
         [] {
             click(shell::BUTTON_OPTIONS);
             click(shell::BUTTON_PLUGINS);
         }},
        {"the Unit GFX Editor",
         [] {
             click(shell::BUTTON_UNITS);
             select(shell::LIST_ITEMS, 0);
             click(shell::CANVAS_SPRITE);
         }},
        {"the mentat demo",
         [] {
             click(shell::BUTTON_MENTATS);
             show_tab(shell::PANEL_MENTATS, shell::TAB_MENTAT);
             click(shell::MENTAT_DEMO_ALL);
         }},
        {"the element editor and its text window",
         [] {
             click(shell::BUTTON_MENTATS);
             show_tab(shell::PANEL_MENTATS, shell::TAB_SCREENS);
             select(shell::ELEMENT_LIST_1, 2);
             click(shell::ELEMENT_LIST_1, ui::TYPE_DOUBLE_CLICK);
         },
         shell::BUTTON_ELEMENT_TEXT, 2},
        {"the GFX Importer of a region and its size window",
         [] {
             click(shell::BUTTON_MENTATS);
             show_tab(shell::PANEL_MENTATS, shell::TAB_REGIONS);
             select(shell::LIST_REGION_PARTS, 3);
             click(shell::BUTTON_REGION_IMPORT);
         },
         shell::BUTTON_IMPORTER_ADD, 2},
        {"the mosaic editor and its surfaces editor",
         [] {
             click(shell::BUTTON_METATILE_EDITOR);
             select(shell::LIST_METATILES, 1);
             click(shell::LIST_METATILES, ui::TYPE_DOUBLE_CLICK);
         },
         shell::BUTTON_EDIT_SURFACE, 2},
    };
    for (const Case& c : cases)
        run(c);
}

} // namespace
