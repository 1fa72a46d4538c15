// The thread of the program's own track player: the About music and the house-select sounds
// play on it, and what it shows on the Sounds page is handed to the UI thread.
#pragma once

#include "shell/app/page_interfaces.h"
#include "sound/track.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace shell {

class Registry;
struct SoundsPageState;

// Starts play_track on the track thread with `tables` at `tempo` (a thread still running is
// stopped first), handing what it shows to the Sounds page `sounds`. At its end the credits roll
// is told its music is over.
void start_track_player(SoundsPageState& sounds, sound::TrackTables tables, int tempo);

// A project loaded for the track player: its tables, whose track the text player fills in once
// it has read the code text (shared with the track thread).
struct LoadedTrack {
    std::mutex mutex;
    sound::TrackTables tables;
};

// Starts the track text player on the track thread: the code text `code` read with the names
// of `tables`, then played. The track it reads is kept in `loaded` when one is given.
void start_track_text_player(SoundsPageState& sounds, const std::filesystem::path& code,
                             sound::TrackTables tables,
                             std::shared_ptr<LoadedTrack> loaded = nullptr);

// Silences the players, then plays the GEMS project file `project` (tree path) on the track
// thread: the loaded track again when it is the loaded project, else the project is loaded and
// its code text read and played (a code file of size 0 plays nothing). A project that cannot be
// read shows its message and stays unloaded.
void play_track_project(SoundsPageState& sounds, const std::string& project);

// Whether the track thread runs.
bool track_thread_running();

// Writes the progress, the tempo and the register list lines the player handed over (UI thread).
void show_track_output(SoundsPageState& sounds);

// Provides the track player (iface::TrackPlayer) the other pages play their tracks through.
void register_track_thread(Registry& registry, SoundsPageState& sounds);

} // namespace shell
