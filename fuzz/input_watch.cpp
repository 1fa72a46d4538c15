// Judges every fuzz input by the CPU time the process spends on it, not by the clock. libFuzzer's
// own -timeout counts wall time, so on a busy machine an input that waits for a core fails as if
// it were slow; and its alarm handler allocates, which deadlocks when the alarm lands inside the
// allocator. Linked into every target around its entry point (-Wl,--wrap=LLVMFuzzerTestOneInput):
// a thread of its own looks at the running input and, past the bound, writes the input where
// libFuzzer writes its artifacts, prints where it stood and ends the process. The thread neither
// allocates nor takes a lock the input may hold. A run that ends prints the most CPU time one of
// its inputs took.
//
// ZOQ_FUZZ_INPUT_CPU_SECONDS bounds an input's CPU time (10 s); ZOQ_FUZZ_INPUT_WALL_SECONDS its
// wall time (120 s), for an input that waits on itself without using any CPU.
#include <sanitizer/common_interface_defs.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>

extern "C" int __real_LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr int SLOW_INPUT_EXIT_CODE = 70; // libFuzzer's own for a timeout
const int STACK_SIGNAL = SIGRTMIN + 3;

double seconds_of(clockid_t clock)
{
    timespec t{};
    ::clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double bound_from(const char* variable, double fallback)
{
    const char* text = std::getenv(variable);
    const double value = text != nullptr ? std::atof(text) : 0;
    return value > 0 ? value : fallback;
}

// libFuzzer's -artifact_prefix from the command line, else the folder the target started in:
// targets that work in a scratch tree leave it before the first input.
std::string artifact_prefix()
{
    std::string prefix;
    if (FILE* in = std::fopen("/proc/self/cmdline", "rb")) {
        std::string argument;
        for (int c = std::fgetc(in); c != EOF; c = std::fgetc(in)) {
            if (c != '\0') {
                argument += char(c);
            } else {
                if (argument.rfind("-artifact_prefix=", 0) == 0) {
                    prefix = argument.substr(std::strlen("-artifact_prefix="));
                }
                argument.clear();
            }
        }
        std::fclose(in);
    }
    if (!prefix.empty() && prefix[0] == '/') {
        return prefix;
    }
    char folder[4096];
    return std::string(::getcwd(folder, sizeof folder) != nullptr ? folder : ".") + "/" + prefix;
}

struct Watch {
    double cpu_bound = bound_from("ZOQ_FUZZ_INPUT_CPU_SECONDS", 10);
    double wall_bound = bound_from("ZOQ_FUZZ_INPUT_WALL_SECONDS", 120);
    std::string artifact = artifact_prefix() + "slow-input";
    pthread_t fuzzing_thread{};
    // Odd while an input runs; the watcher acts only on an input that is still the same one.
    std::atomic<std::uint64_t> sequence{0};
    std::atomic<const std::uint8_t*> data{nullptr};
    std::atomic<std::size_t> size{0};
    std::atomic<double> cpu_start{0};
    std::atomic<double> wall_start{0};
    double slowest = 0; // the fuzzing thread's own
};

// Made before main, while the folder the target started in is still the current one.
Watch g_watch;

void say(const char* text)
{
    const std::size_t length = std::strlen(text);
    if (::write(STDERR_FILENO, text, length) < 0) {
        return;
    }
}

void write_input(const std::uint8_t* data, std::size_t size)
{
    const int fd = ::open(g_watch.artifact.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        return;
    }
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written <= 0) {
            break;
        }
        data += written;
        size -= std::size_t(written);
    }
    ::close(fd);
}

// Runs on the fuzzing thread, interrupted where the input stands. The input is already written,
// so a stack that cannot be printed costs nothing: the watcher ends the process soon after.
void print_stack(int)
{
    say("The slow input was here:\n");
    __sanitizer_print_stack_trace();
    ::_exit(SLOW_INPUT_EXIT_CODE);
}

void report(const char* what, double used, double bound, const std::uint8_t* data, std::size_t size)
{
    write_input(data, size);
    char line[8192];
    std::snprintf(line, sizeof line,
                  "==%d== ERROR: an input took %.1f s of %s, more than %.0f s; written to %s\n",
                  int(::getpid()), used, what, bound, g_watch.artifact.c_str());
    say(line);
    say("SUMMARY: slow input\n");
    ::pthread_kill(g_watch.fuzzing_thread, STACK_SIGNAL);
    std::this_thread::sleep_for(std::chrono::seconds(5));
    ::_exit(SLOW_INPUT_EXIT_CODE);
}

[[noreturn]] void watch_inputs()
{
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::uint64_t running = g_watch.sequence.load();
        if (running % 2 == 0) {
            continue;
        }
        const double cpu = seconds_of(CLOCK_PROCESS_CPUTIME_ID) - g_watch.cpu_start.load();
        const double wall = seconds_of(CLOCK_MONOTONIC) - g_watch.wall_start.load();
        const std::uint8_t* data = g_watch.data.load();
        const std::size_t size = g_watch.size.load();
        if (g_watch.sequence.load() != running) {
            continue;
        }
        if (cpu > g_watch.cpu_bound) {
            report("CPU time", cpu, g_watch.cpu_bound, data, size);
        }
        if (wall > g_watch.wall_bound) {
            report("wall time", wall, g_watch.wall_bound, data, size);
        }
    }
}

void print_slowest()
{
    char line[128];
    std::snprintf(line, sizeof line, "slowest input: %.3f s of CPU time\n", g_watch.slowest);
    say(line);
}

void start_watching()
{
    std::atexit(print_slowest);
    g_watch.fuzzing_thread = ::pthread_self();
    struct sigaction action {};
    action.sa_handler = print_stack;
    ::sigaction(STACK_SIGNAL, &action, nullptr);
    std::thread(watch_inputs).detach();
}

} // namespace

extern "C" int __wrap_LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool watching = (start_watching(), true);
    (void)watching;
    g_watch.data = data;
    g_watch.size = size;
    g_watch.cpu_start = seconds_of(CLOCK_PROCESS_CPUTIME_ID);
    g_watch.wall_start = seconds_of(CLOCK_MONOTONIC);
    ++g_watch.sequence;
    const int result = __real_LLVMFuzzerTestOneInput(data, size);
    ++g_watch.sequence;
    g_watch.slowest =
        std::max(g_watch.slowest, seconds_of(CLOCK_PROCESS_CPUTIME_ID) - g_watch.cpu_start.load());
    return result;
}
