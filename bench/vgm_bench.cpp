// VGM parsing of 1 MB and 8 MB songs with PCM (bytes per second, and the memory the file and
// its events take per byte of file), the player rendering a song through the program's chips
// (how many times faster than real time), and songs with DAC drums beside FM and PSG played as
// the Sounds page plays them, on the stream's time against a mix pulled at a device's pace, and
// compared with libgme window by window (100 ms): the share of windows within 1% pitch and 3 dB
// level after the mean level offset. The level is that of what is heard (no DC, nothing below
// 20 Hz); the pitch of a window is the strongest spectral peak of each render, which must sound
// in the other within 1%; the windows are lined up by cross-correlation at the start and at the
// end of the song, since libgme's clock runs a little off the file's.
#include "drivers/gems_host.h"
#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "drivers/stream_clock.h"
#include "drivers/ym2612.h"
#include "platform/audio/audio_state.h"
#include "platform/audio/output.h"
#include "sound/vgm_player.h"
#include "support/audio_analysis.h"
#include "support/gme_player.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

namespace {

using Bytes = std::vector<std::uint8_t>;

void put32(Bytes& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}

// A song of about `size` bytes shaped like a Mega Drive rip: a PCM data block of a third of it,
// then frames of FM and PSG writes, a run of DAC writes and the rest of the frame's wait.
Bytes make_song(std::size_t size)
{
    Bytes b(0x40, 0);
    std::memcpy(b.data(), "Vgm ", 4);
    put32(b, 0x08, 0x150);
    put32(b, 0x0C, 3579545);
    const std::uint32_t pcm = std::uint32_t(size / 3);
    b.insert(b.end(), {0x67, 0x66, 0x00, 0, 0, 0, 0});
    put32(b, b.size() - 4, pcm);
    for (std::uint32_t i = 0; i < pcm; ++i)
        b.push_back(std::uint8_t(0x80 + (i * 7 % 64)));
    std::uint32_t seek = 0;
    for (int frame = 0; b.size() < size; ++frame) {
        for (int ch = 0; ch < 6; ++ch)
            b.insert(b.end(), {std::uint8_t(ch < 3 ? 0x52 : 0x53), std::uint8_t(0xA4 + ch % 3),
                               std::uint8_t(0x20 + frame % 8), 0x52, 0x28,
                               std::uint8_t(0xF0 | (ch < 3 ? ch : ch + 1))});
        b.insert(b.end(), {0x50, std::uint8_t(0x80 | frame % 16), 0x50, 0x12});
        b.insert(b.end(), {0xE0, 0, 0, 0, 0});
        put32(b, b.size() - 4, seek);
        for (int k = 0; k < 80; ++k)
            b.push_back(0x84);
        seek = (seek + 80) % (pcm - 100);
        b.insert(b.end(), {0x61, std::uint8_t((735 - 320) & 0xFF), std::uint8_t((735 - 320) >> 8)});
    }
    b.push_back(0x66);
    return b;
}

void BM_ParseVgm(benchmark::State& state)
{
    const Bytes song = make_song(std::size_t(state.range(0)) << 20);
    std::size_t memory = 0;
    for (auto _ : state) {
        sound::VgmParse parse = sound::parse_vgm(song, nullptr, {});
        memory = song.size() + parse.events.capacity() * sizeof(sound::VgmEvent) +
                 parse.dac_blocks.capacity() * sizeof(sound::VgmDacBlock);
        benchmark::DoNotOptimize(parse.events.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * song.size()));
    // The file, the events and the DAC blocks at their peak, per byte of file.
    state.counters["memory_per_file_byte"] = double(memory) / double(song.size());
}
BENCHMARK(BM_ParseVgm)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

class RenderClock : public sound::VgmClock {
public:
    bool wait_until(std::uint64_t time) override
    {
        while (m_rendered < time) {
            const std::size_t n = std::size_t(std::min<std::uint64_t>(time - m_rendered, 1024));
            m_device.pull(m_buffer.data(), n);
            m_rendered += n;
        }
        return true;
    }
    std::uint64_t rendered() const { return m_rendered; }

private:
    audio::NullDevice m_device;
    std::vector<std::int16_t> m_buffer = std::vector<std::int16_t>(2048);
    std::uint64_t m_rendered = 0;
};

// Fresh chips on the mixer, with no device pulling it.
void open_chips()
{
    drivers::reset_psg_state();
    drivers::reset_opn_state();
    audio::reset_state();
    drivers::psg_waveout_start();
    audio::close_output();
    drivers::OpenOPNDriver(1);
}

void BM_PlayVgm(benchmark::State& state)
{
    const Bytes song = make_song(1 << 20);
    const sound::VgmParse parse = sound::parse_vgm(song, nullptr, {});
    open_chips();
    std::shared_ptr<drivers::GemsHost> host = drivers::make_chip_host();
    double song_seconds = 0;
    double wall_seconds = 0;
    for (auto _ : state) {
        RenderClock clock;
        sound::VgmPlayback playback;
        playback.host = host.get();
        playback.clock = &clock;
        playback.resolution = [] { return 600; };
        const auto start = std::chrono::steady_clock::now();
        sound::vgm_play_and_convert(song, parse, playback);
        wall_seconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        song_seconds += double(clock.rendered()) / 44100.0;
    }
    state.counters["times_real_time"] = song_seconds / wall_seconds;
    drivers::reset_opn_state();
    drivers::reset_psg_state();
}
BENCHMARK(BM_PlayVgm)->Unit(benchmark::kMillisecond)->Iterations(1);

// The parts of an agreement song.
enum Parts { DAC_ONLY = 1, FM_DAC = 3, FM_PSG_DAC = 7 };
constexpr int FRAME = 735;
constexpr int DRUM_RATE_WAIT = 4; // a DAC byte every 4 samples: 11,025 Hz
constexpr double PI = 3.14159265358979;

// Tonal drums as 8-bit PCM at 11,025 Hz: a decaying sine of `hz` for `bytes` bytes.
void add_drum(Bytes& pcm, double hz, std::size_t bytes)
{
    for (std::size_t i = 0; i < bytes; ++i) {
        const double t = double(i) / 11025.0;
        pcm.push_back(
            std::uint8_t(128 + std::lround(110 * std::exp(-t / 0.15) * std::sin(2 * PI * hz * t))));
    }
}

// An 8 s song as a driver writes one at 60 frames a second: a PCM block of two drums, DAC bytes
// streamed with 0x84 through each frame, a drum every quarter second (seek, bytes to its end,
// then frame waits), an FM melody on channel 1 (a sine voice) and PSG notes on tone channel 0.
Bytes agreement_song(int parts)
{
    Bytes b(0x40, 0);
    std::memcpy(b.data(), "Vgm ", 4);
    put32(b, 0x08, 0x150);
    put32(b, 0x0C, 3579545);
    put32(b, 0x2C, drivers::YM2612_CLOCK);
    Bytes pcm;
    add_drum(pcm, 180, 2205);
    add_drum(pcm, 330, 1470);
    b.insert(b.end(), {0x67, 0x66, 0x00, 0, 0, 0, 0});
    put32(b, b.size() - 4, std::uint32_t(pcm.size()));
    b.insert(b.end(), pcm.begin(), pcm.end());
    const auto fm = [&b](int reg, int value) {
        b.insert(b.end(), {0x52, std::uint8_t(reg), std::uint8_t(value)});
    };
    for (int ch : {0, 4})
        b.insert(b.end(), {0x50, std::uint8_t(0x9F | ch << 5)});
    fm(0x2B, 0x80);
    fm(0xB0, 0x07);
    fm(0xB4, 0xC0);
    for (int slot = 0; slot < 4; ++slot) {
        fm(0x30 + 4 * slot, 0x01);
        fm(0x40 + 4 * slot, slot == 0 ? 0x08 : 0x7F);
        fm(0x50 + 4 * slot, 0x1F);
        fm(0x80 + 4 * slot, 0x0F);
    }
    const int melody[8] = {1083, 1215, 1365, 1446, 1365, 1215, 1083, 964};
    const int psg_periods[4] = {0x1AC, 0x17C, 0x152, 0x11D};
    std::size_t drum_at = 0, drum_end = 0;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        if ((parts & 2) && frame % 30 == 0) {
            const int fnum = melody[frame / 30 % 8];
            fm(0x28, 0x00);
            fm(0xA4, 4 << 3 | fnum >> 8);
            fm(0xA0, fnum & 0xFF);
            fm(0x28, 0xF0);
        }
        if ((parts & 4) && frame % 15 == 0) {
            const int p = psg_periods[frame / 15 % 4];
            b.insert(b.end(), {0x50, std::uint8_t(0x80 | (p & 0x0F)), 0x50,
                               std::uint8_t(p >> 4 & 0x3F), 0x50, 0x94});
        }
        if (frame % 15 == 0) {
            const bool first = frame / 15 % 2 == 0;
            drum_at = first ? 0 : 2205;
            drum_end = first ? 2205 : pcm.size();
            b.insert(b.end(), {0xE0, 0, 0, 0, 0});
            put32(b, b.size() - 4, std::uint32_t(drum_at));
        }
        int waited = 0;
        for (; drum_at < drum_end && waited + DRUM_RATE_WAIT <= FRAME; ++drum_at) {
            b.push_back(0x80 + DRUM_RATE_WAIT);
            waited += DRUM_RATE_WAIT;
        }
        const int rest = FRAME - waited;
        if (rest > 0 && rest <= 16)
            b.push_back(std::uint8_t(0x70 + rest - 1));
        else if (rest > 0)
            b.insert(b.end(), {0x61, std::uint8_t(rest & 0xFF), std::uint8_t(rest >> 8)});
    }
    b.push_back(0x66);
    return b;
}

// What is heard: a second-order 20 Hz high-pass takes away the DC part and the slow fall of a
// held DAC level through an output's DC blocker, which no ear hears but an rms counts.
std::vector<double> heard(std::vector<double> samples)
{
    const double keep = std::exp(-2 * PI * 20 / 44100.0);
    for (int pass = 0; pass < 2; ++pass) {
        double previous = samples.empty() ? 0 : samples[0], y = 0;
        for (double& v : samples) {
            y = keep * y + v - previous;
            previous = v;
            v = y;
        }
    }
    return samples;
}

// The first sample that reaches a tenth of the render's own peak, so the players' different
// levels do not move it.
std::size_t first_sound(const std::vector<double>& samples)
{
    double peak = 0;
    for (double v : samples)
        peak = std::max(peak, std::abs(v));
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (std::abs(samples[i]) >= peak / 10)
            return i;
    return samples.size();
}

// Where `theirs` lines up with ours[a]: within 10 ms of `rough`, at the best normalised
// cross-correlation of 100 ms (a threshold alone lands on different cycles of a note when the
// players' levels or band limits differ).
std::size_t aligned(const std::vector<double>& ours, std::size_t a,
                    const std::vector<double>& theirs, std::size_t rough)
{
    constexpr std::size_t SEARCH = 441, SPAN = 4410;
    std::size_t best_at = rough;
    double best = -1e300;
    for (std::size_t b = rough > SEARCH ? rough - SEARCH : 0; b <= rough + SEARCH; ++b) {
        if (a + SPAN > ours.size() || b + SPAN > theirs.size())
            break;
        double sum = 0, energy = 0;
        for (std::size_t i = 0; i < SPAN; ++i) {
            sum += ours[a + i] * theirs[b + i];
            energy += theirs[b + i] * theirs[b + i];
        }
        const double correlation = energy > 0 ? sum / std::sqrt(energy) : 0;
        if (correlation > best) {
            best = correlation;
            best_at = b;
        }
    }
    return best_at;
}

// Plays `song` as the Sounds page does: a player thread on the stream's time beside a mix
// pulled 10 ms at a time at a device's pace. Returns the left side.
std::vector<double> play_on_stream(const Bytes& song)
{
    open_chips();
    const sound::VgmParse parse = sound::parse_vgm(song, nullptr, {});
    sound::apply_vgm_psg_setup(parse.psg);
    audio::NullDevice device;
    std::vector<std::int16_t> out;
    auto pull = [&device, &out, next = std::chrono::steady_clock::now()]() mutable {
        const std::vector<std::int16_t> part = device.pull(441);
        out.insert(out.end(), part.begin(), part.end());
        next += std::chrono::milliseconds(10);
        std::this_thread::sleep_until(next);
    };
    for (int k = 0; k < 5; ++k)
        pull();
    std::atomic<bool> done{false};
    std::thread player([&] {
        drivers::StreamClock clock(nullptr, 4410);
        std::shared_ptr<drivers::GemsHost> host =
            drivers::make_timed_host(drivers::make_chip_host(), clock);
        sound::VgmPlayback playback;
        playback.host = host.get();
        playback.clock = &clock;
        playback.resolution = [] { return 600; };
        sound::vgm_play_and_convert(song, parse, playback);
        done = true;
    });
    while (!done)
        pull();
    player.join();
    drivers::reset_opn_state();
    drivers::reset_psg_state();
    return testenv::side_of(out, 0);
}

struct Agreement {
    int windows = 0;
    int within = 0;
    int pitched = 0;
    int silent = 0;
    double level_offset_db = 0;
};

// A window whose sample-to-sample change lies this far below the render's loudest window is
// silence (measured on the change, so what an output's DC blocker leaves after a held level is
// not taken for sound): its level is what is left of edges and filters, and two silent windows
// agree; a silent window against a heard one does not.
constexpr double SILENCE_DB = 50;
// The peaks a window's mix is made of: those within this range of its strongest.
constexpr double PARTS_DB = 20;

// Whether some peak of `peaks` lies within 1% of `hz`.
bool has_pitch(const std::vector<double>& peaks, double hz)
{
    return std::any_of(peaks.begin(), peaks.end(),
                       [hz](double p) { return std::abs(p / hz - 1.0) <= 0.01; });
}

Agreement agreement(const std::vector<double>& ours_raw, const std::vector<double>& theirs_raw)
{
    constexpr std::size_t WINDOW = 4410;
    // The windows start 10 ms before the first sound, so notes on the song's grid start inside
    // a window rather than on its edge; libgme's song starts at once, with silence before.
    constexpr std::size_t LEAD = 441;
    std::vector<double> theirs_padded(LEAD, 0.0);
    theirs_padded.insert(theirs_padded.end(), theirs_raw.begin(), theirs_raw.end());
    const std::vector<double> ours = heard(ours_raw), theirs = heard(theirs_padded);
    constexpr std::size_t COUNT = 75;
    const std::size_t a = std::max(first_sound(ours), LEAD) - LEAD;
    const std::size_t b = aligned(ours, a, theirs, first_sound(theirs) - LEAD);
    // libgme's clock runs a little off the file's 44,100 Hz (its notes drift some 5 samples a
    // quarter second against their VGM times): its windows go by its own time, found by
    // aligning once more near the last window.
    const std::size_t span = (COUNT - 5) * WINDOW;
    const double scale = double(aligned(ours, a + span, theirs, b + span) - b) / double(span);
    const auto theirs_at = [&](std::size_t k) {
        return b + std::size_t(std::lround(double(k * WINDOW) * scale));
    };
    const auto window = [](const std::vector<double>& v, std::size_t at) {
        return std::vector<double>(v.begin() + long(at), v.begin() + long(at + WINDOW));
    };
    struct Window {
        double ours_db, theirs_db, ours_change_db, theirs_change_db;
        std::vector<double> ours_peaks, theirs_peaks;
    };
    std::vector<Window> windows;
    for (std::size_t k = 0;
         a + (k + 1) * WINDOW <= ours.size() && theirs_at(k) + WINDOW <= theirs.size() && k < COUNT;
         ++k) {
        const std::vector<double> o = window(ours, a + k * WINDOW);
        const std::vector<double> t = window(theirs, theirs_at(k));
        windows.push_back({testenv::rms_db(o), testenv::rms_db(t), testenv::change_db(o),
                           testenv::change_db(t), testenv::spectral_peaks_hz(o, 60, 2000, PARTS_DB),
                           testenv::spectral_peaks_hz(t, 60, 2000, PARTS_DB)});
    }
    double ours_loudest = -200, theirs_loudest = -200;
    for (const Window& w : windows) {
        ours_loudest = std::max(ours_loudest, w.ours_change_db);
        theirs_loudest = std::max(theirs_loudest, w.theirs_change_db);
    }
    const auto silent = [&](const Window& w) {
        return std::pair(w.ours_change_db < ours_loudest - SILENCE_DB,
                         w.theirs_change_db < theirs_loudest - SILENCE_DB);
    };
    Agreement result;
    result.windows = int(windows.size());
    double sum = 0;
    int heard_windows = 0;
    for (const Window& w : windows)
        if (silent(w) == std::pair(false, false)) {
            sum += w.ours_db - w.theirs_db;
            ++heard_windows;
        }
    result.level_offset_db = heard_windows > 0 ? sum / heard_windows : 0;
    for (std::size_t k = 0; k < windows.size(); ++k) {
        const Window& w = windows[k];
        const auto [ours_silent, theirs_silent] = silent(w);
        bool ok = ours_silent == theirs_silent;
        if (ours_silent && theirs_silent) {
            ++result.silent;
        } else if (ok) {
            ok = std::abs(w.ours_db - w.theirs_db - result.level_offset_db) <= 3.0;
            // Each render's strongest part sounds in the other within 1%.
            ++result.pitched;
            ok = ok && !w.ours_peaks.empty() && !w.theirs_peaks.empty() &&
                 has_pitch(w.ours_peaks, w.theirs_peaks[0]) &&
                 has_pitch(w.theirs_peaks, w.ours_peaks[0]);
        }
        result.within += ok;
    }
    return result;
}

void BM_VgmAgreesWithLibgme(benchmark::State& state)
{
    const Bytes song = agreement_song(int(state.range(0)));
    const std::string file(song.begin(), song.end());
    const std::vector<double> theirs =
        testenv::side_of(testenv::play_vgm_with_libgme(file, 9 * 44100), 0);
    Agreement result;
    for (auto _ : state)
        result = agreement(play_on_stream(song), theirs);
    state.counters["windows"] = result.windows;
    state.counters["pitched_windows"] = result.pitched;
    state.counters["silent_windows"] = result.silent;
    state.counters["share_within"] =
        result.windows > 0 ? double(result.within) / double(result.windows) : 0.0;
    state.counters["level_offset_db"] = result.level_offset_db;
}
BENCHMARK(BM_VgmAgreesWithLibgme)
    ->Arg(DAC_ONLY)
    ->Arg(FM_DAC)
    ->Arg(FM_PSG_DAC)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace
