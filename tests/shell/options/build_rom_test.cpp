// Build rom on a copy of the sample tree with stand-in programs: small scripts in place of the
// combiner, the assembler and the emulator that record their arguments and working folder.
#include "shell/options/build_rom.h"

#include "buildtree/state.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/pages.h"
#include "shell/app/registry.h"
#include "shell/app/state.h"
#include "shell/map_editor/map_page.h"
#include "shell/options/rom_test_menu.h"
#include "shell/page_of.h"
#include "shell/recording_page.h"
#include "shell/shell_fixture.h"
#include "shell/sounds/sounds_page.h"
#include "shell/units/units_page.h"
#include "support/eventually.h"
#include "support/stand_ins.h"
#include "support/temp_tree.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

class BuildRomTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(tree() / "ZOQ");
        fs::create_directories(records());
        shelltest::set_folders(tree());
        ui::model().open_window(shell::MAIN_WINDOW, 0, 0, 100, 100, "ZOQ");
        shell::State& s = shell::state();
        s.expanded_map_option = "0";
        s.ext_res_option = "0";
        // The Build rom asks the Sounds page whether its button was the last one pressed; the
        // Map Editor page declares its row forgotten with the map.
        s.registry.add_page(shell::make_sounds_page());
        s.registry.add_page(shell::make_map_editor_page());
    }
    const fs::path& tree() const { return m_tree.path(); }
    // Beside the tree: the stand-ins' records and the files that are not the tree's.
    const fs::path& outside() const { return m_tree.outside(); }
    fs::path records() const { return outside() / "records"; }
    fs::path record(const std::string& name) const { return records() / name; }

    // An assembler that records its arguments and folder, prints to the console, writes the ROM
    // named by its last argument (or not) and ends with `exit_code`.
    void make_assembler(int exit_code, bool writes_rom)
    {
        std::string body = "printf '%s\\n' \"$@\" > '" + record("asm.args").string() + "'\n" +
                           "pwd > '" + record("asm.pwd").string() + "'\n" + "echo assembling\n";
        if (writes_rom)
            body += "eval last=\\${$#}\nprintf 'ROM' > \"${last#include.asm,}\"\n";
        body += "exit " + std::to_string(exit_code) + "\n";
        testenv::write_script(tree() / "ASM68k.exe", body);
    }
    // A combiner that appends its argument and folder to one record and prints `output`.
    void make_combiner(const std::string& output)
    {
        fs::create_directories(tree() / "gems");
        testenv::write_script(tree() / "gems" / "gems_combine.exe",
                              "printf '%s|%s\\n' \"$*\" \"$(pwd)\" >> '" +
                                  record("combine.log").string() + "'\nprintf '" + output + "'\n");
    }
    // An emulator that records its arguments (one per line) and folder.
    fs::path make_emulator()
    {
        const fs::path emulator = outside() / "emu dir" / "blastem";
        fs::create_directories(emulator.parent_path());
        testenv::write_recording_emulator(emulator, record("emu.args"));
        shell::state().emulator_path = emulator.string();
        return emulator;
    }
    // The emulator is not waited for: its record appears a little later.
    std::string emulator_record() const { return testenv::wait_for_file(record("emu.args")); }
    std::string ini() const
    {
        const fs::path file = tree() / "ZOQ" / "ZOQ.ini";
        return fs::exists(file) ? testenv::read_bytes(file) : "";
    }
    const std::vector<ui::DialogRequest>& shown() { return ui::headless().shown(); }

    testenv::TempTree m_tree{testenv::TreeStart::SAMPLE, shelltest::reset_every_state};
};

TEST(BuildRomNames, FourNamesAndASwitchIsOnWhenItsValueIsOne)
{
    struct Case {
        const char* expanded;
        const char* ext_res;
        const char* rom;
    };
    const Case cases[] = {
        {"0", "0", "VuzeReri_r82_NEW.bin"},      {"0", "1", "VuzeReri_r82_480x464_NEW.bin"},
        {"1", "0", "VuzeReri_r82_x128_NEW.bin"}, {"1", "1", "VuzeReri_r82_x128_480x464_NEW.bin"},
        {"", "0", "VuzeReri_r82_NEW.bin"},       {"0", "", "VuzeReri_r82_NEW.bin"},
        {"00", "0", "VuzeReri_r82_NEW.bin"},     {"2", "01", "VuzeReri_r82_480x464_NEW.bin"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::rom_file_name(c.expanded, c.ext_res), c.rom)
            << c.expanded << "/" << c.ext_res;
}

TEST(BuildRomNames, CombinerProgressLines)
{
    for (const char* line :
         {"SECTION A: 12", "Patches: 4", "Envelopes 9", "Sequences: 3", "Samples: 20", "SECTION A"})
        EXPECT_TRUE(shell::is_combiner_progress_line(line)) << line;
    for (const char* line :
         {"SECTION B", "Patches:4", "samples: 1", "error: bad patch", "", "Sample"})
        EXPECT_FALSE(shell::is_combiner_progress_line(line)) << line;
}

TEST_F(BuildRomTest, SuccessfulBuildStartsTheEmulatorWithTheRomAsOneArgument)
{
    make_assembler(0, true);
    const fs::path emulator = make_emulator();
    const fs::path old_rom = tree() / "VuzeReri_r82_NEW.bin";
    testenv::write_bytes(old_rom, "OLD ROM");

    shell::build_rom();

    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(testenv::read_bytes(record("asm.args")),
              "/p\n/o\nop+\n/o\now+\ninclude.asm,VuzeReri_r82_NEW.bin\n");
    EXPECT_EQ(testenv::read_bytes(record("asm.pwd")), fs::canonical(tree()).string() + "\n");
    EXPECT_EQ(testenv::read_bytes(old_rom), "ROM");
    // The path holds a blank ("emu dir"), yet reaches the emulator whole and without quotes.
    EXPECT_EQ(emulator_record(), (tree() / "VuzeReri_r82_NEW.bin").string() + "\n" +
                                     fs::canonical(emulator.parent_path()).string() + "\n");
    EXPECT_TRUE(ui::model().find_window(shell::MAIN_WINDOW)->enabled);
}

// A close while the assembler runs: the Build rom stops waiting at once and starts nothing after
// it; the assembler is left to write its ROM whole, and the close goes on to the loop.
TEST_F(BuildRomTest, ACloseWhileTheAssemblerRunsEndsTheWaitAndStartsNothing)
{
    make_emulator();
    const fs::path go = outside() / "go";
    // An assembler that tells it started, then writes its ROM once let go (or after half a
    // minute, so a build that waits for it still ends).
    testenv::write_script(tree() / "ASM68k.exe",
                          "touch '" + record("asm.started").string() + "'\n" +
                              "i=0\nwhile [ ! -e '" + go.string() +
                              "' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\n" +
                              "eval last=\\${$#}\nprintf 'ROM' > \"${last#include.asm,}\"\n");
    std::thread user([this] {
        testenv::wait_for_file(record("asm.started"));
        ui::Event close;
        close.kind = ui::EVENT_CLOSE_WINDOW;
        close.window = shell::MAIN_WINDOW;
        ui::post_event(close);
    });

    shell::build_rom();
    user.join();

    // Back before the assembler wrote its ROM: nothing was handed to the emulator.
    const fs::path rom = tree() / "VuzeReri_r82_NEW.bin";
    EXPECT_FALSE(fs::exists(rom));
    EXPECT_TRUE(shown().empty());
    bool close_queued = false;
    while (const std::optional<ui::Event> event = ui::model().poll_event())
        close_queued = close_queued || event->kind == ui::EVENT_CLOSE_WINDOW;
    EXPECT_TRUE(close_queued);
    testenv::write_bytes(go, "");
    // Left to itself, the assembler writes its ROM whole.
    EXPECT_TRUE(testenv::eventually(
        [&rom] { return fs::exists(rom) && testenv::read_bytes(rom) == "ROM"; }));
    EXPECT_FALSE(fs::exists(record("emu.args")));
}

TEST_F(BuildRomTest, EachBuildOptionPairGivesItsRomName)
{
    make_assembler(0, true);
    make_emulator();
    const std::pair<const char*, const char*> options[] = {{"0", "1"}, {"1", "0"}, {"", ""}};
    for (const auto& [expanded, ext_res] : options) {
        shell::state().expanded_map_option = expanded;
        shell::state().ext_res_option = ext_res;
        fs::remove(record("emu.args"));
        shell::build_rom();
        const std::string rom = shell::rom_file_name(expanded, ext_res);
        EXPECT_TRUE(fs::exists(tree() / rom)) << rom;
        EXPECT_EQ(emulator_record().substr(0, (tree() / rom).string().size()),
                  (tree() / rom).string());
    }
}

TEST_F(BuildRomTest, FailedAssemblyShowsTheErrorWithTheWindowDisabledAndStartsNoEmulator)
{
    struct Case {
        int exit_code;
        bool writes_rom;
    };
    // An assembler that fails leaves no ROM, even when an old one lay there; one that ends
    // with 0 but writes nothing is no success either; nor a ROM written with a failing status.
    for (const Case c : {Case{1, false}, Case{0, false}, Case{2, true}}) {
        make_assembler(c.exit_code, c.writes_rom);
        make_emulator();
        testenv::write_bytes(tree() / "VuzeReri_r82_NEW.bin", "OLD ROM");
        bool disabled_during_box = false;
        ui::headless().clear_shown();
        ui::headless().set_unexpected_dialog_hook([&](const ui::DialogRequest&) {
            disabled_during_box = !ui::model().find_window(shell::MAIN_WINDOW)->enabled;
        });

        shell::build_rom();

        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown()[0].title, "error");
        EXPECT_EQ(shown()[0].text,
                  "rom is didnt compiled. to see error - launch bat file by manualy.");
        EXPECT_TRUE(disabled_during_box);
        EXPECT_TRUE(ui::model().find_window(shell::MAIN_WINDOW)->enabled);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(fs::exists(record("emu.args")));
    }
}

TEST_F(BuildRomTest, MissingAssemblerAndInvalidEmulatorStopWithTheirBoxes)
{
    make_emulator();
    ui::headless().answer_message(ui::MessageAnswer::OK);
    shell::build_rom();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "Attention! | Внимание!");
    EXPECT_EQ(shown()[0].text, "Cant find ASM68K.EXE, cant build rom file | Не найден "
                               "ASM68K.EXE, ром не может быть собран");

    // A file that cannot be started (neither a script nor a Windows program).
    testenv::write_bytes(tree() / "ASM68k.exe", "not a program");
    ui::headless().clear_shown();
    ui::headless().answer_message(ui::MessageAnswer::OK);
    shell::build_rom();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "error");
    EXPECT_EQ(shown()[0].text, "cant launch ASM68k.exe programm. (the file is not executable)");
    EXPECT_TRUE(ui::model().find_window(shell::MAIN_WINDOW)->enabled);

    make_assembler(0, true);
    for (const std::string& emulator :
         {(outside() / "none").string(), (outside() / "empty").string()}) {
        testenv::write_bytes(outside() / "empty", "");
        shell::state().emulator_path = emulator;
        ui::headless().clear_shown();
        ui::headless().answer_message(ui::MessageAnswer::OK);
        shell::build_rom();
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown()[0].text, "Path to SMD emulator is invalid | Путь до эмулятора не верен");
        EXPECT_FALSE(fs::exists(record("asm.args")));
        EXPECT_TRUE(ui::model().find_window(shell::MAIN_WINDOW)->enabled);
    }
}

TEST_F(BuildRomTest, NoEmulatorAsksThenStoresTheChoiceAndBuildsAgain)
{
    make_assembler(0, true);
    // Declined: nothing written, nothing built.
    ui::headless().answer_message(ui::MessageAnswer::NO);
    shell::build_rom();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "Attention! | Внимание!");
    EXPECT_EQ(shown()[0].text,
              "You didnt set path to SMD emulator. You want to set it right now?\n\n"
              "Вы не указали путь до эмулятора. Хотите ли вы сделать это сейчас?");
    EXPECT_EQ(ini(), "");
    EXPECT_FALSE(fs::exists(record("asm.args")));

    // Cancelled file dialog: "*", and no build is posted; the next click asks again.
    ui::headless().answer_message(ui::MessageAnswer::YES);
    ui::headless().answer_text("");
    shell::build_rom();
    ASSERT_EQ(shown().size(), 3u);
    EXPECT_EQ(shown()[2].kind, ui::DialogKind::OPEN_FILE);
    EXPECT_EQ(shown()[2].title, "choose path to emulator | укажите путь до эмулятора");
    EXPECT_EQ(shown()[2].pattern, "SMD Emulator (*.exe)|*.exe;|All files|*");
    EXPECT_EQ(shell::state().emulator_path, "*");
    EXPECT_NE(ini().find("EmulatorPath=*"), std::string::npos);
    EXPECT_FALSE(ui::model().poll_event().has_value());

    // Chosen: stored, written, and a click of the Build rom control is posted.
    const std::string emulator = make_emulator().string();
    shell::state().emulator_path = "*";
    ui::headless().answer_message(ui::MessageAnswer::YES);
    ui::headless().answer_text(emulator);
    shell::build_rom();
    EXPECT_EQ(shown().size(), 5u);
    EXPECT_EQ(shell::state().emulator_path, emulator);
    EXPECT_NE(ini().find("EmulatorPath=" + emulator), std::string::npos);
    const auto event = ui::model().poll_event();
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->control, shell::CANVAS_BUILD_ROM);
    EXPECT_EQ(event->type, ui::TYPE_LEFT_CLICK);
    EXPECT_FALSE(fs::exists(record("asm.args")));
}

TEST_F(BuildRomTest, AnEmulatorPathTheSettingsFileCannotHoldIsRefusedAndNotBuiltWith)
{
    make_assembler(0, true);
    shell::state().emulator_path = "*";
    ui::headless().answer_message(ui::MessageAnswer::YES);
    ui::headless().answer_text("/home/jörg/émulateurs/gens");
    ui::headless().answer_message(ui::MessageAnswer::OK);
    shell::build_rom();
    ASSERT_EQ(shown().size(), 3u);
    EXPECT_EQ(shown()[2].title, "attention | внимание");
    EXPECT_NE(shown()[2].text.find("öé"), std::string::npos);
    EXPECT_EQ(shell::state().emulator_path, "*");
    EXPECT_EQ(ini(), "");
    EXPECT_FALSE(ui::model().poll_event().has_value());
    EXPECT_FALSE(fs::exists(record("asm.args")));
}

TEST_F(BuildRomTest, BatchFileIsStartedInsteadOfTheBuild)
{
    make_assembler(0, true);
    const fs::path bat = outside() / "build_rom.bat";
    testenv::write_script(bat, "pwd > '" + record("bat.tmp").string() + "'\nmv '" +
                                   record("bat.tmp").string() + "' '" + record("bat.pwd").string() +
                                   "'\n");
    shell::state().alt_bat_enabled = 1;
    shell::state().alt_bat_file_name = bat.string();
    shell::build_rom(); // no emulator path is needed
    EXPECT_TRUE(testenv::eventually([&] { return fs::exists(record("bat.pwd")); }));
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(fs::exists(record("asm.args")));
}

// As a tree unzipped from Windows has them: MZ images and batch files of mode 0644.
TEST_F(BuildRomTest, WindowsToolsWithoutTheExecuteBitGoThroughWineOrSayWhyNot)
{
    make_emulator();
    shell::state().gems_game_setting = "1";
    for (const char* file : {"ASM68k.exe", "gems/gems_combine.exe"}) {
        testenv::write_bytes(tree() / file, "MZ\x90 windows program");
        ::chmod((tree() / file).c_str(), 0644);
    }
    testenv::StandInPath path;
    ui::headless().answer_message(ui::MessageAnswer::OK);
    ui::headless().answer_message(ui::MessageAnswer::OK);
    shell::build_rom();
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0].text, "cant launch gems_combine.exe, sound is not rebuild (it is a "
                               "Windows program and wine is not installed)");
    EXPECT_EQ(shown()[1].text, "cant launch ASM68k.exe programm. (it is a Windows program and "
                               "wine is not installed)");

    // With wine, both reach it; the stand-in writes no ROM, so the build then fails.
    path.add_recorder("wine");
    shell::state().gems_game_setting = "2";
    ui::headless().clear_shown();
    ui::headless().answer_message(ui::MessageAnswer::OK);
    shell::build_rom();
    EXPECT_EQ(path.recorded(), fs::absolute(tree() / "ASM68k.exe").string() +
                                   "\n/p\n/o\nop+\n/o\now+\ninclude.asm,VuzeReri_r82_NEW.bin\n");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "rom is didnt compiled. to see error - launch bat file by manualy.");
}

TEST_F(BuildRomTest, WindowsBatchFileRunsThroughWinesInterpreterOrSaysWhyNot)
{
    make_assembler(0, true);
    const fs::path bat = outside() / "build rom.bat";
    testenv::write_bytes(bat, "asm68k.exe /p include.asm,rom.bin\r\n");
    ::chmod(bat.c_str(), 0644);
    shell::state().alt_bat_enabled = 1;
    shell::state().alt_bat_file_name = bat.string();
    testenv::StandInPath path;
    ui::headless().answer_message(ui::MessageAnswer::OK);
    shell::build_rom();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "Cant launch the bat file " + bat.string() +
                                   " (it is a Windows program and wine is not installed)");

    path.add_recorder("wine");
    ui::headless().clear_shown();
    shell::build_rom();
    // Not waited for: the record is complete a little later.
    const std::string expected = "cmd\n/c\n" + bat.string() + "\n";
    testenv::eventually([&] { return path.recorded() == expected; });
    EXPECT_EQ(path.recorded(), expected);
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(fs::exists(record("asm.args")));

    shell::state().alt_bat_file_name = (outside() / "gone.bat").string();
    ui::headless().answer_message(ui::MessageAnswer::OK);
    shell::build_rom();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "Cant launch the bat file " + (outside() / "gone.bat").string() +
                                   " (the file is missing)");
}

// A batch file named without a folder, or with one below the program folder in the Windows
// form, is the one in the program folder, whatever the case of its name there; it runs in the
// current folder.
TEST_F(BuildRomTest, ABatchFileNamedWithoutAFolderIsTheProgramFolders)
{
    fs::create_directories(tree() / "tools");
    for (const char* file : {"Build.bat", "tools/build_rom.bat"}) {
        testenv::write_script(tree() / file, std::string("echo ") + file + " > '" +
                                                 record("bat.tmp").string() + "'\nmv '" +
                                                 record("bat.tmp").string() + "' '" +
                                                 record("bat.ran").string() + "'\n");
    }
    const struct {
        const char* setting;
        const char* ran;
    } cases[] = {{"build.bat", "Build.bat"}, {"tools\\build_rom.bat", "tools/build_rom.bat"}};
    testenv::CurrentFolder elsewhere(outside());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        fs::remove(record("bat.ran"));
        shell::state().alt_bat_enabled = 1;
        shell::state().alt_bat_file_name = c.setting;
        shell::build_rom();
        EXPECT_TRUE(shown().empty()) << (shown().empty() ? "" : shown()[0].text);
        testenv::eventually([&] { return fs::exists(record("bat.ran")); });
        EXPECT_EQ(testenv::read_bytes(record("bat.ran")), std::string(c.ran) + "\n");
    }
    // A bare name found in neither place is still missing, under the name the settings give.
    shell::state().alt_bat_file_name = "gone.bat";
    ui::headless().answer_message(ui::MessageAnswer::OK);
    shell::build_rom();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "Cant launch the bat file gone.bat (the file is missing)");
}

TEST_F(BuildRomTest, CombinerRunsByPageAndSettingsAndShowsOnlyItsOtherLines)
{
    make_assembler(0, true);
    make_emulator();
    make_combiner("SECTION A 1\\nPatches: 2\\nEnvelopes 3\\nSequences 4\\nSamples: 5\\n");
    const std::string gems = (tree() / "gems").string();
    struct Case {
        int page;
        const char* game;
        const char* intro;
        std::uint8_t russian;
        std::string runs;
    };
    const Case cases[] = {
        {shell::BUTTON_SOUNDS, "2", "", 0,
         "game_eng\\game.cfg|" + gems + "\nintro_eng\\intro.cfg|" + gems + "\n"},
        {shell::BUTTON_SOUNDS, "2", "2", 1,
         "game_rus\\game_rus.cfg|" + gems + "\nintro_rus\\intro_rus.cfg|" + gems + "\n"},
        {shell::BUTTON_UNITS, "1", "2", 0, "game_eng\\game.cfg|" + gems + "\n"},
        {shell::BUTTON_UNITS, "2", "1", 0, "intro_eng\\intro.cfg|" + gems + "\n"},
        {shell::BUTTON_UNITS, "2", "", 0, ""},
    };
    for (const Case& c : cases) {
        fs::remove(record("combine.log"));
        shell::State& s = shell::state();
        s.current_page = c.page;
        s.gems_game_setting = c.game;
        s.gems_intro_setting = c.intro;
        buildtree::state().lang_ru_sound = c.russian;
        shell::build_rom();
        const std::string log =
            fs::exists(record("combine.log")) ? testenv::read_bytes(record("combine.log")) : "";
        EXPECT_EQ(log, c.runs) << c.page << " " << c.game << " " << c.intro;
        EXPECT_TRUE(shown().empty()); // progress lines only: no box
    }

    make_combiner("SECTION A 1\\nbad patch 3\\n\\nSamples: 5\\nmissing sample x.raw\\n");
    shell::state().current_page = shell::BUTTON_UNITS;
    shell::state().gems_game_setting = "1";
    ui::headless().answer_message(ui::MessageAnswer::OK);
    shell::build_rom();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "error");
    EXPECT_EQ(shown()[0].text, "bad patch 3\rmissing sample x.raw\r");
}

TEST_F(BuildRomTest, MissingCombinerIsReportedOnlyWhenABankSetIsAskedFor)
{
    make_assembler(0, true);
    make_emulator();
    shell::state().gems_game_setting = "2";
    shell::build_rom();
    EXPECT_TRUE(shown().empty());

    shell::state().gems_intro_setting = "1";
    ui::headless().answer_message(ui::MessageAnswer::OK);
    shell::build_rom();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "Sound is not rebuild, becouse gems_combaine.exe is missing | "
                               "Звук не будет перепакован, так как gems_combaine.exe не найден");
    EXPECT_FALSE(emulator_record().empty()); // the build goes on
}

TEST_F(BuildRomTest, UnsavedMetatilesAskFirstAndBuildNothing)
{
    make_assembler(0, true);
    make_emulator();
    shelltest::RecordingPage& page = shelltest::add_recording_page();
    page.unsaved = true;
    shelltest::page_of<shell::MapEditorPage>().state().list_row = 3;
    shell::build_rom();
    EXPECT_EQ(page.calls, std::vector<std::string>{"ask and reset"});
    EXPECT_EQ(shelltest::page_of<shell::MapEditorPage>().state().list_row, -1);
    EXPECT_FALSE(fs::exists(record("asm.args")));
}

} // namespace

namespace {

TEST_F(BuildRomTest, BuildRomControlBuildsOnLeftClickAndShowsTheTestMenuOnRightClick)
{
    make_assembler(0, true);
    make_emulator();
    shell::Registry registry;
    shell::register_pages(registry);
    ui::Event event;
    event.kind = ui::EVENT_CONTROL;
    event.window = shell::MAIN_WINDOW;
    event.control = shell::CANVAS_BUILD_ROM;
    event.type = ui::TYPE_RIGHT_CLICK;
    shell::build_test_options_menu();
    ASSERT_TRUE(registry.dispatch_control(event));
    EXPECT_EQ(ui::model().menus().last_popup(), shell::MENU_TEST_OPTIONS);
    EXPECT_FALSE(fs::exists(record("asm.args")));

    event.type = ui::TYPE_LEFT_CLICK;
    ASSERT_TRUE(registry.dispatch_control(event));
    EXPECT_EQ(emulator_record().substr(0, (tree() / "VuzeReri_r82_NEW.bin").string().size()),
              (tree() / "VuzeReri_r82_NEW.bin").string());
}

} // namespace
