// Every page, tab and tool window of the program on the sample tree, laid out on a real display:
// each shown control's caption is whole in its box (measured in the font the presenter draws it
// with), and no shown control overlaps another one beside it, except the frame it lies in.
#include "gui/desktop.h"
#include "shell/program_fixture.h"

#include "platform/ui/model.h"
#include "platform/ui/wx_presenter.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/page_switch.h"
#include "shell/app/registry.h"
#include "shell/app/rename_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using ui::Control;
using ui::ControlKind;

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
    {0, 121, 124},     // the unit's large icon over the item browser's frame
    {0, 124, 290},     // the building's large icon over the item browser's frame
    {0, 1549, 1556},   // the Mentat tab's eyes and mouth frames
    {0, 1940, 1941},   // the Regions tab's key choice frame over its first key
    {0, 1956, 1965},   // the Regions tab's cell frame
    {918, 1091, 1092}, // the Palette Editor's terrain field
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
        for (const Control* c : controls) {
            check_caption(*c, where);
            for (const Control* other : controls)
                if (other->number > c->number)
                    check_overlap(*c, *other, where);
        }
    }

    const std::vector<std::string>& faults() const { return m_faults; }
    int windows_seen() const { return int(m_windows.size()); }
    void saw_window(int window) { m_windows.insert(window); }
    void add(const std::string& fault)
    {
        if (m_named.insert(fault).second)
            m_faults.push_back(fault);
    }

private:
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

    void check_overlap(const Control& a, const Control& b, const std::string& where)
    {
        if (a.parent != b.parent || a.tab != b.tab || !intersects(a.rect, b.rect))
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
    std::set<int> m_windows;
};

class EveryWindow : public shelltest::ProgramTest {
protected:
    void SetUp() override
    {
        std::string why;
        if (!desktop::ready(why))
            GTEST_SKIP() << "desktop tests skipped: " << why;
        ProgramTest::SetUp();
        splash_off();
        ASSERT_EQ(shell::start_up(options), shell::StartupResult::READY);
        idle();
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
                m.user_set_state(n, tab);
                idle();
                check.check_window(shell::MAIN_WINDOW,
                                   where + ", tab \"" + m.item_text(n, tab) + "\"");
            }
            m.user_set_state(n, first);
            idle();
        }
    }

    // Runs a tool window's own loop; the window is checked from inside it and then closed as
    // the user closes it.
    void check_tool_window(const std::string& where, const std::function<void()>& run)
    {
        const std::vector<int> numbers = ui::wx_window_numbers();
        const std::set<int> before(numbers.begin(), numbers.end());
        ui::set_wx_pump_hook([this, before, where] {
            ui::Model& m = ui::model();
            for (const int n : ui::wx_window_numbers()) {
                const ui::Window* w = m.find_window(n);
                if (before.count(n) || !w->visible || (w->flags & ui::WINDOW_CHILD))
                    continue;
                check.saw_window(n);
                check.check_window(n, where);
                m.user_close_window(n);
            }
        });
        const int seen = check.windows_seen();
        if (run)
            run();
        if (check.windows_seen() == seen)
            check.add(where + " did not open");
        ui::set_wx_pump_hook({});
        idle();
    }

    LayoutCheck check;
};

TEST_F(EveryWindow, CaptionsFitTheirBoxesAndNoControlsOverlap)
{
    ui::Model& m = ui::model();
    for (int page = 1; page <= shell::PAGE_COUNT; ++page) {
        const shell::PageButton* button = shell::page_button(page);
        ASSERT_NE(button, nullptr);
        m.user_click(button->control);
        idle();
        const std::string where = std::string("page \"") + button->tooltip + "\"";
        check.check_window(shell::MAIN_WINDOW, where);
        check_tabs(where);
    }

    shell::open_name_window(1);
    idle();
    check.check_window(shell::WINDOW_RENAME, "the rename window");
    m.user_close_window(shell::WINDOW_RENAME);
    idle();

    // A message box that opens instead of a tool window is closed by Escape.
    desktop::Later escape("true", 0);
    shell::Services& services = shell::state().registry.services;
    check_tool_window("the Palette Editor", services.run_palette_editor);
    check_tool_window("the FM Instrument Editor", services.run_fm_instrument_editor);
    check_tool_window("the PSG instrument editor", services.run_psg_instrument_editor);
    check_tool_window("the Modulation Editor", services.run_modulation_editor);
    check_tool_window("the Samples Editor", services.run_samples_editor);
    check_tool_window("the mosaic editor", [&] { services.run_mosaic_editor(1); });
    escape.ok();

    std::string all;
    for (const std::string& fault : check.faults())
        all += fault + "\n";
    EXPECT_TRUE(check.faults().empty()) << all;
}

} // namespace
