// The Samples Editor: the DAC samples the track list's menu read into sound::state().samples and
// the song's DAC instruments, each sample played on the DAC, replaced by an imported sound file
// or a recording (or added as a new sample), and saved into the song's project; and the import
// settings of sampleseditor.cfg, which the tool keeps between openings. It runs its own event
// loop.
#pragma once

#include "platform/audio/capture.h"
#include "platform/ui/events.h"
#include "shell/app/page.h"
#include "sound/sample_import.h"
#include "sound/samples_editor_settings.h"
#include "sound/track.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace shell {

class Registry;

constexpr int WINDOW_SAMPLES_EDITOR = 2700;
constexpr int LIST_EDITOR_SAMPLES = 2701;
constexpr int LIST_DAC_INSTRUMENTS = 2702;
constexpr int BUTTON_SAMPLE_PLAY = 2703;
constexpr int BUTTON_SAMPLE_STOP = 2704;
constexpr int BUTTON_SAMPLE_IMPORT = 2705;
constexpr int BUTTON_SAMPLE_IMPORT_NEW = 2706;
constexpr int BUTTON_SAMPLE_RECORD = 2707;
constexpr int BUTTON_SAMPLES_SAVE = 2708;
constexpr int TEXT_SAMPLE_STATUS = 2709;
constexpr int CHECK_EQUALISER = 2710;
constexpr int CHECK_NORMALISE_SOURCE = 2711;
constexpr int COMBO_IMPORT_RATE = 2712;
constexpr int CHECK_NORMALISE_RESULT = 2713;
constexpr int CHECK_SAMPLE_DITHER = 2714;
// Bands 1..9: level track bar 2720 + band, centre frequency field 2730 + band.
constexpr int TRACK_EQ_LEVEL_BASE = 2720;
constexpr int FIELD_EQ_CENTRE_BASE = 2730;

// One sample as the editor holds it.
struct EditorSample {
    sound::SampleRecord record;
    bool changed = false;
    bool in_project = true; // false for a sample added here and not saved yet
};

// The editor's state for one opening of its window, on the tool's settings.
struct SamplesEditor {
    explicit SamplesEditor(sound::SamplesEditorSettings& tool_settings) : settings(tool_settings) {}

    sound::SamplesEditorSettings& settings;
    std::vector<EditorSample> samples;
    std::vector<sound::InstrumentRecord> instruments;
    std::filesystem::path project;
    audio::Recorder recorder;
    int recording_into = -1; // the sample a running recording replaces
    std::size_t recording_limit = 0;
    bool quit = false;
};

// The rate the import converts to (sampleseditor.cfg's SEIMPFREQ: 0..5, the DAC rates from the
// fastest; others read as 0).
int import_rate(const sound::SamplesEditorSettings& s);

// The import settings of the editor's settings.
sound::SampleImportSettings import_settings(const sound::SamplesEditorSettings& s);

// Reads sampleseditor.cfg (a tree file) into `settings`.
void read_samples_editor_cfg(sound::SamplesEditorSettings& settings);
// Writes sampleseditor.cfg (current folder); shows the busy message and returns false when it
// cannot.
bool write_samples_editor_cfg(const sound::SamplesEditorSettings& settings);

// Opens the window on the samples and DAC instruments of sound::state().
bool open_samples_editor(SamplesEditor& editor);

// One event of the window's loop (events of other windows are dropped).
void handle_samples_editor_event(SamplesEditor& editor, const ui::Event& event);

// Between events: shows a running recording's length and ends it at its limit.
void poll_samples_editor(SamplesEditor& editor);

// Puts an imported or recorded sound into sample `row`; false (nothing changed) with the
// message shown when the import failed.
bool take_imported_sound(SamplesEditor& editor, int row, const sound::SampleImport& sound);

// Stops the DAC and a recording and closes the window.
void close_samples_editor(SamplesEditor& editor);

// The window from opening to closing. Returns 0.
int run_samples_editor(sound::SamplesEditorSettings& settings);

// The tool: its settings, read with the tree's, and the editor provided through its interface
// (page_interfaces.h).
class SamplesEditorTool : public Page {
public:
    void register_handlers(Registry& registry) override;
    // A window of its own over the main window, which it disables: the main window's close
    // never meets its edits.
    bool unsaved_at_end() const override { return HOLDS_NO_EDITS; }
    void read_tree_settings() override;

    sound::SamplesEditorSettings& settings() { return m_settings; }

private:
    sound::SamplesEditorSettings m_settings;
};

std::unique_ptr<Page> make_samples_editor();

} // namespace shell
