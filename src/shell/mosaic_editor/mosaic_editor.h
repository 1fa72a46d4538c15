// The mosaic editor: one metatile rebuilt cell by cell from the tile sheet, with palette lines,
// priorities, mirrors and its surface type, in a window of its own; "save metatile" applies the
// work copy to the metatile in memory for the metatile page's Save, the close box drops it.
#pragma once

#include "objgfx/state.h"
#include "objgfx/tiles.h"
#include "platform/ui/events.h"
#include "platform/ui/picture.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/registry.h"
#include "shell/mosaic_editor/surfaces_editor.h"

namespace shell {

constexpr int CANVAS_TILE_SHEET = 2198;
constexpr int FIRST_SHEET_PALETTE_OPTION = 2199; // "pal 0" .. "pal 3"
constexpr int PICTURE_HOVERED_TILE = 2203;
constexpr int TEXT_HOVERED_TILE = 2204;
constexpr int CANVAS_MOSAIC_TILES = 2205;
constexpr int CANVAS_MOSAIC_PALETTES = 2206;
constexpr int CANVAS_MOSAIC_PRIORITIES = 2207;
constexpr int CANVAS_MOSAIC_TILE_NUMBERS = 2208;
constexpr int CANVAS_MOSAIC_X_MIRRORS = 2209;
constexpr int CANVAS_MOSAIC_Y_MIRRORS = 2210;
constexpr int BUTTON_RESET_MOSAIC = 2211;
constexpr int BUTTON_SAVE_MOSAIC = 2212;
constexpr int COMBO_SURFACE_TYPE = 2214;
constexpr int BUTTON_EDIT_SURFACE = 2215;
constexpr int IMAGE_HOVERED_TILE = 2217;

constexpr int TILE_SHEET_WIDTH = 794;
constexpr int TILE_SHEET_HEIGHT = 541;
constexpr int TILE_SHEET_COLUMNS = 44;

// The window's state while it is open.
struct MosaicEditor {
    int metatile = 0;
    objgfx::Metatile copy;
    // Cells whose pixels match no tile of the tile set (an applied paste): their own pixels are
    // kept until a tile is placed on them.
    std::array<bool, 16> own_pixels{};
    int selected_cell = -1;
    int sheet_palette = 1; // game palette row of the sheet, 1..4
    int hovered_column = -1;
    int hovered_row = -1;
    ui::Picture sheet; // the whole tile set at double size
    // The tiles grid shows each cell three times its size.
    objgfx::TileView tiles_view{3, 24};
    // The tile set holds changes the page has not saved: metatiles are read as last applied.
    bool tiles_unsaved = false;
    bool quit = false;
};

// Disables the main window and opens the window on `metatile` with its controls, the tile sheet
// and the work copy. False (the main window enabled again) when it cannot be opened.
bool open_mosaic_editor(MosaicEditor& editor, int metatile, bool tiles_unsaved);

// One event of the window's loop; sets `editor.quit` on the close box or "save metatile".
void handle_mosaic_editor_event(MosaicEditor& editor, const ui::Event& event);

// Closes the window and gives the main window back.
void close_mosaic_editor();

// The window from opening to closing.
void run_mosaic_editor(int metatile, bool tiles_unsaved);

// Loads the work copy of the editor's metatile: from its name-table words, or, while the tile set
// has changes the page has not saved, from the metatile as last applied. Redraws the six grids.
void load_mosaic_copy(MosaicEditor& editor);

// Draws the tile set into the sheet in game palette row `row` and shows it.
void draw_tile_sheet(MosaicEditor& editor, int row);

// Provides the editor the metatile list's double click asks for (iface::MosaicEditor).
void register_mosaic_editor(Registry& registry);
// Its handlers with the carried pictures its surfaces editor shows.
std::unique_ptr<Page> make_mosaic_editor_page();

} // namespace shell
