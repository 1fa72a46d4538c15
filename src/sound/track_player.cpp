// The track player and the track text player.
#include "sound/track_player.h"

#include "drivers/gems_banks.h"
#include "drivers/opn_driver.h"
#include "platform/os/text_codec.h"
#include "sound/chip_control.h"
#include "sound/fm_patch_writer.h"
#include "sound/sound_state.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace sound {

namespace {

constexpr int DEFAULT_TEMPO = 150;
constexpr int SAMPLE_SHOWN_ROWS = 10;
constexpr int PSG_TICK_MS = 17;
constexpr int CH3_CHANNEL = 14; // channel 3 of chip 2
constexpr int CH3_CHIP = 2;
constexpr int DAC_MUTE_CHANNEL = 5;
constexpr int REG_LFO = 0x22;
constexpr int REG_CH3_MODE = 0x27;
constexpr int REG_KEY = 0x28;
constexpr int REG_DAC_ENABLE = 0x2B;
constexpr int REG_FREQ_HIGH = 0xA4;
constexpr int REG_FREQ_LOW = 0xA0;
constexpr int MAX_TOTAL_LEVEL = 127;
constexpr std::uintmax_t MAX_TEXT_SIZE = 16u << 20;

// Where a track channel sounds: chip, position 0..5, register offset and key-on code.
struct Spot {
    int chip;
    int position;
    int offset;
    int key_code;
};

Spot spot_of(int channel)
{
    const int position = channel % 6;
    return {channel / 6, position, fm_position_offset(position),
            position < 3 ? position : position + 1};
}

struct ModState {
    int step = 0;
    int modulation = 0; // 1-based; 0 none; -1 just finished
    int note = 0;
    int start_pitch = 0;
    int base_pitch = 0;
    int kind = KIND_FM;
    int latch = 0;
};

struct LastNote {
    int note = 0;
    int pitch = 0;
    int kind = KIND_FM;
};

// The carriers' TL registers of each algorithm, in the order they are written.
struct Carriers {
    int count;
    int regs[4];
};
constexpr Carriers CARRIERS[8] = {
    {1, {0x4C}},
    {1, {0x4C}},
    {1, {0x4C}},
    {1, {0x4C}},
    {2, {0x48, 0x4C}},
    {3, {0x44, 0x48, 0x4C}},
    {3, {0x44, 0x48, 0x4C}},
    {4, {0x40, 0x44, 0x48, 0x4C}},
};

std::string hex4(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04X", unsigned(value & 0xFFFF));
    return text;
}

class Playback {
public:
    Playback(const TrackTables& tables, const TrackPlayerHooks& hooks, TrackSettings settings)
        : m_tables(tables), m_hooks(hooks), m_settings(settings),
          m_chips(hooks.chips ? hooks.chips : m_none),
          m_channels(int(std::min<std::size_t>(tables.track.size(), TRACK_MAX_CHANNELS))),
          m_mod(std::size_t(m_channels)), m_last(std::size_t(m_channels))
    {
    }

    void run();

private:
    bool stop_set() const { return m_hooks.stop_requested && *m_hooks.stop_requested != 0; }
    bool quit_set() const { return m_hooks.quit_requested && *m_hooks.quit_requested != 0; }
    bool muted(int t) const { return m_settings.mutes && m_settings.mutes->muted(t); }
    const InstrumentRecord* instrument(int number) const
    {
        return track_entry(m_tables.instruments, number);
    }
    // A byte of the row's patch: its LFO, key-on mask or rate code; 0 from the empty record.
    int patch_byte(int patch, std::size_t index) const
    {
        const InstrumentRecord* in = instrument(patch);
        return in && index < in->patch.size() ? in->patch[index] : 0;
    }
    void write(int chip, int reg, int value) { m_chips->opn_write(chip, reg, value); }
    void write_frequency(const Spot& spot, int frequency, bool mirror);
    void log(const TrackLogLine& line) const
    {
        if (m_hooks.log)
            m_hooks.log(line);
    }
    void channel_row(int t, const TrackEvent& e);
    void fm_row(int t, const TrackEvent& e);
    void dac_row(const TrackEvent& e);
    void psg_row(int t, const TrackEvent& e);
    void channel_3_row(const TrackEvent& e);
    void start_modulation(int t, int modulation, int note, int pitch, int kind);
    void modulation_pass();
    void end_of_row(int row);

    const TrackTables& m_tables;
    const TrackPlayerHooks& m_hooks;
    const TrackSettings m_settings;
    // A row's time in ms.
    double m_tick_length = 0.0;
    std::shared_ptr<drivers::GemsHost> m_none = std::make_shared<drivers::GemsHost>();
    std::shared_ptr<drivers::GemsHost> m_chips;
    int m_channels;
    std::vector<ModState> m_mod;
    std::vector<LastNote> m_last;
    int m_sample_countdown = 0;
    int m_dac_rate = 0;
    int m_progress = 0;
    int m_percent = 0;
    int m_threshold = 0;
};

void Playback::write_frequency(const Spot& spot, int frequency, bool mirror)
{
    const int high = spot.offset + REG_FREQ_HIGH;
    const int low = spot.offset + REG_FREQ_LOW;
    if (mirror && spot.chip == 0) {
        drivers::opn_mirror_store(0, high, frequency >> 8);
        drivers::opn_mirror_store(0, low, frequency & 0xFF);
    }
    write(spot.chip, high, frequency >> 8);
    write(spot.chip, low, frequency & 0xFF);
}

void Playback::start_modulation(int t, int modulation, int note, int pitch, int kind)
{
    ModState& m = m_mod[t];
    const ModulationRecord* record = track_entry(m_tables.modulations, modulation);
    // A modulation without steps, or without a note to bend, does nothing.
    if (!record || record->steps.empty() || note == 0) {
        m.modulation = 0;
        return;
    }
    m = ModState{0, modulation, note, pitch + record->start, pitch, kind, m.latch};
}

void Playback::fm_row(int t, const TrackEvent& e)
{
    const Spot spot = spot_of(t);
    if (e.note == TRACK_KEY_OFF) {
        write(spot.chip, REG_KEY, spot.key_code);
        return;
    }
    if (e.note < 1 || e.note > 127)
        return;
    write(spot.chip, REG_KEY, spot.key_code);
    const int frequency = note_to_ym2612_freq(e.note, e.pitch);
    m_last[t] = {e.note, e.pitch, KIND_FM};
    // Chips 1 and 2 log as the same position: the view has six frequency lists.
    log({.fm_position = spot.position, .text = hex4(frequency)});
    write_frequency(spot, frequency, true);
    if (e.volume != 0) {
        const State& s = state();
        const int base = spot.chip * 30 + spot.position * 4;
        const Carriers& carriers = CARRIERS[s.fm_tl_state[spot.chip * 30 + 25 + spot.position] & 7];
        for (int k = 0; k < carriers.count; ++k) {
            const int reg = carriers.regs[k];
            // Held at the quietest level: a sum past 127 would wrap round to loud.
            const int level =
                std::min(s.fm_tl_state[base + (reg - 0x40) / 4 + 1] + e.volume, MAX_TOTAL_LEVEL);
            write(spot.chip, reg + spot.offset, level);
        }
    }
    if (!muted(t)) {
        if (spot.position == 2)
            write(spot.chip, REG_CH3_MODE, 0);
        write(spot.chip, REG_LFO, patch_byte(e.patch, 1));
        write(spot.chip, REG_KEY, (patch_byte(e.patch, 37) & 0xF0) + spot.key_code);
    }
    if (e.modulation != 0)
        start_modulation(t, e.modulation, e.note, e.pitch, state().channel_patch_kind[t]);
    else
        m_mod[t].modulation = 0;
}

void Playback::dac_row(const TrackEvent& e)
{
    const SampleRecord* sample = track_entry(m_tables.samples, e.sample);
    if (!sample || muted(DAC_MUTE_CHANNEL))
        return;
    write(TRACK_DAC_CHIP, REG_DAC_ENABLE, 0x80);
    const int code = patch_byte(e.patch, 1);
    if (code == 0 || code == 4)
        m_dac_rate = sample->rate;
    else if (code >= 5 && code <= 10)
        m_dac_rate = drivers::gems_dac_rate_for_code(code);
    if (!sample->data.empty())
        m_chips->play_dac_sample(TRACK_DAC_CHIP, int(sample->data.size()), sample->data.data(),
                                 m_dac_rate);
    state().playing_sample = e.sample;
    m_sample_countdown = SAMPLE_SHOWN_ROWS;
    log({.sample = true, .text = std::to_string(e.sample)});
}

void Playback::psg_row(int t, const TrackEvent& e)
{
    if (e.note == 0 || e.duration == 0)
        return;
    const InstrumentRecord* in = instrument(e.patch);
    int base = 0;
    if (in && instrument_kind(*in) == KIND_PSG) {
        const std::vector<std::uint8_t>& b = in->patch;
        const drivers::PsgPatch patch{b[0], b[1], b[2], b[3], b[4], b[5], b[6]};
        const int ticks = int(std::lround(m_tick_length * e.duration / PSG_TICK_MS));
        // Only a modulation writes the note's channel again.
        if (e.modulation == 0 && m_hooks.psg_note_start)
            m_hooks.psg_note_start(std::int8_t(e.note), patch, ticks, e.pitch);
        else if (m_hooks.psg_note_on)
            base = m_hooks.psg_note_on(std::int8_t(e.note), patch, ticks, e.pitch);
    }
    if (e.modulation != 0) {
        start_modulation(t, e.modulation, std::int8_t(e.note), e.pitch,
                         state().channel_patch_kind[t]);
        m_mod[t].latch = base;
    } else {
        m_mod[t].modulation = 0;
    }
}

void Playback::channel_3_row(const TrackEvent& e)
{
    if (e.note == TRACK_KEY_OFF) {
        write(CH3_CHIP, REG_KEY, 2);
        return;
    }
    const InstrumentRecord* in = instrument(e.patch);
    if (e.note < 1 || e.note > 127 || !in || instrument_kind(*in) != KIND_FM_CHANNEL_3)
        return;
    write_gems_patch_to_opn(*m_chips, in->patch, CH3_CHANNEL);
    write(CH3_CHIP, REG_CH3_MODE, 0x45);
    for (int i = 0; i < 8; ++i)
        write(CH3_CHIP, drivers::GemsFmPatch::CH3_FREQ_REGS[i], in->patch[29 + i]);
    write(CH3_CHIP, REG_KEY, (in->patch[37] & 0xF0) + 2);
}

void Playback::channel_row(int t, const TrackEvent& e)
{
    std::int8_t& kind = state().channel_patch_kind[t];
    if (e.patch != 0) {
        const InstrumentRecord* in = instrument(e.patch);
        kind = std::int8_t(in ? instrument_kind(*in) : KIND_NONE);
        if (kind == KIND_FM)
            write_gems_patch_to_opn(*m_chips, in->patch, t);
    }
    switch (kind) {
    case KIND_FM:
        fm_row(t, e);
        break;
    case KIND_DAC:
        dac_row(e);
        break;
    case KIND_PSG:
        psg_row(t, e);
        break;
    case KIND_FM_CHANNEL_3:
        channel_3_row(e);
        break;
    default:
        break;
    }
    if (e.modulation != 0 && e.note == 0) {
        const LastNote& last = m_last[t];
        start_modulation(t, e.modulation, last.note, last.pitch, last.kind);
    }
}

void Playback::modulation_pass()
{
    for (int t = 0; t < m_channels; ++t) {
        if (stop_set() || quit_set())
            return;
        ModState& m = m_mod[t];
        const Spot spot = spot_of(t);
        if (m.modulation > 0) {
            const ModulationRecord* record = track_entry(m_tables.modulations, m.modulation);
            if (!record || std::size_t(m.step) >= record->steps.size()) {
                m.modulation = -1;
                continue;
            }
            const int pitch = std::int16_t(m.start_pitch + record->steps[std::size_t(m.step)]);
            if (m.kind == KIND_FM) {
                write_frequency(spot, note_to_ym2612_freq(m.note, pitch), false);
            } else if (m.kind == KIND_PSG && m.latch != 0) {
                const int period = drivers::psg_note_period(m.note, pitch);
                m_chips->psg_write(m.latch + (period & 0x0F), 0);
                m_chips->psg_write((period >> 4) & 0x3F, 0);
            }
            if (std::size_t(++m.step) >= record->steps.size())
                m.modulation = -1;
        } else if (m.modulation == -1) {
            m.modulation = 0;
            if (m.kind == KIND_FM)
                write_frequency(spot, note_to_ym2612_freq(m.note, m.base_pitch), false);
        }
    }
}

void Playback::end_of_row(int row)
{
    if (m_sample_countdown > 0 && --m_sample_countdown == 0)
        state().playing_sample = 0;
    if (row == m_threshold) {
        if (m_hooks.progress)
            m_hooks.progress(++m_progress);
        m_threshold += m_percent;
    }
}

void Playback::run()
{
    State& s = state();
    int tempo = m_settings.tempo;
    if (tempo == 0) {
        tempo = DEFAULT_TEMPO;
        if (m_hooks.tempo)
            m_hooks.tempo(tempo);
    }
    m_tick_length = 60.0 / tempo * 48.0;
    for (int t = 0; t < FM_CHANNELS; ++t)
        s.channel_patch_kind[t] = KIND_NONE;
    const int last_row = m_channels > 0 ? int(m_tables.track[0].size()) - 1 : -1;
    m_percent = std::max(last_row, 0) / 100;
    m_threshold = m_percent;
    if (m_hooks.progress)
        m_hooks.progress(0);
    for (int row = 0; row <= last_row; ++row) {
        for (int t = 0; t < m_channels; ++t) {
            if (stop_set() || quit_set())
                break;
            const TrackChannel& channel = m_tables.track[t];
            if (channel.size() < std::size_t(row) + 3)
                continue;
            channel_row(t, channel[std::size_t(row)]);
        }
        modulation_pass();
        if (stop_set())
            break;
        end_of_row(row);
        if (m_hooks.wait)
            m_hooks.wait(track_row_ms(m_tick_length));
    }
    const bool stopped = stop_set();
    // The reset still sees the stop, so it waits for nothing (the program's end among others).
    if (m_hooks.reset_chips)
        m_hooks.reset_chips();
    if (stopped)
        *m_hooks.stop_requested = 0;
}

} // namespace

int track_row_ms(double tick_length)
{
    return int(std::lround(tick_length));
}

int play_track(const TrackTables& tables, const TrackPlayerHooks& hooks, TrackSettings settings)
{
    Playback(tables, hooks, settings).run();
    return 0;
}

int play_track_text(const std::filesystem::path& file, TrackTables tables,
                    const TrackPlayerHooks& hooks, TrackSettings settings)
{
    State& s = state();
    settings.tempo = 0;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    if (ec || size > MAX_TEXT_SIZE || !in)
        return 0;
    s.track_loading = 1;
    const std::string ansi{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto on_tempo = [&](int tempo) {
        settings.tempo = tempo;
        if (hooks.tempo)
            hooks.tempo(tempo);
    };
    TrackText text = read_track_text(os::ansi_to_utf8(ansi), tables, s.master_volume, on_tempo);
    s.track_loading = 0;
    if (text.header_channels == 0) {
        if (hooks.reset_chips)
            hooks.reset_chips();
        return 0;
    }
    tables.track = std::move(text.track);
    if (hooks.track_read)
        hooks.track_read(tables.track);
    return play_track(tables, hooks, settings);
}

} // namespace sound
