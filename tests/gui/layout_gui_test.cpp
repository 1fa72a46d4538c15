// Every page, tab and tool window of the program on the sample tree, each opened as a user opens
// it and laid out on a real display: a window with a title bar is wide enough for its title, each
// shown control lies inside its window, its caption is whole in its box (measured in the font the
// presenter draws it with), and no shown control overlaps another one beside it, except the frame
// it lies in.
#include "gui/desktop.h"
#include "shell/program_fixture.h"

#include "platform/ui/model.h"
#include "platform/ui/wx_presenter.h"
#include "shell/app/event_loop.h"
#include "shell/app/kit/rename_window.h"
#include "shell/app/main_window.h"
#include "shell/app/mentats_panel.h"
#include "shell/app/page_switch.h"
#include "shell/app/registry.h"
#include "shell/app/startup_check_window.h"
#include "shell/app/state.h"
#include "shell/buildings/buildings_page.h"
#include "shell/element_editor/element_editor.h"
#include "shell/gfx_importer/gfx_importer.h"
#include "shell/map_editor/map_page.h"
#include "shell/map_editor/mission_panel.h"
#include "shell/mentats/mentat_page.h"
#include "shell/metatile_editor/metatile_page.h"
#include "shell/mosaic_editor/mosaic_editor.h"
#include "shell/options/options_page.h"
#include "shell/regions/regions_page.h"
#include "shell/screens/screens_page.h"
#include "shell/units/units_page.h"

#include "maps/map_edit.h"
#include "maps/map_view.h"
#include "maps/metatile_strip.h"
#include "maps/state.h"
#include "objgfx/state.h"
#include "shell/app/page_interfaces.h"
#include "shell/page_of.h"
#include "shell/screens/screen_layer_view.h"
#include "shell/sounds/sounds_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using ui::Control;
using ui::ControlKind;

// The track list menu's "Options" of the chosen song.
constexpr int ITEM_SONG_OPTIONS = 26;

// Captions whose own boxes cannot hold them in the program's 8-point font (nor its narrow
// face): they end in an ellipsis and tell their whole text as a tooltip.
const std::set<std::string> TOO_LONG_FOR_THEIR_BOX = {};

// Controls their pages lay over each other (window, control, control).
struct Overlap {
    int window;
    int first;
    int second;
};
const Overlap LAID_OVER_EACH_OTHER[] = {
    {0, 121, 124},      // the unit's large icon over the item browser's frame
    {0, 124, 290},      // the building's large icon over the item browser's frame
    {0, 1549, 1556},    // the Mentat tab's eyes and mouth frames
    {0, 1940, 1941},    // the Regions tab's key choice frame over its first key
    {0, 1956, 1965},    // the Regions tab's cell frame
    {918, 1091, 1092},  // the Palette Editor's terrain field
    {1361, 1362, 1363}, // the build-menu chart's first row under its header's last
};

// Controls their pages place partly past their window's edge (window, control).
const std::pair<int, int> PAST_THEIR_WINDOW[] = {
    {0, 121},     // the unit's large icon, 6 pixels below the main window's client area
    {0, 290},     // the building's large icon, likewise
    {1361, 1364}, // the build-menu chart's scroll bar, one pixel past its right edge
    {1366, 1368}, // the Unit GFX Editor's direction captions, a box past its right edge
};

bool intersects(const ui::Rect& a, const ui::Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool contains(const ui::Rect& outer, const ui::Rect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Shown on screen: itself, every container up to the window, and on the panel tab shown.
bool shown(const ui::Model& m, const Control& c)
{
    for (const Control* at = &c;;) {
        if (!at->visible)
            return false;
        if (at->parent == ui::NONE)
            return true;
        const Control* parent = m.find_control(at->parent);
        if (!parent)
            return true;
        if (parent->kind == ControlKind::PANEL && parent->state != at->tab)
            return false;
        at = parent;
    }
}

std::string name(const Control& c)
{
    return "control " + std::to_string(c.number) + " \"" + c.text + "\"";
}

// The faults of the shown controls of one window, each named once.
class LayoutCheck {
public:
    void check_window(int window, const std::string& where)
    {
        ui::Model& m = ui::model();
        const ui::Window* w = m.find_window(window);
        if (!w || !w->visible)
            return;
        std::vector<const Control*> controls;
        for (const int n : ui::wx_control_numbers(window)) {
            const Control* c = m.find_control(n);
            if (shown(m, *c))
                controls.push_back(c);
        }
        check_title(*w, where);
        const ui::Rect client = {0, 0, w->rect.width, w->rect.height};
        for (const Control* c : controls) {
            const std::pair<int, int> known(window, c->number);
            if (c->parent == ui::NONE && !contains(client, c->rect) &&
                std::find(std::begin(PAST_THEIR_WINDOW), std::end(PAST_THEIR_WINDOW), known) ==
                    std::end(PAST_THEIR_WINDOW))
                add(where + ": " + name(*c) + " leaves the window");
            check_caption(*c, where);
            for (const Control* other : controls)
                if (other->number > c->number)
                    check_overlap(*c, *other, where);
        }
    }

    const std::vector<std::string>& faults() const { return m_faults; }
    void add(const std::string& fault)
    {
        if (m_named.insert(fault).second)
            m_faults.push_back(fault);
    }

private:
    // A window the window manager gives a title bar is wide enough for the bar to show its title
    // whole.
    void check_title(const ui::Window& w, const std::string& where)
    {
        if (!(w.flags & ui::WINDOW_TITLE_BAR) || w.title.empty())
            return;
        const int needed = desktop::title_bar_width(w.title);
        if (w.rect.width < needed)
            add(where + ": the title \"" + w.title + "\" needs a window " + std::to_string(needed) +
                " wide, not " + std::to_string(w.rect.width));
    }

    void check_caption(const Control& c, const std::string& where)
    {
        ui::CaptionShown caption;
        if (!ui::wx_caption_shown(c.number, caption) || caption.whole)
            return;
        if (TOO_LONG_FOR_THEIR_BOX.count(c.text))
            return;
        add(where + ": " + name(c) + " needs " + std::to_string(caption.width) + " x " +
            std::to_string(caption.height) + " and has a box of " + std::to_string(c.rect.width) +
            " x " + std::to_string(c.rect.height));
    }

    // Where a control draws: a borderless text only the rows from its top its caption takes,
    // the rest of its box staying blank.
    static ui::Rect drawn(const Control& c)
    {
        ui::Rect rect = c.rect;
        ui::CaptionShown caption;
        const bool text = c.kind == ControlKind::TEXT || c.kind == ControlKind::HYPERLINK;
        if (text && !(c.options & ui::OPTION_BORDER) && ui::wx_caption_shown(c.number, caption) &&
            caption.whole)
            rect.height = std::min(rect.height, caption.height);
        return rect;
    }

    void check_overlap(const Control& a, const Control& b, const std::string& where)
    {
        if (a.parent != b.parent || a.tab != b.tab || !intersects(drawn(a), drawn(b)))
            return;
        // A frame holds the controls that lie in it; a picture drawn around a control frames it.
        const auto frames = [](const Control& outer, const Control& inner) {
            return (outer.kind == ControlKind::FRAME || outer.kind == ControlKind::PICTURE) &&
                   contains(outer.rect, inner.rect);
        };
        if (frames(a, b) || frames(b, a))
            return;
        for (const Overlap& known : LAID_OVER_EACH_OTHER)
            if (known.window == a.window && known.first == a.number && known.second == b.number)
                return;
        add(where + ": " + name(a) + " overlaps " + name(b));
    }

    std::vector<std::string> m_faults;
    std::set<std::string> m_named;
};

class EveryWindow : public shelltest::ProgramTest {
protected:
    void SetUp() override
    {
        if (!desktop::ready_for_test())
            return;
        ProgramTest::SetUp();
        splash_off();
    }

    void TearDown() override
    {
        ui::set_wx_pump_hook({});
        ProgramTest::TearDown();
        shelltest::reset_program();
    }

    static void idle()
    {
        shell::run_event_loop(shell::LoopMode::UNTIL_IDLE);
        desktop::pump(30);
    }

    static void click(int control, int type = ui::TYPE_LEFT_CLICK)
    {
        ui::model().user_click(control, type);
        idle();
    }

    static void show_page(int button) { click(button); }

    static void show_tab(int panel, int tab)
    {
        ui::model().user_set_state(panel, tab);
        idle();
    }

    // Every panel tab of the main window shown in turn, then the first again.
    void check_tabs(const std::string& where)
    {
        ui::Model& m = ui::model();
        for (const int n : ui::wx_control_numbers(shell::MAIN_WINDOW)) {
            const Control* panel = m.find_control(n);
            if (panel->kind != ControlKind::PANEL || !shown(m, *panel))
                continue;
            const int first = panel->state;
            for (int tab = 0; tab < m.item_count(n); ++tab) {
                show_tab(n, tab);
                check.check_window(shell::MAIN_WINDOW,
                                   where + ", tab \"" + m.item_text(n, tab) + "\"");
            }
            show_tab(n, first);
        }
    }

    // Runs `open`, which opens a tool window with its own loop as the user does. Each window
    // it opens is checked from inside that loop; when `inside` is a control, the first window
    // gets it clicked once to open the window nested in it, which is checked and closed before
    // the outer one. A window closes as the user closes it: its close box, or `close` clicked.
    // Meanwhile the shell command `answer` runs (it answers a requester the way opens); a
    // message box opened on the way is then closed by Escape.
    void check_tool_window(const std::string& where, const std::function<void()>& open,
                           int inside = ui::NONE, int close = ui::NONE,
                           const std::string& answer = "true")
    {
        const std::vector<int> numbers = ui::wx_window_numbers();
        const std::set<int> before(numbers.begin(), numbers.end());
        struct Walk {
            std::vector<int> opened; // in the order they opened
            std::set<int> closed;    // those the walk has closed
            bool clicked_inside = false;
        };
        auto walk = std::make_shared<Walk>();
        ui::set_wx_pump_hook([this, before, where, inside, close, walk] {
            ui::Model& m = ui::model();
            const auto open_now = [&m](int n) {
                const ui::Window* w = m.find_window(n);
                return w && w->visible && !(w->flags & ui::WINDOW_CHILD);
            };
            for (const int n : ui::wx_window_numbers()) {
                const auto& o = walk->opened;
                if (before.count(n) || !open_now(n) || std::find(o.begin(), o.end(), n) != o.end())
                    continue;
                walk->opened.push_back(n);
                const std::string what = walk->opened.size() == 1 ? where : where + ", inner";
                check.check_window(n, what + " (window " + std::to_string(n) + ")");
            }
            // Only the newest window still open takes input.
            for (auto it = walk->opened.rbegin(); it != walk->opened.rend(); ++it) {
                const int n = *it;
                if (walk->closed.count(n) || !open_now(n))
                    continue;
                const bool outer = n == walk->opened.front();
                if (outer && inside != ui::NONE && !walk->clicked_inside) {
                    walk->clicked_inside = true;
                    m.user_click(inside);
                    return;
                }
                if (outer && inside != ui::NONE && walk->opened.size() == 1)
                    check.add(where + ": control " + std::to_string(inside) + " opened no window");
                walk->closed.insert(n);
                if (outer && close != ui::NONE)
                    m.user_click(close);
                else
                    m.user_close_window(n);
                return;
            }
        });
        {
            desktop::Later escape(answer, 0);
            if (open)
                open();
            escape.ok();
        }
        if (walk->opened.empty())
            check.add(where + " did not open");
        ui::set_wx_pump_hook({});
        idle();
    }

    // The structure order tool double-clicked on the first structure in the map view.
    static void double_click_a_structure()
    {
        const maps::EditorView& view = shelltest::page_of<shell::MapEditorPage>().state().view;
        for (int row = view.map_scroll_row; row < view.map_scroll_row + maps::VIEW_ROWS; ++row)
            for (int col = view.map_scroll_col; col < view.map_scroll_col + maps::VIEW_COLUMNS;
                 ++col) {
                int origin_col = 0, origin_row = 0;
                if (!maps::order_target_at(col, row, origin_col, origin_row))
                    continue;
                const int x = (col - view.map_scroll_col) * 32 + 16;
                const int y = (row - view.map_scroll_row) * 32 + 16;
                ui::model().user_mouse(shell::CANVAS_MAP_VIEW, ui::TYPE_MOUSE_MOVE, x, y);
                idle();
                ui::model().user_mouse(shell::CANVAS_MAP_VIEW, ui::TYPE_DOUBLE_CLICK, x, y);
                idle();
                return;
            }
    }

    // The item browser's row of the first building whose record names a large picture.
    static int first_building_with_a_large_picture()
    {
        const auto& icons = objgfx::state().building_icons;
        for (std::size_t record = 1; record < icons.size(); ++record)
            if (!icons[record].large_icon_path.empty())
                return int(record) - 1;
        return 0;
    }

    void check_screens_tab_windows()
    {
        show_page(shell::BUTTON_MENTATS);
        show_tab(shell::PANEL_MENTATS, shell::TAB_SCREENS);
        const int list = shell::ELEMENT_LIST_1;
        check_tool_window("the GFX Importer of a screen", [&] { click(list + 4); });
        check_tool_window("the button maker", [&] { click(shell::BUTTON_MAKER); });
        // Row 2 is a house button, drawn where its size puts it; row 0 the whole-screen frame
        // (40 x 28 cells), whose views scroll inside their rooms.
        check_tool_window(
            "the element editor",
            [&] {
                ui::model().user_select_row(list, 2, false);
                click(list, ui::TYPE_DOUBLE_CLICK);
            },
            shell::BUTTON_ELEMENT_TEXT);
        check_tool_window("the element editor on the whole-screen frame", [&] {
            ui::model().user_select_row(list, 0, false);
            click(list, ui::TYPE_DOUBLE_CLICK);
        });
        // The sample's victory screen has no element: its export fails and the window stays.
        click(shell::BUTTON_FIRST_SCREEN + 8, ui::TYPE_DOUBLE_CLICK);
        check_tool_window("the screen Export window", [&] { click(shell::BUTTON_EXPORT); });
    }

    void check_regions_and_mentat_windows()
    {
        show_page(shell::BUTTON_MENTATS);
        show_tab(shell::PANEL_MENTATS, shell::TAB_REGIONS);
        ui::model().user_select_row(shell::LIST_REGION_PARTS, 3, false);
        idle();
        check_tool_window("the region block size window",
                          [&] { click(shell::BUTTON_REGION_ADD_BLOCK); });
        check_tool_window(
            "the GFX Importer of a region", [&] { click(shell::BUTTON_REGION_IMPORT); },
            shell::BUTTON_IMPORTER_ADD);

        show_tab(shell::PANEL_MENTATS, shell::TAB_MENTAT);
        click(shell::MENTAT_FIRST_HOUSE + 1);
        check_tool_window("the GFX Importer of a mentat",
                          [&] { click(shell::MENTAT_PASTE_OWN_PALETTE); });
        check_tool_window("the mentat demo", [&] { click(shell::MENTAT_DEMO_ALL); });
    }

    void check_map_editor_windows()
    {
        show_page(shell::BUTTON_MAP_EDITOR);
        ui::model().user_select_row(shell::LIST_ITEMS, 0);
        idle();
        click(shell::BUTTON_EDIT_TEMPLATES);
        check.check_window(shell::MAIN_WINDOW, "the template editor");
        click(shell::BUTTON_EDIT_TEMPLATES);
        check_tool_window("the terrain formatting window",
                          [&] { click(shell::BUTTON_TERRAIN_FORMATTING); });

        click(shell::CHECK_MISSION_VIEW);
        click(shell::BUTTON_MISSION_OPTIONS);
        check.check_window(shell::MAIN_WINDOW, "the mission settings");
        check_tabs("the mission settings");
        show_tab(shell::PANEL_MISSION_TABS, 4);
        check_tool_window("the build-menu chart", [&] { click(shell::BUTTON_BUILD_MENU_DETAILS); });
        click(shell::BUTTON_MISSION_OPTIONS);

        click(shell::OPTION_KIND_SPECIALS);
        ui::model().user_mouse(shell::CANVAS_OBJECT_STRIP, ui::TYPE_LEFT_DOWN,
                               (maps::SPECIAL_ORDER - 1) * 32 + 5, 5);
        idle();
        check_tool_window("the structure order window", [&] { double_click_a_structure(); });

        // The file requester, once it has the focus, is answered with the name it offers.
        shelltest::page_of<shell::MapEditorPage>().state().yaml_export_path =
            (outside() / "layout.yaml").string();
        const std::string requester = "'set file path'";
        check_tool_window(
            "the YAML export window",
            [&] {
                ui::model().user_menu(shell::ITEM_EXPORT_YAML);
                idle();
            },
            ui::NONE, ui::NONE,
            "for i in $(seq 100); do xdotool getactivewindow getwindowname | grep -q " + requester +
                " && break; wmctrl -a " + requester + "; sleep 0.1; done; xdotool key Return");
    }

    LayoutCheck check;
};

TEST_F(EveryWindow, CaptionsFitTheirBoxesAndNoControlsOverlap)
{
    // A missing GEMS database folder shows the start-up check, which "fix" repairs.
    std::filesystem::remove_all(testenv::test_home() / "Documents" / "GEMSDATABASE");
    check_tool_window(
        "the start-up check window",
        [&] { EXPECT_EQ(shell::start_up(options), shell::StartupResult::READY); }, ui::NONE,
        shell::BUTTON_FIX);
    ASSERT_TRUE(ui::model().window_exists(shell::MAIN_WINDOW));
    idle();

    ui::Model& m = ui::model();
    for (int page = 1; page <= static_cast<int>(shell::pages_by_number().size()); ++page) {
        const shell::PageButton* button = shell::page_button(page);
        ASSERT_NE(button, nullptr);
        show_page(button->control);
        const std::string where = std::string("page \"") + button->tooltip + "\"";
        check.check_window(shell::MAIN_WINDOW, where);
        check_tabs(where);
    }

    shell::open_name_window(1, shell::current_list_kind() == &shell::UNITS_KIND
                                   ? buildtree::NameKind::UNITS
                                   : buildtree::NameKind::BUILDINGS);
    idle();
    check.check_window(shell::WINDOW_RENAME, "the rename window");
    m.user_close_window(shell::WINDOW_RENAME);
    idle();

    const shell::Registry& registry = shell::state().registry;
    check_tool_window("the Palette Editor",
                      [&] { registry.need<shell::iface::PaletteEditor>().run(); });
    check_tool_window("the FM Instrument Editor",
                      [&] { registry.need<shell::iface::FmInstrumentEditor>().run(); });
    check_tool_window("the PSG instrument editor",
                      [&] { registry.need<shell::iface::PsgInstrumentEditor>().run(); });
    check_tool_window("the Modulation Editor",
                      [&] { registry.need<shell::iface::ModulationEditor>().run(); });
    check_tool_window("the Samples Editor",
                      [&] { registry.need<shell::iface::SamplesEditor>().run(); });

    show_page(shell::BUTTON_UNITS);
    m.user_select_row(shell::LIST_ITEMS, 0);
    idle();
    check_tool_window("the Unit GFX Editor", [&] { click(shell::CANVAS_SPRITE); });
    check_tool_window("the Icon Editor of a small icon", [&] { click(shell::PICTURE_SMALL_ICON); });
    show_page(shell::BUTTON_BUILDINGS);
    m.user_select_row(shell::LIST_ITEMS, first_building_with_a_large_picture());
    idle();
    check_tool_window("the Icon Editor of a large picture",
                      [&] { click(shell::PICTURE_BUILDING_LARGE); });

    show_page(shell::BUTTON_SOUNDS);
    m.user_select_row(shell::LIST_ITEMS, 2);
    idle();
    check_tool_window("the melody options", [&] {
        m.user_menu(ITEM_SONG_OPTIONS);
        idle();
    });

    show_page(shell::BUTTON_OPTIONS);
    check_tool_window("the plugins window", [&] { click(shell::BUTTON_PLUGINS); });

    show_page(shell::BUTTON_METATILE_EDITOR);
    check_tool_window(
        "the mosaic editor",
        [&] {
            m.user_select_row(shell::LIST_METATILES, 1, false);
            click(shell::LIST_METATILES, ui::TYPE_DOUBLE_CLICK);
        },
        shell::BUTTON_EDIT_SURFACE);

    check_screens_tab_windows();
    check_regions_and_mentat_windows();
    check_map_editor_windows();

    std::string all;
    for (const std::string& fault : check.faults())
        all += fault + "\n";
    EXPECT_TRUE(check.faults().empty()) << all;
}

} // namespace
