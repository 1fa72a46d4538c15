// The Mentats Herbs Screens Regions page's panel: made by the shell before the pages that fill
// its tabs, with the game's tab captions, one container per tab, left of the page bar, and shown
// by its page button.
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/mentats_panel.h"
#include "shell/app/registry.h"
#include "shell/app/startup.h"
#include "shell/app/state.h"
#include "shell/mentats/mentat_page.h"
#include "shell/options/build_rom.h"
#include "shell/options/options_page.h"
#include "shell/program_fixture.h"
#include "shell/units/units_page.h"

#include <gtest/gtest.h>

namespace {

struct TabCase {
    shell::MentatsTab tab;
    const char* caption;
    int container;
    int probe; // a control the tab's page makes in its container
};
const TabCase TABS[] = {
    {shell::TAB_MENTAT, "Mentat | Ментат", 1480, 1481},
    {shell::TAB_SCREENS, "Screens | Экраны", 1604, 1607},
    {shell::TAB_REGIONS, "Regions | Регионы", 1933, 1935},
};

class MentatsPanel : public shelltest::StartedProgram {
protected:
    static shell::State& state() { return shell::state(); }
};

TEST_F(MentatsPanel, HoldsOneContainerPerTabThatItsPageFills)
{
    ui::Model& m = ui::model();
    const ui::Control* panel = m.find_control(shell::PANEL_MENTATS);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->kind, ui::ControlKind::PANEL);
    EXPECT_EQ(panel->window, shell::MAIN_WINDOW);
    EXPECT_EQ(panel->parent, ui::NONE);
    ASSERT_EQ(m.item_count(shell::PANEL_MENTATS), 3);
    EXPECT_EQ(m.state(shell::PANEL_MENTATS), shell::TAB_MENTAT);
    for (const TabCase& c : TABS) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(m.item_text(shell::PANEL_MENTATS, c.tab), c.caption);
        const ui::Control* container = m.find_control(c.container);
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->kind, ui::ControlKind::CONTAINER);
        EXPECT_EQ(container->parent, shell::PANEL_MENTATS);
        EXPECT_EQ(container->tab, c.tab);
        // The tab's page keeps inside the panel.
        EXPECT_LE(container->rect.x + container->rect.width, panel->rect.width);
        EXPECT_LE(container->rect.y + container->rect.height, panel->rect.height);
        const ui::Control* probe = m.find_control(c.probe);
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->parent, c.container);
    }
}

TEST_F(MentatsPanel, StandsLeftOfThePageBarInsideTheWindow)
{
    const ui::Rect r = ui::model().find_control(shell::PANEL_MENTATS)->rect;
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.y + r.height, shell::MAIN_WINDOW_HEIGHT);
    for (const shell::PageButton& button : shell::page_bar()) {
        const ui::Rect b = ui::model().find_control(button.control)->rect;
        EXPECT_LE(r.x + r.width, b.x) << button.tooltip;
    }
    EXPECT_LE(r.x + r.width, ui::model().find_control(shell::CANVAS_BUILD_ROM)->rect.x);
}

TEST_F(MentatsPanel, ItsPageButtonShowsItAndAnotherPageHidesIt)
{
    ui::Model& m = ui::model();
    EXPECT_FALSE(m.control_visible(shell::PANEL_MENTATS));
    const struct {
        int button;
        bool panel;
    } steps[] = {{shell::BUTTON_MENTATS, true},
                 {shell::BUTTON_OPTIONS, false},
                 {shell::BUTTON_MENTATS, true},
                 {shell::BUTTON_UNITS, false}};
    for (const auto& step : steps) {
        m.user_click(step.button);
        shell::run_event_loop(shell::LoopMode::UNTIL_IDLE);
        EXPECT_EQ(m.control_visible(shell::PANEL_MENTATS), step.panel) << step.button;
        EXPECT_EQ(m.control_visible(shell::LIST_ITEMS), step.button == shell::BUTTON_UNITS);
    }
}

} // namespace
