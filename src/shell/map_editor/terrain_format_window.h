// The terrain formatting window of the Map Editor page: a warning to confirm, then a progress bar
// while the formatting worker rewrites the loaded map's terrain.
#pragma once

#include "maps/editor_view.h"
#include "maps/terrain_format.h"
#include "shell/app/registry.h"

#include <cstdint>

namespace shell {

constexpr int WINDOW_TERRAIN_FORMAT = 1136;
constexpr int TEXT_TERRAIN_FORMAT_WARNING = 1137;
constexpr int BUTTON_TERRAIN_FORMAT_YES = 1138;
constexpr int BUTTON_TERRAIN_FORMAT_NO = 1139;
constexpr int PROGRESS_TERRAIN_FORMAT = 1140;

// The open window: its state (0 waiting, 1 declined or closed, 2 the worker has finished), the
// worker and the seed it gets (0: a fresh one).
struct TerrainFormatDialog {
    std::uint8_t terrain_format_state = 0;
    bool closed = false;  // ended by the close box, which redraws the view
    bool started = false; // "да" has started the worker
    std::uint32_t seed = 0;
    maps::TerrainFormatWorker worker;
};

// Disables the main window and opens the window with its warning and buttons. False (the main
// window enabled again) when it cannot be opened.
bool open_terrain_format_window(TerrainFormatDialog& dialog);

// The window's loop until the user declines or closes it or the worker has finished; the bar
// follows the worker's row. Then closes the window, stops and joins the worker, gives the main
// window back and redraws: the minimap's terrain and the view (with `view`) after a finished run,
// the view alone after the close box.
void run_terrain_format_loop(const maps::EditorView& view, TerrainFormatDialog& dialog);

// Asks, formats the loaded map's terrain and redraws it. Returns 0.
int run_terrain_formatting(const maps::EditorView& view);

// Registers the page's "terrain formatting" button (1244).
void register_terrain_formatting(Registry& registry, const maps::EditorView& view);

} // namespace shell
