// The About piece, five and a half minutes at its tempo, so the credits roll reaches its loop
// even on a slow machine. Four chords (C, G, Am, F) carry an intro, three tunes in turn with
// quiet breaks between, and a close on C; a sixteenth note is 6 rows, a bar 96.
#include "sound/about_track.h"

#include "drivers/gems_banks.h"
#include "sound/sound_state.h"

#include <algorithm>
#include <array>

namespace sound {

namespace {

constexpr int SIXTEENTH = 6;
constexpr int BAR = 16 * SIXTEENTH;
constexpr int START = 24; // row 0 only names the instruments

// What a stretch of bars plays: the intro, a tune (the second one's last half alone as
// SECOND_HALF), a break, the close.
enum Kind { INTRO, FIRST, SECOND, THIRD, SECOND_HALF, BREAK, CLOSE };
struct Section {
    Kind kind;
    int bars;
};
constexpr Section SECTIONS[] = {
    {INTRO, 4},  {FIRST, 8}, {SECOND, 8}, {BREAK, 4},  {FIRST, 8}, {SECOND, 8},      {THIRD, 8},
    {THIRD, 8},  {BREAK, 8}, {FIRST, 8},  {SECOND, 8}, {THIRD, 8}, {BREAK, 4},       {FIRST, 8},
    {SECOND, 8}, {THIRD, 8}, {FIRST, 8},  {SECOND, 8}, {BREAK, 4}, {SECOND_HALF, 4}, {CLOSE, 4},
};
constexpr int BARS = [] {
    int bars = 0;
    for (const Section& section : SECTIONS)
        bars += section.bars;
    return bars;
}();
constexpr int END = START + BARS * BAR;
// Each channel's rows; the player stops at channel 0's end, and a channel's notes end before
// its own last rows.
constexpr int CHANNEL_ROWS[9] = {13912, 13917, 13919, 13933, 13913, 13910, 12808, 14017, 13921};
static_assert(END + 12 <= CHANNEL_ROWS[0]);

// Where a bar stands: its section's kind and its place in the section.
struct Place {
    Kind kind;
    int index;
};

Place place_of(int bar)
{
    for (const Section& section : SECTIONS) {
        if (bar < section.bars)
            return {section.kind, bar};
        bar -= section.bars;
    }
    return {CLOSE, bar + SECTIONS[std::size(SECTIONS) - 1].bars};
}

bool is_tune(Kind kind)
{
    return kind == FIRST || kind == SECOND || kind == THIRD || kind == SECOND_HALF;
}

// The first bar of the close.
constexpr int CLOSE_BAR = BARS - SECTIONS[std::size(SECTIONS) - 1].bars;

// The instruments: FM ones from their 26 register values (feedback/algorithm, pan/AMS/FMS,
// then per operator detune/multiple, total level, key scale/attack, AM/decay, sustain rate,
// sustain level/release), LFO and key-on mask; PSG ones from their seven patch bytes.
struct FmVoice {
    const char* name;
    std::array<std::uint8_t, 26> regs;
    std::uint8_t lfo;
    std::uint8_t key_mask;
    std::array<std::uint8_t, 8> ch3;
};

const FmVoice FM_VOICES[] = {
    {"patch_01",
     {57, 192, 113, 120, 17, 31, 17, 232, 114, 20, 17, 27, 11,
      8,  81,  20,  17,  27, 11, 24, 81,  8,   19, 27, 11, 24},
     0,
     240,
     {31, 255, 31, 255, 31, 255, 31, 255}},
    {"patch_02",
     {2,  192, 0,  28,  211, 4, 0,   41, 2,  39,  223, 4, 0,
      89, 5,   19, 223, 10,  0, 143, 0,  22, 159, 4,   0, 9},
     12,
     240,
     {31, 255, 31, 255, 31, 255, 31, 255}},
    {"patch_03",
     {58,  192, 113, 127, 23, 9,  31,  227, 3,  40,  152, 5,  25,
      227, 50,  40,  152, 6,  25, 179, 49,  20, 159, 8,   31, 181},
     0,
     240,
     {31, 255, 31, 255, 31, 255, 31, 255}},
    {"patch_04",
     {58,  192, 113, 127, 28, 7,  31,  227, 1,  35, 156, 7,  31,
      227, 51,  32,  156, 6,  25, 179, 49,  20, 93, 8,   21, 181},
     0,
     240,
     {31, 255, 31, 255, 31, 255, 31, 255}},
    {"patch_06",
     {56, 192, 58, 27, 31, 15, 0,  60, 114, 30, 31, 15, 0,
      32, 15,  30, 31, 16, 0,  64, 49, 9,   31, 15, 0,  44},
     0,
     240,
     {31, 255, 31, 255, 31, 255, 31, 255}},
    {"patch_0D",
     {58, 192, 0,  0,  29, 3,  13, 15, 15, 12, 31, 3,  31,
      63, 47,  10, 31, 2,  31, 63, 15, 10, 31, 23, 31, 255},
     8,
     224,
     {31, 255, 31, 255, 31, 255, 31, 255}},
    {"patch_16",
     {60,  192, 112, 14, 159, 20, 0,   252, 112, 8,  95, 16, 0,
      251, 112, 0,   95, 13,  0,  251, 113, 7,   95, 13, 0,  250},
     15,
     240,
     {31, 255, 31, 255, 31, 255, 31, 255}},
    {"patch_26",
     {57,  199, 15, 0,  31, 1, 0,   255, 15, 17, 95,  145, 0,
      255, 12,  8,  95, 23, 0, 255, 115, 8,  95, 143, 0,   255},
     15,
     240,
     {31, 64, 63, 204, 63, 232, 63, 130}},
};

InstrumentRecord fm_instrument(const FmVoice& v)
{
    InstrumentRecord in{v.name, std::vector<std::uint8_t>(drivers::GEMS_FM_PATCH_SIZE, 0), {}};
    in.patch[0] = drivers::GEMS_PATCH_FM;
    in.patch[1] = v.lfo;
    std::copy(v.regs.begin(), v.regs.end(), in.patch.begin() + 3);
    std::copy(v.ch3.begin(), v.ch3.end(), in.patch.begin() + 29);
    in.patch[37] = v.key_mask;
    return in;
}

InstrumentRecord psg_instrument(const char* name, std::uint8_t sustain, std::uint8_t attack)
{
    return {name, {drivers::GEMS_PATCH_PSG_TONE, 0, 255, sustain, attack, 5, 255}, {}};
}

std::vector<InstrumentRecord> about_instruments()
{
    // Entries 1..11 in the order the channels name them: 5, 10 and 11 are PSG.
    std::vector<InstrumentRecord> out;
    for (int k = 0; k < 4; ++k)
        out.push_back(fm_instrument(FM_VOICES[k]));
    out.push_back(psg_instrument("patch_05", 9, 7));
    for (int k = 4; k < 8; ++k)
        out.push_back(fm_instrument(FM_VOICES[k]));
    out.push_back(psg_instrument("patch_07", 14, 14));
    out.push_back(psg_instrument("patch_08", 14, 14));
    return out;
}

// Instrument numbers of the channels.
enum : std::uint8_t {
    ARPEGGIO = 1,
    BASS = 2,
    TUNE = 3,
    PAD = 4,
    BELL = 5,
    STAB = 6,
    KICK = 7,
    SNARE = 8,
    HAT = 9,
    HIGH = 10,
    LOW = 11,
};

enum Chord { C, G, AM, F };
constexpr Chord PROGRESSION[4] = {C, G, AM, F};
// Chord tones above C4 (note 48).
constexpr int TRIADS[4][3] = {{0, 4, 7}, {7, 11, 14}, {9, 12, 16}, {5, 9, 12}};
constexpr int BASS_ROOTS[4] = {36, 31, 33, 29};
constexpr int PAD_NOTES[4] = {52, 50, 52, 53};
constexpr int STAB_NOTES[4] = {55, 50, 52, 53};
constexpr int BELL_NOTES[4] = {79, 79, 76, 77};
constexpr int HIGH_NOTES[4] = {76, 74, 76, 77};
constexpr int LOW_NOTES[4] = {48, 43, 45, 41};

Chord chord_of(int bar)
{
    // The third tune turns the progression round: Am, F, C, G.
    const Place p = place_of(bar);
    if (p.kind == CLOSE)
        return C;
    return PROGRESSION[(p.index + (p.kind == THIRD ? 2 : 0)) % 4];
}

int bar_row(int bar, int sixteenth = 0)
{
    return START + bar * BAR + sixteenth * SIXTEENTH;
}

// The full band plays under the tunes.
bool band_plays(int bar)
{
    return bar >= 0 && bar < BARS && is_tune(place_of(bar).kind);
}

// Writes one channel: a note sounds `duration` rows and ends in a key-off row unless the next
// note starts right there.
class Part {
public:
    Part(TrackChannel& rows, std::uint8_t volume) : m_rows(rows), m_volume(volume) {}

    void name(std::uint8_t instrument) { m_rows[0].patch = instrument; }
    void note(int row, int note, std::uint8_t instrument, int duration, bool legato = false)
    {
        TrackEvent& e = m_rows[std::size_t(row)];
        e = TrackEvent{};
        e.note = std::uint8_t(note);
        e.patch = instrument;
        e.volume = m_volume;
        e.duration = std::uint16_t(duration);
        if (!legato)
            m_rows[std::size_t(row + duration)] = TrackEvent{TRACK_KEY_OFF};
    }

private:
    TrackChannel& m_rows;
    std::uint8_t m_volume;
};

struct TuneNote {
    int note;
    int sixteenths;
};
using TuneBar = std::vector<TuneNote>;

const std::vector<TuneBar>& first_tune()
{
    static const std::vector<TuneBar> bars = {
        {{64, 4}, {67, 4}, {72, 4}, {67, 4}},          {{71, 4}, {67, 4}, {62, 8}},
        {{64, 4}, {69, 4}, {72, 4}, {71, 2}, {69, 2}}, {{65, 4}, {69, 4}, {67, 8}},
        {{64, 4}, {67, 4}, {72, 6}, {74, 2}},          {{71, 4}, {74, 4}, {67, 8}},
        {{69, 2}, {71, 2}, {72, 4}, {76, 4}, {72, 4}}, {{65, 4}, {69, 4}, {72, 4}, {71, 4}},
    };
    return bars;
}

const std::vector<TuneBar>& second_tune()
{
    static const std::vector<TuneBar> bars = {
        {{76, 6}, {74, 2}, {72, 8}},          {{74, 6}, {72, 2}, {71, 8}},
        {{72, 4}, {71, 4}, {69, 4}, {67, 4}}, {{69, 8}, {65, 8}},
        {{67, 4}, {72, 4}, {76, 4}, {79, 4}}, {{79, 4}, {77, 4}, {74, 8}},
        {{76, 4}, {72, 4}, {69, 4}, {72, 4}}, {{74, 8}, {72, 4}, {71, 4}},
    };
    return bars;
}

// The third tune, over Am, F, C, G: a slower line that climbs and falls back.
const std::vector<TuneBar>& third_tune()
{
    static const std::vector<TuneBar> bars = {
        {{69, 8}, {72, 8}}, {{77, 6}, {76, 2}, {74, 8}}, {{72, 4}, {76, 4}, {79, 8}},
        {{74, 8}, {71, 8}}, {{72, 4}, {69, 4}, {76, 8}}, {{77, 4}, {76, 4}, {74, 4}, {72, 4}},
        {{67, 8}, {72, 8}}, {{71, 12}, {74, 4}},
    };
    return bars;
}

// The tune bar of a bar, or null where the tune rests.
const TuneBar* tune_bar(int bar)
{
    const Place p = place_of(bar);
    const std::size_t k = std::size_t(p.index);
    switch (p.kind) {
    case FIRST:
        return &first_tune()[k];
    case SECOND:
        return &second_tune()[k];
    case SECOND_HALF:
        return &second_tune()[k + 4];
    case THIRD:
        return &third_tune()[k];
    default:
        return nullptr;
    }
}

void write_tune(Part& part, int bar)
{
    if (bar == CLOSE_BAR) {
        part.note(bar_row(bar), 72, TUNE, 3 * BAR - 24);
        return;
    }
    const TuneBar* notes = tune_bar(bar);
    if (!notes)
        return;
    int at = 0;
    for (const TuneNote& n : *notes) {
        part.note(bar_row(bar, at), n.note, TUNE, n.sixteenths * SIXTEENTH - 2);
        at += n.sixteenths;
    }
}

void write_rhythm(std::array<TrackChannel, 9>& ch, int bar)
{
    const Chord chord = chord_of(bar);
    Part arpeggio(ch[0], 22);
    Part bass(ch[1], 8);
    Part stab(ch[4], 16);
    Part drums(ch[5], 8);
    constexpr int PATTERN[4] = {0, 1, 2, 1};
    const Place place = place_of(bar);
    const int arpeggio_steps = bar == CLOSE_BAR ? 4 : bar > CLOSE_BAR ? 0 : 16;
    for (int s = 0; s < arpeggio_steps; ++s)
        arpeggio.note(bar_row(bar, s), 48 + TRIADS[chord][PATTERN[s % 4]], ARPEGGIO, 3);
    if (bar == CLOSE_BAR)
        bass.note(bar_row(bar), BASS_ROOTS[C], BASS, 24 * SIXTEENTH);
    else if ((place.kind == INTRO && place.index >= 2) || is_tune(place.kind)) {
        const int root = BASS_ROOTS[chord];
        bass.note(bar_row(bar, 0), root, BASS, 16);
        bass.note(bar_row(bar, 6), root, BASS, 10);
        bass.note(bar_row(bar, 8), root + 12, BASS, 10);
        bass.note(bar_row(bar, 12), root, BASS, 10);
        bass.note(bar_row(bar, 14), root + 12, BASS, 10);
    }
    if (!band_plays(bar))
        return;
    for (int s : {2, 6, 10, 14})
        stab.note(bar_row(bar, s), STAB_NOTES[chord], STAB, 3);
    for (int s = 0; s < 16; s += 2) {
        const std::uint8_t sound = s % 8 == 0 ? KICK : s % 8 == 4 ? SNARE : HAT;
        const int note = sound == KICK ? 36 : sound == SNARE ? 48 : 72;
        drums.note(bar_row(bar, s), note, sound, 1);
    }
}

void write_harmony(std::array<TrackChannel, 9>& ch, int bar)
{
    const Chord chord = chord_of(bar);
    Part pad(ch[3], 8);
    Part bell(ch[6], 8);
    Part high(ch[7], 8);
    Part low(ch[8], 32);
    if (bar == CLOSE_BAR) {
        pad.note(bar_row(bar), PAD_NOTES[C], PAD, 3 * BAR - 12);
        low.note(bar_row(bar), LOW_NOTES[C], LOW, 3 * BAR - 12);
        high.note(bar_row(bar), HIGH_NOTES[C], HIGH, 3 * BAR - 12);
        return;
    }
    if (bar > CLOSE_BAR)
        return;
    pad.note(bar_row(bar), PAD_NOTES[chord], PAD, BAR - 6);
    low.note(bar_row(bar), LOW_NOTES[chord], LOW, BAR - 1);
    // The bell rings through the first statement of the second tune and the break after it,
    // well before its channel's rows end.
    if (bar >= 12 && bar < 24)
        bell.note(bar_row(bar), BELL_NOTES[chord], BELL, 14);
    // The high voice holds each chord into the next; the last bar of a part ends it.
    if (band_plays(bar))
        high.note(bar_row(bar), HIGH_NOTES[chord], HIGH, BAR, band_plays(bar + 1));
}

} // namespace

TrackTables make_about_tables()
{
    std::array<TrackChannel, 9> ch;
    for (std::size_t k = 0; k < ch.size(); ++k)
        ch[k].resize(std::size_t(CHANNEL_ROWS[k]));
    constexpr std::uint8_t NAMED[9] = {ARPEGGIO, BASS, TUNE, PAD, STAB, 0, BELL, HIGH, LOW};
    for (std::size_t k = 0; k < ch.size(); ++k) {
        if (NAMED[k] != 0)
            Part(ch[k], 0).name(NAMED[k]);
    }
    for (int bar = 0; bar < BARS; ++bar) {
        write_rhythm(ch, bar);
        write_harmony(ch, bar);
        Part tune(ch[2], 8);
        write_tune(tune, bar);
    }
    TrackTables tables;
    tables.track.assign(ch.begin(), ch.end());
    tables.instruments = about_instruments();
    return tables;
}

void load_about_track()
{
    state().about_tables = make_about_tables();
}

} // namespace sound
