// The Mentats Herbs Screens Regions page's panel, made before the pages that fill its tabs.
#include "shell/app/mentats_panel.h"

#include "platform/ui/model.h"
#include "shell/app/main_window.h"

#include <array>

namespace shell {

namespace {

struct TabPlace {
    const char* caption;
    int container;
};

// The tab captions are the game's own texts.
constexpr std::array<TabPlace, MENTATS_TAB_COUNT> TABS = {{
    {"Mentat | Ментат", CONTAINER_MENTAT},
    {"Screens | Экраны", CONTAINER_SCREENS},
    {"Regions | Регионы", CONTAINER_REGIONS},
}};

} // namespace

void create_mentats_panel()
{
    ui::Model& m = ui::model();
    m.use_window(MAIN_WINDOW);
    m.create_control(PANEL_MENTATS, ui::ControlKind::PANEL, PANEL_MENTATS_X, PANEL_MENTATS_Y,
                     PANEL_MENTATS_WIDTH, PANEL_MENTATS_HEIGHT);
    for (const TabPlace& tab : TABS)
        m.add_item(PANEL_MENTATS, -1, tab.caption);
    int index = 0;
    for (const TabPlace& tab : TABS) {
        m.open_container(PANEL_MENTATS, index++);
        m.create_control(tab.container, ui::ControlKind::CONTAINER, 0, 0, MENTATS_TAB_WIDTH,
                         MENTATS_TAB_HEIGHT);
        m.close_container();
    }
    m.set_state(PANEL_MENTATS, TAB_MENTAT);
}

void open_mentats_tab(MentatsTab tab)
{
    if (tab < 0 || tab >= MENTATS_TAB_COUNT)
        return;
    ui::model().open_container(TABS[static_cast<std::size_t>(tab)].container);
}

} // namespace shell
