// The program's own track: rows of note events per channel, the instruments, samples and
// modulations the rows name, and the reader that turns a GEMS code text into rows.
#pragma once

#include "drivers/gems_banks.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sound {

// One row of one channel. Note 1..127 a note (12 per octave, 0 = C of block 0), 255 key off,
// 0 none; patch, sample and modulation are 1-based table entries, 0 none; volume is attenuation
// added to the carriers; pitch is in 1/256 semitone; duration in rows (PSG notes only).
struct TrackEvent {
    std::uint8_t note = 0;
    std::uint8_t patch = 0;
    std::uint8_t sample = 0;
    std::uint8_t volume = 0;
    std::int16_t pitch = 0;
    std::uint8_t modulation = 0;
    std::uint16_t duration = 0;

    bool operator==(const TrackEvent&) const = default;
};

using TrackChannel = std::vector<TrackEvent>;
using Track = std::vector<TrackChannel>;

constexpr int TRACK_MAX_CHANNELS = 14;
// Rows a channel may reach (about 84 minutes at tempo 150): a code text cannot make more.
constexpr std::int64_t TRACK_MAX_ROWS = 1 << 18;
constexpr std::uint8_t TRACK_KEY_OFF = 255;

// The kinds of an instrument, as the player tells them apart.
enum InstrumentKind : int {
    KIND_NONE = -1,
    KIND_FM = 0,
    KIND_DAC = 1,
    KIND_PSG = 2,
    KIND_FM_CHANNEL_3 = 3,
};

// An instrument: its name and its GEMS patch bytes, type first (FM 39, DAC 2, PSG 7), and the
// patch file it was read from (empty for built-in patches).
struct InstrumentRecord {
    std::string name;
    std::vector<std::uint8_t> patch;
    std::filesystem::path path;
};

// The kind of a patch; KIND_NONE when the bytes make no patch.
int instrument_kind(const InstrumentRecord& instrument);

// A sample: 8-bit unsigned PCM played at `rate` Hz. Read from a project for its editor, it also
// has its PCM file, the bytes its configuration plays, the configuration (".sfx") and the
// file of the DAC instrument that plays it.
struct SampleRecord {
    std::string name;
    int rate = 0;
    std::vector<std::uint8_t> data;
    std::filesystem::path path;
    int size = 0;
    std::filesystem::path config_path;
    std::filesystem::path instrument_path;
};

// A modulation: the pitch offset of the note's first row, then one offset per row; the runs the
// offsets come from and the file they were read from, for its editor.
struct ModulationRecord {
    std::string name;
    int start = 0;
    std::vector<std::int16_t> steps;
    std::vector<drivers::GemsModulationSegment> segments;
    std::filesystem::path path;
};

// A track with the tables its rows index (entry k of a table is number k + 1 of the rows).
struct TrackTables {
    Track track;
    std::vector<InstrumentRecord> instruments;
    std::vector<SampleRecord> samples;
    std::vector<ModulationRecord> modulations;
};

// Entry `number` (1-based) of a table, or null for 0 and numbers past its end.
template <class T> const T* track_entry(const std::vector<T>& table, int number)
{
    return number >= 1 && std::size_t(number) <= table.size() ? &table[number - 1] : nullptr;
}

// A line of a playback's register view: the frequency written for the FM channel at
// `fm_position` (0..5) on its chip, or the number of a sample the DAC started.
struct TrackLogLine {
    int fm_position = 0;
    bool sample = false;
    std::string text;
};

// What a code text gave: its rows, and the channel count its header names (0: not played).
struct TrackText {
    Track track;
    int header_channels = 0;
};

// Reads a code text (UTF-8, LF or CR LF lines) into rows, naming patches, samples and
// modulations of `tables`. `master_volume` is kept between texts (only "channel_0:" clears it);
// `on_tempo` hears every "tempo" line. Delays and durations are held to 0..65535 and rows to
// TRACK_MAX_ROWS; nothing is written outside a channel's rows.
TrackText read_track_text(std::string_view text, const TrackTables& tables,
                          std::int8_t& master_volume, const std::function<void(int)>& on_tempo);

} // namespace sound
