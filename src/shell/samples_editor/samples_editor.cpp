// The Samples Editor's window: the sample and instrument lists, playing, importing, recording,
// saving into the project, and the import settings.
#include "shell/samples_editor/samples_editor.h"

#include "buildtree/asm_text.h"
#include "buildtree/tree_file.h"
#include "buildtree/write_refusal.h"
#include "drivers/opn_driver.h"
#include "platform/os/atomic_file.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/kit/static_controls.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/registry.h"
#include "shell/app/state.h"
#include "shell/app/tool_window.h"
#include "sound/gems_project.h"
#include "sound/project_instruments.h"
#include "sound/samples_editor_settings.h"
#include "sound/sound_files.h"
#include "sound/sound_state.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>

namespace shell {

namespace {

constexpr int DAC_CHIP = 2;
// Recordings are taken at this rate and converted like an imported file.
constexpr int RECORD_RATE = 44100;
constexpr int LEVEL_RANGE = 2 * sound::EQ_LEVEL_FLAT;
constexpr std::string_view CFG_FILE = sound::SAMPLES_EDITOR_CFG_FILE;
constexpr const char* SOUND_PATTERN = "sound files|*.wav;*.WAV;*.flac;*.FLAC;*.ogg;*.OGG;*.aif;"
                                      "*.aiff;*.AIF;*.AIFF;*.au;*.snd;*.voc|All|*.*";
constexpr const char* CHOOSE_SAMPLE =
    "Choose a sample in the list first. | Сначала выберите сэмпл в списке.";

constexpr StaticControl STATICS[] = {
    {2740, ui::ControlKind::FRAME, 5, 0, 400, 215, "samples"},
    {2741, ui::ControlKind::FRAME, 410, 0, 235, 215, "DAC instruments"},
    {2742, ui::ControlKind::FRAME, 5, 280, 640, 175, "import"},
    {2743, ui::ControlKind::TEXT, 15, 355, 100, 18, "rate, Hz"},
    {2744, ui::ControlKind::TEXT, 130, 298, 40, 18, "+15 dB"},
    {2745, ui::ControlKind::TEXT, 130, 382, 40, 18, "-15 dB"},
};

void busy_message(const std::filesystem::path& path)
{
    ui::message_box("error | ошибка",
                    buildtree::unwritten_file_text(path.filename().string(), path));
}

std::string as_bytes(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

EditorSample* sample_at(SamplesEditor& editor, int row)
{
    if (row < 0 || std::size_t(row) >= editor.samples.size())
        return nullptr;
    return &editor.samples[std::size_t(row)];
}

// The bytes a sample plays: its configured size, never past its data.
int played_length(const sound::SampleRecord& sample)
{
    return std::clamp(sample.size, 0, int(sample.data.size()));
}

void show_sample_row(const SamplesEditor& editor, int row)
{
    const EditorSample& sample = editor.samples[std::size_t(row)];
    ui::Model& m = ui::model();
    const std::string name = sample.record.name + (sample.changed ? " *" : "");
    const std::string instrument = sample.record.instrument_path.filename().string();
    const std::vector<std::string> cells = {name, std::to_string(sample.record.rate),
                                            std::to_string(sample.record.size), instrument};
    if (row >= m.item_count(LIST_EDITOR_SAMPLES))
        m.add_item(LIST_EDITOR_SAMPLES, -1, cells[0]);
    for (std::size_t c = 0; c < cells.size(); ++c)
        m.set_item_text(LIST_EDITOR_SAMPLES, row, int(c), cells[c]);
}

void create_controls(const SamplesEditor& editor)
{
    ui::Model& m = ui::model();
    using ui::ControlKind;
    create_static_controls(STATICS);
    m.create_control(LIST_EDITOR_SAMPLES, ControlKind::LIST_VIEW, 15, 20, 380, 185, "",
                     ui::OPTION_FULL_ROW_SELECT | ui::OPTION_ALWAYS_SHOW_SELECTION);
    m.add_column(LIST_EDITOR_SAMPLES, 0, "name", 110);
    m.add_column(LIST_EDITOR_SAMPLES, 1, "rate", 55);
    m.add_column(LIST_EDITOR_SAMPLES, 2, "size", 65);
    m.add_column(LIST_EDITOR_SAMPLES, 3, "instrument", 125);
    for (int row = 0; row < int(editor.samples.size()); ++row)
        show_sample_row(editor, row);
    m.create_control(LIST_DAC_INSTRUMENTS, ControlKind::LIST_VIEW, 420, 20, 215, 185, "",
                     ui::OPTION_FULL_ROW_SELECT);
    m.add_column(LIST_DAC_INSTRUMENTS, 0, "name", 120);
    m.add_column(LIST_DAC_INSTRUMENTS, 1, "rate", 70);
    for (const sound::InstrumentRecord& instrument : editor.instruments) {
        const int row = m.add_item(LIST_DAC_INSTRUMENTS, -1, instrument.name);
        const int code = instrument.patch.size() > 1 ? instrument.patch[1] : 0;
        m.set_item_text(LIST_DAC_INSTRUMENTS, row, 1,
                        std::to_string(sound::dac_instrument_rate(code)));
    }
    m.create_control(BUTTON_SAMPLE_PLAY, ControlKind::BUTTON, 5, 222, 75, 28, "play");
    m.create_control(BUTTON_SAMPLE_STOP, ControlKind::BUTTON, 85, 222, 75, 28, "stop");
    m.create_control(BUTTON_SAMPLE_IMPORT, ControlKind::BUTTON, 165, 222, 105, 28, "import");
    m.create_control(BUTTON_SAMPLE_IMPORT_NEW, ControlKind::BUTTON, 275, 222, 125, 28,
                     "import as new");
    m.create_control(BUTTON_SAMPLE_RECORD, ControlKind::BUTTON, 405, 222, 105, 28, "record");
    m.create_control(BUTTON_SAMPLES_SAVE, ControlKind::BUTTON, 545, 222, 100, 28, "Save");
    m.create_control(TEXT_SAMPLE_STATUS, ControlKind::TEXT, 5, 256, 640, 18, "");

    const sound::SamplesEditorSettings& s = editor.settings;
    m.create_control(CHECK_EQUALISER, ControlKind::CHECK_BOX, 15, 298, 105, 20, "equaliser");
    m.set_state(CHECK_EQUALISER, s.bass_eq_enabled != 0);
    m.create_control(CHECK_NORMALISE_SOURCE, ControlKind::CHECK_BOX, 15, 325, 105, 20, "normalise");
    m.set_state(CHECK_NORMALISE_SOURCE, s.bass_normalize != 0);
    m.create_control(COMBO_IMPORT_RATE, ControlKind::COMBO, 15, 373, 100, 24);
    for (int rate : sound::DAC_RATES)
        m.add_item(COMBO_IMPORT_RATE, -1, std::to_string(rate));
    m.set_state(COMBO_IMPORT_RATE, s.sample_import_frequency < sound::DAC_RATES.size()
                                       ? s.sample_import_frequency
                                       : 0);
    m.create_control(CHECK_NORMALISE_RESULT, ControlKind::CHECK_BOX, 15, 403, 105, 20,
                     "normalise 8 bit");
    m.set_state(CHECK_NORMALISE_RESULT, s.sox_normalize != 0);
    m.create_control(CHECK_SAMPLE_DITHER, ControlKind::CHECK_BOX, 15, 428, 105, 20, "dither");
    m.set_state(CHECK_SAMPLE_DITHER, s.sox_dither != 0);
    for (int band = 1; band <= sound::EQ_BANDS; ++band) {
        const int x = 175 + (band - 1) * 51;
        m.create_control(TRACK_EQ_LEVEL_BASE + band, ControlKind::TRACK_BAR, x + 8, 298, 30, 100,
                         "", ui::OPTION_VERTICAL);
        m.set_range(TRACK_EQ_LEVEL_BASE + band, 0, LEVEL_RANGE);
        // Up is louder: the bar's top is its minimum.
        m.set_state(TRACK_EQ_LEVEL_BASE + band,
                    LEVEL_RANGE - std::clamp(s.eq_levels[std::size_t(band)], 0, LEVEL_RANGE));
        m.create_control(FIELD_EQ_CENTRE_BASE + band, ControlKind::TEXT_FIELD, x, 405, 46, 20,
                         sound::eq_frequency_text(s.eq_bands[std::size_t(band)].centre_frequency));
    }
}

void on_play(SamplesEditor& editor)
{
    const EditorSample* sample = sample_at(editor, ui::model().state(LIST_EDITOR_SAMPLES));
    if (!sample) {
        ui::message_box("Attention | Внимание", CHOOSE_SAMPLE);
        return;
    }
    const sound::SampleRecord& r = sample->record;
    // A sample the project gave no rate plays at the fastest.
    const int rate = r.rate > 0 ? r.rate : sound::DAC_RATES[0];
    drivers::PlayDACSample(DAC_CHIP, played_length(r), r.data.data(), rate);
}

// A name for a new sample from a file name: letters, digits and "_" (the assembler's label
// characters), not used by another sample nor by a file of the project's folder.
std::string new_sample_name(const SamplesEditor& editor, const std::string& stem)
{
    std::string base;
    for (char c : stem)
        base += std::isalnum(static_cast<unsigned char>(c)) || c == '_' ? c : '_';
    if (base.empty() || std::isdigit(static_cast<unsigned char>(base[0])))
        base = "sample_" + base;
    const std::filesystem::path folder = editor.project.parent_path();
    for (int n = 1;; ++n) {
        const std::string name = n == 1 ? base : base + "_" + std::to_string(n);
        const bool used = std::any_of(editor.samples.begin(), editor.samples.end(),
                                      [&](const EditorSample& s) { return s.record.name == name; });
        std::error_code ec;
        if (!used && !std::filesystem::exists(folder / (name + ".snd"), ec) &&
            !std::filesystem::exists(folder / (name + ".sfx"), ec))
            return name;
    }
}

void on_import(SamplesEditor& editor, bool as_new)
{
    ui::Model& m = ui::model();
    const int row = m.state(LIST_EDITOR_SAMPLES);
    if (!as_new && !sample_at(editor, row)) {
        ui::message_box("Attention | Внимание", CHOOSE_SAMPLE);
        return;
    }
    const std::string path =
        ui::open_file_requester("choose a sound file | выберите звуковой файл",
                                editor.project.parent_path().string(), SOUND_PATTERN);
    if (path.empty())
        return;
    const std::optional<std::vector<std::uint8_t>> bytes =
        sound::read_file_bytes(path, sound::SAMPLE_FILE_MAX);
    sound::SampleImport sound;
    if (bytes)
        sound = sound::import_sound_file(*bytes, import_settings(editor.settings));
    else
        sound.error = "cant read file " + std::filesystem::path(path).filename().string() +
                      " | не удалось прочитать файл " +
                      std::filesystem::path(path).filename().string();
    if (!as_new) {
        take_imported_sound(editor, row, sound);
        return;
    }
    if (!sound.error.empty()) {
        take_imported_sound(editor, -1, sound); // shows the message
        return;
    }
    EditorSample added;
    added.record.name = new_sample_name(editor, std::filesystem::path(path).stem().string());
    const std::filesystem::path folder = editor.project.parent_path();
    added.record.path = folder / (added.record.name + ".snd");
    added.record.config_path = folder / (added.record.name + ".sfx");
    added.in_project = false;
    editor.samples.push_back(std::move(added));
    const int new_row = int(editor.samples.size()) - 1;
    take_imported_sound(editor, new_row, sound);
    m.set_state(LIST_EDITOR_SAMPLES, new_row);
}

void show_status(const std::string& text)
{
    ui::model().set_text(TEXT_SAMPLE_STATUS, text);
}

void finish_recording(SamplesEditor& editor)
{
    const std::vector<float> recorded = editor.recorder.stop();
    ui::model().set_text(BUTTON_SAMPLE_RECORD, "record");
    show_status("");
    const int row = std::exchange(editor.recording_into, -1);
    const sound::SampleImport sound = sound::convert_sound(sound::MonoSound{RECORD_RATE, recorded},
                                                           import_settings(editor.settings));
    take_imported_sound(editor, row, sound);
}

void on_record(SamplesEditor& editor)
{
    if (editor.recorder.recording()) {
        finish_recording(editor);
        return;
    }
    const int row = ui::model().state(LIST_EDITOR_SAMPLES);
    if (!sample_at(editor, row)) {
        ui::message_box("Attention | Внимание", CHOOSE_SAMPLE);
        return;
    }
    // No longer than the block holds at the rate it is converted to.
    const int rate = import_rate(editor.settings);
    editor.recording_limit = sound::SAMPLE_CAPTURE_BLOCK * RECORD_RATE / std::size_t(rate);
    std::string error;
    if (!editor.recorder.start(RECORD_RATE, editor.recording_limit, error)) {
        ui::message_box("error | ошибка", error);
        return;
    }
    editor.recording_into = row;
    ui::model().set_text(BUTTON_SAMPLE_RECORD, "stop recording");
    show_status("recording | запись");
}

// The project file with a "sample" line for `sample` added, CR LF as the project has it.
std::optional<std::string> project_with_sample(const SamplesEditor& editor,
                                               const sound::SampleRecord& sample)
{
    const std::optional<std::vector<std::uint8_t>> bytes = sound::read_gems_file(editor.project);
    if (!bytes)
        return std::nullopt;
    return sound::project_text_with_sample(as_bytes(*bytes), sample.name,
                                           sample.config_path.filename().string());
}

// Writes one sample's PCM file, its configuration and, for a new sample, its project line, as
// one unit. False, with the busy message shown, when any of them cannot be written.
bool save_sample(SamplesEditor& editor, EditorSample& sample)
{
    sound::SampleRecord& r = sample.record;
    std::string old_config;
    if (sample.in_project) {
        if (const auto bytes = sound::read_gems_file(r.config_path))
            old_config = as_bytes(*bytes);
    }
    os::TreeWriter writer;
    std::filesystem::path failed;
    if (!writer.stage(r.path, as_bytes(r.data)))
        failed = r.path;
    else if (!writer.stage(r.config_path,
                           sound::sample_config_text(old_config, r.path.filename().string(),
                                                     r.data.size(), r.rate)))
        failed = r.config_path;
    else if (!sample.in_project) {
        const std::optional<std::string> project = project_with_sample(editor, r);
        if (!project || !writer.stage(editor.project, *project))
            failed = editor.project;
    }
    if (failed.empty() && !writer.commit())
        failed = r.path;
    if (!failed.empty()) {
        busy_message(failed);
        return false;
    }
    sample.changed = false;
    sample.in_project = true;
    return true;
}

void on_save(SamplesEditor& editor)
{
    bool saved_any = false;
    for (int row = 0; row < int(editor.samples.size()); ++row) {
        EditorSample& sample = editor.samples[std::size_t(row)];
        if (!sample.changed)
            continue;
        // A failure keeps the sample changed: the next Save tries again.
        if (!save_sample(editor, sample))
            return;
        saved_any = true;
        show_sample_row(editor, row);
        // The song's table follows what is now on disk.
        std::vector<sound::SampleRecord>& table = sound::state().samples;
        if (std::size_t(row) + 1 < table.size())
            table[std::size_t(row) + 1] = sample.record;
        else
            table.push_back(sample.record);
    }
    if (saved_any)
        ui::message_box("Attention | Внимание", "Done | Сохранено");
}

void store_setting(sound::SamplesEditorSettings& s, const ui::Event& event)
{
    ui::Model& m = ui::model();
    const int control = event.control;
    const int value = m.state(control);
    if (control == CHECK_EQUALISER)
        s.bass_eq_enabled = value != 0;
    else if (control == CHECK_NORMALISE_SOURCE)
        s.bass_normalize = value != 0;
    else if (control == CHECK_NORMALISE_RESULT)
        s.sox_normalize = value != 0;
    else if (control == CHECK_SAMPLE_DITHER)
        s.sox_dither = value != 0;
    else if (control == COMBO_IMPORT_RATE)
        s.sample_import_frequency = std::uint8_t(std::clamp(value, 0, 5));
    else if (control > TRACK_EQ_LEVEL_BASE && control <= TRACK_EQ_LEVEL_BASE + sound::EQ_BANDS)
        s.eq_levels[std::size_t(control - TRACK_EQ_LEVEL_BASE)] =
            LEVEL_RANGE - std::clamp(value, 0, LEVEL_RANGE);
    else if (control > FIELD_EQ_CENTRE_BASE && control <= FIELD_EQ_CENTRE_BASE + sound::EQ_BANDS) {
        const std::string text = buildtree::trim(m.text(control));
        double hz = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hz);
        // Only a frequency that is one is taken.
        if (error != std::errc() || end != text.data() + text.size() || !(hz > 0.0) ||
            hz > 100000.0)
            return;
        sound::EqBand& band = s.eq_bands[std::size_t(control - FIELD_EQ_CENTRE_BASE)];
        if (band.centre_frequency == float(hz))
            return;
        band.centre_frequency = float(hz);
        band.working_centre = float(hz);
    } else
        return;
    write_samples_editor_cfg(s);
}

bool is_setting(int control)
{
    return control == CHECK_EQUALISER || control == CHECK_NORMALISE_SOURCE ||
           control == CHECK_NORMALISE_RESULT || control == CHECK_SAMPLE_DITHER ||
           control == COMBO_IMPORT_RATE ||
           (control > TRACK_EQ_LEVEL_BASE && control <= TRACK_EQ_LEVEL_BASE + sound::EQ_BANDS) ||
           (control > FIELD_EQ_CENTRE_BASE && control <= FIELD_EQ_CENTRE_BASE + sound::EQ_BANDS);
}

void on_control(SamplesEditor& editor, const ui::Event& event)
{
    const int control = event.control;
    if (is_setting(control)) {
        store_setting(editor.settings, event);
        return;
    }
    if (event.type != ui::TYPE_LEFT_CLICK)
        return;
    // A recording ends before anything else is done with the samples.
    if (editor.recorder.recording() && control != BUTTON_SAMPLE_RECORD &&
        control != LIST_EDITOR_SAMPLES && control != LIST_DAC_INSTRUMENTS)
        finish_recording(editor);
    switch (control) {
    case BUTTON_SAMPLE_PLAY:
        on_play(editor);
        break;
    case BUTTON_SAMPLE_STOP:
        drivers::PlayDACSample(DAC_CHIP, 0, nullptr, 0);
        break;
    case BUTTON_SAMPLE_IMPORT:
        on_import(editor, false);
        break;
    case BUTTON_SAMPLE_IMPORT_NEW:
        on_import(editor, true);
        break;
    case BUTTON_SAMPLE_RECORD:
        on_record(editor);
        break;
    case BUTTON_SAMPLES_SAVE:
        on_save(editor);
        break;
    default:
        break;
    }
}

} // namespace

int import_rate(const sound::SamplesEditorSettings& s)
{
    const std::size_t index = s.sample_import_frequency;
    return sound::DAC_RATES[index < sound::DAC_RATES.size() ? index : 0];
}

sound::SampleImportSettings import_settings(const sound::SamplesEditorSettings& s)
{
    sound::SampleImportSettings settings;
    settings.equalise = s.bass_eq_enabled != 0;
    for (int band = 1; band <= sound::EQ_BANDS; ++band) {
        settings.eq_levels[std::size_t(band)] = s.eq_levels[std::size_t(band)];
        settings.eq_centres[std::size_t(band)] = s.eq_bands[std::size_t(band)].centre_frequency;
    }
    settings.normalise_source = s.bass_normalize != 0;
    settings.rate = import_rate(s);
    settings.normalise_result = s.sox_normalize != 0;
    settings.dither = s.sox_dither != 0;
    return settings;
}

void read_samples_editor_cfg(sound::SamplesEditorSettings& settings)
{
    // A tree file: found under the name's other spellings as its writer finds it.
    sound::read_samples_editor_cfg(buildtree::resolve_tree_path(CFG_FILE), settings);
}

bool write_samples_editor_cfg(const sound::SamplesEditorSettings& settings)
{
    if (sound::write_samples_editor_cfg(CFG_FILE, settings))
        return true;
    busy_message(CFG_FILE);
    return false;
}

bool take_imported_sound(SamplesEditor& editor, int row, const sound::SampleImport& sound)
{
    EditorSample* sample = sample_at(editor, row);
    if (!sound.error.empty() || !sample) {
        if (!sound.error.empty())
            ui::message_box("error | ошибка", sound.error);
        return false;
    }
    sample->record.data = sound.pcm;
    sample->record.size = int(sound.pcm.size());
    sample->record.rate = sound.rate;
    sample->changed = true;
    show_sample_row(editor, row);
    return true;
}

bool open_samples_editor(SamplesEditor& editor)
{
    const sound::State& ss = sound::state();
    editor.samples.clear();
    for (std::size_t k = 1; k < ss.samples.size(); ++k)
        editor.samples.push_back({ss.samples[k], false, true});
    editor.instruments.clear();
    for (std::size_t k = 1; k < ss.instruments.size(); ++k)
        if (sound::instrument_kind(ss.instruments[k]) == sound::KIND_DAC)
            editor.instruments.push_back(ss.instruments[k]);
    editor.project = ss.samples_project;
    if (!open_tool_window(WINDOW_SAMPLES_EDITOR, 650, 460, "Samples Editor"))
        return false;
    create_controls(editor);
    if (!editor.samples.empty())
        ui::model().set_state(LIST_EDITOR_SAMPLES, 0);
    return true;
}

void poll_samples_editor(SamplesEditor& editor)
{
    if (!editor.recorder.recording())
        return;
    const std::size_t frames = editor.recorder.frames();
    if (frames >= editor.recording_limit) {
        finish_recording(editor);
        return;
    }
    char text[96];
    std::snprintf(text, sizeof text, "recording | запись: %.1f s", double(frames) / RECORD_RATE);
    show_status(text);
}

void handle_samples_editor_event(SamplesEditor& editor, const ui::Event& event)
{
    if (event.window != WINDOW_SAMPLES_EDITOR)
        return;
    if (event.kind == ui::EVENT_CLOSE_WINDOW)
        editor.quit = true;
    else if (event.kind == ui::EVENT_CONTROL)
        on_control(editor, event);
}

void close_samples_editor(SamplesEditor& editor)
{
    editor.recorder.stop();
    drivers::PlayDACSample(DAC_CHIP, 0, nullptr, 0);
    close_tool_window(WINDOW_SAMPLES_EDITOR);
}

int run_samples_editor(sound::SamplesEditorSettings& settings)
{
    SamplesEditor editor(settings);
    if (!open_samples_editor(editor))
        return 0;
    run_tool_window_loop(
        editor.quit,
        [&editor](const ui::Event& event) { handle_samples_editor_event(editor, event); }, 20,
        [&editor] {
            poll_samples_editor(editor);
            return 20;
        });
    close_samples_editor(editor);
    return 0;
}

namespace {

class SamplesEditorWindow final : public iface::SamplesEditor {
public:
    explicit SamplesEditorWindow(sound::SamplesEditorSettings& settings) : m_settings(settings) {}
    void run() override { run_samples_editor(m_settings); }

private:
    sound::SamplesEditorSettings& m_settings;
};

} // namespace

void SamplesEditorTool::register_handlers(Registry& registry)
{
    registry.provide<iface::SamplesEditor>(std::make_unique<SamplesEditorWindow>(m_settings));
}

void SamplesEditorTool::read_tree_settings()
{
    read_samples_editor_cfg(m_settings);
}

std::unique_ptr<Page> make_samples_editor()
{
    return std::make_unique<SamplesEditorTool>();
}

} // namespace shell
