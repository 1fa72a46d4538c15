// The settings of a GEMS song that live in its code text: the tempo it starts at and its master
// volume (the signed byte added to every later volume). Read and changed on the file's own bytes,
// so every other byte of the text (Windows-1251 comments, CR LF) stays as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sound {

// The tempo the driver plays a song without a tempo command at.
constexpr int SONG_DEFAULT_TEMPO = 150;
constexpr int SONG_TEMPO_MAX = 65535;
constexpr int SONG_MASTER_VOLUME_MIN = -128;
constexpr int SONG_MASTER_VOLUME_MAX = 127;

struct SongSettings {
    int tempo = SONG_DEFAULT_TEMPO;
    int master_volume = 0;
    bool operator==(const SongSettings&) const = default;
};

// What the code text (raw bytes, LF or CR LF lines) says: the first "tempo" and "mastervolume"
// commands the compiler plays (inside a channel, before its "eos"), held to their ranges; the
// defaults when there are none. nullopt for a text without a channel label.
std::optional<SongSettings> read_song_settings(std::string_view code);

// The code text with `settings`: the number of the first command of each setting that differs is
// replaced; a missing command is added as a line of its own after the first channel label, with
// the label's line end. Settings equal to what the text says change nothing. nullopt for a text
// without a channel label.
std::optional<std::string> write_song_settings(std::string_view code, const SongSettings& settings);

} // namespace sound
