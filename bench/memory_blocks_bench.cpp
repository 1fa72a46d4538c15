// Benchmark: loading a 4 MiB file into a screen map slot.
#include "buildtree/memory_blocks.h"
#include "buildtree/state.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void load_4mib_file_to_memory_block(benchmark::State& state)
{
    // The loader reads tree paths, so the benchmark runs in a scratch tree of its own.
    const fs::path previous = fs::current_path();
    const fs::path tree = fs::temp_directory_path() / ("zoq-bench-" + std::to_string(::getpid()));
    fs::create_directories(tree / "gfx");
    {
        std::string bytes(4u << 20, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            bytes[i] = static_cast<char>(i * 131u);
        }
        std::ofstream(tree / "gfx" / "big.bin", std::ios::binary) << bytes;
    }
    fs::current_path(tree);
    for (auto _ : state) {
        buildtree::load_file_to_memory_block("gfx\\big.bin", 1, 0);
        benchmark::DoNotOptimize(buildtree::state().screen_map_blocks[1].data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * (4 << 20));
    fs::current_path(previous);
    fs::remove_all(tree);
    buildtree::reset_state();
}
BENCHMARK(load_4mib_file_to_memory_block)->Unit(benchmark::kMillisecond);

} // namespace
