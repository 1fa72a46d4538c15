// PSG rendering speed: one second of sound per iteration, so "x_realtime" is how many times
// faster than real time the chips render on one core.
#include "drivers/psg.h"

#include <benchmark/benchmark.h>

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

} // namespace
