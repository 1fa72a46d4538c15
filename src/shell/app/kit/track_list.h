// What the Sounds page shares with the views and windows that play or edit its songs (the music
// database, the melody options): its page number, the browser's kind that lists the tracks and
// the project file of a track list row.
#pragma once

#include "shell/app/registry.h"

#include <filesystem>
#include <string>

namespace shell {

// The Sounds page in the main window, which the music database's view is shown as.
constexpr int PAGE_SOUNDS = 4;
inline const BrowserKind TRACKS_KIND{"tracks found | найденные треки",
                                     {{"Filename", 187}, {"", 0}}};

// The project file of a track list row (`text` its text): the test kit's for row 0, else the
// tree's gems folder's; empty for a path that would leave its folder.
std::filesystem::path track_project_path(int row, const std::string& text);

} // namespace shell
