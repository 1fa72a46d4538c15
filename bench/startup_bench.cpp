// The whole start-up on a copy of the sample tree, headless and without the splash, from the
// first step to the moment the event loop would first wait.
#include "buildtree/state.h"
#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "platform/ui/model.h"
#include "shell/app/startup.h"
#include "shell/app/state.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A private HOME with the GEMS database folder and a tree copy whose splash is off, made once.
fs::path prepare_tree()
{
    static const fs::path root = [] {
        const fs::path dir =
            fs::temp_directory_path() / ("zoq-bench-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "home" / "Documents" / "GEMSDATABASE");
        ::setenv("HOME", (dir / "home").c_str(), 1);
        ::unsetenv("XDG_DOCUMENTS_DIR");
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        fs::copy(ZOQ_SAMPLE_TREE, dir / "tree", fs::copy_options::recursive);
        std::ofstream(dir / "tree" / "ZOQ" / "ZOQ.ini", std::ios::binary)
            << "[MAIN]\r\nSplashScreen=2\r\n";
        return dir;
    }();
    return root / "tree";
}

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
    const fs::path tree = prepare_tree();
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
