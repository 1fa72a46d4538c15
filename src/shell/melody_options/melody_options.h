// The melody options of one GEMS song project: which project it is, the files it names with
// their state, and the song's tempo and master volume, saved into its code file. The window runs
// its own event loop over the disabled main window.
#pragma once

#include "platform/ui/events.h"
#include "shell/app/page_interfaces.h"
#include "sound/song_settings.h"

#include <filesystem>
#include <memory>
#include <string>

namespace shell {

class Page;
class Registry;

constexpr int WINDOW_MELODY_OPTIONS = 2900;
constexpr int FIELD_MELODY_PROJECT = 2902;
constexpr int LIST_MELODY_FILES = 2904;
constexpr int FIELD_MELODY_TEMPO = 2907;
constexpr int FIELD_MELODY_MASTER_VOLUME = 2909;
constexpr int TEXT_MELODY_STATUS = 2910;
constexpr int BUTTON_MELODY_SAVE = 2911;
constexpr int LAST_MELODY_CONTROL = 2911;

// The modes of run_melody_options.
constexpr int MELODY_SELECTED_SONG = 0; // the item browser's selected song; the path is unused
constexpr int MELODY_COLLECTION = 1;    // a project of the music collection
constexpr int MELODY_TEST_PROJECT = 2;  // the test kit's project

// The real project file of a mode and its path: the browser's song (its row and text), a path
// under the music collection's folder, or the test kit's project below "gemstest". Empty when
// there is none or the path would leave its folder.
std::filesystem::path melody_project_file(int mode, const std::string& project);

// One opening of the window.
struct MelodyOptions {
    std::filesystem::path project;
    std::filesystem::path code; // the code file the settings are saved to; empty when none
    sound::SongSettings saved;  // what the code file says
    bool quit = false;
};

// Opens the window on a project file; shows "cant read file" and returns false when the project
// cannot be read.
bool open_melody_options(MelodyOptions& options, const std::filesystem::path& project);

// One event of the window's loop; a close with unsaved changes asks first.
void handle_melody_options_event(MelodyOptions& options, const ui::Event& event);

// Closes the window and gives the main window back.
void close_melody_options();

// The window from opening to closing.
void run_melody_options(int mode, const std::string& project);

// Provides the window (iface::MelodyOptions).
void register_melody_options(Registry& registry);
// The Melody options window of a song project.
std::unique_ptr<Page> make_melody_options_page();

} // namespace shell
