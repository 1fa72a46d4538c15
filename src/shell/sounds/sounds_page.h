// The Sounds page (page 4 of the main window): the game's GEMS songs in the item browser, played
// by a double click, the channel solo, the register views with their monitor, the level meter,
// the tempo and resolution bars.
#pragma once

#include "shell/app/registry.h"

#include "platform/ui/events.h"
#include "shell/app/kit/track_list.h"
#include "shell/sounds/sounds_events.h"
#include "shell/sounds/sounds_page_state.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace shell {

// The Sounds page's button (the page is PAGE_SOUNDS, track_list.h; the browser's kind is the
// kit's TRACKS_KIND).
constexpr int BUTTON_SOUNDS = 453;

class Page;
class Registry;

constexpr int LIST_FM_REGISTERS_FIRST = 454; // 454..459: FM channels 1-3 of both ports
constexpr int LIST_FM_REGISTERS_LAST = 459;
constexpr int LIST_SAMPLES = 460;
constexpr int TRACK_BAR_TEMPO = 478;
// The track list's popup menu, built before each use.
constexpr int MENU_TRACKS = 497;
constexpr int LIST_PSG_FIRST = 461; // 461..464: PSG tone channels 0-2 and the noise channel
constexpr int LIST_PSG_LAST = 464;
constexpr int FIELD_VGM_PATH = 465;
constexpr int BUTTON_VGM_LOAD = 466;
constexpr int PROGRESS_VGM_LOAD = 467;
constexpr int COMBO_SOLO = 468;
constexpr int BUTTON_VGM_PLAY = 469;
constexpr int BUTTON_SOUND_STOP = 470;
constexpr int BUTTON_GET_CODE = 471;
constexpr int OPTION_VIEW_REGISTERS = 472;
constexpr int OPTION_VIEW_FREQUENCIES = 473;
constexpr int OPTION_VIEW_CODE_LOGS = 474;
constexpr int TEXT_RESOLUTION = 475;
constexpr int TRACK_BAR_RESOLUTION = 476;
constexpr int TEXT_TEMPO = 477;
constexpr int PICTURE_LEVEL_METER = 479;
constexpr int PROGRESS_TRACK_A = 480;
constexpr int PROGRESS_TRACK_B = 481;
constexpr int BUTTON_ONLINE = 482;
constexpr int BUTTON_LOCAL = 483;
// The meter's two pictures: one is shown while the other is drawn.
constexpr int PICTURE_METER_A = 494;
constexpr int PICTURE_METER_B = 495;
constexpr int METER_WIDTH = 115;
constexpr int METER_HEIGHT = 117;

// The track list's rows: the test project, an empty row, the game's songs, an empty row, the
// intro's songs (the Russian configurations when `russian`). A configuration that cannot be read
// adds no rows.
std::vector<std::string> track_list_rows(bool russian);

// Compiles the project file (a tree path, or a full path for the test project) into the shell's
// four banks; shows the compiler's message titled "error" and returns 0 on failure, 1 on success.
int compile_gems_project(const std::string& project);

// Creates the page's controls in the main window (they live for the whole run).
void create_sounds_page(const SoundsPageState& page);

// Shows the page's tempo on the tempo bar.
void show_tempo(const SoundsPageState& page);

// Fills the register lists' first column with their row names and empties their values.
void fill_register_lists();

// The solo of combo selection `selection` (0 all, 1..6 one FM channel, 7..10 one PSG channel):
// the players' FM mutes and the PSG stereo mask.
void apply_solo(int selection);

// Starts the register monitor and the level meter; end_sound_threads ends both and the VGM player
// at the program's end, leaving behind (and naming) a thread that does not stop in time. A reset of
// the state joins them.
void start_sound_threads(SoundsPageState& page);
void end_sound_threads(SoundsPageState& page);

// Writes the values the monitor handed over into the lists (on the UI thread).
void show_register_values(SoundsPageState& page);

// The project file of the track list's selected row; empty for no row, an empty row or a path
// that would leave its folder.
std::filesystem::path selected_track_project();

// The track list menu's items that open the instrument and modulation editors.
void register_track_list_menu(Registry& registry);
// Its folder, test ROM, copy, paste and remove-context items.
void register_track_list_project_items(Registry& registry, SoundsPageState& sounds);
// The track list menu's "Options" items (the song's, the test project's).
void register_track_options_menu(Registry& registry);

// The track list menu's "Samples" item: the song's samples and DAC instruments read, then the
// samples editor.
void register_track_list_samples(Registry& registry);
void register_sounds_page(Registry& registry, SoundsPageState& sounds);

// The page's face: the game sound list read at start-up, its controls, the sound threads, the
// register values and track output the workers post. Its threads are joined when it goes.
class SoundsPage : public Page {
public:
    SoundsPage();
    ~SoundsPage() override { m_state.stop_threads(); }

    const MainPage* main_page() const override { return &m_main; }
    void register_handlers(Registry& registry) override;
    // The songs and instruments are edited in windows of their own over the main window; the
    // page's menus write what they change at once.
    bool unsaved_at_end() const override { return HOLDS_NO_EDITS; }
    void read_game_tables() override;
    void create_controls() override;
    void start_threads() override { start_sound_threads(m_state); }
    void loop_ends() override { end_sound_threads(m_state); }
    void show_controls(bool visible) override;

    SoundsPageState& sounds_state() { return m_state; }

private:
    SoundsPageState m_state;
    MainPage m_main;
};

std::unique_ptr<Page> make_sounds_page();

} // namespace shell
