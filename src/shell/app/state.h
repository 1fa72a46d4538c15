// The application shell's state: the program's folders, the start-up check results, the settings
// of ZOQ.ini and sampleseditor.cfg, the GEMS banks, the build options, the lifetime flags, the
// main window's page and browser state, the event loop's globals and the built-in tables.
#pragma once

#include "buildtree/build_options.h"
#include "buildtree/program_settings.h"
#include "shell/app/builtin_tables.h"
#include "shell/app/registry.h"
#include "shell/app/worker.h"
#include "sound/samples_editor_settings.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

namespace os {
class SingleInstance;
}

namespace shell {

struct LoadedTrack;

using sound::EqBand;

// One cell of the Sounds page's register lists, as the monitor hands it to the loop.
struct RegisterCell {
    int control = 0;
    int row = 0;
    int column = 1;
    std::string text;
};

// The settings files' values are the State's own fields: ZOQ.ini, sampleseditor.cfg and the
// build options of build_rom_info.asm.
struct State : buildtree::ProgramSettings, sound::SamplesEditorSettings, buildtree::BuildOptions {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // Folders, set once at start-up. Tree files are addressed relative to the current folder.
    std::filesystem::path program_folder;
    std::filesystem::path work_folder;
    std::filesystem::path sox_folder;
    std::filesystem::path gems_database_folder;
    std::filesystem::path ini_path;
    std::int64_t include_asm_size = 0;

    std::uint8_t bass_available = 0;
    std::uint8_t plugins_present = 0;

    // Start-up check: entry 0 = some row failed, entries 1..13 = repair items.
    std::array<std::uint8_t, 14> startup_check_states{};
    std::uint32_t startup_check_mask = 0;
    std::uint8_t repair_failed = 0;
    std::uint8_t rewrite_build_options = 0;

    // GEMS banks, allocated once and filled by the GEMS compiler.
    std::vector<std::uint8_t> modulation_bank;
    std::vector<std::uint8_t> patch_bank;
    std::vector<std::uint8_t> sample_bank;
    std::vector<std::uint8_t> sequence_bank;

    // ---- Identity, set once at start ----
    std::string program_file_name;
    std::string program_title;
    std::shared_ptr<os::SingleInstance> instance_semaphore;

    // ---- Lifetime flags: read by worker threads, hence atomic ----
    std::atomic<std::uint8_t> quit_requested{0};
    std::atomic<std::uint8_t> track_stop_requested{0};
    std::atomic<std::uint8_t> vgm_stop_requested{0};
    std::atomic<std::uint8_t> credits_stop_requested{0};
    std::atomic<std::int8_t> credits_phase{0};
    std::atomic<std::uint8_t> splash_done{0};

    // ---- Start-up pictures and tables ----
    ui::Colour window_colour = 0;
    ui::Colour window_corner_colour = 0;
    std::array<SplashFrame, SPLASH_FRAME_COUNT + 1> splash_frames{};
    std::array<TemplateCellPos, 27> template_cell_pos{};
    std::vector<WsaPictureEntry> wsa_pictures;
    std::array<std::uint8_t, FONT_TILE_MAP_SIZE> font_tile_map{};
    std::vector<GlyphRecord> glyph_table;
    // The 512 Mega Drive colours of the colour chart (picture 1126), entries 1..512.
    std::vector<ui::Colour> md_colour_rgb;
    // The colour the colour copy menus store and the paste menus take, shared by every editor.
    ui::Colour clipboard_colour = 0;

    // ---- Main window, page bar and item browser ----
    int current_page = 0;       // control of the page button last pressed (0 = none yet)
    int current_page_index = 1; // page 1..10 shown
    std::int8_t units_list_row = -1;
    std::int8_t buildings_list_row = -1;
    std::int8_t maps_list_row = -1;
    int item_list_last_event_type = -2;
    int current_item = 0;
    int save_row = -1;
    std::string last_gems_config;
    // The project file the track list menu's Copy remembered (full path), "" before any Copy.
    std::string copied_track_config;
    // The GEMS project loaded for the track player (tree path) and what it gave.
    std::string track_project;
    std::shared_ptr<LoadedTrack> loaded_track;
    std::string track_file_path;

    // ---- The event loop's globals ----
    int current_event = 0;
    int current_gadget = 0;
    int current_menu = 0;
    int current_event_type = 0;
    int focused_gadget = 0;
    std::uint8_t left_ctrl_down = 0;
    int mouse_zone = 0;
    std::uint8_t hover_flag_a = 0;
    std::uint8_t hover_flag_b = 0;
    std::uint8_t hover_flag_c = 0;

    // ---- The pages' own state (page_state.h), one object of each page's type ----
    std::mutex page_states_mutex;
    std::map<std::type_index, std::shared_ptr<void>> page_states;
    // ---- Map Editor page ----
    // The YAML export: the path last chosen (offered again) and the mode last chosen in its
    // window (1 mission, 0 pvp), kept for the whole run.
    std::string yaml_export_path;
    std::uint8_t yaml_mission_mode = 1;

    // ---- Threads of the shell and the windows shaped from pictures ----
    std::vector<int> shaped_windows;
    Worker splash_thread;
    Worker blink_615_thread;
    Worker blink_616_thread;
    // The Sounds page's register monitor and level meter; the monitor hands its texts over to the
    // loop here (one hand-over waits at a time).
    Worker register_monitor_thread;
    Worker level_meter_thread;
    // The program's own track player (About music, house-select sounds) and the credits roll.
    Worker track_thread;
    Worker credits_thread;
    std::atomic<std::uint8_t> track_output_pending{0};
    std::mutex register_values_mutex;
    std::vector<RegisterCell> register_values;
    std::atomic<std::uint8_t> register_values_pending{0};

    // ---- What the pages and later start-up services plug in ----
    Registry registry;
};

// The shell's state.
State& state();

// Back to the start-up values (tests): the shell's threads are stopped first.
void reset_state();

} // namespace shell
