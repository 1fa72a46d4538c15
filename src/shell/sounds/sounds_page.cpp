// The Sounds page's controls and handlers, its track list and the GEMS project compile the
// shell's banks come from.
#include "shell/sounds/sounds_page.h"

#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "platform/os/clock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/item_browser.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/page_switch.h"
#include "shell/app/registry.h"
#include "shell/app/state.h"
#include "shell/sounds/track_thread.h"
#include "shell/sounds/vgm_player_page.h"
#include "sound/chip_control.h"
#include "sound/game_sounds.h"
#include "sound/gems_project.h"
#include "sound/sound_host.h"
#include "sound/sound_state.h"

#include <algorithm>
#include <memory>

namespace shell {

namespace {

constexpr int FONT_LISTS = 1;
constexpr int TEMPO_MIN = 40;
constexpr int TEMPO_MAX = 295;
constexpr int RESOLUTION_MIN = 300;
constexpr int RESOLUTION_MAX = 800;
constexpr int PSG_METER_ROW = 3;

const char* const SOLO_ITEMS[] = {"All",  "1 YM",  "2 YM",  "3 YM",  "4 YM", "5 YM",
                                  "6 YM", "1 PSG", "2 PSG", "3 PSG", "4 PSG"};

bool tree_file_readable(const std::string& tree_path)
{
    return buildtree::tree_file_size(tree_path) >= 0;
}

void create_register_list(int control, int x, int y, int h, const std::string& title,
                          int title_width, int value_width)
{
    ui::Model& m = ui::model();
    m.create_control(control, ui::ControlKind::LIST_VIEW, x, y, 115, h);
    m.add_column(control, 0, title, title_width);
    m.add_column(control, 1, "val", value_width);
    m.set_control_font(control, FONT_LISTS);
}

void create_player_controls(const SoundsPageState& page)
{
    ui::Model& m = ui::model();
    using ui::ControlKind;
    m.create_control(FIELD_VGM_PATH, ControlKind::TEXT_FIELD, 5, 5, 300, 20, "",
                     ui::OPTION_READ_ONLY);
    m.create_control(PROGRESS_VGM_LOAD, ControlKind::PROGRESS_BAR, 5, 25, 300, 5);
    m.create_control(BUTTON_VGM_LOAD, ControlKind::BUTTON, 305, 5, 50, 20, "load");
    m.create_control(BUTTON_VGM_PLAY, ControlKind::BUTTON, 5, 40, 70, 20, "play");
    m.create_control(COMBO_SOLO, ControlKind::COMBO, 85, 40, 61, 20);
    for (const char* item : SOLO_ITEMS)
        m.add_item(COMBO_SOLO, -1, item);
    m.set_state(COMBO_SOLO, 0);
    m.create_control(BUTTON_SOUND_STOP, ControlKind::BUTTON, 156, 40, 70, 20, "stop");
    m.create_control(BUTTON_GET_CODE, ControlKind::BUTTON, 236, 40, 70, 20, "get code");
    m.create_control(TEXT_RESOLUTION, ControlKind::TEXT, 370, 12, 110, 20, "VGM resol | выборка");
    m.create_control(TRACK_BAR_RESOLUTION, ControlKind::TRACK_BAR, 480, 12, 110, 20);
    m.set_range(TRACK_BAR_RESOLUTION, RESOLUTION_MIN, RESOLUTION_MAX);
    const int resolution = page.vgm_resolution->load();
    m.set_state(TRACK_BAR_RESOLUTION, resolution);
    m.set_tooltip(TRACK_BAR_RESOLUTION, std::to_string(resolution));
    m.create_control(TEXT_TEMPO, ControlKind::TEXT, 370, 43, 110, 20, "CODE tempo | темп");
    m.create_control(TRACK_BAR_TEMPO, ControlKind::TRACK_BAR, 480, 43, 110, 20);
    m.set_range(TRACK_BAR_TEMPO, TEMPO_MIN, TEMPO_MAX);
    m.create_control(OPTION_VIEW_REGISTERS, ControlKind::OPTION, 610, 5, 80, 20, "registers");
    m.create_control(OPTION_VIEW_FREQUENCIES, ControlKind::OPTION, 610, 25, 80, 20, "$A4 $A0");
    m.create_control(OPTION_VIEW_CODE_LOGS, ControlKind::OPTION, 610, 45, 80, 20, "code logs");
    m.set_state(OPTION_VIEW_CODE_LOGS, 1);
}

void create_monitor_controls()
{
    ui::Model& m = ui::model();
    for (int k = 0; k < 6; ++k)
        create_register_list(LIST_FM_REGISTERS_FIRST + k, 5 + 117 * k, 70, 485,
                             std::to_string(k + 1) + "ch reg", 65, 29);
    m.create_control(PICTURE_LEVEL_METER, ui::ControlKind::PICTURE, 473, 557, METER_WIDTH,
                     METER_HEIGHT);
    m.create_control(LIST_SAMPLES, ui::ControlKind::LIST_VIEW, 590, 557, 115, 117);
    m.add_column(LIST_SAMPLES, 0, "samples", 94);
    m.set_control_font(LIST_SAMPLES, FONT_LISTS);
    for (int k = 0; k < 4; ++k)
        create_register_list(LIST_PSG_FIRST + k, 5 + 117 * k, 557, 117,
                             "psg 0" + std::to_string(k + 1), 39, 55);
    m.create_control(PROGRESS_TRACK_A, ui::ControlKind::PROGRESS_BAR, 720, 555, 210, 5);
    m.create_control(PROGRESS_TRACK_B, ui::ControlKind::PROGRESS_BAR, 720, 560, 210, 5);
    m.create_control(BUTTON_ONLINE, ui::ControlKind::BUTTON, 740, 598, 70, 40, "online");
    m.create_control(BUTTON_LOCAL, ui::ControlKind::BUTTON, 845, 598, 70, 40, "local");
}

void clear_monitor_lists()
{
    for (int list = LIST_FM_REGISTERS_FIRST; list <= LIST_PSG_LAST; ++list)
        ui::model().clear_items(list);
}

void on_view_option(SoundsPageState& page, const ui::Event& event)
{
    if (event.control == OPTION_VIEW_REGISTERS) {
        fill_register_lists();
        page.view = sound::VIEW_REGISTERS;
        return;
    }
    clear_monitor_lists();
    page.view =
        event.control == OPTION_VIEW_FREQUENCIES ? sound::VIEW_FREQUENCIES : sound::VIEW_CODE_LOGS;
}

void on_solo(const ui::Event& event)
{
    if (event.type != ui::TYPE_CHANGE)
        return;
    apply_solo(ui::model().state(COMBO_SOLO));
}

void on_psg_list(SoundsPageState& page, const ui::Event& event)
{
    const int row = ui::model().state(event.control);
    page.meter_channel =
        std::uint8_t(row == PSG_METER_ROW ? event.control - LIST_PSG_FIRST + 1 : 0);
}

void on_tempo_bar(SoundsPageState& page, const ui::Event&)
{
    const int tempo = ui::model().state(TRACK_BAR_TEMPO);
    page.track_tempo = tempo;
    ui::model().set_tooltip(TRACK_BAR_TEMPO, std::to_string(tempo));
}

void on_resolution_bar(const SoundsPageState& page, const ui::Event&)
{
    const int resolution = ui::model().state(TRACK_BAR_RESOLUTION);
    *page.vgm_resolution = std::uint16_t(resolution);
    ui::model().set_tooltip(TRACK_BAR_RESOLUTION, std::to_string(resolution));
}

void on_stop(const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_CLICK)
        return;
    state().players.stop();
}

void on_view_buttons(const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_CLICK)
        return;
    const bool local = event.control == BUTTON_LOCAL;
    show_range(LIST_FM_REGISTERS_FIRST, PICTURE_LEVEL_METER, local);
    show_range(484, 493, !local);
    state().players.stop({.cut_dac = true});
}

std::vector<BrowserRow> track_rows()
{
    std::vector<BrowserRow> rows;
    for (const std::string& text : track_list_rows(buildtree::state().lang_ru_sound != 0))
        rows.push_back({{text}});
    return rows;
}

// The track list's menu: the song form for every row but the test project's.
void build_sound_list_menu(int row)
{
    ui::MenuTable& menus = ui::model().menus();
    menus.free_menu(MENU_TRACKS);
    menus.create_popup_menu(MENU_TRACKS);
    menus.add_item(MENU_TRACKS, 2, "Samples | Сэмплы");
    menus.add_item(MENU_TRACKS, 3, "FM Instruments | FM Инструменты");
    menus.add_item(MENU_TRACKS, 4, "PSG Instruments | PSG Инструменты");
    menus.add_item(MENU_TRACKS, 7, "Modulation | Модуляция");
    menus.add_separator(MENU_TRACKS);
    menus.add_item(MENU_TRACKS, 8, "Copy | Копировать");
    menus.add_item(MENU_TRACKS, 9, "Paste | Вставить");
    if (row % 256 != 0) {
        menus.add_item(MENU_TRACKS, 68, "Remove Context | Обнулить слот");
        menus.add_separator(MENU_TRACKS);
        menus.add_item(MENU_TRACKS, 5, "Open Folder | Открыть папку");
        menus.add_item(MENU_TRACKS, 26, "Options | Опции");
        return;
    }
    menus.add_separator(MENU_TRACKS);
    menus.add_item(MENU_TRACKS, 5, "Open Folder | Открыть папку");
    menus.add_item(MENU_TRACKS, 27, "Options | Опции");
    menus.add_item(MENU_TRACKS, 6, "Compile Test Rom | Собрать тестовый ром");
}

void load_game_sound_list()
{
    sound::load_game_sound_list(buildtree::state().lang_ru_names == 1);
    state().registry.announce({Document::GAME_SOUNDS});
}

class GemsCompiler final : public iface::GemsCompiler {
public:
    bool compile_gems_project(const std::string& project) override
    {
        return shell::compile_gems_project(project) == 1;
    }
};

class CodeLogs final : public iface::RegisterViews {
public:
    void show_code_logs() override
    {
        ui::model().set_state(OPTION_VIEW_CODE_LOGS, 1);
        ui::post_control_event(MAIN_WINDOW, OPTION_VIEW_CODE_LOGS);
    }
};

// A right click on a track: the players stopped, then the track's menu.
void on_track_right_click(int row)
{
    ui::Model& m = ui::model();
    State& s = state();
    if (m.item_text(LIST_ITEMS, row).empty())
        return;
    s.players.stop({.forget_gems_project = true});
    build_sound_list_menu(row);
    m.menus().show_popup_menu(MENU_TRACKS, MAIN_WINDOW);
}

// Plays the GEMS project of the row.
void play_track_row(int row)
{
    State& s = state();
    const std::string name = ui::model().item_text(LIST_ITEMS, row);
    if (name.empty()) {
        s.players.stop({.cut_dac = true, .stop_gems = false});
        return;
    }
    // Row 0 is the test project of the working folder's GEMS test kit.
    const std::string folder =
        row == 0 ? (s.work_folder / "gemstest").string() + "/" : std::string("gems/");
    play_gems_project(folder + name);
}

void show_sounds_controls(bool visible)
{
    show_range(454, 483, visible);
    // The music collection's controls are shown by a control of the page itself.
    show_range(484, 493, false);
}

} // namespace

std::vector<std::string> track_list_rows(bool russian)
{
    std::vector<std::string> rows = {"My\\000\\000.cfg", ""};
    const std::string game = russian ? "gems\\game\\game_rus.cfg" : "gems\\game\\game.cfg";
    if (tree_file_readable(game)) {
        for (const std::string& name :
             sound::read_configuration_projects(sound::read_tree_text(game)))
            rows.push_back("game\\" + name);
        rows.emplace_back();
    }
    const std::string intro = russian ? "gems\\intro\\intro_rus.cfg" : "gems\\intro\\intro.cfg";
    for (const std::string& name : sound::read_configuration_projects(sound::read_tree_text(intro)))
        rows.push_back("intro\\" + name);
    return rows;
}

int compile_gems_project(const std::string& project)
{
    State& s = state();
    // The test project's path is a full one; the game's are tree paths.
    std::filesystem::path file;
    if (!project.empty() && project.front() == '/') {
        std::string real = project;
        std::replace(real.begin(), real.end(), '\\', '/');
        file = real;
    } else {
        file = buildtree::resolve_tree_path(project);
    }
    sound::GemsCompiled banks = sound::compile_gems_project_file(file);
    if (!banks.error.empty()) {
        ui::message_box("error", banks.error);
        return 0;
    }
    drivers::GemsBankSet played;
    played.patch = std::move(banks.patch);
    played.modulation = std::move(banks.modulation);
    played.sample = std::move(banks.sample);
    played.sequence = std::move(banks.sequence);
    s.players.set_gems_banks(std::move(played));
    return 1;
}

void apply_solo(int selection)
{
    for (int channel = 0; channel < sound::FM_CHANNELS; ++channel)
        state().players.set_channel_muted(channel, selection != 0 && selection != channel + 1);
    int mask = 0xFF;
    if (selection >= 1 && selection <= 6)
        mask = 0x00;
    else if (selection >= 7 && selection <= 10)
        mask = 0x11 << (selection - 7);
    drivers::psg_write_stereo(mask, 0);
}

void create_sounds_page(const SoundsPageState& page)
{
    create_player_controls(page);
    create_monitor_controls();
    state().registry.need<iface::MusicDatabaseView>().create();
}

void register_sounds_page(Registry& registry, SoundsPageState& sounds)
{
    registry.set_kind_hooks(TRACKS_KIND, {.rows = track_rows,
                                          .on_right_click = on_track_right_click,
                                          .on_double_click = play_track_row,
                                          .on_save = [&sounds] { save_track_export(sounds); }});
    registry.provide<iface::RegisterViews>(std::make_unique<CodeLogs>());
    // The game's sound list has its names in the language's files.
    registry.listen(Document::LANGUAGE, [](const Notice&) { load_game_sound_list(); });
    registry.provide<iface::GemsCompiler>(std::make_unique<GemsCompiler>());
    register_track_thread(registry, sounds);
    registry.add_controls({OPTION_VIEW_REGISTERS, OPTION_VIEW_FREQUENCIES, OPTION_VIEW_CODE_LOGS},
                          [&sounds](const ui::Event& event) { on_view_option(sounds, event); });
    registry.add_controls({BUTTON_SOUND_STOP}, on_stop);
    registry.add_controls({COMBO_SOLO}, on_solo);
    registry.add_control_range(LIST_PSG_FIRST, LIST_PSG_LAST,
                               [&sounds](const ui::Event& event) { on_psg_list(sounds, event); });
    registry.add_controls({TRACK_BAR_TEMPO},
                          [&sounds](const ui::Event& event) { on_tempo_bar(sounds, event); });
    registry.add_controls({TRACK_BAR_RESOLUTION},
                          [&sounds](const ui::Event& event) { on_resolution_bar(sounds, event); });
    registry.add_controls({BUTTON_LOCAL, BUTTON_ONLINE}, on_view_buttons);
    register_vgm_player(registry, sounds);
    register_track_list_menu(registry);
    register_track_list_project_items(registry, sounds);
    register_track_options_menu(registry);
    register_track_list_samples(registry);
}

void show_tempo(const SoundsPageState& page)
{
    ui::model().set_state(TRACK_BAR_TEMPO, page.track_tempo);
    ui::model().set_tooltip(TRACK_BAR_TEMPO, std::to_string(page.track_tempo));
}

SoundsPage::SoundsPage()
    : Page(PAGE_SOUNDS), m_main{{PAGE_SOUNDS, BUTTON_SOUNDS, 3, 452, 451, "Sounds | Звуки"}}
{
    m_main.kind = &TRACKS_KIND;
}

void SoundsPage::register_handlers(Registry& registry)
{
    register_sounds_page(registry, m_state);
    registry.add_events({EVENT_REGISTER_VALUES},
                        [this](const ui::Event&) { show_register_values(m_state); });
    registry.add_events({EVENT_TRACK_OUTPUT},
                        [this](const ui::Event&) { show_track_output(m_state); });
}

void SoundsPage::read_game_tables()
{
    load_game_sound_list();
}

void SoundsPage::create_controls()
{
    create_sounds_page(m_state);
}

void SoundsPage::show_controls(bool visible)
{
    show_sounds_controls(visible);
}

std::unique_ptr<Page> make_sounds_page()
{
    return std::make_unique<SoundsPage>();
}

} // namespace shell
