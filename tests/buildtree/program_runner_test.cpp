// The program runner as its callers use it: output read line by line, hidden runs waited for,
// start and forget, and the desktop opener only for folders and web addresses.
#include "buildtree/program_runner.h"

#include "support/eventually.h"
#include "support/stand_ins.h"

#include <gtest/gtest.h>

using namespace buildtree;
namespace fs = std::filesystem;

namespace {

// Every line of the program's output, the program then forgotten.
std::vector<std::string> read_all_lines(std::unique_ptr<Program>& program)
{
    std::vector<std::string> lines = read_program_lines(*program);
    close_program(program);
    return lines;
}

} // namespace

TEST(ProgramRunner, SplitsParametersWithoutAShell)
{
    struct Case {
        const char* text;
        std::vector<std::string> args;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"/p /o op+ /o ow+ include.asm,rom.bin",
         {"/p", "/o", "op+", "/o", "ow+", "include.asm,rom.bin"}},
        {"\"C:\\My Games\\rom.bin\"", {"C:\\My Games\\rom.bin"}},
        {"/select, \"maps\\map 01.bin\"", {"/select,", "maps\\map 01.bin"}},
        {"a\t\tb", {"a", "b"}},
        {"\"\" x", {"", "x"}},
        {"pre\"fix mid\"post", {"prefix midpost"}},
        {"\"unclosed group", {"unclosed group"}},
        {"$(rm -rf /); `id` | x > y", {"$(rm", "-rf", "/);", "`id`", "|", "x", ">", "y"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(split_parameters(c.text), c.args) << c.text;
    }
}

TEST(ProgramRunner, ReadsOutputLinesWithAndWithoutLineEnds)
{
    testenv::TempDir dir;
    testenv::write_script(dir / "combine.sh",
                          "printf 'first\\r\\nsec\\rond \\303\\274\\r\\n\\r\\nbad \\377\\n"
                          "last without end'\n");
    for (const int flags : {12, 14}) {
        auto program = launch_program((dir / "combine.sh").string(), "", "", flags);
        ASSERT_TRUE(program) << flags;
        EXPECT_EQ(read_all_lines(program),
                  (std::vector<std::string>{"first", "second ü", "", "bad \xEF\xBF\xBD",
                                            "last without end"}))
            << flags;
        EXPECT_FALSE(program);
    }
}

TEST(ProgramRunner, PassesParametersAndFolderToTheProgram)
{
    testenv::TempDir dir;
    fs::create_directories(dir / "gems");
    testenv::write_script(dir / "my tool.sh",
                          "pwd\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done\n");
    const std::string tool = (dir / "my tool.sh").string();
    struct Case {
        std::string file;
        std::string parameters;
        std::vector<std::string> expected; // after the working folder line
    } cases[] = {
        {tool, "project.cfg", {"project.cfg"}},
        // A quoted file is taken as it stands, and not quoted twice.
        {"\"" + tool + "\"", "\"rom $1.bin\" x;y", {"rom $1.bin", "x;y"}},
        {"\"" + tool + "\" first", "second", {"first", "second"}},
    };
    for (const Case& c : cases) {
        auto program = launch_program(c.file, c.parameters, (dir / "gems").string(), 12);
        ASSERT_TRUE(program) << c.file;
        std::vector<std::string> expected{(dir / "gems").string()};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(read_all_lines(program), expected) << c.file;
    }
}

TEST(ProgramRunner, HiddenRunIsWaitedForAndShowsNothing)
{
    testenv::TempDir dir;
    // The tool reports where its output goes: a hidden run has no visible console.
    testenv::write_script(dir / "asm.sh",
                          "sleep 0.2\nf=$(readlink /proc/$$/fd/1)\necho \"$f\" > '" +
                              (dir / "out.txt").string() + "'\n");
    auto program = launch_program((dir / "asm.sh").string(), "", dir.path().string(), 6);
    ASSERT_TRUE(program);
    EXPECT_EQ(program_output_waiting(*program), 0);
    while (program_is_running(*program)) {
    }
    close_program(program);
    EXPECT_EQ(testenv::read_bytes(dir / "out.txt"), "/dev/null\n");

    // With flag 1 the call itself waits.
    fs::remove(dir / "out.txt");
    program = launch_program((dir / "asm.sh").string(), "", "", 1 | 2 | 4);
    ASSERT_TRUE(program);
    EXPECT_EQ(program_is_running(*program), 0);
    EXPECT_EQ(testenv::read_bytes(dir / "out.txt"), "/dev/null\n");
}

TEST(ProgramRunner, StartAndForget)
{
    testenv::TempDir dir;
    testenv::write_script(dir / "emulator.sh",
                          "printf '%s' \"$1\" > '" + (dir / "rom.txt").string() + "'\n");
    auto program = launch_program((dir / "emulator.sh").string(),
                                  "\"" + (dir / "my rom.bin").string() + "\"", "", 0);
    ASSERT_TRUE(program);
    // Without flag 4 there is nothing to follow.
    EXPECT_EQ(program_is_running(*program), 0);
    testenv::eventually([&] { return !testenv::read_bytes(dir / "rom.txt").empty(); });
    EXPECT_EQ(testenv::read_bytes(dir / "rom.txt"), (dir / "my rom.bin").string());
}

TEST(ProgramRunner, WhatCannotStartGoesToTheOpenerOnlyWithoutPipes)
{
    testenv::TempDir dir;
    fs::create_directories(dir / "songs" / "dune");
    testenv::write_bytes(dir / "readme.txt", "x");
    testenv::StandInPath path;
    path.add_recorder("xdg-open");

    // Pipes asked for: nothing is handed to the opener.
    EXPECT_FALSE(launch_program("https://example.org/", "", "", 8));
    EXPECT_FALSE(launch_program("gems_combine.exe", "x.cfg", "", 12));
    // Neither a folder nor a web address: refused.
    EXPECT_FALSE(launch_program((dir / "readme.txt").string(), "", "", 0));
    EXPECT_FALSE(launch_program("explorer.exe", "/select, \"x\"", "", 0));
    EXPECT_EQ(path.recorded(), "");

    auto program = launch_program("https://example.org/page?a=1&b=2", "", "", 1);
    ASSERT_TRUE(program);
    EXPECT_EQ(path.recorded(), "https://example.org/page?a=1&b=2\n");

    program = launch_program((dir / "songs" / "dune").string(), "", "", 1 | 4);
    ASSERT_TRUE(program);
    EXPECT_EQ(program_is_running(*program), 0);
    EXPECT_EQ(path.recorded(), (dir / "songs" / "dune").string() + "\n");
}

TEST(ProgramRunner, MissingToolOrFolderStartsNothing)
{
    testenv::TempDir dir;
    testenv::write_script(dir / "tool.sh", "exit 0\n");
    EXPECT_FALSE(launch_program((dir / "none.sh").string(), "", "", 14));
    EXPECT_FALSE(launch_program((dir / "tool.sh").string(), "", (dir / "none").string(), 6));
    EXPECT_FALSE(launch_program("", "", "", 0));
}
