// The whole start-up on a copy of the sample tree, headless and without the splash, from the
// first step to the moment the event loop would first wait.
#include "buildtree/state.h"
#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "platform/ui/model.h"
#include "shell/app/startup.h"
#include "shell/app/state.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

namespace fs = std::filesystem;

// A private HOME with the GEMS database folder and a tree copy whose splash is off, in a
// temporary folder removed when the benchmark is done with it.
class BenchTree {
public:
    BenchTree() : m_dir(fs::temp_directory_path() / ("zoq-bench-" + std::to_string(::getpid())))
    {
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "home" / "Documents" / "GEMSDATABASE");
        for (auto& [name, value] : m_saved) {
            if (const char* text = std::getenv(name))
                value = text;
        }
        ::setenv("HOME", (m_dir / "home").c_str(), 1);
        ::unsetenv("XDG_DOCUMENTS_DIR");
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        fs::copy(ZOQ_SAMPLE_TREE, tree(), fs::copy_options::recursive);
        std::ofstream(tree() / "ZOQ" / "ZOQ.ini", std::ios::binary)
            << "[MAIN]\r\nSplashScreen=2\r\n";
    }
    ~BenchTree()
    {
        for (const auto& [name, value] : m_saved) {
            if (value)
                ::setenv(name, value->c_str(), 1);
            else
                ::unsetenv(name);
        }
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }
    BenchTree(const BenchTree&) = delete;
    BenchTree& operator=(const BenchTree&) = delete;

    fs::path tree() const { return m_dir / "tree"; }

private:
    fs::path m_dir;
    std::array<std::pair<const char*, std::optional<std::string>>, 2> m_saved{
        {{"HOME", std::nullopt}, {"XDG_DOCUMENTS_DIR", std::nullopt}}};
};

void end_program()
{
    shell::common_end();
    shell::reset_state();
    drivers::reset_opn_state();
    drivers::reset_psg_state();
    buildtree::reset_state();
    ui::reset_model();
}

void BM_StartUpToTheEventLoop(benchmark::State& bench)
{
    const BenchTree copy;
    const fs::path tree = copy.tree();
    const fs::path old = fs::current_path();
    fs::current_path(tree);
    shell::ProgramOptions options;
    options.executable = tree / "zoq";
    options.exit_sound_ms = 0;
    for (auto _ : bench) {
        const shell::StartupResult result = shell::start_up(options);
        if (result != shell::StartupResult::READY)
            bench.SkipWithError("start-up ended the program");
        bench.PauseTiming();
        end_program();
        bench.ResumeTiming();
    }
    fs::current_path(old);
}
BENCHMARK(BM_StartUpToTheEventLoop)->Unit(benchmark::kMillisecond);

} // namespace
