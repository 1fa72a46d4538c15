// The Modulation Editor: the modulations the track list's menu read into
// sound::state().modulations, each a start pitch and a list of steps (ticks, change per tick),
// edited, heard as one FM note whose pitch follows them, and saved to their files. It runs its
// own event loop.
#pragma once

#include "drivers/gems_banks.h"
#include "platform/ui/events.h"
#include "shell/app/worker.h"
#include "sound/track.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace shell {

class Page;
class Registry;

constexpr int WINDOW_MODULATION_EDITOR = 2400;
constexpr int LIST_MODULATIONS = 2401;
constexpr int LIST_MODULATION_STEPS = 2402;
constexpr int FIELD_STEP_TICKS = 2403;
constexpr int FIELD_STEP_VALUE = 2404;
constexpr int BUTTON_STEP_ADD = 2405;
constexpr int BUTTON_STEP_SET = 2406;
constexpr int BUTTON_STEP_DELETE = 2407;
constexpr int FIELD_START_PITCH = 2409;
constexpr int FIELD_MODULATION_BPM = 2411;
constexpr int FIELD_MODULATION_NOTE = 2413;
constexpr int FIELD_MODULATION_DURATION = 2415;
constexpr int FIELD_MODULATION_FREQUENCY = 2416;
constexpr int BUTTON_MODULATION_PLAY = 2418;
constexpr int BUTTON_MODULATION_SAVE = 2419;

// The editor's state for one opening of its window.
struct ModulationEditor {
    // The modulations being edited (entry k is row k of the list); saved one by one.
    std::vector<sound::ModulationRecord> modulations;
    int shown = -1; // the modulation whose steps the step list shows
    int key_on_mask = 0x0F;
    // The demonstration's stop request and the frequency it last played (-1 none yet).
    std::atomic<std::uint8_t> modulation_changed{0};
    std::atomic<int> frequency{-1};
    Worker demo;
    bool quit = false;
};

// Opens the window on the modulations of sound::state() and loads the FM instrument the note
// is played with into channel 1 of chip 0.
bool open_modulation_editor(ModulationEditor& editor);

// One event of the window's loop (events of other windows are dropped).
void handle_modulation_editor_event(ModulationEditor& editor, const ui::Event& event);

// Shows the frequency the demonstration played last (the loop calls it between events).
void show_modulation_frequency(ModulationEditor& editor);

// Stops the demonstration and closes the window.
void close_modulation_editor(ModulationEditor& editor);

// The window from opening to closing. Returns 0.
int run_modulation_editor();

// Provides the editor through its interface (page_interfaces.h).
void register_modulation_editor(Registry& registry);
// The Modulation Editor, a window of its own from the track list menu.
std::unique_ptr<Page> make_modulation_editor_page();

} // namespace shell
