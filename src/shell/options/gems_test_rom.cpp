// The GEMS test ROM runs the kit's own tools in the kit's folder, one after the other on the UI
// thread, with the main window disabled meanwhile.
#include "shell/options/gems_test_rom.h"

#include "platform/os/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/state.h"
#include "shell/options/build_rom.h"
#include "shell/options/tool_wait.h"

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace shell {

namespace {

// A failing assembler's output goes into its box; only the last lines, so the box fits.
constexpr std::size_t SHOWN_OUTPUT_LINES = 20;

// The kit's file `name` (the trees come from Windows: the case of the name may differ).
fs::path kit_file(const fs::path& kit, const char* name)
{
    return os::tree_path(kit, name).value_or(kit / name);
}

// The last `count` lines of `text` (lines ended by a line feed).
std::string last_lines(const std::string& text, std::size_t count)
{
    std::size_t from = text.size();
    for (std::size_t lines = 0; lines < count && from > 0; ++lines) {
        // The lines kept so far start at `from`; the one before them ends at from - 1.
        const std::size_t end = from >= 2 ? text.rfind('\n', from - 2) : std::string::npos;
        from = end == std::string::npos ? 0 : end + 1;
    }
    return text.substr(from);
}

void run_kit(ToolWait& wait)
{
    const fs::path kit = state().work_folder / "gemstest";

    ToolRun combiner;
    combiner.program = kit_file(kit, "gems_combine.exe");
    combiner.parameters = "player.cfg";
    combiner.folder = kit;
    combiner.cant_launch = "cant launch combaine programm.";
    if (!run_combiner(combiner, true, wait))
        return;

    ToolRun assembler;
    assembler.program = kit_file(kit, "ASM68k.exe");
    assembler.parameters = "/p /o ae- Player.asm,Player.bin";
    assembler.folder = kit;
    assembler.cant_launch = "cant launch asm programm.";
    const fs::path rom = kit / "Player.bin";
    std::string output;
    switch (run_assembler(assembler, rom, wait, &output)) {
    case AssembleResult::STOPPED:
        return;
    case AssembleResult::FAILED:
        // An old Player.bin would play the previous song as if this one had been built.
        ui::message_box(
            "error",
            "rom is didnt compiled. | ром не собран." +
                (output.empty() ? std::string() : "\n\n" + last_lines(output, SHOWN_OUTPUT_LINES)));
        return;
    case AssembleResult::BUILT:
        break;
    }

    if (!is_nonempty_file(state().emulator_path)) {
        ui::message_box("error | ошибка", "you didnt set path to emulator in an options.\n\n"
                                          "вы не указали путь до эмулятора в настройках.");
        return;
    }
    start_emulator(rom);
}

} // namespace

void build_and_run_gems_test_rom()
{
    ui::Model& m = ui::model();
    m.enable_window(MAIN_WINDOW, false);
    {
        ToolWait wait;
        run_kit(wait);
    }
    m.enable_window(MAIN_WINDOW, true);
}

} // namespace shell
