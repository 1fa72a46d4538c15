// The music database's import into the game's songs.
#include "sound/music_import.h"

#include "platform/os/atomic_file.h"
#include "sound/music_list.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

namespace sound {

namespace fs = std::filesystem;

namespace {

bool is_song_file_name(const std::string& name)
{
    static constexpr std::array<std::string_view, 7> kinds = {".cfg", ".code", ".ins", ".raw",
                                                              ".sfx", ".snd",  ".mod"};
    if (!is_plain_song_name(name))
        return false;
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return false;
    std::string ending = name.substr(dot);
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return std::find(kinds.begin(), kinds.end(), ending) != kinds.end();
}

std::optional<std::string> read_regular_file(const fs::path& path)
{
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (ec || !fs::is_regular_file(status) ||
        fs::file_size(path, ec) > std::uintmax_t(MUSIC_ARCHIVE_MAX_BYTES))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

bool copy_song_file(const fs::path& from, const fs::path& to)
{
    const std::optional<std::string> bytes = read_regular_file(from);
    return bytes && os::write_file_atomic(to, *bytes);
}

} // namespace

std::vector<std::string> song_files(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code type_ec;
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(type_ec) && !it->is_symlink(type_ec) && is_song_file_name(name))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> import_overwrites(const fs::path& source_folder,
                                           const std::string& source_project,
                                           const fs::path& target_folder,
                                           const std::string& target_project)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const std::string& name : song_files(source_folder)) {
        const std::string copied = name == source_project ? target_project : name;
        if (fs::exists(fs::symlink_status(target_folder / copied, ec)) &&
            std::find(names.begin(), names.end(), copied) == names.end())
            names.push_back(copied);
    }
    return names;
}

ImportResult import_song_project(const fs::path& source_folder, const std::string& source_project,
                                 const fs::path& target_folder, const std::string& target_project)
{
    if (!is_song_file_name(source_project) || !is_song_file_name(target_project))
        return ImportResult::COPY_FAILED;
    for (const std::string& name : song_files(source_folder)) {
        if (name != source_project && !copy_song_file(source_folder / name, target_folder / name))
            return ImportResult::COPY_FAILED;
    }
    if (!copy_song_file(source_folder / source_project, target_folder / target_project))
        return ImportResult::PROJECT_FAILED;
    return ImportResult::DONE;
}

} // namespace sound
