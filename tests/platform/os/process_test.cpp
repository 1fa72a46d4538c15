// Starting programs from argument vectors: pipes, working folder, wine for Windows executables,
// and the desktop opener's narrow gate.
#include "platform/os/process.h"

#include "support/stand_ins.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

std::string read_all(os::Process& p)
{
    std::string out;
    char c = 0;
    while (p.read_output(c)) {
        out += c;
    }
    return out;
}

} // namespace

TEST(Process, ArgumentsArriveUnchangedAndOutputIsPiped)
{
    testenv::TempDir dir;
    testenv::write_script(dir / "echo args.sh", "for a in \"$@\"; do printf '[%s]' \"$a\"; done\n"
                                                "pwd\nexit 3\n");
    os::StartOptions o;
    // No shell ever sees these: quotes, blanks and $ stay as they are.
    o.argv = {(dir / "echo args.sh").string(), "a b", "\"q\"", "$HOME;rm", ""};
    o.folder = dir.path();
    o.out = os::StreamMode::PIPE;
    auto p = os::Process::start(o);
    ASSERT_TRUE(p);
    EXPECT_EQ(read_all(*p), "[a b][\"q\"][$HOME;rm][]" + dir.path().string() + "\n");
    EXPECT_EQ(p->wait(), 3);
    EXPECT_FALSE(p->is_running());
}

TEST(Process, StartFailures)
{
    testenv::TempDir dir;
    testenv::write_script(dir / "ok.sh", "exit 0\n");
    testenv::write_bytes(dir / "not-executable.sh", "#!/bin/sh\n");
    const std::vector<os::StartOptions> failing = {
        {{(dir / "none.sh").string()}, {}},
        {{"zoq-no-such-program-anywhere"}, {}},
        {{(dir / "not-executable.sh").string()}, {}},
        {{(dir / "ok.sh").string()}, dir / "no-such-folder"},
        {{}, {}},
    };
    for (const auto& o : failing) {
        EXPECT_FALSE(os::Process::start(o)) << (o.argv.empty() ? "" : o.argv[0]);
    }
}

TEST(Process, RunningStateAndBytesWaiting)
{
    testenv::TempDir dir;
    testenv::write_script(dir / "slow.sh", "printf 'abc'\nread x\n");
    os::StartOptions o{{(dir / "slow.sh").string()}, {}};
    o.in = os::StreamMode::PIPE; // never written: the script waits until the pipe closes
    o.out = os::StreamMode::PIPE;
    auto p = os::Process::start(o);
    ASSERT_TRUE(p);
    char c = 0;
    ASSERT_TRUE(p->read_output(c)); // blocks until the script has written
    EXPECT_EQ(c, 'a');
    EXPECT_TRUE(p->is_running());
    EXPECT_EQ(p->output_waiting(), 2u);
    p.reset(); // closes stdin: the script ends and is reaped in the background
}

TEST(Process, WindowsExecutableRunsThroughWine)
{
    testenv::TempDir dir;
    const fs::path exe = dir / "ASM68k.exe";
    testenv::write_bytes(exe, "MZ\x90\x00 not really a program");
    ::chmod(exe.c_str(), 0755);
    testenv::StandInPath path;
    EXPECT_FALSE(os::Process::start({{exe.string(), "/p"}, {}})) << "no wine, no start";

    path.add_recorder("wine");
    auto p = os::Process::start({{exe.string(), "/p", "include.asm,rom.bin"}, {}});
    ASSERT_TRUE(p);
    EXPECT_EQ(p->wait(), 0);
    EXPECT_EQ(path.recorded(), exe.string() + "\n/p\ninclude.asm,rom.bin\n");
}

// Trees copied or unzipped from Windows carry their programs and batch files as mode 0644.
TEST(Process, WindowsFilesOfAnyModeGoThroughWine)
{
    testenv::TempDir dir;
    struct Case {
        const char* name;
        const char* bytes;
        const char* wine_args; // what wine is given before the file
    };
    const Case cases[] = {
        {"ASM68K.EXE", "MZ\x90 program", ""},
        {"gems_combine", "MZ", ""},
        {"make rom.bat", "asm68k /p include.asm,rom.bin\r\n", "cmd\n/c\n"},
        {"BUILD.CMD", "@echo off\r\n", "cmd\n/c\n"},
    };
    for (const Case& c : cases) {
        const fs::path file = dir / c.name;
        testenv::write_bytes(file, c.bytes);
        ::chmod(file.c_str(), 0644);
        testenv::StandInPath path;
        EXPECT_FALSE(os::Process::start({{file.string(), "/p"}, {}})) << c.name;
        EXPECT_EQ(os::start_refusal(file.string()),
                  "it is a Windows program and wine is not installed")
            << c.name;

        path.add_recorder("wine");
        EXPECT_EQ(os::start_refusal(file.string()), "") << c.name;
        auto p = os::Process::start({{file.string(), "/p"}, {}});
        ASSERT_TRUE(p) << c.name;
        EXPECT_EQ(p->wait(), 0);
        EXPECT_EQ(path.recorded(), std::string(c.wine_args) + file.string() + "\n/p\n") << c.name;
    }
}

TEST(Process, RefusalsNameTheReason)
{
    testenv::TempDir dir;
    testenv::write_bytes(dir / "script.sh", "#!/bin/sh\n");
    ::chmod((dir / "script.sh").c_str(), 0644);
    fs::create_directories(dir / "folder.bat");
    const std::pair<fs::path, const char*> cases[] = {
        {dir / "missing.exe", "the file is missing"},
        {dir / "script.sh", "the file is not executable"},
        {dir / "folder.bat", "it is not a file"},
    };
    for (const auto& [file, reason] : cases) {
        EXPECT_EQ(os::start_refusal(file.string()), reason) << file;
        EXPECT_FALSE(os::Process::start({{file.string()}, {}})) << file;
    }
    EXPECT_EQ(os::start_refusal("no-such-program-anywhere"), "the file is missing");
    EXPECT_EQ(os::start_refusal("sh"), "");
}

TEST(Process, DesktopOpenerTakesOnlyFoldersAndWebAddresses)
{
    testenv::TempDir dir;
    fs::create_directories(dir / "-folder");
    testenv::write_bytes(dir / "file.txt", "x");
    fs::create_directory_symlink(dir / "-folder", dir / "link");
    testenv::StandInPath path;
    path.add_recorder("xdg-open");

    const std::string refused[] = {(dir / "file.txt").string(),
                                   (dir / "link").string(),
                                   "ftp://example.org/",
                                   "javascript:x",
                                   "",
                                   "/no/such/folder"};
    for (const std::string& target : refused) {
        EXPECT_FALSE(os::open_in_desktop(target)) << target;
    }
    EXPECT_EQ(path.recorded(), "");

    auto p = os::open_in_desktop("HTTPS://example.org/a b?x=1&y=2");
    ASSERT_TRUE(p);
    p->wait();
    EXPECT_EQ(path.recorded(), "HTTPS://example.org/a b?x=1&y=2\n");

    {
        testenv::CurrentFolder here(dir.path());
        p = os::open_in_desktop("-folder");
    }
    ASSERT_TRUE(p);
    p->wait();
    EXPECT_EQ(path.recorded(), (dir / "-folder").string() + "\n");
}
