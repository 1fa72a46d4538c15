// The GEMS sequencer: plays sequence 0 of a set of checked banks on FM chip 0 (six voices, the
// sixth becomes the DAC once a sample plays) and PSG chip 0 (three tone voices and the noise
// voice), driven by a clock in microseconds that the caller advances.
#pragma once

#include "drivers/gems_banks.h"
#include "drivers/gems_host.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace drivers {

// The four banks, copied and checked by the player.
struct GemsBankSet {
    std::vector<std::uint8_t> patch;
    std::vector<std::uint8_t> modulation;
    std::vector<std::uint8_t> sequence;
    std::vector<std::uint8_t> sample;
};

constexpr int GEMS_DEFAULT_TEMPO = 150;
// One PSG envelope step per frame of 1/60 s.
constexpr std::int64_t GEMS_ENVELOPE_FRAMES_PER_SECOND = 60;

class GemsSequencer {
public:
    // `banks` and `host` must outlive the sequencer. gems28 = 1: ticks follow the tempo;
    // 0: fixed 60 Hz ticks.
    GemsSequencer(const GemsBankSet& banks, GemsHost& host, bool gems28);

    // Runs every tick and envelope frame due at or before `time_us` (time 0 is the song's
    // start, where the first tick falls).
    void advance_to(std::int64_t time_us);
    // Time of the next tick or envelope frame.
    std::int64_t next_event_us() const;
    // Time of the tick or frame being run (or last run): the time of any chip write.
    std::int64_t now_us() const { return m_now; }
    // Every channel has ended and nothing sounds any more.
    bool finished() const;
    // Cuts every note now: FM keyed off with the fastest release, PSG at full attenuation,
    // the DAC stopped and switched off.
    void silence();
    int tempo() const { return m_tempo; }

private:
    enum VoiceKind { VOICE_FM, VOICE_PSG, VOICE_DAC };
    enum EnvPhase { ENV_ATTACK, ENV_DECAY, ENV_SUSTAIN, ENV_RELEASE, ENV_IDLE };

    struct Loop {
        std::size_t start = 0;
        int remaining = 0;
    };

    struct Channel {
        std::size_t pos = 0;
        bool ended = false;
        std::int64_t wait_until = 0;
        int patch = -1;
        int modulation = GEMS_SEQ_NO_MODULATION;
        bool retrigger = false;
        int bend = 0;
        int volume = 0;
        int duration = 0;
        int delay = 0;
        std::vector<Loop> loops;
    };

    struct Voice {
        int index = 0;
        bool sounding = false;
        int channel = -1;
        std::int64_t off_tick = 0;
        std::uint64_t started = 0;
        int note = 0;
        int patch = -1;
        int volume = 0;
        // pitch envelope
        std::optional<GemsModulation> mod;
        std::size_t mod_segment = 0;
        int mod_left = 0;
        int mod_offset = 0;
        std::int64_t mod_from_tick = 0;
        // FM: what the channel's registers hold
        int loaded_patch = -1;
        int loaded_volume = -1;
        bool keyed = false;
        bool fixed_pitch = false;
        // PSG envelope, level in 1/16 attenuation steps
        GemsPsgPatch psg;
        EnvPhase env = ENV_IDLE;
        int env_level = 240;
        int written_level = -1;
    };

    // gems_sequencer.cpp: time and commands
    void run_tick();
    void run_channel(int index);
    bool run_command(int index, Channel& ch);
    void start_note(int index, Channel& ch, int note);
    void set_tempo(int tempo);
    std::int64_t tick_time(std::int64_t tick) const;
    std::int64_t frame_time(std::int64_t frame) const;

    // gems_voices.cpp: chip output
    Voice& take_voice(std::vector<Voice>& pool, int first, int last);
    void begin_voice(Voice& v, const Channel& ch, int channel, int note);
    void fm_note_on(const Channel& ch, int channel, int note);
    void fm_note_off(Voice& v);
    void fm_load_patch(Voice& v, const GemsFmPatch& patch, int volume);
    void fm_write_pitch(const Voice& v);
    void psg_note_on(const Channel& ch, int channel, int note);
    void psg_write_pitch(const Voice& v);
    void psg_step_envelope(Voice& v);
    void dac_note_on(const Channel& ch, int note);
    void start_modulation(Voice& v, const Channel& ch);
    void step_modulations();
    void rewrite_pitch(int channel);
    void end_notes_due();
    int pitch_of(const Voice& v) const;
    void fm_write(const Voice& v, int base, int value);

    const GemsBankSet& m_banks;
    GemsHost& m_host;
    bool m_gems28;
    int m_tempo = GEMS_DEFAULT_TEMPO;
    std::int64_t m_tempo_origin_us = 0;
    std::int64_t m_tempo_origin_tick = 0;
    std::int64_t m_tick = 0;
    std::int64_t m_frame = 0;
    std::int64_t m_now = 0;
    std::uint64_t m_order = 0;
    std::vector<Channel> m_channels;
    std::vector<Voice> m_fm;
    std::vector<Voice> m_psg;
    bool m_dac_on = false;
    std::int64_t m_dac_end_us = 0;
    int m_ch3_mode = 0;
};

// FM frequency word of a note (0..95) raised by `pitch` 1/256 semitones: block in bits 11-13,
// F-number in bits 0-10; notes outside 0..95 are held at the ends.
int gems_fm_frequency(int note, int pitch);

} // namespace drivers
