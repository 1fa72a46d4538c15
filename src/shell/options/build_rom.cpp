// Build rom: the sound banks, the assembler and the emulator run one after the other on the UI
// thread; the main window takes nothing meanwhile but its close box, which stops the build
// (tool_wait.h).
#include "shell/options/build_rom.h"

#include "buildtree/build_options.h"
#include "buildtree/program_runner.h"
#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "buildtree/write_refusal.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform/os/tree_entries.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/kit/track_list.h"
#include "shell/app/main_window.h"
#include "shell/app/page_buttons.h"
#include "shell/app/settings.h"
#include "shell/app/state.h"
#include "shell/options/rom_test_menu.h"
#include "shell/options/tool_wait.h"

#include <array>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace shell {

namespace {

const char* const TITLE_ATTENTION = "Attention! | Внимание!";
const char* const EMULATOR_DIALOG_TITLE = "choose path to emulator | укажите путь до эмулятора";
// Linux emulators have no ".exe", so every file is offered too.
const char* const EMULATOR_PATTERN = "SMD Emulator (*.exe)|*.exe;|All files|*";

// Asks for the emulator when none is set. The answer is stored and written; a chosen emulator
// starts the build again through a posted click.
void ask_for_emulator()
{
    State& s = state();
    const ui::MessageAnswer answer =
        ui::message_box(TITLE_ATTENTION,
                        "You didnt set path to SMD emulator. You want to set it right now?\n\n"
                        "Вы не указали путь до эмулятора. Хотите ли вы сделать это сейчас?",
                        ui::MessageButtons::YES_NO);
    if (answer != ui::MessageAnswer::YES)
        return;
    std::string path = ui::open_file_requester(EMULATOR_DIALOG_TITLE, "/", EMULATOR_PATTERN);
    if (path.empty())
        path = "*";
    else if (!setting_path_fits(path))
        return;
    s.emulator_path = path;
    write_setting(SETTING_EMULATOR_PATH, path);
    if (path != "*")
        ui::post_control_event(MAIN_WINDOW, CANVAS_BUILD_ROM, ui::TYPE_LEFT_CLICK);
}

// " (why)" for a program that cannot be started, so the box says what to mend; "" otherwise.
std::string refusal_note(const fs::path& program)
{
    const std::string why = os::start_refusal(program.string());
    return why.empty() ? "" : " (" + why + ")";
}

// The page whose button was pressed last lists the tracks: the songs are being worked on.
bool tracks_page_chosen()
{
    const Registry::MainPageEntry* chosen =
        state().registry.main_page_of_button(state().current_page);
    return chosen != nullptr && chosen->declared->kind == &TRACKS_KIND;
}

void rebuild_sound_banks(ToolWait& wait)
{
    const State& s = state();
    const bool russian = buildtree::state().lang_ru_sound == 1;
    if (buildtree::tree_file_size("gems\\gems_combine.exe") <= 0) {
        if (s.gems_game_setting == "1" || s.gems_intro_setting == "1")
            ui::message_box(TITLE_ATTENTION,
                            "Sound is not rebuild, becouse gems_combaine.exe is missing | Звук не "
                            "будет перепакован, так как gems_combaine.exe не найден");
        return;
    }
    if (tracks_page_chosen()) {
        run_gems_combiner(gems_project(false, russian), true, wait);
        run_gems_combiner(gems_project(true, russian), true, wait);
        return;
    }
    if (s.gems_game_setting == "1")
        run_gems_combiner(gems_project(false, russian), false, wait);
    if (s.gems_intro_setting == "1")
        run_gems_combiner(gems_project(true, russian), false, wait);
}

AssembleResult assemble_rom(const fs::path& rom, ToolWait& wait)
{
    if (wait.stopped())
        return AssembleResult::STOPPED;
    if (buildtree::tree_file_size("ASM68K.EXE") <= 0) {
        ui::message_box(TITLE_ATTENTION, "Cant find ASM68K.EXE, cant build rom file | Не найден "
                                         "ASM68K.EXE, ром не может быть собран");
        return AssembleResult::STOPPED;
    }
    std::error_code error;
    ToolRun run;
    run.program = fs::absolute(buildtree::resolve_tree_path("ASM68k.exe"), error);
    run.parameters = "/p /o op+ /o ow+ include.asm," + rom.filename().string();
    run.folder = state().program_folder;
    run.cant_launch = "cant launch ASM68k.exe programm.";
    return run_assembler(run, rom, wait);
}

// The batch file the settings name. A relative name ("build.bat", "tools\build.bat") is the
// program folder's file, matched as Windows matches names, since the Windows program started it
// from there; a name found nowhere there is taken as given (an absolute path, or one on PATH).
std::string batch_file(const std::string& name)
{
    if (fs::path(name).is_absolute())
        return name;
    const std::optional<fs::path> local = os::tree_path(state().program_folder, name);
    std::error_code error;
    return local && fs::is_regular_file(*local, error) ? local->string() : name;
}

void run_alternative_build(const std::string& bat)
{
    const std::string file = batch_file(bat);
    if (!buildtree::launch_program(file, "", "", 0))
        ui::message_box(TITLE_ATTENTION, "Cant launch the bat file " + bat + refusal_note(file));
}

} // namespace

std::string rom_file_name(const std::string& expanded_map, const std::string& ext_res)
{
    std::string name = "VuzeReri_r82";
    if (buildtree::build_switch_on(expanded_map))
        name += "_x128";
    if (buildtree::build_switch_on(ext_res))
        name += "_480x464";
    return name + "_NEW.bin";
}

bool is_combiner_progress_line(std::string_view line)
{
    static constexpr std::array<std::string_view, 5> HEADS = {"SECTION A", "Patches: ", "Envelopes",
                                                              "Sequences", "Samples: "};
    const std::string_view head = line.substr(0, COMBINER_HEAD_LENGTH);
    for (std::string_view progress : HEADS) {
        if (head == progress)
            return true;
    }
    return false;
}

std::string gems_project(bool intro, bool russian_sound)
{
    if (russian_sound)
        return intro ? "intro_rus\\intro_rus.cfg" : "game_rus\\game_rus.cfg";
    return intro ? "intro_eng\\intro.cfg" : "game_eng\\game.cfg";
}

bool is_nonempty_file(const fs::path& file)
{
    std::error_code error;
    return fs::is_regular_file(file, error) && fs::file_size(file, error) > 0 && !error;
}

bool run_combiner(const ToolRun& run, bool hidden, ToolWait& wait)
{
    if (wait.stopped())
        return false;
    int flags = buildtree::LAUNCH_OPEN | buildtree::LAUNCH_READ;
    if (hidden)
        flags |= buildtree::LAUNCH_HIDE;
    auto program =
        buildtree::launch_program(run.program.string(), run.parameters, run.folder.string(), flags);
    if (!program) {
        ui::message_box("error", run.cant_launch + refusal_note(run.program));
        return false;
    }
    std::string errors;
    {
        const ToolWait::Running running;
        for (const std::string& line :
             buildtree::read_program_lines(*program, [&wait] { return wait.go_on(); })) {
            if (!line.empty() && !is_combiner_progress_line(line))
                errors += line + "\r";
        }
    }
    buildtree::close_program(program);
    if (wait.stopped())
        return false;
    if (!errors.empty())
        ui::message_box("error", errors);
    return errors.empty();
}

void run_gems_combiner(const std::string& project, bool hidden, ToolWait& wait)
{
    ToolRun run;
    run.program = fs::absolute(buildtree::resolve_tree_path("gems\\gems_combine.exe"));
    // The project is one argument even if its name holds blanks.
    run.parameters = "\"" + project + "\"";
    run.folder = state().program_folder / "gems";
    run.cant_launch = "cant launch gems_combine.exe, sound is not rebuild";
    run_combiner(run, hidden, wait);
}

AssembleResult run_assembler(const ToolRun& run, const fs::path& rom, ToolWait& wait,
                             std::string* output)
{
    if (wait.stopped())
        return AssembleResult::STOPPED;
    // An old ROM left in place could pass for this run's; one a link leads out of the tree to is
    // not removed, so the run stops there.
    if (!os::remove_entry(rom) && os::leads_out_of_tree(rom)) {
        ui::message_box("error", buildtree::unwritten_file_text(rom.filename().string(), rom));
        return AssembleResult::STOPPED;
    }
    int flags = buildtree::LAUNCH_HIDE | buildtree::LAUNCH_OPEN;
    if (output)
        flags |= buildtree::LAUNCH_READ;
    auto program =
        buildtree::launch_program(run.program.string(), run.parameters, run.folder.string(), flags);
    if (!program || !program->process()) {
        ui::message_box("error", run.cant_launch + refusal_note(run.program));
        return AssembleResult::STOPPED;
    }
    {
        const ToolWait::Running running;
        if (output) {
            for (const std::string& line :
                 buildtree::read_program_lines(*program, [&wait] { return wait.go_on(); }))
                *output += line + "\n";
        }
        while (program->process()->is_running() && wait.go_on()) {
        }
    }
    if (wait.stopped()) {
        // Left to end on its own: stopped halfway, it would leave a ROM cut short.
        buildtree::close_program(program);
        return AssembleResult::STOPPED;
    }
    const int exit_status = program->process()->wait();
    buildtree::close_program(program);
    return exit_status == 0 && is_nonempty_file(rom) ? AssembleResult::BUILT
                                                     : AssembleResult::FAILED;
}

// The ROM goes to the emulator as one argument, whatever characters its path holds.
void start_emulator(const fs::path& rom)
{
    const fs::path emulator = state().emulator_path;
    os::StartOptions options;
    options.argv = {emulator.string(), rom.string()};
    options.folder = emulator.parent_path();
    if (!os::Process::start(options))
        ui::message_box("error",
                        "cant launch the emulator " + emulator.string() + refusal_note(emulator));
}

void build_rom()
{
    State& s = state();
    if (unsaved_question_asked())
        return;
    s.players.stop(SWITCH_STOP);
    if (s.alt_bat_enabled != 0) {
        run_alternative_build(s.alt_bat_file_name);
        return;
    }
    if (s.emulator_path.empty() || s.emulator_path == "*") {
        ask_for_emulator();
        return;
    }
    ui::Model& m = ui::model();
    m.enable_window(MAIN_WINDOW, false);
    ToolWait wait;
    if (!is_nonempty_file(s.emulator_path)) {
        ui::message_box(TITLE_ATTENTION,
                        "Path to SMD emulator is invalid | Путь до эмулятора не верен");
    } else {
        rebuild_sound_banks(wait);
        const fs::path rom =
            s.program_folder / rom_file_name(s.expanded_map_option, s.ext_res_option);
        const AssembleResult result = assemble_rom(rom, wait);
        if (result == AssembleResult::BUILT)
            start_emulator(rom);
        else if (result == AssembleResult::FAILED)
            ui::message_box("error",
                            "rom is didnt compiled. to see error - launch bat file by manualy.");
    }
    m.enable_window(MAIN_WINDOW, true);
}

void on_build_rom_control(const ui::Event& event)
{
    if (event.type == ui::TYPE_LEFT_CLICK)
        build_rom();
    else if (event.type == ui::TYPE_RIGHT_CLICK)
        ui::model().menus().show_popup_menu(MENU_TEST_OPTIONS, MAIN_WINDOW);
}

} // namespace shell
