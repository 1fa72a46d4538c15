// GEMS songs: compiling the sample tree's largest project into banks (goal: under 5 ms), and
// rendering 10 s of it through the FM and PSG chips (goal: at least 50 times real time).
#include "drivers/gems_host.h"
#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "sound/gems_project.h"
#include "support/gems_render.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

const std::filesystem::path TITLE =
    std::filesystem::path(ZOQ_SAMPLE_TREE) / "gems" / "game" / "title" / "title.cfg";

void BM_CompileLargestProject(benchmark::State& state)
{
    for (auto _ : state) {
        sound::GemsCompiled banks = sound::compile_gems_project_file(TITLE);
        benchmark::DoNotOptimize(banks.sequence.data());
        if (!banks.error.empty())
            state.SkipWithError(banks.error.c_str());
    }
}
BENCHMARK(BM_CompileLargestProject)->Unit(benchmark::kMillisecond);

void BM_RenderTenSeconds(benchmark::State& state)
{
    const sound::GemsCompiled c = sound::compile_gems_project_file(TITLE);
    const drivers::GemsBankSet banks{c.patch, c.modulation, c.sequence, c.sample};
    drivers::OpenOPNDriver(3);
    drivers::psg_set_clock(3579545, 0);
    std::shared_ptr<drivers::GemsHost> host = drivers::make_chip_host();
    constexpr double SECONDS = 10.0;
    for (auto _ : state) {
        std::vector<std::int16_t> out = testenv::render_gems(banks, *host, SECONDS);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["x_realtime"] =
        benchmark::Counter(SECONDS * double(state.iterations()), benchmark::Counter::kIsRate);
    drivers::CloseOPNDriver();
}
BENCHMARK(BM_RenderTenSeconds)->Unit(benchmark::kMillisecond);

} // namespace
