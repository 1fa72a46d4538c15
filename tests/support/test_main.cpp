// Test entry point: every test executable runs in one prepared environment (private HOME with a
// Documents folder, private runtime folder, no sound device), so no test touches the developer's
// own files, and each test starts from the program's start values, whatever ran before it in the
// process.
#include "support/fresh_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

// Sanitizer options every test executable runs with (read by the runtimes before main).
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:abort_on_error=0";
}
extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

namespace {

class FreshStateForEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { testenv::reset_every_state(); }
};

void prepare_environment()
{
    const fs::path home = fs::temp_directory_path() / ("zoq-home-" + std::to_string(::getpid()));
    fs::create_directories(home / "Documents");
    fs::create_directories(home / ".config");
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    // The single-instance lock lies here: the programs the desktop tests start must not meet the
    // lock of the developer's own program, nor that of another test program's.
    fs::create_directories(home / "run");
    fs::permissions(home / "run", fs::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
    ::unsetenv("XDG_DOCUMENTS_DIR");
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
}

void remove_environment()
{
    std::error_code ec;
    fs::remove_all(fs::temp_directory_path() / ("zoq-home-" + std::to_string(::getpid())), ec);
    fs::remove_all(fs::temp_directory_path() / ("zoq-test-" + std::to_string(::getpid())), ec);
}
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    prepare_environment();
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStateForEachTest);
    const int rc = RUN_ALL_TESTS();
    remove_environment();
    return rc;
}
