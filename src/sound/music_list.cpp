// The music list's reader and the carried list.
#include "sound/music_list.h"

#include "platform/resources/resources.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

namespace sound {

namespace {

constexpr std::size_t NAME_MAX_LENGTH = 64;
constexpr std::size_t ADDRESS_MAX_LENGTH = 2048;
constexpr std::string_view CARRIED_FOLDER = "music/";

bool is_https_address(std::string_view address)
{
    constexpr std::string_view scheme = "https://";
    if (address.size() <= scheme.size() || address.size() > ADDRESS_MAX_LENGTH)
        return false;
    std::string lower(address.substr(0, scheme.size()));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (lower != scheme)
        return false;
    // Blanks and control characters would be cut or changed on the way to the server.
    return std::none_of(address.begin(), address.end(),
                        [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

std::optional<std::int64_t> read_size(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 ||
        value > MUSIC_ARCHIVE_MAX_BYTES)
        return std::nullopt;
    return value;
}

std::optional<MusicListEntry> read_line(std::string_view line)
{
    const std::size_t first = line.find('\t');
    const std::size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
    if (second == std::string_view::npos || line.find('\t', second + 1) != std::string_view::npos)
        return std::nullopt;
    MusicListEntry entry;
    entry.name = std::string(line.substr(0, first));
    entry.address = std::string(line.substr(first + 1, second - first - 1));
    const std::optional<std::int64_t> size = read_size(line.substr(second + 1));
    if (!is_plain_song_name(entry.name) || !is_https_address(entry.address) || !size)
        return std::nullopt;
    entry.size = *size;
    return entry;
}

} // namespace

bool is_plain_song_name(std::string_view name)
{
    if (name.empty() || name.size() > NAME_MAX_LENGTH || name.front() == '.' ||
        name.back() == '.' || name.back() == ' ')
        return false;
    constexpr std::string_view refused = "/\\:*?\"<>|";
    return std::none_of(name.begin(), name.end(), [&](unsigned char c) {
        return c < ' ' || c == 0x7F || refused.find(char(c)) != std::string_view::npos;
    });
}

std::optional<std::vector<MusicListEntry>> parse_music_list(std::string_view text)
{
    if (text.size() > MUSIC_LIST_MAX_BYTES)
        return std::nullopt;
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text.substr(0, bom.size()) == bom)
        text.remove_prefix(bom.size());
    std::vector<MusicListEntry> entries;
    std::set<std::string> names;
    bool header = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!header) {
            if (line != MUSIC_LIST_HEADER)
                return std::nullopt;
            header = true;
            continue;
        }
        if (line.empty() || line.front() == '#')
            continue;
        std::optional<MusicListEntry> entry = read_line(line);
        if (!entry || !names.insert(entry->name).second || entries.size() == MUSIC_LIST_MAX_ENTRIES)
            return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    if (!header)
        return std::nullopt;
    return entries;
}

std::vector<MusicListEntry> builtin_music_list()
{
    // Every carried "music/<song>/<file>" belongs to the song <song>; the size is its files'.
    std::map<std::string, std::int64_t> songs;
    for (const std::string& path : resources::list()) {
        if (path.rfind(CARRIED_FOLDER, 0) != 0)
            continue;
        const std::string rest = path.substr(CARRIED_FOLDER.size());
        const std::size_t slash = rest.find('/');
        if (slash == std::string::npos)
            continue;
        songs[rest.substr(0, slash)] += std::int64_t(resources::find(path).size());
    }
    std::vector<MusicListEntry> entries;
    for (const auto& [name, size] : songs)
        entries.push_back({name, "builtin:" + name, size});
    return entries;
}

} // namespace sound
