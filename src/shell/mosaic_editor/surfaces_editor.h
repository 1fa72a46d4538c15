// The surfaces editor: one terrain surface (speeds, flags, craters, bullets, harvester fix) edited
// in a window of its own over the mosaic editor and saved into misc\surfaces.asm and, when their
// build options are on, the two fix files.
#pragma once

#include "platform/ui/events.h"

namespace shell {

constexpr int WINDOW_SURFACES_EDITOR = 2218;
constexpr int FIELD_SURFACE_NAME_ID = 2220;
constexpr int FIRST_SPEED_CAPTION = 2221; // + movement type 0..5
constexpr int FIRST_SPEED_TRACK_BAR = 2227;
constexpr int FIRST_SPEED_VALUE = 2233;
constexpr int CHECK_SURFACE_SHAKE = 2239;
constexpr int CHECK_SURFACE_BUILDING = 2240;
constexpr int CHECK_SURFACE_SAND = 2241;
constexpr int CHECK_SURFACE_SLAB = 2242;
constexpr int TEXT_HOLES_TYPE = 2243;
constexpr int OPTION_SAND_CRATERS = 2244;
constexpr int OPTION_EARTH_CRATERS = 2245;
constexpr int PICTURE_SAND_CRATERS = 2246;
constexpr int PICTURE_EARTH_CRATERS = 2247;
constexpr int FIRST_HOLES_OPTION = 2251; // "0", "2", "3"
constexpr int FIRST_BULLET_OPTION = 2256;
constexpr int TEXT_HARVESTER_FIX = 2265;
constexpr int FIRST_HARVESTER_OPTION = 2266; // "none", "mountain", "wall"
constexpr int BUTTON_SURFACE_SAVE = 2269;
// The window whose button opens this one; it is disabled meanwhile.
constexpr int WINDOW_MOSAIC_EDITOR = 2197;

// The window's state while it is open.
struct SurfacesEditor {
    int surface = 0;
    bool fix_holes = false;
    bool fix_harvester = false;
    bool quit = false;
};

// Disables the mosaic editor's window and opens this one for record `surface` (0 .. count - 1)
// with the build options FIX_HOLES and FIX_HARVESTER. False (window 2197 given back) when the
// record does not exist or the window cannot be opened.
bool open_surfaces_editor(SurfacesEditor& editor, int surface, bool fix_holes, bool fix_harvester);

// One event of the window's loop; sets `editor.quit` on the close box or a save that wrote every
// file it had to.
void handle_surfaces_editor_event(SurfacesEditor& editor, const ui::Event& event);

// Closes the window and gives window 2197 back.
void close_surfaces_editor();

// The window from opening to closing. Returns 0.
int run_surfaces_editor(int surface, bool fix_holes, bool fix_harvester);

} // namespace shell
