// The Map Editor page's mission settings in the whole program, headless: "options" opening and
// closing them in the map canvas's place, the house check boxes and AI/Human choices, the list
// editors, the upgrade spin boxes, and the settings read back as loading filled them.
#include "maps/map_save.h"
#include "maps/state.h"
#include "shell/map_editor/map_page.h"
#include "shell/map_editor/map_program_fixture.h"
#include "shell/map_editor/map_save_page.h"
#include "shell/page_of.h"

#include <gtest/gtest.h>

namespace {

using namespace shell;
using shelltest::MapProgram;

class MissionPanel : public MapProgram {};

bool visible(int control)
{
    return ui::model().control_visible(control);
}

std::vector<std::string> row_of(int list, int row)
{
    const ui::Model& m = ui::model();
    std::vector<std::string> cells;
    for (int column = 0; column < m.column_count(list); ++column)
        cells.push_back(m.item_text(list, row, column));
    return cells;
}

std::vector<std::string> editors_of(const std::vector<int>& editors)
{
    std::vector<std::string> texts;
    for (int editor : editors)
        texts.push_back(ui::model().text(editor));
    return texts;
}

TEST_F(MissionPanel, TheControlsAreMadeAsTheSettingsNeedThem)
{
    start();
    const ui::Model& m = ui::model();
    for (int n = FIRST_MISSION_SETTING; n <= LAST_MISSION_SETTING; ++n) {
        ASSERT_TRUE(m.control_exists(n)) << n;
        EXPECT_FALSE(visible(n)) << n;
    }
    EXPECT_EQ(m.item_count(COMBO_BRIEFING_PICTURE), 11);
    EXPECT_EQ(m.item_count(LIST_WIN_CONDITIONS), 12);
    EXPECT_EQ(m.item_count(LIST_LOSE_CONDITIONS), 7);
    EXPECT_EQ(m.item_text(LIST_WIN_CONDITIONS, 3), "закончилось время");
    EXPECT_EQ(m.state(OPTION_SCALE_32), 1);
    EXPECT_FALSE(m.control_enabled(OPTION_SCALE_64));
    EXPECT_FALSE(m.control_enabled(OPTION_SCALE_32));
    EXPECT_TRUE(m.find_control(FIELD_MAP_NUMBER)->options & ui::OPTION_READ_ONLY);
    for (int field :
         {FIELD_TIMER, FIRST_CREDITS_FIELD + 4, FIRST_SPICE_LIMIT_FIELD, FIELD_STARPORT_COUNT})
        EXPECT_TRUE(m.find_control(field)->options & ui::OPTION_DIGITS_ONLY) << field;
    EXPECT_EQ(m.item_count(PANEL_MISSION_TABS), 5);
    EXPECT_EQ(m.item_text(PANEL_MISSION_TABS, 4), "апгрейды");
    // Every tab's controls live on their tab.
    const std::pair<int, int> on_tab[] = {
        {FIRST_HOUSE_CHECK, 0},   {FIRST_SPICE_LIMIT_FIELD + 4, 0},
        {LIST_STARPORT, 1},       {BUTTON_STARPORT_DELETE, 1},
        {LIST_GROUPS, 2},         {SPIN_GROUP_MAX, 2},
        {LIST_REINFORCEMENTS, 3}, {SPIN_REINFORCEMENT_REPEAT, 3},
        {FIRST_UPGRADE_SPIN, 4},  {BUTTON_BUILD_MENU_DETAILS, 4}};
    for (const auto& [control, tab] : on_tab) {
        const ui::Control* c = m.find_control(control);
        ASSERT_NE(c, nullptr) << control;
        EXPECT_EQ(c->parent, PANEL_MISSION_TABS) << control;
        EXPECT_EQ(c->tab, tab) << control;
    }
    EXPECT_EQ(m.item_count(COMBO_STARPORT_UNIT), 32);
    EXPECT_EQ(m.item_count(COMBO_REINFORCEMENT_UNIT), 32);
    EXPECT_EQ(m.find_control(FIRST_MAX_UNITS_FIELD)->maximum, 100);
    EXPECT_EQ(m.find_control(SPIN_REINFORCEMENT_TIME)->minimum, 0);
    EXPECT_EQ(m.find_control(FIRST_UPGRADE_SPIN + 23)->maximum, 10);
    EXPECT_EQ(m.text(BUTTON_BUILD_MENU_DETAILS), "подробно");
    EXPECT_NE(m.find_control(FIELD_REINFORCEMENT_POSITION)->tooltip.find("6-чужая база"),
              std::string::npos);
    // No two controls of the settings, or of one tab, cover each other.
    std::vector<const ui::Control*> controls;
    for (int n = FIRST_MISSION_SETTING; n <= BUTTON_BUILD_MENU_DETAILS; ++n) {
        if (n < FIRST_HOUSE_CHECK && n > LAST_MISSION_SETTING)
            continue;
        if (const ui::Control* c = m.find_control(n))
            controls.push_back(c);
    }
    EXPECT_EQ(shelltest::covering_controls(controls), std::vector<std::string>{});
    // Everything stays inside the map canvas's place.
    for (int n = FIRST_MISSION_SETTING; n <= LAST_MISSION_SETTING; ++n) {
        const ui::Rect r = m.find_control(n)->rect;
        EXPECT_GE(r.x, 5) << n;
        EXPECT_GE(r.y, 10) << n;
        EXPECT_LE(r.x + r.width, 5 + 672) << n;
        EXPECT_LE(r.y + r.height, 10 + 576) << n;
    }
}

TEST_F(MissionPanel, OptionsOpensTheSettingsAndClosingChoosesTheHouseToPlace)
{
    start();
    select(0); // atreides human, harkonnen AI
    click(CHECK_MISSION_VIEW);
    ui::Model& m = ui::model();
    ui::model().user_mouse(CANVAS_OBJECT_STRIP, ui::TYPE_LEFT_DOWN, 5, 5);
    idle();
    ASSERT_EQ(view().placing_object, 1);

    click(BUTTON_MISSION_OPTIONS);
    EXPECT_EQ(view().mission_panel_mode, 1);
    EXPECT_EQ(view().placing_object, 0);
    EXPECT_FALSE(m.control_exists(FRAME_PLACING_HOUSE));
    for (int n : {CANVAS_MAP_VIEW, SCROLL_MAP_COLUMNS, SCROLL_MAP_ROWS})
        EXPECT_FALSE(visible(n)) << n;
    for (int n = FIRST_MISSION_SETTING; n <= LAST_MISSION_SETTING; ++n)
        EXPECT_TRUE(visible(n)) << n;

    // Ordos on and human, atreides made AI: the ordos become the house to place.
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> clicks_and_choices; // check box clicks, combo picks
        int house;
    };
    const Case cases[] = {
        {"first human", {{FIRST_HOUSE_CHECK + 2, -1}, {FIRST_HOUSE_CONTROL + 2, 1}}, 1},
        {"atreides AI: ordos", {{FIRST_HOUSE_CONTROL + 1, 0}}, 2},
        {"no human: last enabled", {{FIRST_HOUSE_CONTROL + 2, 0}}, 2},
        {"ordos off: last enabled", {{FIRST_HOUSE_CHECK + 2, -1}}, 1},
    };
    for (const Case& c : cases) {
        if (view().mission_panel_mode == 0)
            click(BUTTON_MISSION_OPTIONS);
        for (const auto& [control, choice] : c.clicks_and_choices) {
            if (choice < 0)
                click(control);
            else
                pick(control, choice);
        }
        click(BUTTON_MISSION_OPTIONS);
        EXPECT_EQ(view().mission_panel_mode, 0) << c.what;
        EXPECT_EQ(view().placing_house, c.house) << c.what;
        const ui::Control* frame = m.find_control(FRAME_PLACING_HOUSE);
        ASSERT_NE(frame, nullptr) << c.what;
        EXPECT_EQ(frame->rect.x, m.find_control(FIRST_HOUSE_EMBLEM + c.house)->rect.x - 2);
        EXPECT_TRUE(frame->visible) << c.what;
        EXPECT_TRUE(visible(CANVAS_MAP_VIEW)) << c.what;
        EXPECT_FALSE(visible(PANEL_MISSION_TABS)) << c.what;
    }

    // Selecting a map while they are open hides them; "options" opens them again at once.
    click(BUTTON_MISSION_OPTIONS);
    select(2);
    EXPECT_EQ(view().mission_panel_mode, 0);
    EXPECT_FALSE(visible(PANEL_MISSION_TABS));
    EXPECT_TRUE(visible(CANVAS_MAP_VIEW));
    click(BUTTON_MISSION_OPTIONS);
    EXPECT_EQ(view().mission_panel_mode, 1);
    EXPECT_TRUE(visible(PANEL_MISSION_TABS));
    click(BUTTON_MISSION_OPTIONS);

    // Leaving the mission view closes the settings too.
    click(BUTTON_MISSION_OPTIONS);
    click(CHECK_MISSION_VIEW);
    EXPECT_EQ(view().mission_panel_mode, 0);
    EXPECT_FALSE(visible(PANEL_MISSION_TABS));
    EXPECT_TRUE(visible(CANVAS_MAP_VIEW));
}

TEST_F(MissionPanel, HouseCheckBoxesAndChoicesSetTheHouses)
{
    start();
    select(0);
    open_settings();
    const maps::State& ms = maps::state();
    const ui::Model& m = ui::model();
    ASSERT_EQ(ms.mission_houses[2].enabled, 0);
    EXPECT_EQ(m.find_control(FIRST_HOUSE_EMBLEM + 2)->picture, PICTURE_FIRST_CROSSED_EMBLEM + 2);
    click(FIRST_HOUSE_CHECK + 2);
    EXPECT_EQ(ms.mission_houses[2].enabled, 1);
    EXPECT_EQ(m.find_control(FIRST_HOUSE_EMBLEM + 2)->picture, PICTURE_FIRST_EMBLEM + 2);
    click(FIRST_HOUSE_CHECK + 1);
    EXPECT_EQ(ms.mission_houses[1].enabled, 0);
    EXPECT_EQ(m.find_control(FIRST_HOUSE_EMBLEM + 1)->picture, PICTURE_FIRST_CROSSED_EMBLEM + 1);

    ASSERT_EQ(ms.mission_houses[0].human, 0);
    pick(FIRST_HOUSE_CONTROL + 0, 1);
    EXPECT_EQ(ms.mission_houses[0].human, 1);
    pick(FIRST_HOUSE_CONTROL + 0, 0);
    EXPECT_EQ(ms.mission_houses[0].human, 0);
}

TEST_F(MissionPanel, ListButtonsAddWriteCopyAndDeleteRows)
{
    start();
    select(0); // two starport rows, no groups, no reinforcements
    open_settings();
    ui::Model& m = ui::model();
    const std::string first_unit = maps::state().tables.units[1].name;
    const std::string fifth_unit = maps::state().tables.units[5].name;
    ASSERT_FALSE(first_unit.empty());

    struct Case {
        int list;
        std::vector<int> editors;
        int write, add, del;
        std::vector<std::string> added;           // the new row's cells
        std::vector<std::pair<int, int>> choices; // editor picks (combos, spins) before "^"
        std::vector<std::pair<int, std::string>> typed;
        std::vector<std::string> written;
    };
    const Case cases[] = {
        {LIST_STARPORT,
         {COMBO_STARPORT_UNIT, FIELD_STARPORT_COUNT},
         BUTTON_STARPORT_WRITE,
         BUTTON_STARPORT_ADD,
         BUTTON_STARPORT_DELETE,
         {first_unit, "0"},
         {{COMBO_STARPORT_UNIT, 4}},
         {{FIELD_STARPORT_COUNT, "12"}},
         {fifth_unit, "12"}},
        {LIST_GROUPS,
         {COMBO_GROUP_HOUSE, COMBO_GROUP_AI, COMBO_GROUP_TYPE, SPIN_GROUP_MIN, SPIN_GROUP_MAX},
         BUTTON_GROUP_WRITE,
         BUTTON_GROUP_ADD,
         BUTTON_GROUP_DELETE,
         {"hark", "normal", "foot", "1", "1"},
         {{COMBO_GROUP_HOUSE, 3},
          {COMBO_GROUP_AI, 1},
          {COMBO_GROUP_TYPE, 2},
          {SPIN_GROUP_MIN, 4},
          {SPIN_GROUP_MAX, 9}},
         {},
         {"frm", "kamikadze", "track", "4", "9"}},
        {LIST_REINFORCEMENTS,
         {COMBO_REINFORCEMENT_HOUSE, COMBO_REINFORCEMENT_UNIT, FIELD_REINFORCEMENT_POSITION,
          SPIN_REINFORCEMENT_TIME, SPIN_REINFORCEMENT_REPEAT},
         BUTTON_REINFORCEMENT_WRITE,
         BUTTON_REINFORCEMENT_ADD,
         BUTTON_REINFORCEMENT_DELETE,
         {"hark", first_unit, "7", "1", "1"},
         {{COMBO_REINFORCEMENT_HOUSE, 4},
          {COMBO_REINFORCEMENT_UNIT, 4},
          {SPIN_REINFORCEMENT_TIME, 0},
          {SPIN_REINFORCEMENT_REPEAT, 0}},
         {{FIELD_REINFORCEMENT_POSITION, "12"}},
         // The repeat's spin box stops at 1.
         {"srd", fifth_unit, "12", "0", "1"}},
    };
    // The mission's rows of a list, which the list shows.
    const auto rows_held = [](int list) {
        const maps::MissionLists& lists = maps::state().mission_lists;
        return list == LIST_STARPORT ? lists.starport.size()
               : list == LIST_GROUPS ? lists.groups.size()
                                     : lists.reinforcements.size();
    };
    for (const Case& c : cases) {
        const int before = m.item_count(c.list);
        ASSERT_EQ(rows_held(c.list), std::size_t(before)) << c.list;
        click(c.add);
        ASSERT_EQ(m.item_count(c.list), before + 1) << c.list;
        EXPECT_EQ(rows_held(c.list), std::size_t(before + 1)) << c.list;
        EXPECT_EQ(m.state(c.list), before) << c.list;
        EXPECT_EQ(row_of(c.list, before), c.added) << c.list;
        EXPECT_EQ(editors_of(c.editors), c.added) << c.list;

        for (const auto& [editor, choice] : c.choices)
            pick(editor, choice);
        for (const auto& [editor, text] : c.typed)
            type(editor, text);
        click(c.write);
        EXPECT_EQ(row_of(c.list, before), c.written) << c.list;

        // A second row; clicking the first copies it into the editors.
        click(c.add);
        EXPECT_EQ(editors_of(c.editors), c.added) << c.list;
        m.user_select_row(c.list, before);
        idle();
        EXPECT_EQ(editors_of(c.editors), c.written) << c.list;

        // "del" removes the selected row only; with none selected it does nothing.
        click(c.del);
        ASSERT_EQ(m.item_count(c.list), before + 1) << c.list;
        EXPECT_EQ(rows_held(c.list), std::size_t(before + 1)) << c.list;
        EXPECT_EQ(row_of(c.list, before), c.added) << c.list;
        click(c.del);
        EXPECT_EQ(m.item_count(c.list), before + 1) << c.list;
        click(c.write);
        EXPECT_EQ(row_of(c.list, before), c.added) << c.list;
    }
}

TEST_F(MissionPanel, UpgradeSpinChangesMarkTheUpgradesChanged)
{
    start();
    select(0);
    open_settings();
    MapPageState& page = shelltest::page_of<MapEditorPage>().state();
    ASSERT_EQ(page.upgrades_changed, 0);
    // Other settings leave the flag alone.
    type(FIELD_TIMER, "40");
    pick(SPIN_GROUP_MIN, 3);
    EXPECT_EQ(page.upgrades_changed, 0);
    pick(FIRST_UPGRADE_SPIN + 23, 7);
    EXPECT_EQ(page.upgrades_changed, 1);
    const maps::UpgradeRowEdit edit = upgrade_row_from_controls(page);
    EXPECT_EQ(edit.row, 2);
    EXPECT_EQ(edit.values[2][7], 7);
    EXPECT_EQ(edit.values[1][0], 1); // maximum, light factory, as loaded
    // Selecting the map again takes the flag back.
    select(0);
    EXPECT_EQ(page.upgrades_changed, 0);
}

// The settings read from the controls are what loading gave, for every sample mission.
TEST_F(MissionPanel, EveryLoadedMissionReadsBackFromTheControls)
{
    start();
    for (int slot = 0; slot < MAP_SLOT_COUNT; ++slot) {
        select(slot);
        ASSERT_NE(maps::state().map_size, 0) << slot;
        const maps::MissionForm loaded = maps::mission_form_from_state();
        const maps::MissionForm shown = mission_form_from_controls();
        EXPECT_EQ(shown.lose_picture, loaded.lose_picture) << slot;
        EXPECT_EQ(shown.win_picture, loaded.win_picture) << slot;
        EXPECT_EQ(shown.briefing_picture, loaded.briefing_picture) << slot;
        EXPECT_EQ(shown.map_number, loaded.map_number) << slot;
        EXPECT_EQ(shown.scale_32, loaded.scale_32) << slot;
        EXPECT_EQ(shown.timer, loaded.timer) << slot;
        EXPECT_EQ(shown.win_checked, loaded.win_checked) << slot;
        EXPECT_EQ(shown.lose_checked, loaded.lose_checked) << slot;
        EXPECT_EQ(shown.credits, loaded.credits) << slot;
        EXPECT_EQ(shown.max_units, loaded.max_units) << slot;
        EXPECT_EQ(shown.spice_limit, loaded.spice_limit) << slot;
        EXPECT_EQ(shown.lists, loaded.lists) << slot;
        // Each list control shows its list's rows.
        EXPECT_EQ(ui::model().item_count(LIST_STARPORT), int(loaded.lists.starport.size())) << slot;
        EXPECT_EQ(ui::model().item_count(LIST_GROUPS), int(loaded.lists.groups.size())) << slot;
        EXPECT_EQ(ui::model().item_count(LIST_REINFORCEMENTS),
                  int(loaded.lists.reinforcements.size()))
            << slot;
    }
}

} // namespace
