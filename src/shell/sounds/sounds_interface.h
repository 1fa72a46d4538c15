// The Sounds page's contract with the pages that ask for it (provided through the registry).
#pragma once

#include "shell/app/page_interfaces.h"

#include <string>

namespace sound {
struct TrackTables;
}

namespace shell {

namespace iface {

// The track thread (Sounds page): `tables` played, a GEMS project file (tree path) played,
// whether the thread runs.
class TrackPlayer : public Interface {
public:
    virtual void start(sound::TrackTables tables) = 0;
    virtual void play_project(const std::string& project) = 0;
    virtual bool running() = 0;
};

// The Sounds page: the tracks menu 497 for a row of the browser, the register lists switched to
// code logs, the game's sound list read again.
class SoundsPage : public Interface {
public:
    virtual void build_sound_list_menu(int row) = 0;
    virtual void show_code_logs() = 0;
    virtual void load_game_sound_list() = 0;
    // Its button was the last page button pressed; the browser lists the tracks.
    virtual bool button_last_pressed() = 0;
    virtual bool browser_lists_tracks() = 0;
};

} // namespace iface

} // namespace shell
