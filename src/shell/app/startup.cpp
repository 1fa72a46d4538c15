// The start-up sequence in its order, the exit sequence and common_end.
#include "shell/app/startup.h"

#include "buildtree/asm_line_list.h"
#include "buildtree/ini_values.h"
#include "buildtree/plugin_files.h"
#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "objgfx/palette_lookup.h"
#include "platform/audio/sounds.h"
#include "platform/os/clock.h"
#include "platform/os/end_deadline.h"
#include "platform/os/end_signals.h"
#include "platform/os/paths.h"
#include "platform/os/single_instance.h"
#include "platform/resources/resources.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/page_switch.h"
#include "shell/app/pages.h"
#include "shell/app/problems_view.h"
#include "shell/app/settings.h"
#include "shell/app/splash.h"
#include "shell/app/startup_check_window.h"
#include "shell/app/startup_steps.h"
#include "shell/app/state.h"
#include "shell/app/thread_end.h"
#include "sound/music_archive.h"
#include "sound/sample_import.h"
#include "sound/sound_state.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace shell {

namespace fs = std::filesystem;

namespace {

constexpr const char* PROGRAM_TITLE = "ZOQ 0.9c (82 only) ";
constexpr std::uint32_t PSG_CLOCK = 3579545;

// False when another copy of the program runs: this one then ends without a word.
bool take_single_instance(const fs::path& executable)
{
    State& s = state();
    s.program_file_name = executable.filename().string();
    s.instance_semaphore = std::make_shared<os::SingleInstance>(s.program_file_name);
    return s.instance_semaphore->is_first();
}

void set_start_values()
{
    State& s = state();
    s.program_title = PROGRAM_TITLE;
    // Our own import layer stands in for the outside audio library.
    s.bass_available = sound::sample_import_available() ? 1 : 0;
    s.dither_enabled = 0;
    s.plugins_present = 0;
    s.startup_check_mask = 0;
}

// The program runs only beside a non-empty include.asm and build_rom_info.asm.
bool check_build_tree()
{
    const std::int64_t include_size = buildtree::tree_file_size("include.asm");
    const std::int64_t options_size = buildtree::tree_file_size("build_rom_info.asm");
    if (include_size > 0 && options_size > 0) {
        state().include_asm_size = include_size;
        return true;
    }
    ui::message_box("attention! | внимание!",
                    "this exe file need to be moved near include.asm at Zore 82 version folder."
                    "\n\nследует положить этот ехе'шник в папку со сборщиком 82 версии, рядом с "
                    "include.asm и запускать оттуда!");
    return false;
}

void set_folders(const fs::path& executable)
{
    State& s = state();
    s.program_folder = executable.parent_path();
    s.work_folder = s.program_folder / "ZOQ";
    s.sox_folder = s.work_folder / "SOX";
    s.gems_database_folder =
        fs::path(buildtree::get_special_folder_path(buildtree::CSIDL_PERSONAL)) / "GEMSDATABASE";
    s.ini_path = s.program_folder / "ZOQ" / "ZOQ.ini";
}

// The global tables of the start-up and their start values.
void allocate_global_tables()
{
    State& s = state();
    s.splash_frames = make_splash_frames();
    allocate_game_tables();
    make_md_colour_chart();
    objgfx::prepare_palette_lookup(objgfx::DEFAULT_LOOKUP_PALETTE);
    clear_language_flags();
    s.registry.each_page([](Page& page) { page.remember_row(-1); });
    buildtree::state().units_extras = {};
    buildtree::state().house_info = {};
}

// The sound libraries are built into the program: nothing is mapped, so only the banks can fail.
bool load_sound_libraries()
{
    return allocate_gems_banks();
}

void start_sound_side()
{
    // Without an output the program goes on: the chips still play for the register monitor.
    if (!drivers::psg_waveout_start())
        ui::message_box("Error", "Unable to initialize PSG", ui::MessageButtons::OK,
                        ui::MessageIcon::ERROR);
    ui::model().fonts().load(4, "Arial", 10);
    drivers::OpenOPNDriver(3);
}

bool load_tables_and_configuration()
{
    State& s = state();
    if (s.plugins_present)
        show_problems(buildtree::load_plugin_settings());
    load_game_tables();
    load_map_editor_data();
    if (!load_graphics_configuration())
        return false;
    s.font_tile_map = make_font_tile_map();
    s.glyph_table = make_glyph_table();
    create_browser_menus();
    return true;
}

void create_pages()
{
    state().registry.each_page([](Page& page) {
        ui::model().use_window(MAIN_WINDOW);
        page.create_controls();
    });
    create_page_bar();
}

// The last set-up before the loop: PSG clock, threads, callbacks, the first mentat, and the
// main window shown unless the splash will show it.
void prepare_loop()
{
    State& s = state();
    ui::Model& m = ui::model();
    drivers::psg_set_clock(PSG_CLOCK, 0);
    drivers::psg_envelope_start();
    s.registry.each_page([](Page& page) { page.start_threads(); });
    s.item_list_last_event_type = -2;
    m.set_window_callback(MAIN_WINDOW, main_window_callback);
    s.registry.each_page([](Page& page) { page.build_menus_and_post_first_clicks(); });
    const std::string& splash = s.splash_screen_setting;
    if (splash == "2") {
        m.show_window(MAIN_WINDOW, true);
        if (s.welcome_sound_enabled != 0)
            audio::play_sound(SOUND_WELCOME, 20);
    } else if (!splash.empty() && splash != "1") {
        m.show_window(MAIN_WINDOW, true);
    }
    m.set_double_buffered(MAIN_WINDOW, true);
    s.registry.each_page([](Page& page) { page.main_window_shown(); });
}

StartupResult run_steps_to_settings(const ProgramOptions& options, const fs::path& executable)
{
    if (!take_single_instance(executable))
        return StartupResult::END_PROGRAM;
    set_start_values();
    if (!check_build_tree())
        return StartupResult::END_PROGRAM;
    set_folders(executable);
    const Registry& registry = state().registry;
    registry.each_page([](Page& page) { page.read_tree_settings(); });
    RepairHooks hooks;
    if (options.carried != resources::find) {
        hooks.carried =
            [carried = options.carried](std::string_view path) -> std::optional<std::string_view> {
            const auto data = carried(path);
            if (data.data() == nullptr)
                return std::nullopt;
            return std::string_view(reinterpret_cast<const char*>(data.data()), data.size());
        };
    }
    hooks.save_build_rom_info = [&registry] {
        registry.each_page([](Page& page) { page.rewrite_tree_settings(); });
    };
    if (run_startup_check(hooks) == StartupCheckResult::END_PROGRAM)
        return StartupResult::END_PROGRAM;
    // A run that was killed mid-download could not clean up after itself; this one is the only
    // copy running, so nothing of the kind is in use.
    sound::remove_interrupted_downloads(state().gems_database_folder);
    load_startup_resources(options.carried);
    allocate_global_tables();
    read_settings();
    return StartupResult::READY;
}

} // namespace

StartupResult start_up(const ProgramOptions& given)
{
    ProgramOptions options = given;
    if (options.carried == nullptr)
        options.carried = resources::find;
    const fs::path executable =
        options.executable.empty() ? os::executable_path() : options.executable;
    register_pages(state().registry, options.pages);
    if (run_steps_to_settings(options, executable) == StartupResult::END_PROGRAM)
        return StartupResult::END_PROGRAM;
    if (!load_tileset_and_metatiles())
        return StartupResult::END_PROGRAM;
    show_problems(buildtree::load_house_info());
    if (!load_sound_libraries())
        return StartupResult::END_PROGRAM;
    start_sound_side();
    if (!load_tables_and_configuration())
        return StartupResult::END_PROGRAM;
    if (!create_main_window())
        return StartupResult::END_PROGRAM;
    create_pages();
    prepare_loop();
    return StartupResult::READY;
}

void exit_sequence(int exit_sound_ms)
{
    // The chips are silent from here on; the players end within the end's bound before the
    // driver they write to closes.
    Players& players = state().players;
    players.stop({.wait_for_players = false, .stop_gems = false});
    players.tell_follower({.leave = true});
    for (const std::string& thread : players.end(END_BOUND))
        report_left_behind(thread.c_str());
    drivers::CloseOPNDriver();
    // The sound plays while the main window closes (a second on a busy machine): the end waits
    // for the longer of the two, not for both in turn.
    audio::play_sound(SOUND_EXIT, 40);
    const std::uint64_t sound_start = os::elapsed_ms();
    ui::model().close_window(MAIN_WINDOW);
    // It leaves the screen at the presenter's next turn: now, while the sound plays.
    ui::model().presenter().pump(0);
    const std::uint64_t closing = os::elapsed_ms() - sound_start;
    os::sleep_ms(exit_sound_ms -
                 int(std::min<std::uint64_t>(closing, std::uint64_t(exit_sound_ms))));
}

int common_end()
{
    State& s = state();
    stop_at_end(s.splash_thread, "splash");
    s.registry.each_page([](Page& page) { page.program_ends(); });
    if (!drivers::psg_envelope_stop(END_BOUND))
        report_left_behind("PSG envelope");
    drivers::psg_waveout_stop();
    shape_window_library_end();
    s.instance_semaphore.reset();
    return s.thread_left_behind != 0 ? END_LEFT_BEHIND_CODE : 0;
}

int run_program(const ProgramOptions& options)
{
    bool looping = false;
    bool bounded = false;
    os::EndSignals* signals = nullptr;
    // From the end's first step on (the main window's close taken, or a signal) the deadline
    // bounds the rest and names a cut it makes on stderr, and the presenter lets the windows'
    // widgets go with the process.
    const auto bound_the_end = [&options, &signals, &bounded] {
        if (bounded)
            return;
        bounded = true;
        if (options.end_bound_ms > 0) {
            os::arm_end_deadline(std::chrono::milliseconds(options.end_bound_ms));
            signals->ending();
        }
        if (options.process_ending)
            options.process_ending();
    };
    state().bound_the_end = bound_the_end;
    // A page's or tool window's own loop (or a start-up step's) that was waiting when the signal
    // came cannot be unwound: the program ends from there, through the same sequence.
    ui::set_end_request(EVENT_END_REQUESTED, [&looping, &signals, &bound_the_end] {
        ui::set_end_request(0, nullptr);
        bound_the_end();
        if (looping) {
            end_loop();
            exit_sequence(0);
        }
        common_end();
        std::exit(os::EndSignals::end_code(signals->received()));
    });
    os::EndSignals end_signals([](int) { ui::request_end(); });
    signals = &end_signals;
    if (start_up(options) == StartupResult::READY) {
        looping = true;
        run_event_loop(LoopMode::RUN);
        ui::set_end_request(0, nullptr);
        const int ended_by = end_signals.received();
        bound_the_end();
        // Asked to end by a signal, the program does not keep the desktop waiting for its sound.
        exit_sequence(ended_by != 0 ? 0 : options.exit_sound_ms);
    }
    ui::set_end_request(0, nullptr);
    state().bound_the_end = nullptr;
    const int code = common_end();
    const int signal = end_signals.received();
    return signal != 0 ? os::EndSignals::end_code(signal) : code;
}

} // namespace shell
