// The desktop tests without their desktop: this program run again with the display or a desktop
// tool taken away skips the test, and with ZOQ_REQUIRE_DESKTOP=1 (CI) fails it naming what is
// missing.
#include "gui/desktop.h"
#include "platform/os/paths.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Lack {
    bool display;                   // DISPLAY is set
    std::vector<std::string> tools; // the desktop tools found on PATH
    std::string named;              // what the test must say is missing
};

// Each case leaves out one thing; the tools found are empty stand-ins, never run, since the
// test stops before it would use them.
const std::vector<Lack> LACKS = {
    {false, {"xdotool", "wmctrl", "import"}, "no X display"},
    {true, {"wmctrl", "import"}, "xdotool is not installed"},
    {true, {"xdotool", "import"}, "wmctrl is not installed"},
    {true, {"xdotool", "wmctrl"}, "import is not installed"},
};

// Runs one desktop test of this program under the lack; its output and "exit N" last.
std::string run_without(const Lack& lack, const fs::path& bin, bool required)
{
    fs::remove_all(bin);
    fs::create_directories(bin);
    for (const std::string& tool : lack.tools) {
        testenv::write_bytes(bin / tool, "#!/bin/sh\nexit 0\n");
        fs::permissions(bin / tool, fs::perms::owner_all);
    }
    const std::string command =
        // The child runs its one test whatever shard this run is.
        "/usr/bin/env -u WAYLAND_DISPLAY -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX " +
        std::string(lack.display ? "DISPLAY=:77" : "-u DISPLAY") + " PATH='" + bin.string() +
        "' ZOQ_REQUIRE_DESKTOP=" + (required ? "1" : "0") + " '" + os::executable_path().string() +
        "' --gtest_filter=Showcase.ButtonsChecksAndOptionsTakeClicks 2>&1; echo \"exit $?\"";
    return desktop::output(command);
}

// The child's output as a failure message shows it: CTest would take its "[  SKIPPED ]" lines for
// this test's own and count a failure as a skip.
std::string shown(std::string out)
{
    for (std::size_t at = 0; (at = out.find("[  SKIPPED ]", at)) != std::string::npos;)
        out.replace(at, 12, "[ skipped ]");
    return out;
}

TEST(DesktopGate, AMissingDesktopSkipsTheTestsOrFailsThemWhenRequired)
{
    testenv::TempDir dir;
    for (const Lack& lack : LACKS) {
        SCOPED_TRACE(lack.named);
        const std::string skipped = run_without(lack, dir / "bin", false);
        EXPECT_NE(skipped.find("desktop tests skipped: " + lack.named), std::string::npos)
            << shown(skipped);
        EXPECT_EQ(skipped.substr(skipped.rfind('\n') + 1), "exit 0") << shown(skipped);

        const std::string failed = run_without(lack, dir / "bin", true);
        EXPECT_NE(failed.find("ZOQ_REQUIRE_DESKTOP=1 but " + lack.named), std::string::npos)
            << shown(failed);
        EXPECT_NE(failed.find("[  FAILED  ]"), std::string::npos) << shown(failed);
        EXPECT_NE(failed.substr(failed.rfind('\n') + 1), "exit 0") << shown(failed);
    }
}

} // namespace
