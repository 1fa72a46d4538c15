// Fuzz target: a song's tempo and master volume found in a code text and written back. The first
// three bytes are the settings to write (tempo, low byte first; master volume), the rest is the
// code. What is read stays in range, writing what was read changes no byte, and what was written
// is what is read back.
#include "sound/song_settings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const sound::SongSettings wanted{data[0] | data[1] << 8, std::int8_t(data[2])};
    const std::string_view code(reinterpret_cast<const char*>(data + 3), size - 3);
    const std::optional<sound::SongSettings> read = sound::read_song_settings(code);
    const std::optional<std::string> written = sound::write_song_settings(code, wanted);
    if (read.has_value() != written.has_value())
        std::abort();
    if (!read)
        return 0;
    if (read->tempo < 0 || read->tempo > sound::SONG_TEMPO_MAX ||
        read->master_volume < sound::SONG_MASTER_VOLUME_MIN ||
        read->master_volume > sound::SONG_MASTER_VOLUME_MAX)
        std::abort();
    if (sound::write_song_settings(code, *read) != code)
        std::abort();
    if (sound::read_song_settings(*written) != wanted)
        std::abort();
    return 0;
}
