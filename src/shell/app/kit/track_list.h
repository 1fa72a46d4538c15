// What the Sounds page shares with the views and windows that play or edit its songs (the music
// database, the melody options): the project file of a track list row.
#pragma once

#include <filesystem>
#include <string>

namespace shell {

// The project file of a track list row (`text` its text): the test kit's for row 0, else the
// tree's gems folder's; empty for a path that would leave its folder.
std::filesystem::path track_project_path(int row, const std::string& text);

} // namespace shell
