// The FM Instrument Editor's window, its controls and their handlers.
#include "shell/fm_instrument_editor/fm_instrument_editor.h"

#include "drivers/opn_driver.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/registry.h"
#include "shell/app/state.h"
#include "shell/app/tool_window.h"
#include "sound/chip_control.h"
#include "sound/dmp_file.h"
#include "sound/fm_patch_writer.h"
#include "sound/fm_test_melody.h"
#include "sound/project_instruments.h"
#include "sound/sound_state.h"
#include "sound/track.h"

#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <system_error>

namespace shell {

namespace {

constexpr int WINDOW_WIDTH = 640;
constexpr int WINDOW_HEIGHT = 426;
constexpr int COMBO_HEIGHT = 24;
constexpr int OPERATOR_ROW = 25;
constexpr int OPERATOR_X = 60;
constexpr int OPERATOR_STEP = 100;
constexpr int OPERATOR_Y = 108; // the enable and "AM" boxes; the combos below
constexpr int OCTAVES = 8;
constexpr int KEY_REGISTER = 0x28;
constexpr int KEY_OFF_CHANNEL_3 = 2;

constexpr const char* ATTENTION = "Attention | Внимание";
constexpr const char* DONE = "Done | Сохранено";
constexpr const char* CANT_CREATE =
    "Cant create file of instrument. | Не могу создать файл инструмента.";
constexpr const char* CHOOSE_FIRST =
    "For save you need to choice one of instrument from the list. | Для сохранения инструмента "
    "следует выбрать один из списка.";

// A drop-down list or check box that shows one field of the patch.
struct FieldControl {
    int control;
    sound::FmField field;
    int slot;
};

struct OperatorRow {
    const char* label;
    sound::FmField field;
    int values;
};

constexpr std::array<OperatorRow, 9> OPERATOR_ROWS{{
    {"MUL", sound::FmField::MUL, 16},
    {"TL", sound::FmField::TL, 128},
    {"AR", sound::FmField::AR, 32},
    {"DR", sound::FmField::DR, 32},
    {"SL", sound::FmField::SL, 16},
    {"RR", sound::FmField::RR, 16},
    {"RS", sound::FmField::RS, 4},
    {"DT", sound::FmField::DT, 8},
    {"D2R", sound::FmField::D2R, 32},
}};

std::vector<FieldControl> field_controls()
{
    std::vector<FieldControl> fields{
        {CHECK_FM_LFO, sound::FmField::LFO_ON, 0},
        {COMBO_FM_LFO_FREQ, sound::FmField::LFO_FREQ, 0},
        {CHECK_FM_LEFT, sound::FmField::LEFT, 0},
        {CHECK_FM_RIGHT, sound::FmField::RIGHT, 0},
        {COMBO_FM_FEEDBACK, sound::FmField::FEEDBACK, 0},
        {COMBO_FM_ALGORITHM, sound::FmField::ALGORITHM, 0},
        {COMBO_FM_AMS, sound::FmField::AMS, 0},
        {COMBO_FM_FMS, sound::FmField::FMS, 0},
    };
    for (int c = 0; c < sound::FM_OPERATORS; ++c) {
        const int slot = fm_column_slot(c);
        fields.push_back({fm_operator_control(c, FM_OPERATOR_AM), sound::FmField::AM, slot});
        for (std::size_t r = 0; r < OPERATOR_ROWS.size(); ++r)
            fields.push_back({fm_operator_control(c, FM_OPERATOR_FIRST_COMBO + int(r)),
                              OPERATOR_ROWS[r].field, slot});
    }
    return fields;
}

const std::vector<FieldControl>& fields()
{
    static const std::vector<FieldControl> table = field_controls();
    return table;
}

const FieldControl* find_field(int control)
{
    for (const FieldControl& f : fields())
        if (f.control == control)
            return &f;
    return nullptr;
}

// The real chips, keeping the register mirror the monitor shows. Unlike the players' host it
// ignores the Sounds page's channel solo: the editor's channel is always heard.
class EditorChips : public drivers::GemsHost {
public:
    void opn_write(int chip, int reg, int value) override
    {
        if (chip == 0)
            drivers::opn_mirror_store(0, reg, value);
        m_chips->opn_write(chip, reg, value);
    }

private:
    std::shared_ptr<drivers::GemsHost> m_chips = drivers::make_chip_host();
};

sound::TestMelody& melody()
{
    return sound::test_melody();
}

void write(FmInstrumentEditor& editor, int reg, int value)
{
    editor.chips->opn_write(0, reg, value);
}

void write_patch_byte(FmInstrumentEditor& editor, int byte)
{
    const int reg = sound::fm_byte_register(byte, FM_EDITOR_CHANNEL);
    if (reg >= 0)
        write(editor, reg, editor.patch[std::size_t(byte)]);
}

bool ch3_special(const sound::FmPatchBytes& patch)
{
    return sound::fm_field_get(patch, sound::FmField::CH3_MODE) == sound::FM_CH3_SPECIAL;
}

// The channel-3 operator frequencies, high byte first as the chip latches them.
void write_ch3_frequencies(FmInstrumentEditor& editor)
{
    for (int i = 0; i < 8; ++i)
        write(editor, drivers::GemsFmPatch::CH3_FREQ_REGS[i],
              editor.patch[std::size_t(sound::FM_BYTE_CH3_FREQS + i)]);
}

void sound_whole_patch(FmInstrumentEditor& editor)
{
    const std::vector<std::uint8_t> bytes(editor.patch.begin(), editor.patch.end());
    sound::write_gems_patch_to_opn(*editor.chips, bytes, FM_EDITOR_CHANNEL);
    write_patch_byte(editor, sound::FM_BYTE_LFO);
    write_patch_byte(editor, sound::FM_BYTE_CH3_MODE);
    if (ch3_special(editor.patch))
        write_ch3_frequencies(editor);
}

int key_mask(const sound::FmPatchBytes& patch)
{
    return patch[sound::FM_BYTE_KEY_MASK] & 0x0F;
}

void show_patch(const FmInstrumentEditor& editor)
{
    ui::Model& m = ui::model();
    for (const FieldControl& f : fields())
        m.set_state(f.control, sound::fm_field_get(editor.patch, f.field, f.slot));
    m.enable_control(COMBO_FM_LFO_FREQ, m.state(CHECK_FM_LFO) == 1);
    const bool special = ch3_special(editor.patch);
    m.set_state(CHECK_FM_CH3, special ? 1 : 0);
    for (int i = 0; i < sound::FM_OPERATORS; ++i) {
        m.set_text(FIELD_FM_CH3_FREQ + i, std::to_string(sound::fm_ch3_frequency(editor.patch, i)));
        m.enable_control(FIELD_FM_CH3_FREQ + i, special);
    }
    for (int c = 0; c < sound::FM_OPERATORS; ++c)
        m.set_state(fm_operator_control(c, FM_OPERATOR_ENABLE), (key_mask(editor.patch) >> c) & 1);
    melody().key_mask = std::uint8_t(key_mask(editor.patch));
}

// The patch changed by the user: kept in the instrument it came from, so choosing the
// instrument again shows the change.
void keep_edit(FmInstrumentEditor& editor)
{
    std::vector<sound::InstrumentRecord>& table = sound::state().instruments;
    if (editor.shown > 0 && std::size_t(editor.shown) < table.size())
        table[std::size_t(editor.shown)].patch.assign(editor.patch.begin(), editor.patch.end());
}

// A raw patch (39 bytes) into the editor. Patch files keep the operator mask in either nibble
// of its byte; the editor keeps it in the low one.
void take_raw_patch(FmInstrumentEditor& editor, const std::vector<std::uint8_t>& bytes)
{
    std::copy_n(bytes.begin(), editor.patch.size(), editor.patch.begin());
    editor.patch[0] = drivers::GEMS_PATCH_FM;
    std::uint8_t& mask = editor.patch[sound::FM_BYTE_KEY_MASK];
    if ((mask & 0xF0) != 0)
        mask = std::uint8_t(mask >> 4);
    sound_whole_patch(editor);
    show_patch(editor);
}

void show_instrument(FmInstrumentEditor& editor, int row)
{
    if (row < 0 || std::size_t(row) >= editor.rows.size())
        return;
    const int entry = editor.rows[std::size_t(row)];
    const std::vector<std::uint8_t>& bytes = sound::state().instruments[std::size_t(entry)].patch;
    if (bytes.size() < drivers::GEMS_FM_PATCH_SIZE)
        return;
    editor.shown = entry;
    take_raw_patch(editor, bytes);
}

std::optional<std::vector<std::uint8_t>> read_small_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>());
}

void forget_selection(FmInstrumentEditor& editor)
{
    editor.shown = 0;
    ui::model().set_state(LIST_FM_INSTRUMENTS, -1);
}

// "Load": a file of 51 bytes is a ".dmp" instrument, one of 39 a raw GEMS patch when its bytes
// are one.
void load_file(FmInstrumentEditor& editor)
{
    const std::string path =
        ui::open_file_requester("enter path to instrument file", editor.save_folder,
                                "FM instrument files (*.dmp;*.raw)|*.dmp;*.raw;|All files|*.*");
    if (path.empty())
        return;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size == sound::DMP_FILE_SIZE) {
        load_dmp_instrument(editor, path, FM_EDITOR_CHANNEL);
        forget_selection(editor);
        return;
    }
    if (error || size != drivers::GEMS_FM_PATCH_SIZE) {
        ui::message_box("attention!", "probably it is not FM instrument file.");
        return;
    }
    const std::optional<std::vector<std::uint8_t>> bytes = read_small_file(path);
    if (!bytes || bytes->size() != drivers::GEMS_FM_PATCH_SIZE)
        return;
    if (const std::string refusal = sound::raw_patch_refusal(*bytes); !refusal.empty()) {
        ui::message_box(sound::DMP_MESSAGE_TITLE, refusal);
        return;
    }
    forget_selection(editor);
    take_raw_patch(editor, *bytes);
}

void save_to_instrument(FmInstrumentEditor& editor)
{
    const int row = ui::model().state(LIST_FM_INSTRUMENTS);
    if (row < 0 || std::size_t(row) >= editor.rows.size()) {
        ui::message_box(ATTENTION, CHOOSE_FIRST);
        return;
    }
    editor.shown = editor.rows[std::size_t(row)];
    sound::InstrumentRecord& instrument = sound::state().instruments[std::size_t(editor.shown)];
    instrument.patch = sound::fm_patch_file_bytes(editor.patch);
    const bool saved =
        !instrument.path.empty() && sound::write_fm_patch_file(instrument.path, editor.patch);
    ui::message_box(ATTENTION, saved ? DONE : CANT_CREATE);
}

void save_as_dmp(FmInstrumentEditor& editor)
{
    if (editor.save_folder.empty())
        editor.save_folder = state().program_folder.string();
    std::string path = ui::save_file_requester("Please choose file to save", editor.save_folder,
                                               "*.DMP file|*.dmp;");
    if (path.empty())
        return;
    if (!path.ends_with(".dmp"))
        path += ".dmp";
    editor.save_folder = std::filesystem::path(path).parent_path().string();
    const bool saved = sound::write_dmp_file(path, editor.patch);
    ui::message_box(ATTENTION, saved ? DONE : CANT_CREATE);
}

void play(FmInstrumentEditor& editor)
{
    if (editor.melody_thread.running()) {
        melody().step = 0;
        return;
    }
    std::shared_ptr<drivers::GemsHost> chips = editor.chips;
    editor.melody_thread.start([chips](const StopSignal& stop) {
        sound::fm_test_melody_thread(melody(), *chips,
                                     [&stop](int ms) { return stop.sleep_ms(ms); });
    });
}

void stop(FmInstrumentEditor& editor)
{
    write(editor, KEY_REGISTER, KEY_OFF_CHANNEL_3);
    melody().step = sound::TEST_MELODY_STOP_STEP;
}

void edit_field(FmInstrumentEditor& editor, const FieldControl& f)
{
    ui::Model& m = ui::model();
    sound::fm_field_set(editor.patch, f.field, f.slot, m.state(f.control));
    write_patch_byte(editor, sound::fm_field_spot(f.field, f.slot).byte);
    if (f.field == sound::FmField::LFO_ON)
        m.enable_control(COMBO_FM_LFO_FREQ, m.state(CHECK_FM_LFO) == 1);
    keep_edit(editor);
}

void edit_ch3_mode(FmInstrumentEditor& editor)
{
    ui::Model& m = ui::model();
    const bool special = m.state(CHECK_FM_CH3) == 1;
    sound::fm_field_set(editor.patch, sound::FmField::CH3_MODE, 0,
                        special ? sound::FM_CH3_SPECIAL : 0);
    write_patch_byte(editor, sound::FM_BYTE_CH3_MODE);
    if (special)
        write_ch3_frequencies(editor);
    for (int i = 0; i < sound::FM_OPERATORS; ++i)
        m.enable_control(FIELD_FM_CH3_FREQ + i, special);
    keep_edit(editor);
}

void edit_ch3_frequency(FmInstrumentEditor& editor, int index)
{
    ui::Model& m = ui::model();
    const std::string text = m.text(FIELD_FM_CH3_FREQ + index);
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = std::min<long>(value * 10 + (c - '0'), sound::FM_CH3_FREQ_MAX);
    }
    sound::fm_set_ch3_frequency(editor.patch, index, int(value));
    if (text != std::to_string(value))
        m.set_text(FIELD_FM_CH3_FREQ + index, std::to_string(value));
    if (ch3_special(editor.patch))
        write_ch3_frequencies(editor);
    keep_edit(editor);
}

void edit_key_mask(FmInstrumentEditor& editor)
{
    int mask = 0;
    for (int c = 0; c < sound::FM_OPERATORS; ++c)
        if (ui::model().state(fm_operator_control(c, FM_OPERATOR_ENABLE)) == 1)
            mask |= 1 << c;
    editor.patch[sound::FM_BYTE_KEY_MASK] = std::uint8_t(mask);
    melody().key_mask = std::uint8_t(mask);
    keep_edit(editor);
}

void handle_control(FmInstrumentEditor& editor, const ui::Event& event)
{
    ui::Model& m = ui::model();
    const int c = event.control;
    // A double click shows an instrument; a selection alone only names where Save writes, so a
    // loaded file can be saved into any instrument of the song.
    if (c == LIST_FM_INSTRUMENTS) {
        if (event.type == ui::TYPE_DOUBLE_CLICK)
            show_instrument(editor, m.state(LIST_FM_INSTRUMENTS));
        return;
    }
    if (c >= FIELD_FM_CH3_FREQ && c < FIELD_FM_CH3_FREQ + sound::FM_OPERATORS) {
        if (event.type == ui::TYPE_CHANGE)
            edit_ch3_frequency(editor, c - FIELD_FM_CH3_FREQ);
        return;
    }
    if (c == COMBO_FM_OCTAVE) {
        if (event.type == ui::TYPE_CHANGE)
            melody().octave = std::uint8_t(std::max(0, m.state(COMBO_FM_OCTAVE)));
        return;
    }
    const bool combo = m.control_kind(c) == ui::ControlKind::COMBO;
    if ((combo && event.type != ui::TYPE_CHANGE) || (!combo && event.type != ui::TYPE_LEFT_CLICK))
        return;
    if (const FieldControl* f = find_field(c)) {
        edit_field(editor, *f);
        return;
    }
    for (int col = 0; col < sound::FM_OPERATORS; ++col)
        if (c == fm_operator_control(col, FM_OPERATOR_ENABLE))
            return edit_key_mask(editor);
    switch (c) {
    case CHECK_FM_CH3:
        edit_ch3_mode(editor);
        break;
    case BUTTON_FM_SAVE:
        save_to_instrument(editor);
        break;
    case OPTION_FM_DO_MI_SOL:
    case OPTION_FM_SFX_NOTE:
        melody().sfx_note = m.state(OPTION_FM_SFX_NOTE) == 1 ? 1 : 0;
        break;
    case CHECK_FM_REPEAT:
        melody().repeat = m.state(CHECK_FM_REPEAT) == 1 ? 1 : 0;
        break;
    case BUTTON_FM_PLAY:
        play(editor);
        break;
    case BUTTON_FM_STOP:
        stop(editor);
        break;
    default:
        break;
    }
}

void fill_combo(int control, int values)
{
    for (int v = 0; v < values; ++v)
        ui::model().add_item(control, -1, std::to_string(v));
    ui::model().set_state(control, 0);
}

void create_combo(int control, int x, int y, int w, int values)
{
    ui::model().create_control(control, ui::ControlKind::COMBO, x, y, w, COMBO_HEIGHT);
    fill_combo(control, values);
}

void create_label(int control, int x, int y, int w, const char* text)
{
    ui::model().create_control(control, ui::ControlKind::TEXT, x, y + 4, w, 20, text);
}

void create_channel_controls()
{
    ui::Model& m = ui::model();
    m.create_control(FRAME_FM_CHANNEL, ui::ControlKind::FRAME, 5, 0, 630, 86, "channel");
    m.create_control(CHECK_FM_LFO, ui::ControlKind::CHECK_BOX, 15, 20, 80, 22, "LFO Value");
    create_combo(COMBO_FM_LFO_FREQ, 100, 19, 55, 8);
    m.create_control(CHECK_FM_CH3, ui::ControlKind::CHECK_BOX, 175, 20, 120, 22, "Channel 3 Mode");
    for (int i = 0; i < sound::FM_OPERATORS; ++i)
        m.create_control(FIELD_FM_CH3_FREQ + i, ui::ControlKind::TEXT_FIELD, 300 + 80 * i, 19, 70,
                         COMBO_HEIGHT, "", ui::OPTION_DIGITS_ONLY);
    m.create_control(CHECK_FM_LEFT, ui::ControlKind::CHECK_BOX, 15, 53, 55, 22, "Left");
    m.create_control(CHECK_FM_RIGHT, ui::ControlKind::CHECK_BOX, 75, 53, 60, 22, "Right");
    constexpr std::array<const char*, 4> LABELS{"FB", "ALG", "AMS", "FMS"};
    constexpr std::array<int, 4> VALUES{8, 8, 4, 8};
    for (int k = 0; k < 4; ++k) {
        const int x = 150 + 120 * k;
        create_label(TEXT_FM_CHANNEL_LABEL + k, x, 52, 35, LABELS[std::size_t(k)]);
        create_combo(COMBO_FM_FEEDBACK + k, x + 40, 52, 60, VALUES[std::size_t(k)]);
    }
}

void create_operator_controls()
{
    ui::Model& m = ui::model();
    const int rows = int(OPERATOR_ROWS.size());
    m.create_control(FRAME_FM_OPERATORS, ui::ControlKind::FRAME, 5, 90, 460, 271, "operators");
    for (int r = 0; r < rows; ++r)
        create_label(TEXT_FM_OPERATOR_LABEL + r, 15, OPERATOR_Y + (1 + r) * OPERATOR_ROW, 40,
                     OPERATOR_ROWS[std::size_t(r)].label);
    for (int c = 0; c < sound::FM_OPERATORS; ++c) {
        const int x = OPERATOR_X + OPERATOR_STEP * c;
        m.create_control(fm_operator_control(c, FM_OPERATOR_ENABLE), ui::ControlKind::CHECK_BOX, x,
                         OPERATOR_Y, 48, 22, "OP" + std::to_string(c + 1));
        m.create_control(fm_operator_control(c, FM_OPERATOR_AM), ui::ControlKind::CHECK_BOX, x + 50,
                         OPERATOR_Y, 42, 22, "AM");
        for (int r = 0; r < rows; ++r)
            create_combo(fm_operator_control(c, FM_OPERATOR_FIRST_COMBO + r), x,
                         OPERATOR_Y + (1 + r) * OPERATOR_ROW, 80,
                         OPERATOR_ROWS[std::size_t(r)].values);
    }
}

void create_list_controls(FmInstrumentEditor& editor)
{
    ui::Model& m = ui::model();
    m.create_control(FRAME_FM_LIST, ui::ControlKind::FRAME, 470, 90, 165, 271, "list");
    m.create_control(LIST_FM_INSTRUMENTS, ui::ControlKind::LIST, 480, 110, 145, 200);
    m.create_control(BUTTON_FM_SAVE, ui::ControlKind::BUTTON, 480, 316, 145, 36, "Save");
    const std::vector<sound::InstrumentRecord>& table = sound::state().instruments;
    for (std::size_t e = 1; e < table.size(); ++e) {
        const int kind = sound::instrument_kind(table[e]);
        if (kind != sound::KIND_FM && kind != sound::KIND_FM_CHANNEL_3)
            continue;
        editor.rows.push_back(int(e));
        m.add_item(LIST_FM_INSTRUMENTS, -1, table[e].name);
    }
}

void create_test_controls()
{
    ui::Model& m = ui::model();
    constexpr int y = 388;
    m.create_control(FRAME_FM_TEST, ui::ControlKind::FRAME, 5, 364, 630, 56, "test");
    create_label(TEXT_FM_OCTAVE, 15, y, 45, "Octave");
    create_combo(COMBO_FM_OCTAVE, 62, y, 50, OCTAVES);
    m.create_control(OPTION_FM_DO_MI_SOL, ui::ControlKind::OPTION, 125, y, 85, 22, "do mi sol");
    m.create_control(OPTION_FM_SFX_NOTE, ui::ControlKind::OPTION, 215, y, 115, 22,
                     "note $30 (sfx)");
    m.set_state(OPTION_FM_DO_MI_SOL, 1);
    m.create_control(CHECK_FM_REPEAT, ui::ControlKind::CHECK_BOX, 335, y, 75, 22, "Repeat");
    m.create_control(BUTTON_FM_PLAY, ui::ControlKind::BUTTON, 430, y - 1, 90, 26, "Play");
    m.create_control(BUTTON_FM_STOP, ui::ControlKind::BUTTON, 530, y - 1, 90, 26, "Stop");
}

} // namespace

int load_dmp_instrument(FmInstrumentEditor& editor, const std::string& path, int channel)
{
    const std::optional<std::vector<std::uint8_t>> bytes = read_small_file(path);
    if (!bytes) {
        ui::message_box(sound::DMP_MESSAGE_TITLE, sound::DMP_NOT_OPENED);
        return 0;
    }
    const sound::DmpRead read = sound::read_dmp_instrument(*bytes, channel);
    if (!read.refusal.empty()) {
        ui::message_box(sound::DMP_MESSAGE_TITLE, read.refusal);
        return 0;
    }
    editor.patch = read.patch;
    for (const auto& [reg, value] : read.writes)
        write(editor, reg, value);
    show_patch(editor);
    return 0;
}

bool open_fm_instrument_editor(FmInstrumentEditor& editor)
{
    if (!open_tool_window(WINDOW_FM_EDITOR, WINDOW_WIDTH, WINDOW_HEIGHT, "FM Instrument Editor",
                          ui::WINDOW_MINIMISE_ONLY))
        return false;
    if (!editor.chips)
        editor.chips = std::make_shared<EditorChips>();
    sound::TestMelody& m = melody();
    m.step = 0;
    m.octave = 0;
    m.sfx_note = 0;
    m.repeat = 0;
    ui::MenuTable& menus = ui::model().menus();
    menus.create_menu_bar(MENU_FM_EDITOR, WINDOW_FM_EDITOR);
    menus.begin_submenu(MENU_FM_EDITOR, "Menu");
    menus.add_item(MENU_FM_EDITOR, ITEM_FM_LOAD, "Load");
    menus.add_item(MENU_FM_EDITOR, ITEM_FM_SAVE_AS, "Save as");
    menus.end_submenu(MENU_FM_EDITOR);
    create_channel_controls();
    create_operator_controls();
    create_list_controls(editor);
    create_test_controls();
    show_patch(editor);
    if (!editor.rows.empty()) {
        ui::model().set_state(LIST_FM_INSTRUMENTS, 0);
        show_instrument(editor, 0);
    }
    return true;
}

void handle_fm_instrument_editor_event(FmInstrumentEditor& editor, const ui::Event& event)
{
    if (event.window != WINDOW_FM_EDITOR)
        return;
    if (event.kind == ui::EVENT_CLOSE_WINDOW) {
        editor.quit = true;
    } else if (event.kind == ui::EVENT_MENU) {
        if (event.menu_item == ITEM_FM_LOAD)
            load_file(editor);
        else if (event.menu_item == ITEM_FM_SAVE_AS)
            save_as_dmp(editor);
    } else if (event.kind == ui::EVENT_CONTROL) {
        handle_control(editor, event);
    }
}

void close_fm_instrument_editor(FmInstrumentEditor& editor)
{
    editor.melody_thread.stop_and_join();
    sound::reset_sound_chips();
    ui::model().menus().free_menu(MENU_FM_EDITOR);
    close_tool_window(WINDOW_FM_EDITOR);
}

int run_fm_instrument_editor()
{
    FmInstrumentEditor editor;
    if (!open_fm_instrument_editor(editor))
        return 0;
    run_tool_window_loop(editor.quit, [&editor](const ui::Event& event) {
        handle_fm_instrument_editor_event(editor, event);
    });
    close_fm_instrument_editor(editor);
    return 0;
}

void register_fm_instrument_editor(Registry& registry)
{
    registry.provide<iface::FmInstrumentEditor>(
        std::make_unique<
            iface::ToolWindowRun<iface::FmInstrumentEditor, run_fm_instrument_editor>>());
}

std::unique_ptr<Page> make_fm_instrument_editor_page()
{
    return std::make_unique<HandlersPage>(register_fm_instrument_editor);
}

} // namespace shell
