// The Palette Editor's previews: five icons, a field of terrain metatiles, four unit sprites and
// three buildings, drawn with the stored palettes or with the pending colour in work row 19.
#include "buildtree/state.h"
#include "maps/game_tables.h"
#include "objgfx/icons.h"
#include "objgfx/metatiles.h"
#include "objgfx/state.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "shell/app/kit/palette_selection.h"
#include "shell/app/kit/sprite_canvas.h"
#include "shell/palette_editor/palette_editor.h"

#include <array>

namespace shell {

namespace {

constexpr int WORK_ROW = 19;
constexpr int FE_PREVIEW_ROW = 20;
constexpr int FE_ROW = 17;

// The five small icons as the start-up reads them (objgfx preview_icons order), with the image
// control and picture each is shown in.
enum PreviewIcon { DEVASTATOR, SONIC_TANK, SPICE_SILO, OUTPOST, HEAVY_TANK };

struct IconView {
    PreviewIcon icon;
    int control;
};

// A terrain sample of ten by seven metatiles: sand, rock, spice and mountains of the game's set.
constexpr std::array<std::array<int, 10>, 7> PREVIEW_GRID = {{
    {159, 159, 84, 153, 127, 127, 128, 127, 134, 124},
    {83, 80, 153, 208, 127, 127, 127, 130, 124, 173},
    {153, 102, 127, 127, 127, 127, 127, 130, 124, 175},
    {190, 67, 127, 127, 127, 127, 127, 134, 124, 124},
    {191, 191, 190, 188, 127, 127, 130, 160, 161, 169},
    {196, 198, 200, 189, 127, 127, 134, 170, 171, 164},
    {207, 207, 202, 200, 184, 134, 124, 124, 175, 167},
}};

// Unit records MCV, SONIC_TANK, DEVASTATOR and LAUNCHER on canvases 1106..1109.
constexpr std::array<int, 4> PREVIEW_UNITS = {18, 13, 12, 8};

// Building records PALACE, REFINERY and WINDTRAP with the corner their footprint is placed by.
struct BuildingView {
    int building;
    int x;
    int y;
};
constexpr std::array<BuildingView, 3> PREVIEW_BUILDINGS = {{
    {3, 450, 455},
    {13, 562, 455},
    {10, 674, 455},
}};

// Where a footprint's canvas goes: centred in a 96 x 96 square whose corner is (x, y - 25).
struct Footprint {
    int dx;
    int dy;
    int columns;
    int rows;
};

Footprint footprint_of(int size_code)
{
    switch (size_code) {
    case 1:
        return {16, -9, 2, 2};
    case 2:
        return {0, -9, 3, 2};
    case 3:
        return {0, -25, 3, 3};
    default:
        return {32, 7, 1, 1};
    }
}

const buildtree::BuildingRecord& building_record(int building)
{
    return buildtree::state().buildings[static_cast<std::size_t>(building)];
}

void show_icon(const IconView& view, int row)
{
    const objgfx::State& gfx = objgfx::state();
    const int picture = view.control + 1;
    objgfx::draw_icon(gfx.preview_icons[view.icon], picture, row);
    ui::model().set_control_picture(view.control, picture);
}

void draw_sprites(int row)
{
    const objgfx::State& gfx = objgfx::state();
    const auto& units = buildtree::state().units;
    for (std::size_t k = 0; k < PREVIEW_UNITS.size(); ++k) {
        const std::uint16_t sprite =
            units[static_cast<std::size_t>(PREVIEW_UNITS[k])].sprite_number;
        if (sprite < gfx.sprite_pointers.size())
            draw_sprite_to_canvas(gfx.sprite_pointers[sprite], FIRST_SPRITE_CANVAS + int(k), row,
                                  0);
    }
}

} // namespace

void draw_palette_preview(int row, int mode)
{
    objgfx::State& gfx = objgfx::state();
    const PaletteSelection& selection = palette_selection();
    auto& rows = gfx.game_palettes;
    rows[WORK_ROW].colours[selection.colour_index & 15] = selection.colour;
    const bool stored = mode == 1;
    if (row == 2) {
        show_icon({SONIC_TANK, IMAGE_SONIC_TANK_ICON}, stored ? 2 : WORK_ROW);
        show_icon({SPICE_SILO, IMAGE_SPICE_SILO_ICON}, stored ? 2 : WORK_ROW);
        if (!stored) {
            rows[FE_PREVIEW_ROW] = rows[WORK_ROW];
            for (int c = 13; c <= 15; ++c)
                rows[FE_PREVIEW_ROW].colours[c] = rows[FE_ROW].colours[c];
        }
        show_icon({DEVASTATOR, IMAGE_DEVASTATOR_ICON}, stored ? FE_ROW : FE_PREVIEW_ROW);
    } else if (row == 4) {
        show_icon({HEAVY_TANK, IMAGE_HEAVY_TANK_ICON}, stored ? 4 : WORK_ROW);
        show_icon({OUTPOST, IMAGE_OUTPOST_ICON}, stored ? 4 : WORK_ROW);
    } else if (row == FE_ROW) {
        show_icon({DEVASTATOR, IMAGE_DEVASTATOR_ICON}, stored ? FE_ROW : WORK_ROW);
    }
    if (row < FE_ROW) {
        draw_palette_preview_sprites(mode);
        draw_metatile_grid_10x7(mode);
    }
}

void draw_palette_preview_icons()
{
    show_icon({SONIC_TANK, IMAGE_SONIC_TANK_ICON}, 2);
    show_icon({SPICE_SILO, IMAGE_SPICE_SILO_ICON}, 2);
    show_icon({HEAVY_TANK, IMAGE_HEAVY_TANK_ICON}, 4);
    show_icon({OUTPOST, IMAGE_OUTPOST_ICON}, 4);
    show_icon({DEVASTATOR, IMAGE_DEVASTATOR_ICON}, FE_ROW);
}

void draw_palette_preview_sprites(int mode)
{
    const int row = palette_selection().palette_row;
    draw_sprites(mode == 1 ? row : WORK_ROW);
    for (std::size_t k = 0; k < PREVIEW_BUILDINGS.size(); ++k) {
        const BuildingView& view = PREVIEW_BUILDINGS[k];
        const int canvas = FIRST_BUILDING_CANVAS + int(k);
        if (mode == 1)
            create_building_preview_canvas(view.building, canvas, view.x, view.y);
        else
            draw_building_frame_tiles(view.building, canvas, row);
    }
}

void draw_metatile_grid_10x7(int mode)
{
    ui::Model& m = ui::model();
    ui::Picture field(320, 224, 24);
    // The working colours show in the selected row's cells.
    const int highlighted = mode == 0 ? palette_selection().palette_row : -1;
    for (std::size_t i = 0; i < PREVIEW_GRID.size(); ++i) {
        for (std::size_t j = 0; j < PREVIEW_GRID[i].size(); ++j)
            objgfx::draw_metatile(field, PREVIEW_GRID[i][j], 32 * int(j), 32 * int(i), highlighted);
    }
    m.pictures().set(PICTURE_TERRAIN_FIELD, std::move(field));
    m.set_control_picture(IMAGE_TERRAIN_FIELD, PICTURE_TERRAIN_FIELD);
}

void create_building_preview_canvas(int building, int canvas, int x, int y)
{
    ui::Model& m = ui::model();
    const buildtree::BuildingRecord& record = building_record(building);
    const Footprint f = footprint_of(record.size);
    if (m.control_exists(canvas))
        m.free_control(canvas);
    m.create_control(canvas, ui::ControlKind::CANVAS, x + f.dx, y + f.dy, 32 * f.columns,
                     32 * f.rows);
    const int first = maps::building_display_metatile(record);
    const auto& images = objgfx::state().metatile_images;
    ui::Drawing drawing = ui::draw_on_canvas(canvas);
    if (!drawing.valid())
        return;
    for (int k = 0; k < f.columns * f.rows; ++k) {
        const std::size_t metatile = static_cast<std::size_t>(first + k);
        if (metatile < images.size() && !images[metatile].empty())
            drawing.draw_picture(images[metatile], 32 * (k % f.columns), 32 * (k / f.columns));
    }
}

void draw_building_frame_tiles(int building, int canvas, int row)
{
    const buildtree::BuildingRecord& record = building_record(building);
    const Footprint f = footprint_of(record.size);
    const int first = maps::building_display_metatile(record);
    ui::Drawing drawing = ui::draw_on_canvas(canvas);
    if (!drawing.valid())
        return;
    for (int k = 0; k < f.columns * f.rows; ++k)
        objgfx::draw_metatile(drawing.target(), first + k, 32 * (k % f.columns),
                              32 * (k / f.columns), row);
}

} // namespace shell
