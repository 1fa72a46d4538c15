// The online list of GEMS songs: one song per line, its folder name, the https address of its zip
// archive and the archive's size in bytes (the layout is in docs/music-list.md).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sound {

struct MusicListEntry {
    std::string name;    // the song's folder in the database folder
    std::string address; // https address of its archive, or "builtin:<name>" for a carried song
    std::int64_t size = 0;
};

// The first line of every list.
inline constexpr std::string_view MUSIC_LIST_HEADER = "ZOQ music list 1";
// Limits of a list and of one archive.
inline constexpr std::size_t MUSIC_LIST_MAX_BYTES = 1 << 20;
inline constexpr std::size_t MUSIC_LIST_MAX_ENTRIES = 5000;
inline constexpr std::int64_t MUSIC_ARCHIVE_MAX_BYTES = std::int64_t(64) << 20;

// A name that is safe as one folder name in the database folder: 1..64 characters, no path
// separators, drive colons, control characters or characters Windows refuses, not "." or "..",
// not hidden (leading "."), no trailing blank or dot.
bool is_plain_song_name(std::string_view name);

// The entries of a downloaded list; nothing when the text is not such a list (no header, a line
// without its three fields, an address that is not https, a size outside 1..the archive limit, a
// name that is not plain or comes twice, too many entries or bytes).
std::optional<std::vector<MusicListEntry>> parse_music_list(std::string_view text);

// The list carried in the program: its own songs, unpacked from the program's data.
std::vector<MusicListEntry> builtin_music_list();

} // namespace sound
