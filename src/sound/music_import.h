// Importing a song of the music database into a song folder of the game: only the files a GEMS
// song is made of are copied, each replaced whole (a temporary file renamed over it), and the
// chosen project is written last, straight under the game song's project name, so a failure
// leaves the game's project as it was and no other project of the folder is overwritten by a
// renamed copy.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sound {

// The files of `folder` an import copies: regular files (not links) with plain names ending in
// .cfg .code .ins .raw .sfx .snd or .mod (any case), sorted.
std::vector<std::string> song_files(const std::filesystem::path& folder);

// The files of `target_folder` the import would replace: every copied name that exists there,
// the source project counted under the target project's name.
std::vector<std::string> import_overwrites(const std::filesystem::path& source_folder,
                                           const std::string& source_project,
                                           const std::filesystem::path& target_folder,
                                           const std::string& target_project);

enum class ImportResult { DONE, COPY_FAILED, PROJECT_FAILED };

// Copies the song files of `source_folder` into `target_folder`, the project `source_project`
// as `target_project`. Stops at the first file that cannot be read or written (COPY_FAILED, the
// files copied before it stay); PROJECT_FAILED when only the project could not be written.
ImportResult import_song_project(const std::filesystem::path& source_folder,
                                 const std::string& source_project,
                                 const std::filesystem::path& target_folder,
                                 const std::string& target_project);

} // namespace sound
