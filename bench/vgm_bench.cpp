// VGM parsing of 1 MB and 8 MB songs with PCM (bytes per second, and the memory the file and
// its events take per byte of file), and the player rendering a song through the program's
// chips (how many times faster than real time).
#include "drivers/gems_host.h"
#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "platform/audio/audio_state.h"
#include "platform/audio/output.h"
#include "sound/vgm_player.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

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

void BM_PlayVgm(benchmark::State& state)
{
    const Bytes song = make_song(1 << 20);
    const sound::VgmParse parse = sound::parse_vgm(song, nullptr, {});
    drivers::reset_psg_state();
    drivers::reset_opn_state();
    audio::reset_state();
    drivers::psg_waveout_start();
    audio::close_output();
    drivers::OpenOPNDriver(1);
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

} // namespace
