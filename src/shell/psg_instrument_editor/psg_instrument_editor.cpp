// The PSG instrument editor's window, its value buttons, the test note and the patch files.
#include "shell/psg_instrument_editor/psg_instrument_editor.h"

#include "drivers/psg.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "shell/app/kit/static_controls.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/registry.h"
#include "shell/app/state.h"
#include "shell/app/tool_window.h"
#include "sound/chip_control.h"
#include "sound/gems_project.h"
#include "sound/sound_state.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace shell {

namespace {

constexpr int CHIP = 0;
constexpr int TONE_CHANNEL = 0;
constexpr std::uint32_t PSG_CLOCK = 3579545;
constexpr ui::Colour GRAPH_DOT = ui::rgb(0, 200, 0);
constexpr const char* ATTENTION = "Attention | Внимание";
constexpr const char* DONE = "Done | Сохранено";
constexpr const char* CANT_CREATE =
    "Cant create file of instrument. | Не могу создать файл инструмента.";

// A value group: its column head, its first x, the field's tooltip and its range. `inverted`
// groups are attenuations, so "+" lowers the number.
struct Group {
    const char* head;
    int head_x;
    int x;
    int y;
    const char* tooltip;
    int low;
    int high;
    bool inverted;
};

constexpr Group GROUPS[] = {
    {"AttRate", 85, 70, 37, "Attack Rate", 1, 32, false},
    {"AttLev", 156, 140, 37, "Attack Level", 0, 15, true},
    {"DecRate", 219, 210, 37, "Decay Rate", 1, 32, false},
    {"SysLevel", 287, 280, 37, "Sustain Level", 0, 15, true},
    {"RelRate", 362, 350, 37, "Relise Rate", 1, 32, false},
    {nullptr, 0, 220, 176, "Note", 33, 95, false},
    {nullptr, 0, 340, 176, "Duration", 2, 100, false},
};
constexpr int GROUP_COUNT = 7;

constexpr StaticControl STATICS[] = {
    {790, ui::ControlKind::FRAME, 5, 0, 415, 155, "instrument settings"},
    {791, ui::ControlKind::TEXT, 30, 17, 50, 20, "Type"},
    {792, ui::ControlKind::FRAME, 425, 0, 120, 210, "list"},
    {793, ui::ControlKind::FRAME, 5, 155, 415, 55, "test"},
    {794, ui::ControlKind::TEXT, 190, 179, 30, 20, "Note"},
    {795, ui::ControlKind::TEXT, 295, 179, 40, 20, "Duration"},
};
constexpr int FIRST_HEAD = 796; // 796..800: the value groups' column heads

int& value_of(PsgEditor& editor, int group)
{
    sound::PsgPatchValues& v = editor.values;
    switch (group) {
    case PSG_GROUP_ATTACK_RATE:
        return v.attack_rate;
    case PSG_GROUP_ATTACK_LEVEL:
        return v.attack_level;
    case PSG_GROUP_DECAY_RATE:
        return v.decay_rate;
    case PSG_GROUP_SUSTAIN_LEVEL:
        return v.sustain_level;
    case PSG_GROUP_RELEASE_RATE:
        return v.release_rate;
    case PSG_GROUP_NOTE:
        return editor.note;
    default:
        return editor.duration;
    }
}

void show_value(PsgEditor& editor, int group)
{
    ui::model().set_text(psg_value_field(group), std::to_string(value_of(editor, group)));
}

bool noise_chosen()
{
    return ui::model().state(OPTION_PSG_NOISE) == 1;
}

void show_type(const PsgEditor& editor)
{
    ui::Model& m = ui::model();
    const bool tone = editor.values.type == 2;
    m.set_state(tone ? OPTION_PSG_TONE : OPTION_PSG_NOISE, 1);
    m.set_state(tone ? OPTION_PSG_NOISE : OPTION_PSG_TONE, 0);
    m.enable_control(COMBO_PSG_NOISE_MODE, !tone);
}

// The note's period on tone channels 0 and 2 (noise modes 3 and 7 take their rate from channel
// 2), then the noise control byte.
void tune_test_note(const PsgEditor& editor)
{
    const int p = drivers::psg_note_periods[std::size_t(editor.note)];
    drivers::psg_write(0x80 | (p & 0x0F), CHIP);
    drivers::psg_write((p >> 4) & 0x3F, CHIP);
    drivers::psg_write(0xC0 | (p & 0x0F), CHIP);
    drivers::psg_write((p >> 4) & 0x3F, CHIP);
    drivers::psg_write(0xE0 + editor.values.noise_mode, CHIP);
}

void set_envelope(int channel, const sound::PsgPatchValues& v)
{
    drivers::build_psg_attack_env(channel, v.attack_rate, v.attack_level);
    drivers::build_psg_decay_env(channel, v.decay_rate, v.attack_level, v.sustain_level);
    drivers::build_psg_release_env(channel, v.release_rate);
    drivers::set_psg_envelope(channel, v.attack_rate, v.attack_level, v.decay_rate, v.sustain_level,
                              v.release_rate);
}

void create_controls()
{
    ui::Model& m = ui::model();
    using ui::ControlKind;
    create_static_controls(STATICS);
    m.create_control(OPTION_PSG_TONE, ControlKind::OPTION, 15, 37, 50, 20, "tone");
    m.create_control(OPTION_PSG_NOISE, ControlKind::OPTION, 15, 57, 50, 20, "noise");
    m.create_control(COMBO_PSG_NOISE_MODE, ControlKind::COMBO, 20, 82, 50, 20);
    for (int mode = 0; mode < 8; ++mode)
        m.add_item(COMBO_PSG_NOISE_MODE, -1, std::to_string(mode));
    m.set_state(COMBO_PSG_NOISE_MODE, 0);
    for (int g = 0; g < GROUP_COUNT; ++g) {
        const Group& group = GROUPS[g];
        if (group.head)
            m.create_control(FIRST_HEAD + g, ControlKind::TEXT, group.head_x, 17, 50, 20,
                             group.head);
        m.create_control(psg_minus_button(g), ControlKind::BUTTON, group.x, group.y, 20, 20, "-");
        m.create_control(psg_value_field(g), ControlKind::TEXT_FIELD, group.x + 20, group.y, 20, 20,
                         "", ui::OPTION_READ_ONLY);
        m.set_tooltip(psg_value_field(g), group.tooltip);
        m.create_control(psg_plus_button(g), ControlKind::BUTTON, group.x + 40, group.y, 20, 20,
                         "+");
    }
    m.create_control(CANVAS_PSG_LEVEL_GRAPH, ControlKind::CANVAS, 100, 72, LEVEL_GRAPH_WIDTH,
                     LEVEL_GRAPH_HEIGHT);
    {
        ui::Drawing d = ui::draw_on_canvas(CANVAS_PSG_LEVEL_GRAPH);
        d.box(0, 0, LEVEL_GRAPH_WIDTH, LEVEL_GRAPH_HEIGHT, ui::rgb(0, 0, 0));
    }
    m.create_control(LIST_PSG_INSTRUMENTS, ControlKind::LIST, 435, 20, 100, 130);
    const std::vector<sound::InstrumentRecord>& instruments = sound::state().instruments;
    for (std::size_t k = 1; k < instruments.size(); ++k)
        m.add_item(LIST_PSG_INSTRUMENTS, -1, instruments[k].name);
    m.create_control(BUTTON_PSG_SAVE, ControlKind::BUTTON, 435, 160, 100, 40, "Save");
    m.create_control(BUTTON_PSG_PLAY, ControlKind::BUTTON, 30, 176, 60, 20, "play");
    m.create_control(BUTTON_PSG_STOP, ControlKind::BUTTON, 110, 176, 60, 20, "stop");
    ui::MenuTable& menus = m.menus();
    menus.free_menu(MENU_PSG_EDITOR);
    menus.create_menu_bar(MENU_PSG_EDITOR, WINDOW_PSG_EDITOR);
    menus.begin_submenu(MENU_PSG_EDITOR, "Menu");
    menus.add_item(MENU_PSG_EDITOR, ITEM_PSG_LOAD, "Load");
    menus.add_item(MENU_PSG_EDITOR, ITEM_PSG_SAVE_AS, "Save as");
    menus.end_submenu(MENU_PSG_EDITOR);
}

void show_all_values(PsgEditor& editor)
{
    for (int g = 0; g < GROUP_COUNT; ++g)
        show_value(editor, g);
}

void on_value_button(PsgEditor& editor, int control)
{
    const int g = (control - PSG_VALUE_FIRST) / 3;
    const bool plus = control == psg_plus_button(g);
    const Group& group = GROUPS[g];
    int& value = value_of(editor, g);
    // The field is what the user sees, so it is the value stepped.
    const std::string shown = ui::model().text(psg_value_field(g));
    if (!shown.empty())
        value = std::atoi(shown.c_str());
    const int step = plus != group.inverted ? 1 : -1;
    const int next = value + step;
    if (next < group.low || next > group.high)
        return;
    value = next;
    show_value(editor, g);
    if (g == PSG_GROUP_NOTE)
        tune_test_note(editor);
    else if (g != PSG_GROUP_DURATION)
        editor.changed = true;
}

void on_play(PsgEditor& editor)
{
    const bool noise = noise_chosen();
    const int channel = noise ? drivers::PSG_NOISE_CHANNEL : TONE_CHANNEL;
    if (editor.changed) {
        set_envelope(channel, editor.values);
        if (noise) {
            editor.values.noise_mode = std::max(0, ui::model().state(COMBO_PSG_NOISE_MODE));
            drivers::psg_write(0xE0 + editor.values.noise_mode, CHIP);
        }
        editor.changed = false;
    }
    drivers::set_psg_key_state(channel, editor.duration, editor.duration, 0);
}

void on_stop()
{
    drivers::set_psg_key_state(TONE_CHANNEL, 0, 0, 0);
    drivers::set_psg_key_state(drivers::PSG_NOISE_CHANNEL, 0, 0, 0);
}

void load_patch(PsgEditor& editor, const std::vector<std::uint8_t>& bytes)
{
    editor.values = sound::psg_patch_values(bytes);
    for (int g = PSG_GROUP_ATTACK_RATE; g <= PSG_GROUP_RELEASE_RATE; ++g)
        show_value(editor, g);
    show_type(editor);
    ui::model().set_state(COMBO_PSG_NOISE_MODE, editor.values.noise_mode);
    editor.changed = true;
}

void show_selected_patch(PsgEditor& editor)
{
    const int row = ui::model().state(LIST_PSG_INSTRUMENTS);
    const std::vector<sound::InstrumentRecord>& instruments = sound::state().instruments;
    if (row < 0 || std::size_t(row) + 1 >= instruments.size())
        return;
    if (const auto bytes = sound::read_gems_file(instruments[std::size_t(row) + 1].path))
        load_patch(editor, *bytes);
}

void on_load(PsgEditor& editor)
{
    const std::string path =
        ui::open_file_requester("enter path to RAW file", "", "RAW Files (*.raw)|*.raw;");
    if (path.empty())
        return;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size != 7) {
        ui::message_box("attention!", "probably it is not PSG instrument file.");
        return;
    }
    const auto bytes = sound::read_gems_file(path);
    if (!bytes)
        return;
    load_patch(editor, *bytes);
    ui::model().set_state(LIST_PSG_INSTRUMENTS, -1);
}

void on_save(PsgEditor& editor)
{
    const int row = ui::model().state(LIST_PSG_INSTRUMENTS);
    const std::vector<sound::InstrumentRecord>& instruments = sound::state().instruments;
    if (row < 0 || std::size_t(row) + 1 >= instruments.size()) {
        ui::message_box(ATTENTION, "For save you need to choice one of instrument from the list. "
                                   "| Для сохранения инструмента следует выбрать один из списка.");
        return;
    }
    const bool saved =
        sound::write_psg_patch_file(instruments[std::size_t(row) + 1].path, editor.values);
    ui::message_box(ATTENTION, saved ? DONE : CANT_CREATE);
}

void on_save_as(PsgEditor& editor)
{
    if (editor.save_folder.empty())
        editor.save_folder = state().program_folder.string();
    std::string path = ui::save_file_requester("Please choose file to save", editor.save_folder,
                                               "*.RAW file|*.raw;");
    if (path.empty())
        return;
    if (path.size() < 4 || path.compare(path.size() - 4, 4, ".raw") != 0)
        path += ".raw";
    const bool saved = sound::write_psg_patch_file(path, editor.values);
    if (saved)
        ui::model().set_state(LIST_PSG_INSTRUMENTS, -1);
    ui::message_box(ATTENTION, saved ? DONE : CANT_CREATE);
    editor.save_folder = std::filesystem::path(path).parent_path().string();
}

void on_control(PsgEditor& editor, const ui::Event& event)
{
    const int control = event.control;
    if (control == LIST_PSG_INSTRUMENTS) {
        // Save writes to the selected entry, so the values shown are always the selected
        // patch's: a single click (or a key) shows it at once.
        if (event.type == ui::TYPE_CHANGE || event.type == ui::TYPE_DOUBLE_CLICK)
            show_selected_patch(editor);
        return;
    }
    if (control == COMBO_PSG_NOISE_MODE) {
        if (event.type == ui::TYPE_CHANGE) {
            editor.values.noise_mode = std::max(0, ui::model().state(COMBO_PSG_NOISE_MODE));
            drivers::psg_write(0xE0 + editor.values.noise_mode, CHIP);
        }
        return;
    }
    if (event.type != ui::TYPE_LEFT_CLICK)
        return;
    if (control >= PSG_VALUE_FIRST && control < PSG_VALUE_FIRST + 3 * GROUP_COUNT &&
        (control - PSG_VALUE_FIRST) % 3 != 1) {
        on_value_button(editor, control);
    } else if (control == OPTION_PSG_TONE || control == OPTION_PSG_NOISE) {
        const bool noise = control == OPTION_PSG_NOISE;
        editor.values.type = noise ? 3 : 2;
        ui::model().enable_control(COMBO_PSG_NOISE_MODE, noise);
        editor.changed = true;
    } else if (control == BUTTON_PSG_PLAY) {
        on_play(editor);
    } else if (control == BUTTON_PSG_STOP) {
        on_stop();
    } else if (control == BUTTON_PSG_SAVE) {
        on_save(editor);
    }
}

} // namespace

void scroll_level_graph(int level)
{
    ui::Drawing d = ui::draw_on_canvas(CANVAS_PSG_LEVEL_GRAPH);
    if (!d.valid())
        return;
    const ui::Picture before = d.target();
    d.box(0, 0, LEVEL_GRAPH_WIDTH, LEVEL_GRAPH_HEIGHT, ui::rgb(0, 0, 0));
    d.draw_picture(before, -1, 0);
    d.box(LEVEL_GRAPH_WIDTH - 1, 0, 1, LEVEL_GRAPH_HEIGHT, ui::rgb(0, 0, 0));
    d.plot(LEVEL_GRAPH_WIDTH - 2, 4 + 4 * (level & 0x0F), GRAPH_DOT);
}

bool open_psg_instrument_editor(PsgEditor& editor)
{
    if (!open_tool_window(WINDOW_PSG_EDITOR, 550, 235, "PSG Instrument Editor"))
        return false;
    create_controls();
    show_all_values(editor);
    show_type(editor);
    set_envelope(TONE_CHANNEL, editor.values);
    set_envelope(drivers::PSG_NOISE_CHANNEL, editor.values);
    tune_test_note(editor);
    drivers::psg_set_clock(PSG_CLOCK, CHIP);
    // The stepper draws only through this hook, which the close removes before the graph goes.
    drivers::set_psg_level_hook([](int, int level) { scroll_level_graph(level); });
    return true;
}

void handle_psg_editor_event(PsgEditor& editor, const ui::Event& event)
{
    if (event.kind == ui::EVENT_MENU) {
        if (event.menu_item == ITEM_PSG_LOAD)
            on_load(editor);
        else if (event.menu_item == ITEM_PSG_SAVE_AS)
            on_save_as(editor);
        return;
    }
    if (event.window != WINDOW_PSG_EDITOR)
        return;
    if (event.kind == ui::EVENT_CLOSE_WINDOW)
        editor.quit = true;
    else if (event.kind == ui::EVENT_CONTROL)
        on_control(editor, event);
}

void close_psg_instrument_editor(PsgEditor&)
{
    drivers::set_psg_level_hook(nullptr);
    sound::psg_silence_all();
    ui::model().menus().free_menu(MENU_PSG_EDITOR);
    close_tool_window(WINDOW_PSG_EDITOR);
}

int run_psg_instrument_editor()
{
    PsgEditor editor;
    if (!open_psg_instrument_editor(editor))
        return 0;
    // A timeout, so the graph the stepper draws reaches the screen between events.
    run_tool_window_loop(
        editor.quit, [&editor](const ui::Event& event) { handle_psg_editor_event(editor, event); },
        20);
    close_psg_instrument_editor(editor);
    return 0;
}

void register_psg_instrument_editor(Registry& registry)
{
    registry.provide<iface::PsgInstrumentEditor>(
        std::make_unique<
            iface::ToolWindowRun<iface::PsgInstrumentEditor, run_psg_instrument_editor>>());
}

std::unique_ptr<Page> make_psg_instrument_editor_page()
{
    return std::make_unique<HandlersPage>(register_psg_instrument_editor);
}

} // namespace shell
