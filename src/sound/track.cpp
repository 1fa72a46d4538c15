// The track's instruments and the code text reader that fills its rows.
#include "sound/track.h"

#include "drivers/gems_banks.h"
#include "sound/gems_code.h"

#include <algorithm>

namespace sound {

namespace {

constexpr std::int64_t MAX_TICKS = GEMS_CODE_MAX_TICKS;
constexpr int EOS_ROWS = 10;

// First entry (1-based) of `table` named `name`, or 0.
template <class T> int find_entry(const std::vector<T>& table, std::string_view name)
{
    auto it = std::find_if(table.begin(), table.end(), [&](const T& e) { return e.name == name; });
    return it == table.end() ? 0 : int(it - table.begin()) + 1;
}

class TextReader {
public:
    TextReader(const TrackTables& tables, std::int8_t& master_volume,
               const std::function<void(int)>& on_tempo)
        : m_tables(tables), m_master_volume(master_volume), m_on_tempo(on_tempo)
    {
    }

    void line(std::string_view text);
    TrackText finish() { return std::move(m_out); }

private:
    // What a channel label starts afresh.
    struct ChannelState {
        std::int64_t cursor = 0;
        std::int64_t duration = 0;
        std::int64_t delay = 0;
        std::int16_t pitch = 0;
        int pending_modulation = 0;
        int patch = 0;
        std::uint8_t volume = 0;
        std::int64_t retrigger = 0;
    };

    TrackChannel& channel()
    {
        // Commands before the first label write to channel 0, which must exist for them.
        if (m_out.track.size() <= std::size_t(m_channel))
            m_out.track.resize(m_channel + 1);
        return m_out.track[m_channel];
    }
    void lengthen(std::int64_t rows)
    {
        rows = std::min(rows, TRACK_MAX_ROWS);
        if (std::int64_t(channel().size()) < rows)
            channel().resize(std::size_t(rows));
    }
    // The row at `index`, or null when the channel does not reach it.
    TrackEvent* row(std::int64_t index)
    {
        TrackChannel& ch = channel();
        return index >= 0 && index < std::int64_t(ch.size()) ? &ch[std::size_t(index)] : nullptr;
    }
    void label(int n);
    void command(std::string_view keyword, std::string_view argument);
    void numbered_note(std::int64_t value);
    void sample_note(std::string_view name);
    void modulation(std::string_view name);

    const TrackTables& m_tables;
    std::int8_t& m_master_volume;
    const std::function<void(int)>& m_on_tempo;
    TrackText m_out;
    int m_channel = 0;
    ChannelState m_state;
};

void TextReader::line(std::string_view text)
{
    const GemsCodeLine line = split_gems_code_line(text);
    if (line.label >= 0)
        label(line.label);
    if (!line.keyword.empty())
        command(line.keyword, line.argument);
}

void TextReader::label(int n)
{
    m_channel = n;
    m_out.track.resize(n + 1);
    m_state = ChannelState{};
    if (n == 0)
        m_master_volume = 0;
}

std::int64_t ticks(std::int64_t value)
{
    return std::clamp<std::int64_t>(value, 0, MAX_TICKS);
}

void TextReader::command(std::string_view keyword, std::string_view argument)
{
    const std::int64_t value = read_gems_code_number(argument);
    ChannelState& st = m_state;
    if (keyword == "note") {
        if (argument.size() == 3)
            numbered_note(value);
        else
            sample_note(argument);
    } else if (keyword == "delay") {
        st.delay = ticks(value);
        lengthen(st.cursor + st.delay + 1);
        if (st.duration == 0)
            st.cursor += st.delay;
    } else if (keyword == "duration") {
        st.duration = ticks(value);
    } else if (keyword == "patch") {
        if (const int patch = find_entry(m_tables.instruments, argument); patch > 0) {
            st.patch = std::min(patch, 255);
            if (TrackEvent* e = row(st.cursor))
                e->patch = std::uint8_t(st.patch);
        }
    } else if (keyword == "modulation") {
        modulation(argument);
    } else if (keyword == "volume") {
        st.volume = std::uint8_t((value + m_master_volume) & 0xFF);
    } else if (keyword == "mastervolume") {
        m_master_volume = std::int8_t(value & 0xFF);
    } else if (keyword == "pitch") {
        st.pitch = std::int16_t(value & 0xFFFF);
    } else if (keyword == "retrigger") {
        st.retrigger = value;
    } else if (keyword == "tempo") {
        if (m_on_tempo)
            m_on_tempo(int(value & 0xFFFF));
    } else if (keyword == "dc.b") {
        m_out.header_channels = int(value);
    } else if (keyword == "eos") {
        lengthen(std::int64_t(channel().size()) + EOS_ROWS);
    }
}

void TextReader::numbered_note(std::int64_t value)
{
    ChannelState& st = m_state;
    lengthen(st.cursor + st.delay + 2);
    if (TrackEvent* e = row(st.cursor)) {
        e->volume = st.volume;
        e->note = std::uint8_t(value & 0xFF);
        e->duration = std::uint16_t(st.duration);
        e->patch = std::uint8_t(st.patch);
        e->pitch = st.pitch;
        if (st.pending_modulation != 0) {
            e->modulation = std::uint8_t(st.pending_modulation);
            if (st.retrigger == 0)
                st.pending_modulation = 0;
        }
    }
    // A note no longer than its spacing ends by a key-off row; a longer one sounds on.
    if (st.duration <= st.delay) {
        if (TrackEvent* off = row(st.cursor + st.duration))
            off->note = TRACK_KEY_OFF;
    }
    st.cursor += st.delay;
}

void TextReader::sample_note(std::string_view name)
{
    ChannelState& st = m_state;
    lengthen(st.cursor + st.delay + 2);
    const int sample = find_entry(m_tables.samples, name);
    if (sample > 0 && sample <= 255) {
        if (TrackEvent* e = row(st.cursor))
            e->sample = std::uint8_t(sample);
    }
    st.cursor += st.delay;
}

void TextReader::modulation(std::string_view name)
{
    ChannelState& st = m_state;
    const int modulation = find_entry(m_tables.modulations, name);
    if (modulation == 0 || modulation > 255)
        return;
    st.pending_modulation = modulation;
    if (st.delay > 0) {
        if (TrackEvent* e = row(st.cursor))
            e->modulation = std::uint8_t(modulation);
        if (st.retrigger == 0)
            st.pending_modulation = 0;
    }
}

} // namespace

int instrument_kind(const InstrumentRecord& instrument)
{
    const std::vector<std::uint8_t>& p = instrument.patch;
    if (p.empty())
        return KIND_NONE;
    switch (p[0]) {
    case drivers::GEMS_PATCH_FM:
        if (p.size() < drivers::GEMS_FM_PATCH_SIZE)
            return KIND_NONE;
        return (p[2] & 0xC0) == 0x40 ? KIND_FM_CHANNEL_3 : KIND_FM;
    case drivers::GEMS_PATCH_DAC:
        return p.size() >= drivers::GEMS_DAC_PATCH_SIZE ? KIND_DAC : KIND_NONE;
    case drivers::GEMS_PATCH_PSG_TONE:
    case drivers::GEMS_PATCH_PSG_NOISE:
        return p.size() >= drivers::GEMS_PSG_PATCH_SIZE ? KIND_PSG : KIND_NONE;
    default:
        return KIND_NONE;
    }
}

TrackText read_track_text(std::string_view text, const TrackTables& tables,
                          std::int8_t& master_volume, const std::function<void(int)>& on_tempo)
{
    TextReader reader(tables, master_volume, on_tempo);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        reader.line(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return reader.finish();
}

} // namespace sound
