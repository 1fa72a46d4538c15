// What the Sounds page shares with the views and windows that play or edit its songs (the music
// database, the melody options): its page number and the project file of a track list row.
#pragma once

#include <filesystem>
#include <string>

namespace shell {

// The Sounds page in the main window, which the music database's view is shown as.
constexpr int PAGE_SOUNDS = 4;

// The project file of a track list row (`text` its text): the test kit's for row 0, else the
// tree's gems folder's; empty for a path that would leave its folder.
std::filesystem::path track_project_path(int row, const std::string& text);

} // namespace shell
