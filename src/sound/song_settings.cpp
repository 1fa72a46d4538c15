// Finding and changing a song's tempo and master volume in its code text.
#include "sound/song_settings.h"

#include "sound/gems_code.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace sound {

namespace {

// Where a setting's number stands: `size` bytes at `at` (0 bytes when the command has none: the
// number then goes after the keyword).
struct Command {
    bool found = false;
    std::size_t at = 0;
    std::size_t size = 0;
    int value = 0;
};

struct Scan {
    bool labelled = false;
    std::size_t after_label = 0; // the end of the first label's line, before its line end
    // The first label's line also holds a command: `after_label` is where that command starts,
    // and what is added there goes on lines of its own before it.
    bool command_on_label = false;
    std::string eol = "\n";
    Command tempo;
    Command master_volume;
};

// `start`: where the line starts in the code.
void take(Command& command, std::size_t start, const GemsCodeLine& line, int value)
{
    if (command.found)
        return;
    command.found = true;
    command.value = value;
    if (line.argument.empty()) {
        command.at = start + line.keyword_end;
        return;
    }
    command.at = start + line.argument_begin;
    command.size = line.argument.size();
}

// The commands as the compiler meets them: inside a channel, up to that channel's "eos".
Scan scan(std::string_view code)
{
    Scan s;
    std::array<bool, sound::GEMS_CODE_MAX_CHANNELS> ended{};
    int current = -1;
    std::size_t start = 0;
    while (start < code.size()) {
        std::size_t end = code.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? code.size() : end + 1;
        end = std::min(end, code.size());
        const std::string_view line = code.substr(start, end - start);
        const GemsCodeLine parsed = sound::split_gems_code_line(line);
        if (parsed.label >= 0) {
            if (!s.labelled) {
                s.labelled = true;
                const bool cr = !line.empty() && line.back() == '\r';
                s.after_label = end - (cr ? 1 : 0);
                s.eol = cr ? "\r\n" : "\n";
                if (!parsed.keyword.empty()) {
                    s.command_on_label = true;
                    s.after_label = start + parsed.keyword_end - parsed.keyword.size();
                }
            }
            current = parsed.label;
        }
        if (current >= 0 && !ended[std::size_t(current)] && !parsed.keyword.empty()) {
            const std::int64_t value = sound::read_gems_code_number(parsed.argument);
            if (parsed.keyword == "eos")
                ended[std::size_t(current)] = true;
            else if (parsed.keyword == "tempo")
                take(s.tempo, start, parsed,
                     int(std::clamp<std::int64_t>(value, 0, SONG_TEMPO_MAX)));
            else if (parsed.keyword == "mastervolume")
                take(s.master_volume, start, parsed, std::int8_t(value & 0xFF));
        }
        start = next;
    }
    return s;
}

SongSettings settings_of(const Scan& s)
{
    SongSettings settings;
    if (s.tempo.found)
        settings.tempo = s.tempo.value;
    if (s.master_volume.found)
        settings.master_volume = s.master_volume.value;
    return settings;
}

struct Edit {
    std::size_t at;
    std::size_t size;
    std::string text;
};

} // namespace

std::optional<SongSettings> read_song_settings(std::string_view code)
{
    const Scan s = scan(code);
    if (!s.labelled)
        return std::nullopt;
    return settings_of(s);
}

std::optional<std::string> write_song_settings(std::string_view code, const SongSettings& settings)
{
    const Scan s = scan(code);
    if (!s.labelled)
        return std::nullopt;
    const SongSettings now = settings_of(s);
    std::vector<Edit> edits;
    std::string added;
    auto change = [&](const Command& command, const char* keyword, int value, int old) {
        if (value == old)
            return;
        const std::string number = std::to_string(value);
        if (!command.found)
            added += s.eol + " " + keyword + " " + number;
        else if (command.size == 0)
            edits.push_back({command.at, 0, " " + number});
        else
            edits.push_back({command.at, command.size, number});
    };
    change(s.tempo, "tempo", settings.tempo, now.tempo);
    change(s.master_volume, "mastervolume", settings.master_volume, now.master_volume);
    if (!added.empty())
        edits.push_back({s.after_label, 0, s.command_on_label ? added + s.eol + " " : added});
    // From the end backwards, so that each edit's place is still where the scan found it.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.at > b.at; });
    std::string out(code);
    for (const Edit& edit : edits)
        out.replace(edit.at, edit.size, edit.text);
    return out;
}

} // namespace sound
