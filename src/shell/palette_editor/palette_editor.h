// The Palette Editor window: the game palettes' swatches, the colour field group and picker, and
// previews of icons, terrain, unit sprites and buildings drawn with the palette being edited.
// It runs its own event loop; Save writes gfx\palettes\gamepal.asm, a close without Save puts
// every palette back as it was when the window opened.
#pragma once

#include <array>
#include <memory>

#include "shell/app/kit/colour_fields.h"

#include "objgfx/state.h"
#include "platform/ui/basics.h"
#include "platform/ui/events.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/registry.h"

namespace shell {

constexpr int WINDOW_PALETTE_EDITOR = 918;
constexpr int PALETTE_EDITOR_WIDTH = 790;
constexpr int PALETTE_EDITOR_HEIGHT = 600;

// Swatches: image controls of rows 1..4 (colour c at 929 + 16 (row - 1) + c, c = 0..15, the
// house colours 13..15 standing apart), of the Fremen colours (row 8) and of the icon palette
// "$FE" (row 17). A swatch shows picture control + 64, + 12 and + 3 respectively.
constexpr int FIRST_ROW_SWATCH = 929;
constexpr int LAST_ROW_SWATCH = 992;
constexpr int FIRST_FREMEN_SWATCH = 1067;
constexpr int LAST_FREMEN_SWATCH = 1069;
constexpr int FIRST_FE_SWATCH = 1084;
constexpr int LAST_FE_SWATCH = 1086;
constexpr int FRAME_SELECTION = 1090; // control and picture: the selected swatch in a border

// The colour field group and its neighbours.
constexpr int PICTURE_PENDING_COLOUR = 1113;
constexpr int IMAGE_PENDING_COLOUR = 1112;
constexpr int BUTTON_SEND_COLOUR = 1114;
constexpr int FIRST_STEP_BUTTON = 1115; // 1115..1123: "<", field, ">" for red, green, blue
constexpr int LAST_STEP_BUTTON = 1123;
// The pending colour's level fields (red, green, blue) and swatch.
constexpr ColourFields PENDING_COLOUR_FIELDS{1116, 1119, 1122, PICTURE_PENDING_COLOUR,
                                             IMAGE_PENDING_COLOUR};
constexpr int CANVAS_COLOUR_PICKER = 1125;
constexpr int PICTURE_COLOUR_PICKER = 1126;
constexpr int BUTTON_PALETTE_SAVE = 911;
constexpr int PICTURE_SEND_BUTTON = 914;
constexpr int PICTURE_SAVE_BUTTON_FACE = 428;

// Previews.
constexpr int IMAGE_TERRAIN_FIELD = 1092;
constexpr int PICTURE_TERRAIN_FIELD = 1093; // 320 x 224
constexpr int IMAGE_DEVASTATOR_ICON = 1094;
constexpr int IMAGE_HEAVY_TANK_ICON = 1098;
constexpr int IMAGE_SONIC_TANK_ICON = 1100;
constexpr int IMAGE_OUTPOST_ICON = 1102;
constexpr int IMAGE_SPICE_SILO_ICON = 1104;
constexpr int FIRST_SPRITE_CANVAS = 1106;   // 1106..1109
constexpr int FIRST_BUILDING_CANVAS = 1129; // 1129..1131

// The window's own state while it is open.
struct PaletteEditor {
    int pending_row = 0;                // the row whose previews show the pending colour, 0 none
    ui::Colour rightclicked_colour = 0; // the stored colour under the last right click
    bool saved = false;
    bool quit = false;
    bool sent = false;         // a Send changed the palettes since the window opened
    bool save_refused = false; // a Save could not write gamepal.asm
    // The palettes as they were when the window opened, put back by a close without Save.
    std::array<objgfx::GamePaletteRow, objgfx::GAME_PALETTE_ROWS> palettes_on_open{};
};

// Copies the palettes aside, opens the window with its controls and previews and selects colour 0
// of row 1. False when the window cannot be opened (nothing changed).
bool open_palette_editor(PaletteEditor& editor);

// One event of the window's loop (events of other windows are dropped). Sets `editor.quit` when
// the window is to close; after a refused Save the close box asks before the sent colours go.
void handle_palette_editor_event(PaletteEditor& editor, const ui::Event& event);

// Closes the window; without a Save the palettes are put back first. Whatever a Send showed in
// the program's other pictures is then drawn again in the palettes that hold.
void close_palette_editor(PaletteEditor& editor);

// The window from opening to closing. Returns 0.
int run_palette_editor();

// A swatch chosen: the selection, the frame around it, the colour fields and the previews.
void select_palette_swatch(PaletteEditor& editor, int control);
// A "$FE" swatch chosen (image offset 3).
void select_fe_swatch(int control, int image_offset);
// The pending colour taken from the step buttons, the picker or the clipboard.
void take_pending_colour(PaletteEditor& editor, ui::Colour colour);
// Send: the pending colour stored in the selected swatch's row and the rows copying it.
void send_palette_colour(PaletteEditor& editor);
// Save: gamepal.asm written and the program's pictures drawn in the new palettes; the window
// then closes. A file that cannot be written is reported and the window stays open.
void save_palettes(PaletteEditor& editor);

// The five icons with the stored palettes.
void draw_palette_preview_icons();
// Previews of `row` with the stored palettes (mode 1) or with the pending colour (any other).
void draw_palette_preview(int row, int mode);
// The four unit sprites and the three buildings.
void draw_palette_preview_sprites(int mode);
// The 10 x 7 terrain field.
void draw_metatile_grid_10x7(int mode);
// Makes the building's canvas anew at its footprint's place and draws it with the stored
// palettes.
void create_building_preview_canvas(int building, int canvas, int x, int y);
// Draws the building on its canvas, the cells of palette row `row` in the work row 19.
void draw_building_frame_tiles(int building, int canvas, int row);

// Draws again what the layers make from the game palettes (icons, unit sprites, metatile pictures,
// radar colours) and announces the palettes changed, so each page showing them draws again.
void refresh_palette_pictures();

// The page-bar button that opens no page and runs the editor (iface::PaletteEditor, provided
// here).
constexpr int BUTTON_PALETTE_EDITOR = 915;
constexpr int PICTURE_PALETTE_EDITOR_HIGHLIGHTED = 916;
constexpr int PICTURE_PALETTE_EDITOR_NORMAL = 917;
std::unique_ptr<Page> make_palette_editor_page();

} // namespace shell
