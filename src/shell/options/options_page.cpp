// The Options page: every control writes its setting at once; there is no Apply.
#include "shell/options/options_page.h"

#include "buildtree/build_options.h"
#include "maps/map_lists.h"
#include "objgfx/metatiles.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/map_question.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/page_switch.h"
#include "shell/app/problems_view.h"
#include "shell/app/registry.h"
#include "shell/app/settings.h"
#include "shell/app/startup_resources.h"
#include "shell/app/state.h"
#include "shell/options/build_options.h"
#include "shell/options/build_rom.h"
#include "shell/options/gems_test_rom.h"
#include "shell/options/plugins_window.h"
#include "shell/options/rom_test_menu.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace shell {

namespace {

bool file_exists(const std::string& path)
{
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

void check_box(int number, int x, int y, int w, const std::string& text, bool ticked)
{
    ui::Model& m = ui::model();
    m.create_control(number, ui::ControlKind::CHECK_BOX, x, y, w, 20, text);
    m.set_state(number, ticked ? 1 : 0);
}

void choose_emulator()
{
    State& s = state();
    ui::Model& m = ui::model();
    const std::string start = file_exists(s.emulator_path) ? s.emulator_path : "/";
    const std::string path =
        ui::open_file_requester("choose path to emulator | укажите путь до эмулятора", start,
                                "SMD Emulator (*.exe)|*.exe;|All files|*");
    if (!path.empty()) {
        if (!setting_path_fits(path))
            return;
        m.set_text(FIELD_EMULATOR, path);
        write_setting(SETTING_EMULATOR_PATH, path);
        s.emulator_path = path;
    } else if (!file_exists(s.emulator_path)) {
        // A vanished emulator is forgotten, so that Build rom asks again.
        s.emulator_path = "*";
        m.set_text(FIELD_EMULATOR, "");
        write_setting(SETTING_EMULATOR_PATH, "*");
    }
}

void choose_bat_file()
{
    State& s = state();
    const std::string start = s.alt_bat_file_name.empty()
                                  ? (s.program_folder / "Build_rom.bat").string()
                                  : s.alt_bat_file_name;
    const std::string path = ui::open_file_requester(
        "choose path to bat file | укажите путь bat файла", start, "BAT File (*.bat)|*.bat;");
    if (path.empty() || !setting_path_fits(path))
        return;
    s.alt_bat_file_name = path;
    ui::model().set_text(FIELD_ALT_BAT, fs::path(path).filename().string());
    write_setting(SETTING_ALT_BAT_FILE_NAME, path);
}

void toggle_x128(int ticked)
{
    State& s = state();
    // A loaded map would otherwise go with its edits unasked; kept, it keeps the map size too.
    if (!map_may_be_dropped(MapQuestion::ONLY_WITH_A_MAP)) {
        ui::model().set_state(CHECK_X128, ticked ? 0 : 1);
        return;
    }
    s.expanded_map_option = ticked ? "1" : "0";
    save_build_rom_info();
    maps::load_map_lists(s.expanded_map_option);
    drop_loaded_map();
}

void reload_tiles()
{
    if (!map_may_be_dropped(MapQuestion::ALWAYS))
        return;
    ui::Model& m = ui::model();
    m.enable_window(MAIN_WINDOW, false);
    drop_loaded_map();
    // An unreadable file is reported and the tiles in memory kept.
    buildtree::Problems problems;
    const bool reloaded = objgfx::reload_tileset_and_metatiles(problems);
    show_problems(problems);
    if (reloaded)
        state().registry.announce({Document::TILESET});
    m.enable_window(MAIN_WINDOW, true);
}

void show_plugins_window()
{
    if (!state().plugins_present)
        return;
    run_plugins_window();
}

// The "1" / "2" keys: ticked writes "1", cleared "2".
void write_one_two(std::string State::*setting, SettingKey key, int ticked)
{
    const std::string value = ticked ? "1" : "2";
    state().*setting = value;
    write_setting(key, value);
}

void write_changed_byte(std::uint8_t State::*setting, SettingKey key, int ticked)
{
    State& s = state();
    if (s.*setting == ticked)
        return;
    s.*setting = static_cast<std::uint8_t>(ticked);
    write_setting(key, std::to_string(ticked));
}

void set_build_option(std::uint8_t State::*option, int ticked)
{
    state().*option = static_cast<std::uint8_t>(ticked);
    save_build_rom_info();
}

class TestRom final : public iface::GemsTestRom {
public:
    void build_and_run() override { build_and_run_gems_test_rom(); }
};

class StartingMission final : public iface::StartingMission {
public:
    void set(int row) override { set_starting_mission(row); }
};

} // namespace

void create_options_page()
{
    const State& s = state();
    ui::Model& m = ui::model();
    m.create_control(FRAME_OPTIONS, ui::ControlKind::FRAME, 10, 5, 780, 640, "ZOQ options");
    m.create_control(TEXT_EMULATOR, ui::ControlKind::TEXT, 25, 30, 200, 20,
                     "Emulator Path | Путь до эмулятора");
    const bool emulator_set = !s.emulator_path.empty() && s.emulator_path != "*";
    m.create_control(FIELD_EMULATOR, ui::ControlKind::TEXT_FIELD, 230, 28, 440, 20,
                     emulator_set ? s.emulator_path : "", ui::OPTION_READ_ONLY);
    m.create_control(BUTTON_EMULATOR, ui::ControlKind::BUTTON, 680, 28, 90, 20, "view | обзор");
    check_box(CHECK_X128, 25, 60, 360, "Build x128 rom | Собирать х128 ром",
              buildtree::build_switch_on(s.expanded_map_option));
    check_box(CHECK_EXT_RES, 400, 60, 370, "Build 480x464 rom | Собирать 480x464 ром",
              buildtree::build_switch_on(s.ext_res_option));
    check_box(CHECK_SPLASH, 25, 85, 360, "Splash Screen on start", s.splash_screen_setting == "1");
    check_box(CHECK_WELCOME_SOUND, 25, 110, 745,
              "Turn on sample welcome from BloodShot | Включить сэмпл приветствия из игры "
              "BloodShot",
              s.welcome_sound_enabled != 0);
    check_box(CHECK_GEMS_GAME, 25, 135, 360, "Always build game GEMS | Всегда собирать game GEMS",
              s.gems_game_setting == "1");
    check_box(CHECK_GEMS_INTRO, 400, 135, 370,
              "Always build intro GEMS | Всегда собирать intro GEMS", s.gems_intro_setting == "1");
    check_box(CHECK_NEW_GEMS, 25, 160, 745,
              "Use new GEMS driver (old driver - only english) | Использовать новый GEMS "
              "(старый драйвер - только английский)",
              s.new_sound_driver_option != 0);
    check_box(CHECK_AUTO_CONVERT, 25, 185, 745,
              "Convert samples on import without dialog | Конвертирование сэмплов без "
              "предупреждения",
              s.auto_convert_setting == "1");
    check_box(CHECK_DITHER, 25, 210, 745,
              "Use Dither for images import  | Использовать Dither для импорта изображений",
              s.dither_setting == "1");
    check_box(CHECK_SINGLE_SPICE, 25, 235, 480,
              "Remove one single spice piece (original) | Убирать одиночные кусочки спайса "
              "(было в оригинале)",
              s.map_loadmodif_option != 0);
    m.create_control(PICTURE_SINGLE_SPICE, ui::ControlKind::PICTURE, 520, 235, 241, 102);
    m.set_control_picture(PICTURE_SINGLE_SPICE, PICTURE_SPICE_EXAMPLE);
    check_box(CHECK_MISSION_CHECKS, 25, 345, 745,
              "Dont check errors for mission's files | Не проверять ошибки файлов миссий",
              s.mission_checks_disabled != 0);
    m.create_control(TEXT_RELOAD, ui::ControlKind::TEXT, 25, 375, 480, 20,
                     "Reload metatiles and tileset files | Перезагрузить файлы метатайлов и "
                     "тайл сет");
    m.create_control(BUTTON_RELOAD, ui::ControlKind::BUTTON, 520, 373, 160, 22,
                     "Reload | Перезагрузка");
    check_box(CHECK_ALT_BAT, 25, 405, 380,
              "Alternative build by bat file | Альтернативная сборка через батник",
              s.alt_bat_enabled != 0);
    m.create_control(FIELD_ALT_BAT, ui::ControlKind::TEXT_FIELD, 410, 403, 260, 20,
                     fs::path(s.alt_bat_file_name).filename().string());
    m.create_control(BUTTON_ALT_BAT, ui::ControlKind::BUTTON, 680, 403, 90, 20, "view");
    m.create_control(TEXT_PLUGINS, ui::ControlKind::TEXT, 25, 435, 480, 20,
                     "Plugins and fixes config | Конфигурация плагинов и фиксов");
    m.create_control(BUTTON_PLUGINS, ui::ControlKind::BUTTON, 520, 433, 160, 22,
                     "plugins and fixes");
}

void on_options_control(const ui::Event& event)
{
    State& s = state();
    const int ticked = ui::model().state(event.control) == 1 ? 1 : 0;
    const bool left_click = event.type == ui::TYPE_LEFT_CLICK;
    switch (event.control) {
    case BUTTON_EMULATOR:
        choose_emulator();
        break;
    case CHECK_SPLASH:
        write_one_two(&State::splash_screen_setting, SETTING_SPLASH_SCREEN, ticked);
        break;
    case CHECK_GEMS_GAME:
        write_one_two(&State::gems_game_setting, SETTING_GEMS_GAME, ticked);
        break;
    case CHECK_GEMS_INTRO:
        write_one_two(&State::gems_intro_setting, SETTING_GEMS_INTRO, ticked);
        break;
    case CHECK_AUTO_CONVERT:
        write_one_two(&State::auto_convert_setting, SETTING_AUTO_CONVERT, ticked);
        break;
    case CHECK_DITHER:
        if (!left_click)
            break;
        s.dither_setting = ticked ? "1" : "0";
        s.dither_enabled = static_cast<std::uint8_t>(ticked);
        write_setting(SETTING_DITHER, s.dither_setting);
        break;
    case CHECK_WELCOME_SOUND:
        if (!left_click)
            break;
        s.welcome_sound_enabled = ticked;
        write_setting(SETTING_WELCOME_SOUND, std::to_string(ticked));
        break;
    case CHECK_ALT_BAT:
        write_changed_byte(&State::alt_bat_enabled, SETTING_ALT_BAT_ENABLE, ticked);
        break;
    case CHECK_MISSION_CHECKS:
        write_changed_byte(&State::mission_checks_disabled, SETTING_DISABLE_MISSION_CHECKS, ticked);
        break;
    case BUTTON_ALT_BAT:
        if (left_click)
            choose_bat_file();
        break;
    case CHECK_X128:
        toggle_x128(ticked);
        break;
    case CHECK_EXT_RES:
        s.ext_res_option = ticked ? "1" : "0";
        save_build_rom_info();
        break;
    case CHECK_NEW_GEMS:
        if (left_click)
            set_build_option(&State::new_sound_driver_option, ticked);
        break;
    case CHECK_SINGLE_SPICE:
        if (left_click)
            set_build_option(&State::map_loadmodif_option, ticked);
        break;
    case BUTTON_PLUGINS:
        if (left_click)
            show_plugins_window();
        break;
    case BUTTON_RELOAD:
        if (left_click)
            reload_tiles();
        break;
    default:
        break;
    }
}

namespace {

void show_options_controls(bool visible)
{
    show_range(815, 837, visible);
    if (visible)
        show_item_browser(false);
}

} // namespace

namespace {

class OptionsPage : public Page {
public:
    OptionsPage() : Page(PAGE_OPTIONS) {}
    const MainPage* main_page() const override { return &m_main; }
    // Each switch and path is written as it is chosen.
    bool unsaved_at_end() const override { return HOLDS_NO_EDITS; }
    void register_handlers(Registry& registry) override
    {
        registry.add_controls({BUTTON_EMULATOR, CHECK_SPLASH, CHECK_GEMS_GAME, CHECK_X128,
                               CHECK_EXT_RES, CHECK_AUTO_CONVERT, CHECK_DITHER, CHECK_GEMS_INTRO,
                               CHECK_NEW_GEMS, CHECK_SINGLE_SPICE, BUTTON_PLUGINS, BUTTON_RELOAD},
                              on_options_control);
        registry.add_controls(
            {CHECK_WELCOME_SOUND, BUTTON_ALT_BAT, CHECK_ALT_BAT, CHECK_MISSION_CHECKS},
            on_options_control);
        registry.add_controls({CANVAS_BUILD_ROM}, on_build_rom_control);
        register_test_options_menu(registry);
        registry.provide<iface::GemsTestRom>(std::make_unique<TestRom>());
        registry.provide<iface::StartingMission>(std::make_unique<StartingMission>());
    }
    // The build options of build_rom_info.asm.
    void read_tree_settings() override { read_build_rom_info(); }
    void rewrite_tree_settings() override { save_build_rom_info(); }
    void make_menus() override { build_test_options_menu(); }
    std::span<const CarriedPicture> carried_pictures() const override
    {
        static constexpr CarriedPicture PICTURES[] = {{PICTURE_BUILD_ROM, 65, 48},
                                                      {PICTURE_SPICE_EXAMPLE, 241, 102}};
        return PICTURES;
    }
    void create_controls() override
    {
        ui::Model& m = ui::model();
        // At the window's foot, lower in its slot than a button stands in its own.
        m.create_control(CANVAS_BUILD_ROM, ui::ControlKind::CANVAS, PAGE_BAR_X,
                         MAIN_WINDOW_HEIGHT - 4 - PAGE_BUTTON_HEIGHT, PAGE_BUTTON_WIDTH,
                         PAGE_BUTTON_HEIGHT);
        m.set_canvas_picture(CANVAS_BUILD_ROM, m.pictures().get(PICTURE_BUILD_ROM));
        m.set_tooltip(CANVAS_BUILD_ROM, "Build rom | Собрать ром");
        create_options_page();
    }
    void show_controls(bool visible) override { show_options_controls(visible); }

private:
    MainPage m_main{{PAGE_OPTIONS, BUTTON_OPTIONS, 9, 813, 812, "Options | Настройки"},
                    BarControl{CANVAS_BUILD_ROM, SLOT_BUILD_ROM}};
};

} // namespace

std::unique_ptr<Page> make_options_page()
{
    return std::make_unique<OptionsPage>();
}

} // namespace shell
