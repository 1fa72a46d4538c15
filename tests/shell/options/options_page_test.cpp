// The Options page on a copy of the sample tree: each control writes its setting at once, the
// settings are read back after a restart, and the plugins window writes what changed.
#include "shell/options/options_page.h"
#include "shell/recording_page.h"

#include "buildtree/ini_values.h"
#include "buildtree/plugin_files.h"
#include "buildtree/state.h"
#include "maps/map_lists.h"
#include "maps/state.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/settings.h"
#include "shell/app/state.h"
#include "shell/map_editor/map_browser_menu.h"
#include "shell/map_editor/map_page.h"
#include "shell/options/build_options.h"
#include "shell/options/build_rom.h"
#include "shell/options/plugins_window.h"
#include "shell/page_of.h"
#include "shell/shell_fixture.h"
#include "support/temp_tree.h"
#include "support/test_env.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class OptionsPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(tree() / "ZOQ");
        shelltest::set_folders(tree());
        shell::read_build_rom_info();
        open_page();
    }
    void open_page()
    {
        ui::model().open_window(shell::MAIN_WINDOW, 0, 0, 1015, 680, "ZOQ");
        if (shelltest::page_shown_as(shell::PAGE_OPTIONS) == nullptr)
            shell::state().registry.add_page(shell::make_options_page());
        shelltest::page_shown_as(shell::PAGE_OPTIONS)->create_controls();
    }
    // A user's click on the control, handled as the loop hands it over.
    void click(int control, int type = ui::TYPE_LEFT_CLICK)
    {
        ui::model().user_click(control, type);
        while (const auto event = ui::model().poll_event()) {
            if (event->kind == ui::EVENT_CONTROL)
                shell::on_options_control(*event);
        }
    }
    std::string setting(const std::string& key) const
    {
        return buildtree::read_ini_string(tree() / "ZOQ" / "ZOQ.ini", "MAIN", key);
    }
    std::string options_file() const { return testenv::read_bytes(tree() / "build_rom_info.asm"); }

    const fs::path& tree() const { return m_tree.path(); }
    // Beside the tree, for the files that are not the tree's.
    const fs::path& outside() const { return m_tree.outside(); }

private:
    testenv::TempTree m_tree{testenv::TreeStart::SAMPLE, shelltest::reset_every_state};
};

TEST_F(OptionsPageTest, EachCheckBoxWritesItsKeyAndSurvivesARestart)
{
    struct Case {
        int control;
        const char* key;
        const char* ticked;
        const char* cleared;
    };
    const Case cases[] = {
        {shell::CHECK_SPLASH, "SplashScreen", "1", "2"},
        {shell::CHECK_GEMS_GAME, "GEMSGame", "1", "2"},
        {shell::CHECK_GEMS_INTRO, "GEMSIntro", "1", "2"},
        {shell::CHECK_AUTO_CONVERT, "AutoConvert", "1", "2"},
        {shell::CHECK_DITHER, "Dither", "1", "0"},
        {shell::CHECK_WELCOME_SOUND, "WelcomeSound", "1", "0"},
        {shell::CHECK_ALT_BAT, "AltBatFileEnable", "1", "0"},
        {shell::CHECK_MISSION_CHECKS, "DisableMissionChecks", "1", "0"},
    };
    for (const Case& c : cases) {
        click(c.control);
        EXPECT_EQ(setting(c.key), c.ticked) << c.key;
        click(c.control);
        EXPECT_EQ(setting(c.key), c.cleared) << c.key;
        click(c.control);
    }
    EXPECT_EQ(shell::state().dither_enabled, 1);
    // The setting follows at once, so the next map edit or save uses it.
    EXPECT_EQ(shell::state().mission_checks_disabled, 1);

    // A restart reads them back and the page shows them ticked.
    shelltest::reset_every_state();
    shelltest::set_folders(tree());
    shell::read_settings();
    shell::read_build_rom_info();
    open_page();
    for (const Case& c : cases)
        EXPECT_EQ(ui::model().state(c.control), 1) << c.key;
}

TEST_F(OptionsPageTest, UnchangedStateWritesNothingAndOtherEventsAreIgnored)
{
    // A change event without a click on the left-click-only boxes writes nothing.
    for (int control : {shell::CHECK_DITHER, shell::CHECK_WELCOME_SOUND, shell::CHECK_NEW_GEMS,
                        shell::CHECK_SINGLE_SPICE}) {
        ui::Event event;
        event.kind = ui::EVENT_CONTROL;
        event.control = control;
        event.type = ui::TYPE_RIGHT_CLICK;
        ui::model().set_state(control, 1 - ui::model().state(control));
        shell::on_options_control(event);
    }
    // 824 and 827 write only a changed state.
    ui::Event event;
    event.kind = ui::EVENT_CONTROL;
    event.control = shell::CHECK_ALT_BAT;
    shell::on_options_control(event);
    event.control = shell::CHECK_MISSION_CHECKS;
    shell::on_options_control(event);
    EXPECT_FALSE(fs::exists(tree() / "ZOQ" / "ZOQ.ini"));
    EXPECT_EQ(options_file(), testenv::read_bytes(testenv::sample_tree() / "build_rom_info.asm"));
}

// The notices of the tile set counted, each checked to come while the main window is disabled.
class TilesetNotices final : public shell::Page {
public:
    void register_handlers(shell::Registry& registry) override
    {
        registry.listen(shell::Document::TILESET, [this](const shell::Notice&) {
            EXPECT_FALSE(ui::model().find_window(shell::MAIN_WINDOW)->enabled);
            ++m_heard;
        });
    }

    bool unsaved_at_end() const override { return HOLDS_NO_EDITS; }

    static const int& add()
    {
        auto page = std::make_unique<TilesetNotices>();
        const int& heard = page->m_heard;
        shell::state().registry.add_page(std::move(page));
        return heard;
    }

private:
    int m_heard = 0;
};

TEST_F(OptionsPageTest, BuildOptionSwitchesRewriteTheOptionsFile)
{
    // The Map Editor page declares its row forgotten with the map.
    shell::state().registry.add_page(shell::make_map_editor_page());
    shelltest::page_of<shell::MapEditorPage>().state().list_row = 4;
    maps::state().map_list = {};
    click(shell::CHECK_X128);
    EXPECT_NE(options_file().find("EXPANDED_MAP    = 1\t"), std::string::npos);
    // The map lists read again for the map size switched to.
    const std::string first_map = maps::state().map_list[0].map;
    EXPECT_FALSE(first_map.empty());
    maps::state().map_list = {};
    maps::load_map_lists("1");
    EXPECT_EQ(first_map, maps::state().map_list[0].map);
    EXPECT_EQ(shelltest::page_of<shell::MapEditorPage>().state().list_row, -1);
    click(shell::CHECK_EXT_RES);
    EXPECT_NE(options_file().find("EXT_RES         = 1\t"), std::string::npos);
    click(shell::CHECK_NEW_GEMS);
    EXPECT_NE(options_file().find("NEW_SOUND_DRV   = 1\t"), std::string::npos);
    click(shell::CHECK_SINGLE_SPICE);
    EXPECT_NE(options_file().find("MAP_LOADMODIF   = 1 "), std::string::npos);
    click(shell::CHECK_X128);
    EXPECT_NE(options_file().find("EXPANDED_MAP    = 0\t"), std::string::npos);
}

// A hand-kept options file: an "equ" switch is read as on, and a click changes only its own
// equate's operand (no EXT_RES line is made up, the unknown DEBUG_MENU line stays).
TEST_F(OptionsPageTest, ASwitchChangesOnlyItsOwnOperandInAHandKeptFile)
{
    const std::string kept = "EXPANDED_MAP\tequ\t1\t; 128x128\n"
                             "DEBUG_MENU = 1\n"
                             "* sound\n"
                             "NEW_SOUND_DRV\tEQU\t$0\n"
                             "MAP_LOADMODIF:\t=\t0\n"
                             "TEST_HOUSE = 6";
    testenv::write_bytes(tree() / "build_rom_info.asm", kept);
    ui::model().close_window(shell::MAIN_WINDOW);
    shell::read_build_rom_info();
    open_page();
    EXPECT_EQ(ui::model().state(shell::CHECK_X128), 1);
    click(shell::CHECK_SINGLE_SPICE);
    std::string expected = kept;
    expected.replace(expected.find("\t=\t0") + 3, 1, "1");
    EXPECT_EQ(options_file(), expected);
    click(shell::CHECK_NEW_GEMS);
    expected.replace(expected.find("$0"), 2, "$1");
    EXPECT_EQ(options_file(), expected);
}

// EXPANDED_MAP and EXT_RES are on as the tree's sources test them ("if EXPANDED_MAP=1"): the
// check boxes, the map lists, the slot paths, "Open map folder" and the ROM's name agree.
TEST_F(OptionsPageTest, ExpandedMapAndWideScreenAreOnlyOnWhenTheirValueIsOne)
{
    const std::string sample = options_file();
    const std::pair<const char*, bool> cases[] = {{"0", false}, {"1", true}, {"2", false},
                                                  {"01", true}, {"", false}, {"$1", true},
                                                  {"00", false}};
    for (const auto& [value, on] : cases) {
        std::string text = sample;
        for (const char* key : {"EXPANDED_MAP    = 0", "EXT_RES         = 0"}) {
            const std::size_t at = text.find(key);
            ASSERT_NE(at, std::string::npos);
            text.replace(at, std::string(key).size(), std::string(key).substr(0, 18) + value);
        }
        testenv::write_bytes(tree() / "build_rom_info.asm", text);
        ui::model().close_window(shell::MAIN_WINDOW);
        shell::read_build_rom_info();
        open_page();
        const shell::State& s = shell::state();
        ASSERT_EQ(s.expanded_map_option, value);
        EXPECT_EQ(ui::model().state(shell::CHECK_X128), on ? 1 : 0) << value;
        EXPECT_EQ(ui::model().state(shell::CHECK_EXT_RES), on ? 1 : 0) << value;
        EXPECT_EQ(shell::rom_file_name(s.expanded_map_option, s.ext_res_option),
                  on ? "VuzeReri_r82_x128_480x464_NEW.bin" : "VuzeReri_r82_NEW.bin")
            << value;
        maps::state().map_list = {};
        maps::load_map_lists(s.expanded_map_option);
        const std::string map = maps::slot_map_path(0, s.expanded_map_option);
        ASSERT_FALSE(map.empty()) << value;
        EXPECT_EQ(map.rfind("x128\\", 0) == 0, on) << map;
        const std::string folder = shell::slot_file_folder(tree(), maps::state().map_list[0].map,
                                                           false, s.expanded_map_option);
        EXPECT_EQ(folder.find("x128") != std::string::npos, on) << folder;
    }
}

TEST_F(OptionsPageTest, EmulatorAndBatFileDialogs)
{
    const fs::path emulator = outside() / "blastem";
    testenv::write_bytes(emulator, "x");
    ui::headless().answer_text(emulator.string());
    click(shell::BUTTON_EMULATOR);
    EXPECT_EQ(ui::model().text(shell::FIELD_EMULATOR), emulator.string());
    EXPECT_EQ(setting("EmulatorPath"), emulator.string());
    EXPECT_EQ(shell::state().emulator_path, emulator.string());

    // Cancelled while the emulator exists: nothing changes.
    ui::headless().answer_text("");
    click(shell::BUTTON_EMULATOR);
    EXPECT_EQ(ui::headless().shown().back().start, emulator.string());
    EXPECT_EQ(setting("EmulatorPath"), emulator.string());

    // Cancelled after the emulator vanished: "*", so that Build rom asks again.
    fs::remove(emulator);
    ui::headless().answer_text("");
    click(shell::BUTTON_EMULATOR);
    EXPECT_EQ(setting("EmulatorPath"), "*");
    EXPECT_EQ(shell::state().emulator_path, "*");
    EXPECT_EQ(ui::model().text(shell::FIELD_EMULATOR), "");

    const std::string bat = (outside() / "my build.bat").string();
    ui::headless().answer_text(bat);
    click(shell::BUTTON_ALT_BAT);
    EXPECT_EQ(ui::headless().shown().back().start, (tree() / "Build_rom.bat").string());
    EXPECT_EQ(ui::headless().shown().back().title,
              "choose path to bat file | укажите путь bat файла");
    EXPECT_EQ(ui::model().text(shell::FIELD_ALT_BAT), "my build.bat");
    EXPECT_EQ(setting("AltBatFileName"), bat);
    ui::headless().answer_text("");
    click(shell::BUTTON_ALT_BAT);
    EXPECT_EQ(shell::state().alt_bat_file_name, bat);
}

// Blanks around "=" and around a value, as hand-edited files have them, are no part of the value:
// the page shows the setting and the file chooser opens at the path.
TEST_F(OptionsPageTest, SettingsWrittenWithBlanksAroundTheirValuesReadAsTheValues)
{
    const fs::path emulator = outside() / "my emu.exe";
    testenv::write_bytes(emulator, "x");
    testenv::write_bytes(tree() / "ZOQ" / "ZOQ.ini",
                         "[MAIN]\r\nDither = 1\r\nEmulatorPath = " + emulator.string() + " \r\n");
    shell::read_settings();
    open_page();
    EXPECT_EQ(ui::model().state(shell::CHECK_DITHER), 1);
    EXPECT_EQ(shell::state().dither_enabled, 1);
    EXPECT_EQ(ui::model().text(shell::FIELD_EMULATOR), emulator.string());
    ui::headless().answer_text("");
    click(shell::BUTTON_EMULATOR);
    EXPECT_EQ(ui::headless().shown().back().start, emulator.string());
}

// ZOQ.ini is Windows-1251: a path with letters it lacks would come back with "?" in their place,
// so it is refused with a box naming them and the setting stays as it was; a Cyrillic path fits.
TEST_F(OptionsPageTest, PathsTheSettingsFileCannotHoldAreRefusedAndCyrillicOnesComeBack)
{
    const fs::path ini = tree() / "ZOQ" / "ZOQ.ini";
    testenv::write_bytes(ini,
                         "[MAIN]\r\nEmulatorPath=/usr/bin/blastem\r\nAltBatFileName=/b.bat\r\n");
    shell::read_settings();
    struct Case {
        int button;
        int field;
        std::string shell::State::*setting;
        const char* key;
    };
    using shell::State;
    const Case cases[] = {
        {shell::BUTTON_EMULATOR, shell::FIELD_EMULATOR, &State::emulator_path, "EmulatorPath"},
        {shell::BUTTON_ALT_BAT, shell::FIELD_ALT_BAT, &State::alt_bat_file_name, "AltBatFileName"},
    };
    for (const Case& c : cases) {
        const std::string before = testenv::read_bytes(ini);
        const std::string field = ui::model().text(c.field);
        const std::string setting = shell::state().*c.setting;
        testenv::take_boxes();
        ui::headless().answer_text("/home/jörg/émulateurs/gens");
        testenv::expect_boxes(1);
        click(c.button);
        const std::vector<std::string> boxes = testenv::take_boxes();
        ASSERT_FALSE(boxes.empty()) << c.key;
        EXPECT_EQ(boxes.back(),
                  "attention | внимание / the path cant be saved, ZOQ.ini cant hold these "
                  "symbols: öé | путь не может быть сохранён, ZOQ.ini не может содержать "
                  "символы: öé")
            << c.key;
        EXPECT_EQ(testenv::read_bytes(ini), before) << c.key;
        EXPECT_EQ(ui::model().text(c.field), field) << c.key;
        EXPECT_EQ(shell::state().*c.setting, setting) << c.key;

        ui::headless().answer_text("/home/юра/эмуляторы/gens");
        click(c.button);
        shelltest::reset_every_state();
        shelltest::set_folders(tree());
        shell::read_settings();
        EXPECT_EQ(shell::state().*c.setting, "/home/юра/эмуляторы/gens") << c.key;
        shell::read_build_rom_info();
        open_page();
    }
}

// The start-up reader takes the last line of a key given twice, so a new path goes there.
TEST_F(OptionsPageTest, ANewPathOfAKeyGivenTwiceReadsBackAfterARestart)
{
    const fs::path ini = tree() / "ZOQ" / "ZOQ.ini";
    testenv::write_bytes(ini, "[MAIN]\r\n"
                              "EmulatorPath=/opt/first\r\n"
                              "Dither=1\r\n"
                              "EmulatorPath=/opt/second\r\n");
    const fs::path emulator = outside() / "blastem";
    testenv::write_bytes(emulator, "x");
    ui::headless().answer_text(emulator.string());
    click(shell::BUTTON_EMULATOR);
    EXPECT_EQ(testenv::read_bytes(ini), "[MAIN]\r\n"
                                        "EmulatorPath=/opt/first\r\n"
                                        "Dither=1\r\n"
                                        "EmulatorPath=" +
                                            emulator.string() + "\r\n");
    shelltest::reset_every_state();
    shelltest::set_folders(tree());
    shell::read_settings();
    EXPECT_EQ(shell::state().emulator_path, emulator.string());
}

// A file that gives MAIN twice holds one MAIN section: the new path replaces the line the next
// start reads, and a key of another section is no setting.
TEST_F(OptionsPageTest, ANewPathReadsBackWhenTheFileGivesMainTwice)
{
    const fs::path ini = tree() / "ZOQ" / "ZOQ.ini";
    const std::string head = "[MAIN]\r\n"
                             "EmulatorPath=/opt/first\r\n"
                             "[Recent]\r\n"
                             "EmulatorPath=/opt/other\r\n"
                             "[MAIN]\r\n"
                             "Dither=1\r\n";
    testenv::write_bytes(ini, head + "EmulatorPath=/opt/second\r\n[Recent]\r\nGEMSGame=1\r\n");
    const fs::path emulator = outside() / "blastem";
    testenv::write_bytes(emulator, "x");
    ui::headless().answer_text(emulator.string());
    click(shell::BUTTON_EMULATOR);
    EXPECT_EQ(testenv::read_bytes(ini),
              head + "EmulatorPath=" + emulator.string() + "\r\n[Recent]\r\nGEMSGame=1\r\n");
    shelltest::reset_every_state();
    shelltest::set_folders(tree());
    shell::read_settings();
    EXPECT_EQ(shell::state().emulator_path, emulator.string());
    EXPECT_EQ(shell::state().dither_enabled, 1);
    EXPECT_EQ(shell::state().gems_game_setting, "");
}

TEST_F(OptionsPageTest, ReloadAsksFirst)
{
    const int& reloads = TilesetNotices::add();
    ui::headless().answer_message(ui::MessageAnswer::NO);
    click(shell::BUTTON_RELOAD);
    EXPECT_EQ(reloads, 0);
    ui::headless().answer_message(ui::MessageAnswer::YES);
    click(shell::BUTTON_RELOAD);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(ui::headless().shown().back().title, "attention | внимание");
    EXPECT_TRUE(ui::model().find_window(shell::MAIN_WINDOW)->enabled);
}

TEST_F(OptionsPageTest, PluginsWindowControlsCoverNoOtherAndStayInside)
{
    buildtree::load_plugin_settings();
    ASSERT_TRUE(shell::open_plugins_window());
    const ui::Model& m = ui::model();
    const ui::Rect window = m.find_window(shell::WINDOW_PLUGINS)->rect;
    std::vector<const ui::Control*> controls;
    for (int n = shell::WINDOW_PLUGINS + 1; n <= shell::BUTTON_PLUGINS_OK; ++n) {
        const ui::Control* c = m.find_control(n);
        if (c == nullptr)
            continue;
        controls.push_back(c);
        EXPECT_EQ(c->window, shell::WINDOW_PLUGINS) << n;
        EXPECT_GE(c->rect.x, 0) << n;
        EXPECT_LE(c->rect.x + c->rect.width, window.width) << n;
        EXPECT_LE(c->rect.y + c->rect.height, window.height) << n;
    }
    EXPECT_EQ(controls.size(), 21u);
    EXPECT_EQ(shelltest::covering_controls(controls), std::vector<std::string>{});
    ui::model().close_window(shell::WINDOW_PLUGINS);
}

TEST_F(OptionsPageTest, PluginsWindowWritesOnlyWhatChanged)
{
    buildtree::load_plugin_settings();
    const std::string before = options_file();
    const std::uint64_t tree_hash = testenv::hash_tree(tree() / "plugins");

    // Without a plugins folder the button does nothing.
    shell::state().plugins_present = 0;
    click(shell::BUTTON_PLUGINS);
    EXPECT_FALSE(ui::model().window_exists(shell::WINDOW_PLUGINS));

    // OK without changes writes nothing; closing writes nothing.
    ASSERT_TRUE(shell::open_plugins_window());
    ui::model().user_click(shell::BUTTON_PLUGINS_OK);
    shell::run_plugins_window_loop();
    ASSERT_TRUE(shell::open_plugins_window());
    ui::model().user_click(shell::CHECK_FIX_HOLES);
    ui::model().user_close_window(shell::WINDOW_PLUGINS);
    shell::run_plugins_window_loop();
    EXPECT_FALSE(ui::model().window_exists(shell::WINDOW_PLUGINS));
    EXPECT_EQ(options_file(), before);
    EXPECT_EQ(testenv::hash_tree(tree() / "plugins"), tree_hash);

    // One palace list, a switch and the splurgeola value (cut to its maximum).
    ASSERT_TRUE(shell::open_plugins_window());
    EXPECT_FALSE(ui::model().control_enabled(shell::FIELD_SPLURGEOLA));
    ui::model().user_click(shell::CHECK_CUST_SPLURGEOLA);
    ui::model().user_click(shell::CHECK_FIX_HOLES);
    ui::model().user_set_state(shell::COMBO_FREMEN_FIRST + 3, 30);
    // The field is enabled only once the window's loop has seen the tick; the typed text is
    // put in directly.
    ui::model().set_text(shell::FIELD_SPLURGEOLA, "999999");
    ui::model().user_click(shell::BUTTON_PLUGINS_OK);
    shell::run_plugins_window_loop();
    EXPECT_NE(options_file().find("CUST_SPLURGEOLA = 1 "), std::string::npos);
    EXPECT_NE(options_file().find("FIX_HOLES       = 1 "), std::string::npos);
    EXPECT_EQ(buildtree::state().palace_units[9], 30);
    EXPECT_EQ(buildtree::state().splurgeola_value, 255995);
    const std::string palace = testenv::read_bytes(tree() / "plugins/dvorec/dvorec.asm");
    EXPECT_NE(palace.find("\t\tdc.b\t$00,$03,$00,$03,$00,$03,$00,$03 ;"), std::string::npos);
    EXPECT_NE(palace.find("\t\tdc.b\t$00,$19,$00,$19,$00,$19,$00,$1E ;"), std::string::npos);
    EXPECT_EQ(testenv::read_bytes(tree() / "plugins/splurgeola/splurgeola.asm").substr(0, 16),
              "\t\tdc.l\t$0003E7FB");
}

// A field that holds no number refuses the whole OK: no switch, list or value is written, and the
// window opened again shows what the files hold.
// Opens the Plugins window after a refused OK: it shows the sample's switches and values, none of
// the refused ones.
void expect_plugins_window_shows_the_files_unchanged()
{
    ASSERT_TRUE(shell::open_plugins_window());
    const ui::Model& m = ui::model();
    EXPECT_EQ(m.state(shell::CHECK_CUST_SPLURGEOLA), 0);
    EXPECT_EQ(m.state(shell::CHECK_FIX_HOLES), 0);
    EXPECT_EQ(m.text(shell::FIELD_SPLURGEOLA), "125000");
    EXPECT_NE(m.state(shell::COMBO_FREMEN_FIRST + 3), 30);
}

TEST_F(OptionsPageTest, PluginsWindowRefusingAFieldWritesNothing)
{
    buildtree::load_plugin_settings();
    const std::string before = options_file();
    const std::uint64_t tree_hash = testenv::hash_tree(tree() / "plugins");

    ASSERT_TRUE(shell::open_plugins_window());
    ui::model().user_click(shell::CHECK_CUST_SPLURGEOLA);
    ui::model().user_click(shell::CHECK_FIX_HOLES);
    ui::model().user_set_state(shell::COMBO_FREMEN_FIRST + 3, 30);
    ui::model().user_set_state(shell::COMBO_ELECTRO_BUILDING, 4);
    // The field is enabled only once the window's loop has seen the tick; the emptied text is
    // put in directly.
    ui::model().set_text(shell::FIELD_SPLURGEOLA, "");
    ui::model().user_click(shell::BUTTON_PLUGINS_OK);
    // The refused OK keeps the window; the user closes it.
    ui::model().user_close_window(shell::WINDOW_PLUGINS);
    testenv::expect_boxes(1);
    shell::run_plugins_window_loop();
    EXPECT_EQ(testenv::take_boxes(),
              std::vector<std::string>{"error | ошибка / \"splurgeola\": \"\" is not a number, "
                                       "nothing is saved | \"splurgeola\": \"\" не число, ничего "
                                       "не сохранено"});
    EXPECT_EQ(options_file(), before);
    EXPECT_EQ(testenv::hash_tree(tree() / "plugins"), tree_hash);

    expect_plugins_window_shows_the_files_unchanged();
    EXPECT_FALSE(ui::model().control_enabled(shell::FIELD_SPLURGEOLA));
    ui::model().close_window(shell::WINDOW_PLUGINS);
}

// The window's OK writes its files as one set: with any of them read-only, no file changes, the
// box names that file, the window stays with the user's choices, and closed and opened again it
// shows what the files hold. Once the file may be written, the same OK writes them all.
TEST_F(OptionsPageTest, PluginsWindowWritesEveryFileOrNone)
{
    buildtree::load_plugin_settings();
    const std::string splurgeola_before =
        testenv::read_bytes(tree() / "plugins/splurgeola/splurgeola.asm");
    ASSERT_EQ(splurgeola_before.substr(0, 16), "\t\tdc.l\t$0001E848");
    const struct {
        const char* read_only;
        const char* named;
    } cases[] = {
        {"plugins/splurgeola/splurgeola.asm", "splurgeola.asm"},
        {"build_rom_info.asm", "build_rom_info.asm"},
        {"plugins/dvorec/dvorec.asm", "dvorec.asm"},
    };
    const auto choose = [] {
        ASSERT_TRUE(shell::open_plugins_window());
        ui::model().user_click(shell::CHECK_CUST_SPLURGEOLA);
        ui::model().user_click(shell::CHECK_FIX_HOLES);
        ui::model().user_set_state(shell::COMBO_FREMEN_FIRST + 3, 30);
        // The field is enabled only once the window's loop has seen the tick; the typed text is
        // put in directly.
        ui::model().set_text(shell::FIELD_SPLURGEOLA, "200000");
        ui::model().user_click(shell::BUTTON_PLUGINS_OK);
    };
    const auto choose_and_close = [&choose] {
        choose();
        ui::model().user_close_window(shell::WINDOW_PLUGINS);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read_only);
        const std::string before = options_file();
        const std::uint64_t tree_hash = testenv::hash_tree(tree() / "plugins");
        ASSERT_EQ(::chmod((tree() / c.read_only).c_str(), 0444), 0);
        choose_and_close();
        testenv::expect_boxes(1);
        shell::run_plugins_window_loop();
        const std::vector<std::string> boxes = testenv::take_boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find(c.named), std::string::npos) << boxes[0];
        EXPECT_EQ(options_file(), before);
        EXPECT_EQ(testenv::hash_tree(tree() / "plugins"), tree_hash);

        expect_plugins_window_shows_the_files_unchanged();
        ui::model().close_window(shell::WINDOW_PLUGINS);
        ASSERT_EQ(::chmod((tree() / c.read_only).c_str(), 0644), 0);
    }

    choose();
    shell::run_plugins_window_loop();
    EXPECT_NE(options_file().find("CUST_SPLURGEOLA = 1 "), std::string::npos);
    EXPECT_NE(options_file().find("FIX_HOLES       = 1 "), std::string::npos);
    EXPECT_EQ(testenv::read_bytes(tree() / "plugins/splurgeola/splurgeola.asm"),
              "\t\tdc.l\t$00030D40" + splurgeola_before.substr(16));
    EXPECT_NE(testenv::read_bytes(tree() / "plugins/dvorec/dvorec.asm")
                  .find("\t\tdc.b\t$00,$19,$00,$19,$00,$19,$00,$1E ;"),
              std::string::npos);
    ASSERT_TRUE(shell::open_plugins_window());
    EXPECT_EQ(ui::model().state(shell::CHECK_CUST_SPLURGEOLA), 1);
    EXPECT_EQ(ui::model().text(shell::FIELD_SPLURGEOLA), "200000");
    ui::model().close_window(shell::WINDOW_PLUGINS);
}

// After a refused OK the window keeps what the user chose: once the file is made writable, a
// second OK, nothing chosen again, writes it all.
TEST_F(OptionsPageTest, PluginsWindowKeepsTheChoicesARefusedOkDidNotWrite)
{
    buildtree::load_plugin_settings();
    const auto splurgeola_file = tree() / "plugins/splurgeola/splurgeola.asm";
    const std::string splurgeola_before = testenv::read_bytes(splurgeola_file);
    ASSERT_EQ(::chmod(splurgeola_file.c_str(), 0444), 0);
    ASSERT_TRUE(shell::open_plugins_window());
    ui::model().user_click(shell::CHECK_CUST_SPLURGEOLA);
    ui::model().set_text(shell::FIELD_SPLURGEOLA, "200000");
    ui::model().user_click(shell::BUTTON_PLUGINS_OK);
    ui::model().user_click(shell::BUTTON_PLUGINS_OK);
    // The user reads the box, makes the file writable and presses OK again.
    std::vector<std::string> boxes;
    ui::headless().set_unexpected_dialog_hook([&](const ui::DialogRequest& request) {
        boxes.push_back(request.text);
        ::chmod(splurgeola_file.c_str(), 0644);
    });
    shell::run_plugins_window_loop();
    testenv::fail_on_unexpected_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("splurgeola.asm is not written: it is read-only"), std::string::npos)
        << boxes[0];
    EXPECT_FALSE(ui::model().window_exists(shell::WINDOW_PLUGINS));
    EXPECT_NE(options_file().find("CUST_SPLURGEOLA = 1 "), std::string::npos);
    EXPECT_EQ(testenv::read_bytes(splurgeola_file),
              "\t\tdc.l\t$00030D40" + splurgeola_before.substr(16));
}

} // namespace
