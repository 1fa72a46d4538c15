// The thread of the program's own track player: the About music and the house-select sounds
// play on it, and what it shows on the Sounds page is handed to the UI thread.
#pragma once

#include "sound/track.h"

#include <filesystem>

namespace shell {

class Registry;

// Starts play_track on the track thread with `tables` (a thread still running is stopped
// first). At its end the credits roll is told its music is over.
void start_track_player(sound::TrackTables tables);

// Starts the track text player on the track thread: the code text `code` read with the names
// of `tables`, then played.
void start_track_text_player(const std::filesystem::path& code, sound::TrackTables tables);

// Whether the track thread runs.
bool track_thread_running();

// Writes the progress and the register list lines the player handed over (UI thread).
void show_track_output();

// Plugs the track thread's services in: running, loading, output.
void register_track_thread(Registry& registry);

} // namespace shell
