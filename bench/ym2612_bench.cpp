// YM2612 emulation speed: ten seconds of a busy six-channel register script rendered at 44,100 Hz
// by our chip and, for comparison, by libgme's YM2612 playing the same script as a VGM file.
#include "drivers/ym2612.h"
#include "support/vgm_writer.h"

#include <benchmark/benchmark.h>
#include <gme/gme.h>

#include <cstdint>
#include <vector>

namespace {

constexpr double SCRIPT_SECONDS = 10.0;

struct ScriptEvent {
    std::uint32_t wait; // 44.1 kHz samples before the write
    int reg;            // 0x000-0x1FF
    std::uint8_t value;
};

// Six channels of a two-carrier patch with LFO vibrato and tremolo, a new chord note on every
// channel each 1/16 s (key off, frequency, key on) and a total level sweep on every step.
std::vector<ScriptEvent> busy_script()
{
    std::vector<ScriptEvent> s;
    auto put = [&](int reg, int value) { s.push_back({0, reg, static_cast<std::uint8_t>(value)}); };
    put(0x22, 0x0B);
    for (int ch = 0; ch < 6; ++ch) {
        const int c = (ch / 3) * 0x100 + ch % 3;
        put(0xB0 + c, 0x34); // FB 6, ALG 4
        put(0xB4 + c, 0xC0 | 0x22);
        for (int slot = 0; slot < 16; slot += 4) {
            put(0x30 + c + slot, 0x01 + slot / 4);
            put(0x40 + c + slot, slot % 8 ? 0x08 : 0x20);
            put(0x50 + c + slot, 0x1F);
            put(0x60 + c + slot, 0x88);
            put(0x70 + c + slot, 0x04);
            put(0x80 + c + slot, 0x26);
        }
    }
    static const int FNUMS[6] = {644, 766, 965, 1083, 1215, 859};
    const int steps = static_cast<int>(SCRIPT_SECONDS * 16);
    for (int step = 0; step < steps; ++step) {
        for (int ch = 0; ch < 6; ++ch) {
            const int c = (ch / 3) * 0x100 + ch % 3;
            const int key = (ch / 3) << 2 | ch % 3;
            const int fnum = FNUMS[(ch + step) % 6];
            put(0x28, key);
            put(0xA4 + c, (3 + ch % 3) << 3 | fnum >> 8);
            put(0xA0 + c, fnum & 0xFF);
            put(0x4C + c, step % 24);
            put(0x28, 0xF0 | key);
        }
        s.back().wait = 0;
        s.push_back({2756, 0x21, 0}); // a harmless write that carries the wait
    }
    return s;
}

void BM_Ym2612Script(benchmark::State& state)
{
    const auto script = busy_script();
    std::vector<std::int32_t> buffer;
    for (auto _ : state) {
        drivers::Ym2612 chip;
        for (const auto& e : script) {
            if (e.wait) {
                buffer.assign(e.wait * 2, 0);
                chip.render(buffer.data(), e.wait, 16);
            }
            chip.write(e.reg, e.value);
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["x_real_time"] = benchmark::Counter(SCRIPT_SECONDS * double(state.iterations()),
                                                       benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Ym2612Script)->Unit(benchmark::kMillisecond);

void BM_LibgmeScript(benchmark::State& state)
{
    testenv::VgmWriter vgm;
    vgm.set_psg_clock(0);
    vgm.set_ym2612_clock(drivers::YM2612_CLOCK);
    for (const auto& e : busy_script()) {
        if (e.wait)
            vgm.wait(e.wait);
        vgm.ym2612(e.reg >> 8, static_cast<std::uint8_t>(e.reg & 0xFF), e.value);
    }
    const std::string bytes = vgm.bytes();
    std::vector<short> buffer(4096 * 2);
    const long total = static_cast<long>(SCRIPT_SECONDS * 44100) * 2;
    for (auto _ : state) {
        Music_Emu* emu = nullptr;
        if (gme_open_data(bytes.data(), static_cast<long>(bytes.size()), &emu, 44100) != nullptr) {
            state.SkipWithError("libgme refused the script");
            return;
        }
        gme_ignore_silence(emu, 1);
        gme_start_track(emu, 0);
        for (long done = 0; done < total; done += static_cast<long>(buffer.size()))
            gme_play(emu, static_cast<int>(buffer.size()), buffer.data());
        benchmark::DoNotOptimize(buffer.data());
        gme_delete(emu);
    }
    state.counters["x_real_time"] = benchmark::Counter(SCRIPT_SECONDS * double(state.iterations()),
                                                       benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LibgmeScript)->Unit(benchmark::kMillisecond);

} // namespace
