// PSG rendering speed: one second of sound per iteration, so "x_realtime" is how many times
// faster than real time the chips render on one core (the goal: at least 500 for two chips).
// Beside it, what a listener hears, measured on our chips and on libgme's from the same writes
// and reported as counters (figures to watch, not goals): the alias floor of a 3.5 kHz square,
// the DC blocker's tail after a note-off, and the white noise's 8-16 kHz band.
#include "drivers/psg.h"
#include "support/audio_analysis.h"
#include "support/gme_player.h"
#include "support/vgm_writer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

void play_chord(int chip)
{
    const int periods[] = {0x0FE, 0x17D, 0x1AC};
    for (int ch = 0; ch < 3; ++ch) {
        drivers::psg_write(0x80 | (ch << 5) | (periods[ch] & 0x0F), chip);
        drivers::psg_write(periods[ch] >> 4, chip);
        drivers::psg_write(0x90 | (ch << 5) | 2, chip);
    }
    drivers::psg_write(0xE4, chip);
    drivers::psg_write(0xF3, chip);
}

void render_seconds(benchmark::State& state, bool second_chip)
{
    drivers::reset_psg_state();
    drivers::psg_set_clock(drivers::PSG_NTSC_CLOCK | (second_chip ? 0x40000000u : 0u), 0);
    play_chord(0);
    play_chord(1);
    std::vector<std::int16_t> buffer(44100 * 2);
    for (auto _ : state) {
        drivers::psg_render(buffer.data(), 44100);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    drivers::reset_psg_state();
}

void BM_PsgRenderOneChip(benchmark::State& state)
{
    render_seconds(state, false);
}
BENCHMARK(BM_PsgRenderOneChip)->Unit(benchmark::kMillisecond);

void BM_PsgRenderTwoChips(benchmark::State& state)
{
    render_seconds(state, true);
}
BENCHMARK(BM_PsgRenderTwoChips)->Unit(benchmark::kMillisecond);

// PSG writes, then `frames` frames of sound.
struct Sound {
    std::vector<int> writes;
    std::size_t frames;
};

std::vector<double> left_of(const std::vector<std::int16_t>& stereo)
{
    return testenv::side_of(stereo, 0);
}

std::vector<double> play_ours(const std::vector<Sound>& parts)
{
    drivers::reset_psg_state();
    std::vector<std::int16_t> out;
    for (const Sound& part : parts) {
        for (int b : part.writes)
            drivers::psg_write(b, 0);
        const std::size_t at = out.size();
        out.resize(at + part.frames * 2);
        drivers::psg_render(out.data() + at, part.frames);
    }
    return left_of(out);
}

std::vector<double> play_libgme(const std::vector<Sound>& parts)
{
    testenv::VgmWriter vgm;
    std::size_t frames = 0;
    for (const Sound& part : parts) {
        for (int b : part.writes)
            vgm.psg(static_cast<std::uint8_t>(b));
        vgm.wait(static_cast<std::uint32_t>(part.frames));
        frames += part.frames;
    }
    return left_of(testenv::play_vgm_with_libgme(vgm.bytes(), frames));
}

// Runs `measure` on our chips as the timed part and once more on libgme's, and reports what
// it returns for both as counters named `name` and "libgme_" + `name`.
template <typename Measure>
void report(benchmark::State& state, const std::vector<Sound>& parts,
            std::initializer_list<const char*> names, Measure measure)
{
    std::vector<double> ours;
    for (auto _ : state) {
        ours = measure(play_ours(parts));
        benchmark::DoNotOptimize(ours.data());
    }
    const std::vector<double> theirs = measure(play_libgme(parts));
    std::size_t i = 0;
    for (const char* name : names) {
        state.counters[name] = ours.at(i);
        state.counters[std::string("libgme_") + name] = theirs.at(i);
        ++i;
    }
    drivers::reset_psg_state();
}

// Tone 0 at `period`, full volume.
std::vector<int> tone_on(int period)
{
    return {0x80 | (period & 0x0F), (period >> 4) & 0x3F, 0x90};
}

// Period 32: 3,495.6 Hz. The strongest partial that is not a harmonic, below the fundamental.
void BM_PsgSquareAliasFloor(benchmark::State& state)
{
    report(state, {{tone_on(32), 44100 + 22050}}, {"alias_floor_db"},
           [](const std::vector<double>& left) {
               return std::vector<double>{
                   testenv::alias_floor_db(testenv::tail_of(left, 22050), 3495.6)};
           });
}
BENCHMARK(BM_PsgSquareAliasFloor)->Unit(benchmark::kMillisecond);

// A 440 Hz note held for half a second, then its volume off: the level left 5 ms and 60 ms
// later, in dB of full scale (mean over 1 ms).
void BM_PsgNoteOffTail(benchmark::State& state)
{
    constexpr std::size_t HELD = 22050;
    report(state, {{tone_on(0x0FE), HELD}, {{0x9F}, 4410}}, {"after_5ms_dbfs", "after_60ms_dbfs"},
           [](const std::vector<double>& left) {
               std::vector<double> levels;
               for (double ms : {5.0, 60.0}) {
                   const auto at = HELD + static_cast<std::size_t>(ms * 44.1);
                   const double mean =
                       testenv::mean_of({left.begin() + at - 22, left.begin() + at + 22});
                   levels.push_back(
                       std::abs(mean) > 0.0 ? 20.0 * std::log10(std::abs(mean) / 32768.0) : -200.0);
               }
               return levels;
           });
}
BENCHMARK(BM_PsgNoteOffTail)->Unit(benchmark::kMillisecond);

// White noise at the highest rate, full volume: the 8-16 kHz band's level and how far it lies
// below the 0.5-4 kHz band (the tilt, whatever the overall loudness).
void BM_PsgNoiseBand(benchmark::State& state)
{
    report(state, {{{0xE4, 0xF0}, 2 * 44100}}, {"noise_8_16k_db", "noise_tilt_db"},
           [](const std::vector<double>& left) {
               const auto bins = testenv::spectrum_db(testenv::tail_of(left, 4410));
               const double high = testenv::band_db(bins, 8000.0, 16000.0);
               return std::vector<double>{high, high - testenv::band_db(bins, 500.0, 4000.0)};
           });
}
BENCHMARK(BM_PsgNoiseBand)->Unit(benchmark::kMillisecond);

} // namespace
