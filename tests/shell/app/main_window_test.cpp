// The main window after start-up: the page bar switches pages (showing and hiding their control
// ranges and the item browser), refills the browser and re-selects the remembered rows; the
// browser's heads route selection, Save and right clicks by kind.
#include "platform/ui/model.h"
#include "shell/about/about_page.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/page_buttons.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/page_switch.h"
#include "shell/app/registry.h"
#include "shell/app/startup.h"
#include "shell/app/state.h"
#include "shell/buildings/buildings_page.h"
#include "shell/map_editor/map_page.h"
#include "shell/mentats/mentat_page.h"
#include "shell/metatile_editor/metatile_page.h"
#include "shell/options/build_rom.h"
#include "shell/options/options_page.h"
#include "shell/page_of.h"
#include "shell/palette_editor/palette_editor.h"
#include "shell/program_fixture.h"
#include "shell/recording_page.h"
#include "shell/sounds/sounds_page.h"
#include "shell/texts/dialogs_page.h"
#include "shell/texts/language_page.h"
#include "shell/units/units_page.h"
#include "sound/sound_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using shelltest::ProgramTest;

// One control that stands for each page's range (and the music collection's, which only its
// own page shows).
struct PageProbe {
    int page;
    int control;
};
const PageProbe PROBES[] = {
    {1, 39},  {1, 162}, {2, 258},  {3, 430},  {4, 454},  {5, 566},
    {6, 615}, {7, 815}, {8, 1168}, {8, 1239}, {9, 1479}, {10, 2175},
};

class MainWindow : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        splash_off();
        shell::Registry& r = shell::state().registry;
        ASSERT_EQ(shell::start_up(options), shell::StartupResult::READY);
        // Probes where no page has made its controls yet (the pages that exist keep theirs).
        ui::Model& m = ui::model();
        m.use_window(0);
        for (const PageProbe& probe : PROBES) {
            if (!m.control_exists(probe.control))
                m.create_control(probe.control, ui::ControlKind::BUTTON, 0, 0, 10, 10);
        }
        if (!m.control_exists(484))
            m.create_control(484, ui::ControlKind::LIST, 0, 0, 10, 10);
        for (int page = 2; page <= static_cast<int>(shell::pages_by_number().size()); ++page)
            shell::show_page_gadgets(page, 1);
        // Stand-ins for the Units page's kind, which start-up has registered.
        shell::BrowserKindHooks units = r.kind_hooks(shell::UNITS_KIND);
        units.rows = [] { return rows("unit", 32); };
        units.on_select = [this] {
            shell::state()
                .registry.main_page_of_button(shell::BUTTON_UNITS)
                ->owner->remember_row(ui::model().state(126));
            ++selections;
        };
        r.stand_in_kind_hooks(shell::UNITS_KIND, units);
        ASSERT_FALSE(shell::run_event_loop(shell::LoopMode::UNTIL_IDLE));
    }

    static std::vector<shell::BrowserRow> rows(const std::string& name, int count)
    {
        std::vector<shell::BrowserRow> out;
        for (int i = 1; i <= count; ++i)
            out.push_back({{name + std::to_string(i), name + ".bin"}});
        return out;
    }

    void select_row(int row)
    {
        ui::model().user_select_row(shell::LIST_ITEMS, row);
        shell::run_event_loop(shell::LoopMode::UNTIL_IDLE);
    }

    bool visible(int control) { return ui::model().control_visible(control); }

    int selections = 0;
};

TEST_F(MainWindow, StartsOnTheUnitsPageWithItsButtonHighlighted)
{
    EXPECT_EQ(shell::state().current_page_index, 1);
    EXPECT_EQ(shell::state().current_page, 0);
    EXPECT_EQ(ui::model().find_control(shell::BUTTON_UNITS)->picture, 129);
    EXPECT_EQ(ui::model().find_control(shell::BUTTON_ABOUT)->picture, 549);
    EXPECT_EQ(ui::model().find_control(shell::BUTTON_ABOUT)->tooltip, "About | О программе");
    EXPECT_EQ(ui::model().find_control(shell::CANVAS_BUILD_ROM)->tooltip,
              "Build rom | Собрать ром");
    EXPECT_EQ(ui::model().item_count(shell::LIST_ITEMS), 32);
    for (const PageProbe& probe : PROBES)
        EXPECT_EQ(visible(probe.control), probe.page == 1) << probe.control;
}

TEST_F(MainWindow, EachPageButtonShowsItsPageAndTheBrowserWhereItBelongs)
{
    const struct {
        int button;
        int page;
        bool browser;
    } cases[] = {
        {shell::BUTTON_BUILDINGS, 2, true},        {shell::BUTTON_DIALOGS, 3, false},
        {shell::BUTTON_SOUNDS, 4, true},           {shell::BUTTON_ABOUT, 5, false},
        {shell::BUTTON_LANGUAGE, 6, false},        {shell::BUTTON_OPTIONS, 7, false},
        {shell::BUTTON_MAP_EDITOR, 8, true},       {shell::BUTTON_MENTATS, 9, false},
        {shell::BUTTON_METATILE_EDITOR, 10, true}, {shell::BUTTON_UNITS, 1, true},
    };
    for (const auto& c : cases) {
        click(c.button);
        SCOPED_TRACE(c.page);
        EXPECT_EQ(shell::state().current_page_index, c.page);
        EXPECT_EQ(shell::state().current_page, c.button);
        for (const PageProbe& probe : PROBES)
            EXPECT_EQ(visible(probe.control), probe.page == c.page) << probe.control;
        EXPECT_FALSE(visible(484));
        for (int control : {124, 125, 126})
            EXPECT_EQ(visible(control), c.browser) << control;
        for (int p = 1; p <= static_cast<int>(shell::pages_by_number().size()); ++p) {
            const shell::PageButton* button = shell::page_button(p);
            EXPECT_EQ(ui::model().find_control(button->control)->picture,
                      p == c.page ? button->highlighted_picture : button->normal_picture);
        }
        EXPECT_EQ(ui::model().find_control(shell::LIST_ITEMS)->rect.height,
                  c.page == 8 ? 455 : 485);
    }
}

TEST_F(MainWindow, PageSwitchRefillsTheBrowserAndReselectsTheRememberedRow)
{
    select_row(5);
    EXPECT_EQ(selections, 1); // the click that follows the change is not handled again
    EXPECT_EQ(
        shell::state().registry.main_page_of_button(shell::BUTTON_UNITS)->owner->remembered_row(),
        5);

    click(shell::BUTTON_OPTIONS);
    EXPECT_FALSE(visible(shell::LIST_ITEMS));
    click(shell::BUTTON_BUILDINGS);
    EXPECT_EQ(ui::model().text(shell::FRAME_ITEM_BROWSER), "buildings found | найденные здания");
    EXPECT_EQ(ui::model().item_count(shell::LIST_ITEMS), 19);
    EXPECT_EQ(ui::model().state(shell::LIST_ITEMS), -1);

    click(shell::BUTTON_UNITS);
    EXPECT_TRUE(visible(shell::LIST_ITEMS));
    EXPECT_EQ(ui::model().text(shell::FRAME_ITEM_BROWSER), "units found | найденные юниты");
    EXPECT_EQ(ui::model().item_count(shell::LIST_ITEMS), 32);
    EXPECT_EQ(ui::model().state(shell::LIST_ITEMS), 5);
    EXPECT_EQ(ui::model().item_text(shell::LIST_ITEMS, 5, 0), "unit6");
}

TEST_F(MainWindow, TheBrowserColumnsFollowTheKind)
{
    const auto titles = [] {
        std::vector<std::string> out;
        for (int i = 0; i < ui::model().column_count(shell::LIST_ITEMS); ++i)
            out.push_back(ui::model().column_title(shell::LIST_ITEMS, i));
        return out;
    };
    click(shell::BUTTON_METATILE_EDITOR);
    EXPECT_EQ(titles(), (std::vector<std::string>{"id", "sz", "mttl", "time"}));
    EXPECT_EQ(ui::model().text(shell::FRAME_ITEM_BROWSER), "animations | анимации");
    click(shell::BUTTON_SOUNDS);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Filename", ""}));
    click(shell::BUTTON_MAP_EDITOR);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Name", "Mission"}));
    EXPECT_EQ(ui::model().item_count(shell::LIST_ITEMS), 45);
}

TEST_F(MainWindow, UnsavedMetatilesOnlyAskTheQuestion)
{
    shelltest::RecordingPage& page = shelltest::add_recording_page();
    page.unsaved = true;
    const auto asked = [&page] {
        return std::count(page.calls.begin(), page.calls.end(), "ask and reset");
    };
    shelltest::page_of<shell::MapEditorPage>().state().list_row = 7;
    click(shell::BUTTON_OPTIONS);
    EXPECT_EQ(asked(), 1);
    EXPECT_EQ(shell::state().current_page_index, 1);
    EXPECT_EQ(shelltest::page_of<shell::MapEditorPage>().state().list_row, -1);
    // Answered No, the remembered row stays.
    page.reset_chosen = false;
    shelltest::page_of<shell::MapEditorPage>().state().list_row = 7;
    click(shell::BUTTON_PALETTE_EDITOR);
    EXPECT_EQ(asked(), 2);
    EXPECT_EQ(shelltest::page_of<shell::MapEditorPage>().state().list_row, 7);
    // The Metatile Editor's own button does not ask.
    click(shell::BUTTON_METATILE_EDITOR);
    EXPECT_EQ(asked(), 2);
    EXPECT_EQ(shell::state().current_page_index, 10);
}

TEST_F(MainWindow, SaveRunsTheKindsSaveAndOnlyAnimationsWithoutARow)
{
    int saved_units = 0, saved_animations = 0;
    shell::Registry& r = shell::state().registry;
    shell::BrowserKindHooks units = r.kind_hooks(shell::UNITS_KIND);
    units.on_save = [&] { ++saved_units; };
    r.stand_in_kind_hooks(shell::UNITS_KIND, units);
    shell::BrowserKindHooks animations = r.kind_hooks(shell::ANIMATIONS_KIND);
    animations.on_save = [&] { ++saved_animations; };
    r.stand_in_kind_hooks(shell::ANIMATIONS_KIND, animations);
    click(shell::BUTTON_SAVE);
    EXPECT_EQ(saved_units, 0);
    select_row(3);
    click(shell::BUTTON_SAVE, ui::TYPE_RIGHT_CLICK);
    EXPECT_EQ(saved_units, 0);
    click(shell::BUTTON_SAVE);
    EXPECT_EQ(saved_units, 1);
    EXPECT_EQ(shell::state().save_row, 3);
    click(shell::BUTTON_METATILE_EDITOR);
    click(shell::BUTTON_SAVE);
    EXPECT_EQ(saved_animations, 1);
}

TEST_F(MainWindow, RightClickOpensTheKindsMenu)
{
    select_row(2);
    click(shell::LIST_ITEMS, ui::TYPE_RIGHT_CLICK);
    EXPECT_EQ(ui::model().menus().last_popup(), shell::MENU_UNITS);
    click(shell::BUTTON_MAP_EDITOR);
    select_row(0);
    shell::state().over_save_button[shell::PAGE_MAP_EDITOR] = 1;
    click(shell::LIST_ITEMS, ui::TYPE_RIGHT_CLICK);
    EXPECT_EQ(ui::model().menus().last_popup(), shell::MENU_MAPS);
    EXPECT_EQ(shell::state().over_save_button[shell::PAGE_MAP_EDITOR], 0);
    const ui::MenuItem* item = ui::model().menus().find_item(shell::MENU_MAPS, 33);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text, "Export to yaml | Экспортировать в yaml");
}

// The editor's own window disables the main window while it is open (the tool-window rule's
// tests); the button highlights itself meanwhile and gives the page back after.
TEST_F(MainWindow, PaletteEditorRunsWithItsButtonHighlighted)
{
    click(shell::BUTTON_BUILDINGS);
    // The button is the asker here; the editor only looks at the buttons while it runs.
    struct Editor final : shell::iface::PaletteEditor {
        int highlighted_meanwhile = -1;
        void run() override
        {
            highlighted_meanwhile = ui::model().find_control(shell::BUTTON_PALETTE_EDITOR)->picture;
            EXPECT_EQ(ui::model().find_control(shell::BUTTON_BUILDINGS)->picture, 132);
        }
    };
    auto editor = std::make_unique<Editor>();
    const int& highlighted_meanwhile = editor->highlighted_meanwhile;
    shell::state().registry.stand_in<shell::iface::PaletteEditor>(std::move(editor));
    click(shell::BUTTON_PALETTE_EDITOR);
    EXPECT_EQ(highlighted_meanwhile, 916);
    EXPECT_TRUE(ui::model().find_window(shell::MAIN_WINDOW)->enabled);
    EXPECT_EQ(ui::model().find_control(shell::BUTTON_PALETTE_EDITOR)->picture, 917);
    EXPECT_EQ(ui::model().find_control(shell::BUTTON_BUILDINGS)->picture, 131);
    EXPECT_EQ(shell::state().current_page_index, 2);
}

TEST_F(MainWindow, PageSwitchStopsTheSound)
{
    shell::State& s = shell::state();
    shelltest::keep_gems_project("gems/song.cfg");
    ASSERT_EQ(s.players.gems_project(), "gems/song.cfg");
    const auto heard = std::make_shared<std::vector<shell::MusicNews>>();
    s.players.follow_music([heard](shell::MusicNews news) { heard->push_back(news); });
    click(shell::BUTTON_OPTIONS);
    EXPECT_TRUE(s.players.stop_requested());
    ASSERT_EQ(heard->size(), 1u) << "whoever follows the music is told once";
    EXPECT_TRUE(heard->front().leave);
    EXPECT_TRUE(heard->front().ended);
    EXPECT_TRUE(s.players.gems_project().empty());
}

TEST_F(MainWindow, FreeingGeneratedControlsLeavesTheFixedOnes)
{
    ui::Model& m = ui::model();
    for (int n : {255, 299, 300, 418, 419})
        m.create_control(n, ui::ControlKind::BUTTON, 0, 0, 5, 5);
    shell::free_building_extras();
    EXPECT_FALSE(m.control_exists(300));
    EXPECT_FALSE(m.control_exists(418));
    EXPECT_TRUE(m.control_exists(255));
    EXPECT_TRUE(m.control_exists(299));
    EXPECT_TRUE(m.control_exists(419));
    // show_page_gadgets skips the generated numbers that do not exist and ignores page 11.
    shell::show_page_gadgets(1, 1);
    EXPECT_FALSE(visible(39));
    shell::show_page_gadgets(11, 0);
    EXPECT_FALSE(visible(39));
}

// A page of the test's own, added as every page is: the core switches to it in the steps every
// page takes, from what it declares, and names nothing of it.
const shell::BrowserKind PEOPLE_KIND{"people | люди", {{"Name", 120}, {"File", 67}}};
std::vector<std::string>* own_page_log = nullptr;

// The program without the About page's line, whose slot a page of the test's own takes: the bar
// is full.
class MainWindowWithFreeSlot : public MainWindow {
protected:
    static constexpr int FREE_SLOT = 10;
    void SetUp() override
    {
        std::erase(options.pages, &shell::make_about_page);
        MainWindow::SetUp();
    }
};

TEST_F(MainWindowWithFreeSlot, APageOfItsOwnSwitchesInTheStepsEveryPageTakes)
{
    constexpr int PAGE = 11;
    constexpr int BUTTON = 3000;
    shell::MainPage page{{PAGE, BUTTON, FREE_SLOT, 130, 129, "People | Люди"}};
    page.kind = &PEOPLE_KIND;
    shell::Registry& r = shell::state().registry;
    r.set_kind_hooks(PEOPLE_KIND, {.rows = [] { return rows("person", 4); }});
    shelltest::RecordingPage& face = shelltest::add_recording_page(PAGE, page);
    own_page_log = &face.calls;
    // What the core does with the page, without the loop's turns.
    const auto switch_calls = [&face] {
        std::vector<std::string> calls;
        for (const std::string& call : face.calls) {
            if (call != "loop turn")
                calls.push_back(call);
        }
        return calls;
    };
    face.row = 2;
    r.add_controls({BUTTON}, shell::on_page_button);
    // The switch's stop tells whoever follows the music.
    shell::state().players.follow_music([](shell::MusicNews news) {
        if (own_page_log && news.leave && news.ended)
            own_page_log->push_back("sound stopped");
    });
    ui::model().use_window(shell::MAIN_WINDOW);
    ui::model().create_control(BUTTON, ui::ControlKind::PICTURE_BUTTON, 945,
                               shell::page_bar_y(FREE_SLOT), 65, 48);

    face.opens = false;
    click(BUTTON);
    EXPECT_EQ(switch_calls(), std::vector<std::string>{"may open"});
    EXPECT_EQ(shell::state().current_page_index, 1);

    face.calls.clear();
    face.opens = true;
    click(BUTTON);
    EXPECT_EQ(switch_calls(), (std::vector<std::string>{"may open", "sound stopped", "opening",
                                                        "controls shown", "opened"}));
    EXPECT_EQ(shell::state().current_page_index, PAGE);
    EXPECT_EQ(shell::state().current_page, BUTTON);
    EXPECT_EQ(ui::model().find_control(BUTTON)->picture, 129);
    EXPECT_EQ(ui::model().find_control(shell::BUTTON_UNITS)->picture, 130);
    EXPECT_EQ(ui::model().text(124), "people | люди");
    EXPECT_EQ(ui::model().item_count(shell::LIST_ITEMS), 4);
    EXPECT_EQ(ui::model().state(shell::LIST_ITEMS), 2);
    // Every other page hidden (the About page's probe stands for no page here).
    for (const PageProbe& probe : PROBES) {
        if (probe.page != shell::PAGE_ABOUT)
            EXPECT_FALSE(visible(probe.control)) << probe.control;
    }

    // Every switch stops the sound: the page's log is left to the page.
    shell::state().players.follow_music(nullptr);
    face.calls.clear();
    click(shell::BUTTON_UNITS);
    EXPECT_EQ(switch_calls(), (std::vector<std::string>{"controls hidden"}));
    EXPECT_EQ(ui::model().find_control(BUTTON)->picture, 130);
    own_page_log = nullptr;
}

} // namespace
