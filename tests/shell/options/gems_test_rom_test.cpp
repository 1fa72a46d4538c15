// The GEMS test ROM on a copy of the sample tree with stand-in programs in the working folder's
// test kit: small scripts in place of the kit's combiner and assembler and of the emulator that
// record their arguments and working folder.
#include "shell/options/gems_test_rom.h"

#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/state.h"
#include "shell/shell_fixture.h"
#include "support/stand_ins.h"
#include "support/temp_tree.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

const char* const PROGRESS = "SECTION A 0001\\nPatches: 7\\nEnvelopes 2\\n\\nSequences 1\\n"
                             "Samples: 3\\n";

class GemsTestRom : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(records());
        shelltest::set_folders(tree());
        shell::state().work_folder = tree() / "ZOQ";
        ui::model().open_window(shell::MAIN_WINDOW, 0, 0, 100, 100, "ZOQ");
    }
    const fs::path& tree() const { return m_tree.path(); }
    fs::path kit() const { return tree() / "ZOQ" / "gemstest"; }
    fs::path records() const { return m_tree.outside() / "records"; }
    fs::path record(const std::string& name) const { return records() / name; }
    std::string read_record(const std::string& name) const
    {
        return fs::exists(record(name)) ? testenv::read_bytes(record(name)) : "";
    }

    // A combiner that records its arguments and folder and prints `output` (printf format).
    void make_combiner(const std::string& output)
    {
        testenv::write_script(kit() / "gems_combine.exe",
                              "printf '%s\\n' \"$@\" > '" + record("combine.args").string() +
                                  "'\npwd > '" + record("combine.pwd").string() + "'\nprintf '" +
                                  output + "'\n");
    }
    // An assembler, named as the start-up repair installs it, that records its arguments and
    // folder, prints a line, writes the ROM named after the comma of its last argument (or not)
    // and ends with `exit_code`.
    void make_assembler(int exit_code, bool writes_rom)
    {
        std::string body = "printf '%s\\n' \"$@\" > '" + record("asm.args").string() + "'\n" +
                           "pwd > '" + record("asm.pwd").string() + "'\n" +
                           "echo 'Player.asm(12) : Error : Illegal value'\n";
        if (writes_rom)
            body += "eval last=\\${$#}\nprintf 'PLAYER ROM' > \"${last#*,}\"\n";
        body += "exit " + std::to_string(exit_code) + "\n";
        testenv::write_script(kit() / "ASM68K.EXE", body);
    }
    fs::path make_emulator()
    {
        const fs::path emulator = m_tree.outside() / "emu dir" / "blastem";
        fs::create_directories(emulator.parent_path());
        testenv::write_recording_emulator(emulator, record("emu.args"));
        shell::state().emulator_path = emulator.string();
        return emulator;
    }
    // The emulator is not waited for: its record appears a little later.
    std::string emulator_record() const { return testenv::wait_for_file(record("emu.args")); }
    // Runs the test ROM, noting whether the main window was disabled while a box was shown.
    void run()
    {
        ui::headless().clear_shown();
        m_disabled_during_box = false;
        ui::headless().set_unexpected_dialog_hook([this](const ui::DialogRequest&) {
            m_disabled_during_box = !ui::model().find_window(shell::MAIN_WINDOW)->enabled;
        });
        shell::build_and_run_gems_test_rom();
        EXPECT_TRUE(ui::model().find_window(shell::MAIN_WINDOW)->enabled);
    }
    const std::vector<ui::DialogRequest>& shown() { return ui::headless().shown(); }
    void forget_records()
    {
        for (const char* name : {"combine.args", "asm.args", "asm.pwd", "emu.args"})
            fs::remove(record(name));
    }

    bool m_disabled_during_box = false;
    testenv::TempTree m_tree{testenv::TreeStart::SAMPLE, shelltest::reset_every_state};
};

TEST_F(GemsTestRom, ProgressOnlyBuildsTheRomInTheKitAndStartsTheEmulatorOnIt)
{
    make_combiner(PROGRESS);
    make_assembler(0, true);
    const fs::path emulator = make_emulator();
    testenv::write_bytes(kit() / "Player.bin", "OLD ROM");

    run();

    EXPECT_TRUE(shown().empty());
    const std::string kit_folder = fs::canonical(kit()).string() + "\n";
    EXPECT_EQ(read_record("combine.args"), "player.cfg\n");
    EXPECT_EQ(read_record("combine.pwd"), kit_folder);
    EXPECT_EQ(read_record("asm.args"), "/p\n/o\nae-\nPlayer.asm,Player.bin\n");
    EXPECT_EQ(read_record("asm.pwd"), kit_folder);
    EXPECT_EQ(testenv::read_bytes(kit() / "Player.bin"), "PLAYER ROM");
    // The ROM reaches the emulator as one argument, in the emulator's own folder.
    EXPECT_EQ(emulator_record(), (kit() / "Player.bin").string() + "\n" +
                                     fs::canonical(emulator.parent_path()).string() + "\n");
}

TEST_F(GemsTestRom, CombinerLinesThatAreNotProgressStopBeforeTheAssembler)
{
    make_assembler(0, true);
    make_emulator();
    const struct {
        const char* output;
        const char* box; // "" when the build goes on
    } cases[] = {
        {"SECTION A 1\\nbad patch 3\\n\\nSamples: 5\\nmissing sample x.raw\\n",
         "bad patch 3\rmissing sample x.raw\r"},
        // Nine characters are compared: the head alone, without the blank, is not progress.
        {"Samples:\\n", "Samples:\r"},
        {"Samples: 12\\n", ""},
        {"Patches:\\nSECTION B\\n", "Patches:\rSECTION B\r"},
    };
    for (const auto& c : cases) {
        make_combiner(c.output);
        forget_records();
        run();
        if (*c.box == '\0') {
            EXPECT_TRUE(shown().empty()) << c.output;
            EXPECT_FALSE(emulator_record().empty()) << c.output;
            continue;
        }
        ASSERT_EQ(shown().size(), 1u) << c.output;
        EXPECT_EQ(shown()[0].title, "error");
        EXPECT_EQ(shown()[0].text, c.box);
        EXPECT_TRUE(m_disabled_during_box);
        EXPECT_FALSE(fs::exists(record("asm.args"))) << c.output;
    }
}

TEST_F(GemsTestRom, AFailedAssemblyShowsItsOutputAndStartsNoEmulator)
{
    make_combiner(PROGRESS);
    make_emulator();
    const struct {
        int exit_code;
        bool writes_rom;
    } cases[] = {{1, false}, {0, false}, {2, true}};
    for (const auto& c : cases) {
        make_assembler(c.exit_code, c.writes_rom);
        forget_records();
        // A ROM of an earlier build must not be taken for this one.
        testenv::write_bytes(kit() / "Player.bin", "OLD ROM");
        run();
        ASSERT_EQ(shown().size(), 1u) << c.exit_code;
        EXPECT_EQ(shown()[0].title, "error");
        EXPECT_EQ(shown()[0].text, "rom is didnt compiled. | ром не собран.\n\n"
                                   "Player.asm(12) : Error : Illegal value\n");
        EXPECT_TRUE(m_disabled_during_box);
        EXPECT_TRUE(fs::exists(record("asm.args")));
        if (!c.writes_rom) {
            EXPECT_FALSE(fs::exists(kit() / "Player.bin"));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(fs::exists(record("emu.args"))) << c.exit_code;
    }
}

TEST_F(GemsTestRom, NoUsableEmulatorIsToldAfterTheRomIsBuilt)
{
    make_combiner(PROGRESS);
    make_assembler(0, true);
    testenv::write_bytes(m_tree.outside() / "empty", "");
    for (const std::string& emulator :
         {std::string("*"), std::string(), (m_tree.outside() / "none").string(),
          (m_tree.outside() / "empty").string()}) {
        shell::state().emulator_path = emulator;
        fs::remove(kit() / "Player.bin");
        run();
        ASSERT_EQ(shown().size(), 1u) << emulator;
        EXPECT_EQ(shown()[0].title, "error | ошибка");
        EXPECT_EQ(shown()[0].text, "you didnt set path to emulator in an options.\n\n"
                                   "вы не указали путь до эмулятора в настройках.");
        EXPECT_EQ(testenv::read_bytes(kit() / "Player.bin"), "PLAYER ROM") << emulator;
    }
}

TEST_F(GemsTestRom, ToolsThatCannotStartAreNamedAndStopTheBuild)
{
    make_emulator();
    // No combiner in the kit.
    make_assembler(0, true);
    run();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "error");
    EXPECT_EQ(shown()[0].text, "cant launch combaine programm. (the file is missing)");
    EXPECT_FALSE(fs::exists(record("asm.args")));

    // An assembler that is no program.
    make_combiner(PROGRESS);
    fs::remove(kit() / "ASM68K.EXE");
    testenv::write_bytes(kit() / "ASM68K.EXE", "not a program");
    run();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "error");
    EXPECT_EQ(shown()[0].text, "cant launch asm programm. (the file is not executable)");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(record("emu.args")));
}

} // namespace
