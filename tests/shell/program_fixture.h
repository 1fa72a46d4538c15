// A whole program under test: a copy of the sample tree made the current folder, a fresh shell
// state and headless UI, the GEMS database folder in the test HOME's Documents, and the options
// that start the shell as if its executable lay in the tree's root.
#pragma once

#include "buildtree/state.h"
#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "objgfx/state.h"
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/startup.h"
#include "shell/app/state.h"
#include "shell/shell_fixture.h"
#include "support/temp_tree.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <unistd.h>

namespace shelltest {

// The carried data read from the source folder, as the embedded table would give it.
inline std::span<const std::uint8_t> carried_source_file(std::string_view path)
{
    static std::mutex mutex;
    // A missing file is an empty span without data; an empty file keeps its (empty) data.
    static std::map<std::string, std::optional<std::string>> cache;
    std::lock_guard lock(mutex);
    auto it = cache.find(std::string(path));
    if (it == cache.end()) {
        const auto file = testenv::source_dir() / "resources" / path;
        std::optional<std::string> bytes;
        if (std::filesystem::is_regular_file(file))
            bytes = testenv::read_bytes(file);
        it = cache.emplace(std::string(path), std::move(bytes)).first;
    }
    if (!it->second)
        return {};
    return {reinterpret_cast<const std::uint8_t*>(it->second->data()), it->second->size()};
}

// Ends whatever a previous start left running and puts every layer back to its start values.
inline void reset_program()
{
    shell::common_end();
    reset_every_state();
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(testenv::test_home() / "Documents" / "GEMSDATABASE");
        options.executable = tree() / executable_name();
        options.carried = carried_source_file;
        options.exit_sound_ms = 0;
    }
    void TearDown() override { shell::common_end(); }

    const std::filesystem::path& tree() const { return m_tree.path(); }
    // A folder beside the tree, for files that must lie outside it.
    const std::filesystem::path& outside() const { return m_tree.outside(); }

    // Keeps the splash off, as every start after the first does.
    void write_settings(const std::string& text)
    {
        testenv::write_bytes(tree() / "ZOQ" / "ZOQ.ini", text);
    }
    void splash_off() { write_settings("[MAIN]\r\nSplashScreen=2\r\n"); }

    // The program started with the settings the tree holds, its first events handled, and still
    // running.
    void start()
    {
        ASSERT_EQ(shell::start_up(options), shell::StartupResult::READY);
        ASSERT_FALSE(shell::run_event_loop(shell::LoopMode::UNTIL_IDLE));
    }
    // Every event that waits handled.
    static void idle() { shell::run_event_loop(shell::LoopMode::UNTIL_IDLE); }
    // A click on a control, and what it set off handled.
    static void click(int control, int type = ui::TYPE_LEFT_CLICK)
    {
        ui::model().user_click(control, type);
        idle();
    }

    // A name of its own per test, so that tests running side by side hold separate locks.
    static std::string executable_name()
    {
        static std::atomic<int> counter{0};
        return "zoq-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    }

    shell::ProgramOptions options;

private:
    testenv::TempTree m_tree{testenv::TreeStart::SAMPLE, reset_program};
};

// The program started without its splash, its first events handled.
class StartedProgram : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        splash_off();
        start();
    }
};

} // namespace shelltest
