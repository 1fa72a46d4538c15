// A song of the music database put in place: its zip archive fetched into a temporary file of
// unique name, unpacked into a fresh folder (plain files and folders only, every path checked
// to stay inside it, entry and size caps), then renamed over the song's folder, so a failure
// never leaves half a song nor touches anything outside the database folder.
#pragma once

#include "sound/music_download.h"
#include "sound/music_list.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>

namespace sound {

struct UnpackLimits {
    std::size_t max_entries = 4096;
    std::int64_t max_bytes = MUSIC_ARCHIVE_MAX_BYTES; // all files together, unpacked
};

// Unpacks the zip file `archive` into the existing, empty folder `folder`. Refuses the whole
// archive (returns the reason) for an entry that is a link or a device, a name that is absolute,
// has a drive or a ".." part, or too many entries or bytes; "" when unpacked. `cancel` is polled.
std::string unpack_zip(const std::filesystem::path& archive, const std::filesystem::path& folder,
                       const UnpackLimits& limits = {}, const std::atomic<bool>* cancel = nullptr);

// Fetches, unpacks and puts in place the song `entry` as `database`/<entry.name>: an https
// archive through `options` (its size capped by the entry's size), a "builtin:" one from the
// program's data. An older folder of that name is replaced only when the new one is complete.
// Returns "" on success, else the reason; a cancelled fetch gives "cancelled".
std::string install_song(const MusicListEntry& entry, const std::filesystem::path& database,
                         FetchOptions options);

// Removes what a download that never ended (the process killed) left in `database`: its archive
// and its unpacking folder, found by the exact names install_song gives them; nothing else, and
// no link, is touched. For a start, while no other copy of the program can be downloading.
void remove_interrupted_downloads(const std::filesystem::path& database);

} // namespace sound
