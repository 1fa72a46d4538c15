// The application shell's state: the program's folders, the start-up check results, the settings
// of ZOQ.ini, the build options, the lifetime flags, the main window's page
// and browser state, the event loop's globals, the built-in tables and the players' owner.
#pragma once

#include "buildtree/build_options.h"
#include "buildtree/program_settings.h"
#include "shell/app/builtin_tables.h"
#include "shell/app/players.h"
#include "shell/app/registry.h"
#include "shell/app/worker.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace os {
class SingleInstance;
}

namespace shell {

// The settings files' values are the State's own fields: ZOQ.ini and the build options of
// build_rom_info.asm.
struct State : buildtree::ProgramSettings, buildtree::BuildOptions {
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

    // ---- Identity, set once at start ----
    std::string program_file_name;
    std::string program_title;
    std::shared_ptr<os::SingleInstance> instance_semaphore;

    // ---- Lifetime flags: read by worker threads, hence atomic ----
    std::atomic<std::uint8_t> quit_requested{0};
    std::atomic<std::uint8_t> splash_done{0};
    // Some thread did not stop within its bound at the end: the exit code says so.
    std::atomic<std::uint8_t> thread_left_behind{0};
    // The program's bound on its whole end, set from the moment the end begins (run_program's;
    // empty where a test runs the program in its own process).
    std::function<void()> bound_the_end;
    // The close is decided (or an end signal taken): the end has begun and asks nothing more.
    std::uint8_t end_begun = 0;

    // ---- Start-up pictures and tables ----
    ui::Colour window_colour = 0;
    std::array<SplashFrame, SPLASH_FRAME_COUNT + 1> splash_frames{};
    std::array<std::uint8_t, FONT_TILE_MAP_SIZE> font_tile_map{};
    std::vector<GlyphRecord> glyph_table;
    // The 512 Mega Drive colours of the colour chart (picture 1126), entries 1..512.
    std::vector<ui::Colour> md_colour_rgb;
    // The colour the colour copy menus store and the paste menus take, shared by every editor.
    ui::Colour clipboard_colour = 0;

    // ---- Main window, page bar and item browser ----
    int current_page = 0;       // control of the page button last pressed (0 = none yet)
    int current_page_index = 1; // number of the page shown
    int item_list_last_event_type = -2;
    // The kind the browser shows (nullptr before the first).
    const BrowserKind* shown_kind = nullptr;
    int save_row = -1;

    // ---- The event loop's globals ----
    int focused_gadget = 0;
    // By page number: the mouse was last over the browser's Save button while the page was
    // shown, so a right click opens the page's Save menu (main_page.h).
    std::map<int, std::uint8_t> over_save_button;

    // ---- Threads of the shell and the windows shaped from pictures ----
    std::vector<int> shaped_windows;
    Worker splash_thread;

    // ---- The list of pages, each owning its state, and what they register: handlers, browser
    // kinds, interfaces ----
    Registry registry;

    // The players (GEMS, track, VGM), after the pages: their threads hand their output to pages,
    // so they stop first.
    Players players;
};

// The shell's state.
State& state();

// Back to the start-up values (tests), the pages with the rest: the shell's threads are stopped
// first, then the pages go in the list's order, each joining its own threads. Returns false when
// the state could not be made afresh.
bool reset_state();

} // namespace shell
