// Fuzz target: the bytes of a downloaded music list. Every entry read must have a plain name, an
// https address and a size within the archive limit, and no name may come twice.
#include "sound/music_list.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto list = sound::parse_music_list(text);
    if (!list)
        return 0;
    std::set<std::string> names;
    for (const sound::MusicListEntry& entry : *list) {
        std::string scheme = entry.address.substr(0, 8);
        for (char& c : scheme)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (!sound::is_plain_song_name(entry.name) || scheme != "https://" || entry.size < 1 ||
            entry.size > sound::MUSIC_ARCHIVE_MAX_BYTES || !names.insert(entry.name).second)
            std::abort();
    }
    return 0;
}
