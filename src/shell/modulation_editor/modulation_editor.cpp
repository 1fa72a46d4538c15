// The Modulation Editor's window, its step list, the demonstration note and saving.
#include "shell/modulation_editor/modulation_editor.h"

#include "buildtree/write_refusal.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/kit/page_controls.h"
#include "shell/app/kit/static_controls.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/registry.h"
#include "shell/app/state.h"
#include "shell/app/tool_window.h"
#include "sound/fm_patch_writer.h"
#include "sound/modulation_demo.h"
#include "sound/project_instruments.h"
#include "sound/sound_state.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace shell {

namespace {

constexpr int MASK_BYTE = 37;

constexpr StaticControl STATICS[] = {
    {2420, ui::ControlKind::FRAME, 5, 0, 130, 260, "modulations"},
    {2421, ui::ControlKind::FRAME, 140, 0, 160, 260, "steps"},
    {2422, ui::ControlKind::FRAME, 305, 0, 150, 260, "test"},
    {2408, ui::ControlKind::TEXT, 315, 22, 40, 20, "start"},
    {2410, ui::ControlKind::TEXT, 315, 47, 40, 20, "Bpm"},
    {2412, ui::ControlKind::TEXT, 315, 72, 40, 20, "Note"},
    {2414, ui::ControlKind::TEXT, 315, 97, 40, 20, "Dur"},
    {2417, ui::ControlKind::TEXT, 315, 122, 40, 20, "freq"},
};

sound::ModulationRecord* shown_modulation(ModulationEditor& editor)
{
    if (editor.shown < 0 || std::size_t(editor.shown) >= editor.modulations.size())
        return nullptr;
    return &editor.modulations[std::size_t(editor.shown)];
}

void fill_steps(const sound::ModulationRecord& mod)
{
    ui::Model& m = ui::model();
    m.clear_items(LIST_MODULATION_STEPS);
    for (const drivers::GemsModulationSegment& row : mod.segments)
        m.add_item(LIST_MODULATION_STEPS, -1,
                   std::to_string(row.ticks) + "\n" + std::to_string(row.change));
}

void show_modulation(ModulationEditor& editor, int row)
{
    editor.shown = row;
    const sound::ModulationRecord* mod = shown_modulation(editor);
    if (!mod)
        return;
    ui::model().set_text(FIELD_START_PITCH, std::to_string(mod->start));
    fill_steps(*mod);
}

// The start pitch field, taken into the shown modulation; an emptied field is no new pitch and
// keeps the modulation's.
void take_start(ModulationEditor& editor)
{
    sound::ModulationRecord* mod = shown_modulation(editor);
    if (mod && !ui::model().text(FIELD_START_PITCH).empty())
        mod->start = field_number(FIELD_START_PITCH, INT16_MIN, INT16_MAX);
}

drivers::GemsModulationSegment row_fields()
{
    return {field_number(FIELD_STEP_TICKS, 1, 255),
            field_number(FIELD_STEP_VALUE, INT16_MIN, INT16_MAX)};
}

void on_step_button(ModulationEditor& editor, int control)
{
    sound::ModulationRecord* mod = shown_modulation(editor);
    if (!mod)
        return;
    const int row = ui::model().state(LIST_MODULATION_STEPS);
    const bool row_selected = row >= 0 && std::size_t(row) < mod->segments.size();
    if (control == BUTTON_STEP_ADD) {
        // The file keeps at most 255 steps.
        if (mod->segments.size() >= 255)
            return;
        mod->segments.push_back(row_fields());
    } else if (control == BUTTON_STEP_SET && row_selected) {
        mod->segments[std::size_t(row)] = row_fields();
    } else if (control == BUTTON_STEP_DELETE && row_selected) {
        mod->segments.erase(mod->segments.begin() + row);
    } else {
        return;
    }
    fill_steps(*mod);
    const int count = int(mod->segments.size());
    const int select = control == BUTTON_STEP_ADD ? count - 1 : std::min(row, count - 1);
    ui::model().set_state(LIST_MODULATION_STEPS, select);
}

void on_step_selected(ModulationEditor& editor)
{
    const sound::ModulationRecord* mod = shown_modulation(editor);
    const int row = ui::model().state(LIST_MODULATION_STEPS);
    if (!mod || row < 0 || std::size_t(row) >= mod->segments.size())
        return;
    ui::Model& m = ui::model();
    m.set_text(FIELD_STEP_TICKS, std::to_string(mod->segments[std::size_t(row)].ticks));
    m.set_text(FIELD_STEP_VALUE, std::to_string(mod->segments[std::size_t(row)].change));
}

void on_play(ModulationEditor& editor)
{
    if (editor.demo.running()) {
        editor.modulation_changed = 1;
        return;
    }
    take_start(editor);
    ui::Model& m = ui::model();
    sound::ModulationDemoSettings settings;
    settings.bpm = sound::clamp_modulation_bpm(field_number(FIELD_MODULATION_BPM, -99999, 99999));
    m.set_text(FIELD_MODULATION_BPM, std::to_string(settings.bpm));
    settings.note = field_number(FIELD_MODULATION_NOTE, INT16_MIN, INT16_MAX);
    settings.duration = field_number(FIELD_MODULATION_DURATION, 0, 0xFFFF);
    settings.start = field_number(FIELD_START_PITCH, INT16_MIN, INT16_MAX);
    if (const sound::ModulationRecord* mod = shown_modulation(editor))
        settings.rows = mod->segments;
    editor.modulation_changed = 0;
    const int mask = editor.key_on_mask;
    editor.demo.start([&editor, settings, mask,
                       chips = state().players.monitored_chips()](const StopSignal& stop) {
        sound::ModulationDemoLink link;
        link.modulation_changed = &editor.modulation_changed;
        link.show_frequency = [&editor](std::uint16_t f) { editor.frequency = f; };
        link.wait = [&stop](int ms) { return stop.sleep_ms(ms); };
        sound::modulation_demo_thread(mask, settings, *chips, link);
    });
}

void on_save(ModulationEditor& editor)
{
    take_start(editor);
    const sound::ModulationRecord* mod = shown_modulation(editor);
    if (!mod)
        return;
    if (ui::model().text(FIELD_START_PITCH).empty())
        ui::model().set_text(FIELD_START_PITCH, std::to_string(mod->start));
    if (sound::write_modulation_file(mod->path, mod->start, mod->segments)) {
        ui::message_box("Attention | Внимание", "Done | Сохранено");
        return;
    }
    ui::message_box("error | ошибка",
                    buildtree::unwritten_file_text(mod->path.filename().string(), mod->path));
}

void create_controls(const ModulationEditor& editor)
{
    ui::Model& m = ui::model();
    using ui::ControlKind;
    create_static_controls(STATICS);
    m.create_control(LIST_MODULATIONS, ControlKind::LIST, 15, 20, 110, 230);
    for (const sound::ModulationRecord& mod : editor.modulations)
        m.add_item(LIST_MODULATIONS, -1, mod.name);
    m.create_control(LIST_MODULATION_STEPS, ControlKind::LIST_VIEW, 150, 20, 140, 165);
    m.add_column(LIST_MODULATION_STEPS, 0, "t", 50);
    m.add_column(LIST_MODULATION_STEPS, 1, "val", 70);
    m.create_control(FIELD_STEP_TICKS, ControlKind::TEXT_FIELD, 150, 190, 40, 20, "1");
    m.create_control(FIELD_STEP_VALUE, ControlKind::TEXT_FIELD, 195, 190, 95, 20, "0");
    m.create_control(BUTTON_STEP_ADD, ControlKind::BUTTON, 150, 220, 44, 25, "add");
    m.create_control(BUTTON_STEP_SET, ControlKind::BUTTON, 198, 220, 44, 25, "set");
    m.create_control(BUTTON_STEP_DELETE, ControlKind::BUTTON, 246, 220, 44, 25, "del");
    m.create_control(FIELD_START_PITCH, ControlKind::TEXT_FIELD, 360, 20, 85, 20, "0");
    m.create_control(FIELD_MODULATION_BPM, ControlKind::TEXT_FIELD, 360, 45, 85, 20, "150");
    m.create_control(FIELD_MODULATION_NOTE, ControlKind::TEXT_FIELD, 360, 70, 85, 20, "45");
    m.create_control(FIELD_MODULATION_DURATION, ControlKind::TEXT_FIELD, 360, 95, 85, 20, "70");
    m.create_control(FIELD_MODULATION_FREQUENCY, ControlKind::TEXT_FIELD, 360, 120, 85, 20, "",
                     ui::OPTION_READ_ONLY);
    m.create_control(BUTTON_MODULATION_PLAY, ControlKind::BUTTON, 315, 150, 130, 30, "play");
    m.create_control(BUTTON_MODULATION_SAVE, ControlKind::BUTTON, 315, 220, 130, 30, "Save");
}

// The song's first FM instrument, else the About music's: the note needs a voice on channel 1.
const sound::InstrumentRecord* demo_instrument()
{
    const sound::State& ss = sound::state();
    for (const std::vector<sound::InstrumentRecord>* table :
         {&ss.instruments, &ss.about_tables.instruments}) {
        for (const sound::InstrumentRecord& instrument : *table) {
            const int kind = sound::instrument_kind(instrument);
            if (kind == sound::KIND_FM || kind == sound::KIND_FM_CHANNEL_3)
                return &instrument;
        }
    }
    return nullptr;
}

void on_control(ModulationEditor& editor, const ui::Event& event)
{
    const int control = event.control;
    if (control == LIST_MODULATIONS) {
        if (event.type == ui::TYPE_CHANGE || event.type == ui::TYPE_LEFT_CLICK) {
            const int row = ui::model().state(LIST_MODULATIONS);
            if (row != editor.shown) {
                take_start(editor);
                show_modulation(editor, row);
            }
        }
        return;
    }
    if (control == LIST_MODULATION_STEPS) {
        on_step_selected(editor);
        return;
    }
    if (control == FIELD_START_PITCH) {
        take_start(editor);
        return;
    }
    if (event.type != ui::TYPE_LEFT_CLICK)
        return;
    if (control == BUTTON_STEP_ADD || control == BUTTON_STEP_SET || control == BUTTON_STEP_DELETE)
        on_step_button(editor, control);
    else if (control == BUTTON_MODULATION_PLAY)
        on_play(editor);
    else if (control == BUTTON_MODULATION_SAVE)
        on_save(editor);
}

} // namespace

bool open_modulation_editor(ModulationEditor& editor)
{
    const std::vector<sound::ModulationRecord>& table = sound::state().modulations;
    editor.modulations.assign(table.begin() + std::min<std::size_t>(1, table.size()), table.end());
    editor.modulation_changed = 0;
    if (!open_tool_window(WINDOW_MODULATION_EDITOR, 460, 265, "Modulation Editor"))
        return false;
    ui::Model& m = ui::model();
    create_controls(editor);
    if (const sound::InstrumentRecord* instrument = demo_instrument()) {
        const std::uint8_t mask = instrument->patch[MASK_BYTE];
        // The bank keeps the operator mask in the high nibble; some patch files in the low one.
        editor.key_on_mask = (mask & 0xF0) != 0 ? mask >> 4 : mask & 0x0F;
        sound::write_gems_patch_to_opn(*state().players.monitored_chips(), instrument->patch, 0);
    }
    if (!editor.modulations.empty()) {
        m.set_state(LIST_MODULATIONS, 0);
        show_modulation(editor, 0);
    }
    return true;
}

void show_modulation_frequency(ModulationEditor& editor)
{
    const int f = editor.frequency.exchange(-1);
    if (f < 0)
        return;
    char text[8];
    std::snprintf(text, sizeof text, "%04X", unsigned(f) & 0xFFFF);
    ui::model().set_text(FIELD_MODULATION_FREQUENCY, text);
}

void handle_modulation_editor_event(ModulationEditor& editor, const ui::Event& event)
{
    if (event.window != WINDOW_MODULATION_EDITOR)
        return;
    if (event.kind == ui::EVENT_CLOSE_WINDOW)
        editor.quit = true;
    else if (event.kind == ui::EVENT_CONTROL)
        on_control(editor, event);
}

void close_modulation_editor(ModulationEditor& editor)
{
    editor.modulation_changed = 1;
    editor.demo.stop_and_join();
    close_tool_window(WINDOW_MODULATION_EDITOR);
}

int run_modulation_editor()
{
    ModulationEditor editor;
    if (!open_modulation_editor(editor))
        return 0;
    run_tool_window_loop(
        editor.quit,
        [&editor](const ui::Event& event) { handle_modulation_editor_event(editor, event); }, 20,
        [&editor] {
            show_modulation_frequency(editor);
            return 20;
        });
    close_modulation_editor(editor);
    return 0;
}

void register_modulation_editor(Registry& registry)
{
    registry.provide<iface::ModulationEditor>(
        std::make_unique<iface::ToolWindowRun<iface::ModulationEditor, run_modulation_editor>>());
}

std::unique_ptr<Page> make_modulation_editor_page()
{
    return std::make_unique<HandlersPage>(register_modulation_editor);
}

} // namespace shell
