// The Unit GFX Editor window, its part list, the two views and the loop.
#include "shell/unit_gfx_editor/unit_gfx_editor.h"

#include "buildtree/asm_text.h"
#include "buildtree/state.h"
#include "objgfx/sprite_config.h"
#include "objgfx/sprites.h"
#include "objgfx/state.h"
#include "objgfx/tiles.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "shell/app/colour_menus.h"
#include "shell/app/kit/page_controls.h"
#include "shell/app/kit/sprite_canvas.h"
#include "shell/app/kit/tool_pictures.h"
#include "shell/app/list_rows.h"
#include "shell/app/main_window.h"
#include "shell/app/state.h"
#include "shell/app/tool_window.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>

namespace shell {

namespace {

constexpr int TEXT_DIRECTIONS = 1368;
constexpr int PICTURE_MIRROR_X_BUTTON = 1428;
constexpr int PICTURE_MIRROR_Y_BUTTON = 1430;
constexpr ui::Colour WHITE = ui::rgb(255, 255, 255);
constexpr ui::Colour BLACK = ui::rgb(0, 0, 0);

// The frame canvases: x, y.
constexpr std::array<std::array<int, 3>, 22> FRAME_CANVASES = {{
    {1369, 10, 35},   {1370, 10, 71},   {1371, 10, 107}, {1373, 54, 35},  {1374, 98, 35},
    {1375, 98, 71},   {1376, 98, 107},  {1378, 142, 35}, {1379, 186, 35}, {1380, 186, 71},
    {1381, 186, 107}, {1383, 230, 35},  {1384, 274, 35}, {1385, 318, 35}, {1386, 362, 35},
    {1387, 362, 71},  {1388, 362, 107}, {1389, 406, 35}, {1390, 406, 71}, {1391, 406, 107},
    {1392, 406, 143}, {1393, 406, 179},
}};

struct Column {
    const char* title;
    int width;
};

constexpr std::array<Column, 11> PART_COLUMNS = {{{"num", 0},
                                                  {"arnum", 0},
                                                  {"marker", 100},
                                                  {"q", 25},
                                                  {"x", 31},
                                                  {"y", 31},
                                                  {"ys", 37},
                                                  {"form", 45},
                                                  {"addres", 74},
                                                  {"xs", 37},
                                                  {"ts", 30}}};

constexpr int COLUMN_SPRITE = 0;
constexpr int COLUMN_PART = 1;
constexpr int COLUMN_Y_OFFSET = 6;
constexpr int COLUMN_SIZE = 7;
constexpr int COLUMN_X_OFFSET = 9;

int pixel(const objgfx::SpritePixels& pixels, int x, int y)
{
    if (x < 0 || y < 0 || std::size_t(x) >= pixels.size() ||
        std::size_t(y) >= pixels[std::size_t(x)].size())
        return 0;
    return pixels[std::size_t(x)][std::size_t(y)] & 15;
}

void button(int number, int x, int y, int w, int h, const char* text)
{
    ui::model().create_control(number, ui::ControlKind::BUTTON, x, y, w, h, text);
}

void picture_button(int number, int x, int y, int w, int h, int picture, const char* tip = nullptr)
{
    ui::Model& m = ui::model();
    m.create_control(number, ui::ControlKind::PICTURE_BUTTON, x, y, w, h);
    m.set_control_picture(number, picture);
    if (tip)
        m.set_tooltip(number, tip);
}

void make_swatches(const UnitGfxEditor& editor)
{
    ui::Model& m = ui::model();
    for (int k = 0; k < 16; ++k) {
        const int picture = FIRST_SWATCH_PICTURE + k;
        m.pictures().free(picture);
        m.pictures().create(picture, 20, 20, 24, unit_gfx_colour(editor, k));
        if (m.control_exists(FIRST_UNIT_GFX_SWATCH + k))
            m.set_control_picture(FIRST_UNIT_GFX_SWATCH + k, picture);
    }
}

void frame_swatch(const UnitGfxEditor& editor)
{
    if (editor.colour < 1)
        return;
    frame_over(FRAME_UNIT_GFX_SWATCH, FIRST_UNIT_GFX_SWATCH + editor.colour - 1,
               FIRST_SWATCH_PICTURE + editor.colour - 1, 24, 24, 2, 2);
}

// The terrain behind the sprite view: nine map blocks of the tile set.
void make_terrain_picture()
{
    const auto& blocks = objgfx::state().metatile_images;
    ui::Picture terrain(96, 96, 24, ui::rgb(200, 160, 96));
    ui::Drawing drawing(terrain);
    for (std::size_t k = 0; k < 9 && k < blocks.size(); ++k)
        drawing.draw_picture(blocks[k], 32 * int(k % 3), 32 * int(k / 3));
    ui::model().pictures().set(PICTURE_UNIT_GFX_TERRAIN, std::move(terrain));
}

void create_controls(const UnitGfxEditor& editor)
{
    ui::Model& m = ui::model();
    m.create_control(TEXT_DIRECTIONS, ui::ControlKind::TEXT, 23, 10, 480, 20,
                     "0           23           45           68           90         113         "
                     "135        158         180        SFX");
    for (const auto& [number, x, y] : FRAME_CANVASES)
        m.create_control(number, ui::ControlKind::CANVAS, x, y, 32, 32);
    m.create_control(LIST_UNIT_GFX_PARTS, ui::ControlKind::LIST_VIEW, 10, 222, 431, 115, "",
                     ui::OPTION_FULL_ROW_SELECT | ui::OPTION_ALWAYS_SHOW_SELECTION);
    for (std::size_t c = 0; c < PART_COLUMNS.size(); ++c)
        m.add_column(LIST_UNIT_GFX_PARTS, int(c), PART_COLUMNS[c].title, PART_COLUMNS[c].width);
    const std::array<const char*, 4> list_buttons = {"add", "del", "up", "down"};
    for (int k = 0; k < 4; ++k) {
        button(1420 + k, 10 + 50 * k, 340, 45, 20, list_buttons[std::size_t(k)]);
        m.enable_control(1420 + k, false);
    }
    const std::array<std::array<int, 2>, 4> mirrors = {{{OPTION_UNIT_GFX_MIRROR_XY, 245},
                                                        {OPTION_UNIT_GFX_MIRROR_X, 300},
                                                        {OPTION_UNIT_GFX_MIRROR_Y, 350},
                                                        {OPTION_UNIT_GFX_MIRROR_NONE, 405}}};
    const std::array<const char*, 4> mirror_texts = {"xy", "x", "y", "no"};
    const std::array<const char*, 4> mirror_tips = {
        "X and Y mirror | зеркалирование по Х и Y", "X mirror | зеркалирование по Х",
        "Y mirror | зеркалирование по Y", "No mirror | без зеркалирования"};
    for (std::size_t k = 0; k < 4; ++k) {
        m.create_control(mirrors[k][0], ui::ControlKind::OPTION, mirrors[k][1], 340, 45, 20,
                         mirror_texts[k]);
        m.set_tooltip(mirrors[k][0], mirror_tips[k]);
    }
    m.create_control(COMBO_UNIT_GFX_TILE, ui::ControlKind::COMBO, 47, 366, 90, 20);
    m.create_control(CHECK_UNIT_GFX_ANIM, ui::ControlKind::CHECK_BOX, 285, 368, 40, 20, "anim");
    m.create_control(CHECK_UNIT_GFX_EARTH, ui::ControlKind::CHECK_BOX, 340, 368, 45, 20, "earth");
    m.create_control(CHECK_UNIT_GFX_GRID, ui::ControlKind::CHECK_BOX, 395, 368, 40, 20, "grid");
    picture_button(BUTTON_UNIT_GFX_PEN, 206, 395, 16, 16, PICTURE_PEN_BUTTON);
    picture_button(BUTTON_UNIT_GFX_FILL, 206, 425, 16, 16, PICTURE_FILL_BUTTON);
    picture_button(BUTTON_UNIT_GFX_COPY, 206, 455, 16, 16, PICTURE_COPY_BUTTON,
                   "Copy image to clipboard | Копирование в буфер обмена");
    m.create_control(CHECK_UNIT_GFX_TRANSPARENT, ui::ControlKind::CHECK_BOX, 193, 481, 50, 20,
                     "transp");
    picture_button(BUTTON_UNIT_GFX_PASTE, 195, 507, 16, 16, PICTURE_PASTE_BUTTON,
                   "Paste image from clipboard | Вставка изображения из буфера обмена");
    m.create_control(IMAGE_UNIT_GFX_SELECTED, ui::ControlKind::PICTURE, 191, 535, 10, 10);
    m.set_control_picture(IMAGE_UNIT_GFX_SELECTED, FIRST_SWATCH_PICTURE);
    m.create_control(IMAGE_UNIT_GFX_SECOND, ui::ControlKind::PICTURE, 217, 535, 10, 10);
    button(BUTTON_UNIT_GFX_UP, 350, 400, 20, 20, "U");
    button(BUTTON_UNIT_GFX_LEFT, 285, 465, 20, 20, "L");
    button(BUTTON_UNIT_GFX_RIGHT, 411, 465, 20, 20, "R");
    button(BUTTON_UNIT_GFX_DOWN, 350, 528, 20, 20, "D");
    m.create_control(CANVAS_UNIT_GFX_SPRITE, ui::ControlKind::CANVAS, 310, 425, 96, 96);
    m.create_control(COMBO_UNIT_GFX_SIZE, ui::ControlKind::COMBO, 10, 567, 70, 20);
    add_items(COMBO_UNIT_GFX_SIZE, objgfx::SPRITE_SIZE_CODES);
    m.set_tooltip(COMBO_UNIT_GFX_SIZE, "Change tile-size | Изменение размера");
    picture_button(BUTTON_UNIT_GFX_MOVE, 95, 565, 16, 16, PICTURE_MOVE_BUTTON);
    picture_button(BUTTON_UNIT_GFX_MIRROR_X, 125, 567, 17, 19, PICTURE_MIRROR_X_BUTTON,
                   "X-Mirror | Зеркало по Х");
    picture_button(BUTTON_UNIT_GFX_MIRROR_Y, 150, 567, 17, 19, PICTURE_MIRROR_Y_BUTTON,
                   "Y-Mirror | Зеркало по Y");
    m.create_control(1409, ui::ControlKind::TEXT, 280, 567, 30, 20, "xpos");
    m.create_control(1411, ui::ControlKind::TEXT, 360, 567, 30, 20, "ypos");
    m.create_control(FIELD_UNIT_GFX_X, ui::ControlKind::TEXT_FIELD, 310, 565, 30, 20, "",
                     ui::OPTION_READ_ONLY);
    m.create_control(FIELD_UNIT_GFX_Y, ui::ControlKind::TEXT_FIELD, 390, 565, 30, 20, "",
                     ui::OPTION_READ_ONLY);
    for (int k = 1; k <= 16; ++k)
        m.create_control(FIRST_UNIT_GFX_SWATCH + k - 1, ui::ControlKind::PICTURE, 24 * k - 14, 605,
                         20, 20);
    make_swatches(editor);
    m.create_control(COMBO_UNIT_GFX_PALETTE, ui::ControlKind::COMBO, 393, 605, 48, 20);
    add_items(COMBO_UNIT_GFX_PALETTE, std::array<const char*, 4>{"pal1", "pal2", "pal3", "pal4"});
    m.set_state(COMBO_UNIT_GFX_PALETTE, std::clamp(editor.row, 1, 4) - 1);
    button(BUTTON_UNIT_GFX_SAVE, 195, 635, 60, 30, "save");
    m.create_control(OPTION_UNIT_GFX_SAVE_ALL, ui::ControlKind::OPTION, 10, 632, 100, 20,
                     "save all tiles");
    m.create_control(OPTION_UNIT_GFX_SKIP_EMPTY, ui::ControlKind::OPTION, 10, 655, 140, 20,
                     "dont save last empty tile");
}

// Back to no selected part.
void reset_sprite_canvas(UnitGfxEditor& editor)
{
    ui::Model& m = ui::model();
    m.free_control(CANVAS_UNIT_GFX_ZOOM);
    drop_unit_gfx_tool(editor);
    {
        ui::Drawing drawing = ui::draw_on_canvas(CANVAS_UNIT_GFX_SPRITE);
        if (drawing.valid())
            drawing.box(0, 0, 96, 96, WHITE);
    }
    for (const int control : {CHECK_UNIT_GFX_ANIM, CHECK_UNIT_GFX_EARTH, CHECK_UNIT_GFX_GRID,
                              COMBO_UNIT_GFX_SIZE, COMBO_UNIT_GFX_TILE})
        m.enable_control(control, false);
    m.set_state(CHECK_UNIT_GFX_ANIM, 0);
    m.set_state(COMBO_UNIT_GFX_TILE, -1);
    m.set_state(COMBO_UNIT_GFX_SIZE, -1);
    m.set_text(FIELD_UNIT_GFX_X, "");
    m.set_text(FIELD_UNIT_GFX_Y, "");
    editor.sprite.reset();
}

int mirror_option(const objgfx::SpritePart& part)
{
    if (part.h_mirror && part.v_mirror)
        return OPTION_UNIT_GFX_MIRROR_XY;
    if (part.h_mirror)
        return OPTION_UNIT_GFX_MIRROR_X;
    if (part.v_mirror)
        return OPTION_UNIT_GFX_MIRROR_Y;
    return OPTION_UNIT_GFX_MIRROR_NONE;
}

std::pair<bool, bool> mirrors_shown()
{
    const ui::Model& m = ui::model();
    const bool xy = m.state(OPTION_UNIT_GFX_MIRROR_XY) == 1;
    return {xy || m.state(OPTION_UNIT_GFX_MIRROR_X) == 1,
            xy || m.state(OPTION_UNIT_GFX_MIRROR_Y) == 1};
}

void select_row(UnitGfxEditor& editor, int row)
{
    ui::Model& m = ui::model();
    if (row < 0 || row >= m.item_count(LIST_UNIT_GFX_PARTS)) {
        reset_sprite_canvas(editor);
        editor.previous_row = -1;
        return;
    }
    if (row == editor.previous_row)
        return;
    const objgfx::State& gfx = objgfx::state();
    const std::size_t sprite = std::size_t(unit_gfx_list_number(row, COLUMN_SPRITE));
    const std::size_t part = std::size_t(unit_gfx_list_number(row, COLUMN_PART));
    if (sprite >= gfx.sprite_list.size() || part >= gfx.sprite_list[sprite].parts.size())
        return;
    editor.previous_row = row;
    const std::string size = m.item_text(LIST_UNIT_GFX_PARTS, row, COLUMN_SIZE);
    // An unknown size code reads as 32 x 32, as the loader decoded its graphics.
    editor.width = objgfx::sprite_width(size);
    editor.height = objgfx::sprite_height(size);
    m.set_state(COMBO_UNIT_GFX_SIZE, objgfx::sprite_size_code(size));
    m.free_control(CANVAS_UNIT_GFX_ZOOM);
    const int w = UNIT_GFX_ZOOM * editor.width;
    const int h = UNIT_GFX_ZOOM * editor.height;
    m.create_control(CANVAS_UNIT_GFX_ZOOM, ui::ControlKind::CANVAS, (160 - w) / 2 + 10,
                     (160 - h) / 2 + 395, w, h);
    editor.sprite = sprite;
    editor.part = part;
    const objgfx::SpritePart& p = gfx.sprite_list[sprite].parts[part];
    m.set_state(mirror_option(p), 1);
    // The part's own size, whatever grid its graphics entry was decoded to.
    editor.pixels.assign(std::size_t(editor.width),
                         std::vector<std::uint16_t>(std::size_t(editor.height), 0));
    if (p.gfx_index < gfx.sprite_gfx_list.size()) {
        const objgfx::SpritePixels& source = gfx.sprite_gfx_list[p.gfx_index].pixels;
        for (int x = 0; x < editor.width; ++x)
            for (int y = 0; y < editor.height; ++y)
                editor.pixels[std::size_t(x)][std::size_t(y)] = std::uint16_t(pixel(source, x, y));
    }
    editor.backup = editor.pixels;
    draw_unit_gfx_zoom(editor, true);
    drop_unit_gfx_tool(editor);
    if (editor.colour == 0) {
        editor.colour = 1;
        frame_swatch(editor);
    }
    editor.second_colour = -1;
    editor.x_offset = unit_gfx_list_number(row, COLUMN_X_OFFSET);
    editor.y_offset = unit_gfx_list_number(row, COLUMN_Y_OFFSET);
    m.set_text(FIELD_UNIT_GFX_X, std::to_string(editor.x_offset));
    m.set_text(FIELD_UNIT_GFX_Y, std::to_string(editor.y_offset));
    draw_unit_gfx_sprite(editor);
    for (const int control : {CHECK_UNIT_GFX_ANIM, CHECK_UNIT_GFX_EARTH, CHECK_UNIT_GFX_GRID})
        m.enable_control(control, true);
    m.set_state(CHECK_UNIT_GFX_ANIM, 0);
    const int tile = m.find_item(COMBO_UNIT_GFX_TILE, p.tile_label, true);
    if (tile >= 0)
        m.set_state(COMBO_UNIT_GFX_TILE, tile);
}

void change_palette(UnitGfxEditor& editor, int row)
{
    editor.row = row;
    make_swatches(editor);
    frame_swatch(editor);
    layout_unit_gfx_frames(editor);
    reset_sprite_canvas(editor);
    editor.previous_row = -2;
}

void move_part(UnitGfxEditor& editor, int dx, int dy)
{
    if (!editor.sprite)
        return;
    editor.x_offset = std::clamp(editor.x_offset + dx, -127, 127);
    editor.y_offset = std::clamp(editor.y_offset + dy, -127, 127);
    draw_unit_gfx_sprite(editor);
    ui::Model& m = ui::model();
    m.set_text(FIELD_UNIT_GFX_X, std::to_string(editor.x_offset));
    m.set_text(FIELD_UNIT_GFX_Y, std::to_string(editor.y_offset));
}

void select_swatch(UnitGfxEditor& editor, int k)
{
    editor.colour = k;
    frame_swatch(editor);
    ui::model().set_control_picture(IMAGE_UNIT_GFX_SELECTED, FIRST_SWATCH_PICTURE + k - 1);
}

void on_swatch(UnitGfxEditor& editor, int k, int type)
{
    if (type == ui::TYPE_LEFT_CLICK) {
        select_swatch(editor, k);
    } else if (type == ui::TYPE_RIGHT_CLICK) {
        editor.right_clicked_colour = unit_gfx_row_colours(editor)[std::size_t(k - 1)];
        ui::model().menus().show_popup_menu(MENU_UNIT_GFX_COPY_COLOUR, WINDOW_UNIT_GFX);
    }
}

bool on_click(UnitGfxEditor& editor, int control)
{
    const bool selected = editor.sprite.has_value();
    switch (control) {
    case BUTTON_UNIT_GFX_PEN:
        if (selected)
            choose_unit_gfx_tool(editor, UnitGfxTool::PEN);
        return true;
    case BUTTON_UNIT_GFX_FILL:
        if (selected)
            choose_unit_gfx_tool(editor, UnitGfxTool::FILL);
        return true;
    case BUTTON_UNIT_GFX_MOVE:
        if (selected)
            choose_unit_gfx_tool(editor, UnitGfxTool::MOVE);
        return true;
    case BUTTON_UNIT_GFX_PASTE:
        if (selected)
            take_unit_gfx_paste(editor);
        return true;
    case BUTTON_UNIT_GFX_COPY:
        copy_unit_gfx_to_clipboard(editor);
        return true;
    case BUTTON_UNIT_GFX_MIRROR_X:
    case BUTTON_UNIT_GFX_MIRROR_Y:
        if (selected)
            mirror_unit_gfx_pixels(editor, control == BUTTON_UNIT_GFX_MIRROR_X);
        return true;
    case BUTTON_UNIT_GFX_LEFT:
        move_part(editor, -1, 0);
        return true;
    case BUTTON_UNIT_GFX_RIGHT:
        move_part(editor, 1, 0);
        return true;
    case BUTTON_UNIT_GFX_UP:
        move_part(editor, 0, -1);
        return true;
    case BUTTON_UNIT_GFX_DOWN:
        move_part(editor, 0, 1);
        return true;
    case BUTTON_UNIT_GFX_SAVE:
        save_unit_gfx_part(editor);
        return true;
    case OPTION_UNIT_GFX_SAVE_ALL:
    case OPTION_UNIT_GFX_SKIP_EMPTY:
        state().save_all_tiles = control == OPTION_UNIT_GFX_SAVE_ALL ? 1 : 0;
        return true;
    case OPTION_UNIT_GFX_MIRROR_XY:
    case OPTION_UNIT_GFX_MIRROR_X:
    case OPTION_UNIT_GFX_MIRROR_Y:
    case OPTION_UNIT_GFX_MIRROR_NONE:
        if (selected) {
            draw_unit_gfx_zoom(editor, true);
            draw_unit_gfx_sprite(editor);
        }
        return true;
    case CHECK_UNIT_GFX_EARTH:
        if (selected)
            draw_unit_gfx_sprite(editor);
        return true;
    case CHECK_UNIT_GFX_GRID:
        if (selected) {
            draw_unit_gfx_sprite(editor);
            draw_unit_gfx_zoom(editor, false);
        }
        return true;
    default:
        return false;
    }
}

void on_control(UnitGfxEditor& editor, const ui::Event& event)
{
    const int control = event.control;
    ui::Model& m = ui::model();
    if (control == LIST_UNIT_GFX_PARTS) {
        if (event.type == ui::TYPE_CHANGE)
            select_row(editor, m.state(LIST_UNIT_GFX_PARTS));
    } else if (control == COMBO_UNIT_GFX_PALETTE) {
        if (event.type == ui::TYPE_CHANGE && m.state(COMBO_UNIT_GFX_PALETTE) >= 0)
            change_palette(editor, m.state(COMBO_UNIT_GFX_PALETTE) + 1);
    } else if (control == CANVAS_UNIT_GFX_ZOOM) {
        on_unit_gfx_zoom_canvas(editor, event);
    } else if (control >= FIRST_UNIT_GFX_SWATCH && control < FIRST_UNIT_GFX_SWATCH + 16) {
        on_swatch(editor, control - FIRST_UNIT_GFX_SWATCH + 1, event.type);
    } else if (control == FRAME_UNIT_GFX_SWATCH) {
        // The frame lies over the selected swatch and takes its clicks.
        on_swatch(editor, editor.colour, event.type);
    } else if (control == FRAME_UNIT_GFX_TOOL) {
        // The highlight lies over its tool's button and takes its clicks.
        const std::array<int, 5> buttons = {ui::NONE, BUTTON_UNIT_GFX_PEN, BUTTON_UNIT_GFX_FILL,
                                            BUTTON_UNIT_GFX_PASTE, BUTTON_UNIT_GFX_MOVE};
        const int button = buttons[std::size_t(editor.tool)];
        if (button != ui::NONE && event.type == ui::TYPE_LEFT_CLICK)
            on_click(editor, button);
    } else if (event.type == ui::TYPE_LEFT_CLICK) {
        on_click(editor, control);
    }
}

} // namespace

const std::array<ui::Colour, 16>& unit_gfx_row_colours(const UnitGfxEditor& editor)
{
    return objgfx::state().game_palettes[std::size_t(editor.row)].colours;
}

ui::Colour unit_gfx_colour(const UnitGfxEditor& editor, int index)
{
    return unit_gfx_row_colours(editor)[std::size_t(index & 15)] | 0xFF000000u;
}

int unit_gfx_list_number(int row, int column)
{
    return static_cast<int>(buildtree::read_decimal(
        ui::model().item_text(LIST_UNIT_GFX_PARTS, row, column), INT_MIN, INT_MAX));
}

void draw_unit_gfx_zoom_background(const UnitGfxEditor& editor)
{
    ui::Drawing drawing = ui::draw_on_canvas(CANVAS_UNIT_GFX_ZOOM);
    if (!drawing.valid())
        return;
    drawing.box(0, 0, 160, 160, unit_gfx_colour(editor, 0));
    if (ui::model().state(CHECK_UNIT_GFX_GRID) == 1) {
        for (const int at : {39, 79, 119}) {
            drawing.box(at, 0, 1, 160, BLACK);
            drawing.box(0, at, 160, 1, BLACK);
        }
    }
}

void draw_unit_gfx_zoom(const UnitGfxEditor& editor, bool rebuild)
{
    ui::Model& m = ui::model();
    if (rebuild) {
        const int w = std::max(editor.width, 1) * UNIT_GFX_ZOOM;
        const int h = std::max(editor.height, 1) * UNIT_GFX_ZOOM;
        ui::Picture zoomed(w, h, 32);
        {
            ui::Drawing drawing(zoomed);
            for (int x = 0; x < editor.width; ++x)
                for (int y = 0; y < editor.height; ++y)
                    drawing.box(UNIT_GFX_ZOOM * x, UNIT_GFX_ZOOM * y, UNIT_GFX_ZOOM, UNIT_GFX_ZOOM,
                                unit_gfx_colour(editor, pixel(editor.pixels, x, y)));
        }
        objgfx::make_color_transparent(zoomed, unit_gfx_row_colours(editor)[0]);
        m.pictures().set(PICTURE_UNIT_GFX_ZOOM, std::move(zoomed));
    }
    draw_unit_gfx_zoom_background(editor);
    ui::Drawing drawing = ui::draw_on_canvas(CANVAS_UNIT_GFX_ZOOM);
    if (drawing.valid())
        drawing.draw_numbered_picture(PICTURE_UNIT_GFX_ZOOM, 0, 0, true);
}

void draw_unit_gfx_sprite(const UnitGfxEditor& editor)
{
    ui::Drawing drawing = ui::draw_on_canvas(CANVAS_UNIT_GFX_SPRITE);
    if (!drawing.valid() || !editor.sprite)
        return;
    ui::Model& m = ui::model();
    if (m.state(CHECK_UNIT_GFX_EARTH) == 1)
        drawing.draw_numbered_picture(PICTURE_UNIT_GFX_TERRAIN, 0, 0);
    else
        drawing.box(0, 0, 96, 96, WHITE);
    if (m.state(CHECK_UNIT_GFX_GRID) == 1) {
        for (const int at : {31, 64}) {
            drawing.box(at, 0, 1, 96, BLACK);
            drawing.box(0, at, 96, 1, BLACK);
        }
    }
    const objgfx::State& gfx = objgfx::state();
    const objgfx::SpriteConfig& config = gfx.sprite_list[*editor.sprite];
    const auto plot_part = [&](const objgfx::SpritePixels& pixels, int w, int h, int x0, int y0,
                               bool h_mirror, bool v_mirror) {
        for (int i = 0; i < w; ++i) {
            for (int j = 0; j < h; ++j) {
                const int index = pixel(pixels, i, j);
                if (index != 0)
                    drawing.plot(48 + x0 + (h_mirror ? w - 1 - i : i),
                                 48 + y0 + (v_mirror ? h - 1 - j : j),
                                 unit_gfx_colour(editor, index));
            }
        }
    };
    for (std::size_t k = config.parts.size(); k-- > 0;) {
        if (k == editor.part) {
            const auto [h_mirror, v_mirror] = mirrors_shown();
            plot_part(editor.pixels, editor.width, editor.height, editor.x_offset, editor.y_offset,
                      h_mirror, v_mirror);
            continue;
        }
        const objgfx::SpritePart& part = config.parts[k];
        if (part.gfx_index >= gfx.sprite_gfx_list.size())
            continue;
        const objgfx::SpritePixels& pixels = gfx.sprite_gfx_list[part.gfx_index].pixels;
        const int h = pixels.empty() ? 0 : int(pixels[0].size());
        plot_part(pixels, int(pixels.size()), h, part.x_offset, part.y_offset, part.h_mirror != 0,
                  part.v_mirror != 0);
    }
}

bool open_unit_gfx_editor(UnitGfxEditor& editor, int unit, int row)
{
    if (unit < 1 || unit > buildtree::UNIT_COUNT || row < 1 || row > 4)
        return false;
    const int colour = editor.colour;
    editor = UnitGfxEditor{};
    editor.unit = unit;
    editor.row = row;
    editor.colour = colour;
    editor.save_all_at_opening = state().save_all_tiles;
    ui::Model& m = ui::model();
    make_swatches(editor);
    make_terrain_picture();
    if (!open_tool_window(WINDOW_UNIT_GFX, 450, 680, "Unit GFX Editor"))
        return false;
    create_controls(editor);
    objgfx::State& gfx = objgfx::state();
    gfx.sprite_gfx_list = gfx.sprite_gfx_files;
    for (const objgfx::SpriteGfxFile& file : gfx.sprite_gfx_list) {
        if (!file.label.empty())
            m.add_item(COMBO_UNIT_GFX_TILE, -1, file.label);
    }
    m.enable_control(COMBO_UNIT_GFX_TILE, false);
    m.enable_control(COMBO_UNIT_GFX_SIZE, false);
    m.set_state(state().save_all_tiles ? OPTION_UNIT_GFX_SAVE_ALL : OPTION_UNIT_GFX_SKIP_EMPTY, 1);
    reset_sprite_canvas(editor);
    gfx.sprite_list = gfx.sprite_configs;
    layout_unit_gfx_frames(editor);
    frame_swatch(editor);
    if (editor.colour > 0)
        m.set_control_picture(IMAGE_UNIT_GFX_SELECTED, FIRST_SWATCH_PICTURE + editor.colour - 1);
    editor.previous_row = -1;
    m.activate_window(WINDOW_UNIT_GFX);
    return true;
}

void handle_unit_gfx_event(UnitGfxEditor& editor, const ui::Event& event)
{
    if (event.kind == ui::EVENT_MENU) {
        if (event.menu_item == ITEM_UNIT_GFX_COPY_COLOUR)
            state().clipboard_colour = editor.right_clicked_colour;
        return;
    }
    if (event.window != WINDOW_UNIT_GFX)
        return;
    if (event.kind == ui::EVENT_CLOSE_WINDOW)
        editor.quit = true;
    else if (event.kind == ui::EVENT_CONTROL)
        on_control(editor, event);
}

void close_unit_gfx_editor(UnitGfxEditor&)
{
    close_tool_window(WINDOW_UNIT_GFX);
}

void run_unit_gfx_editor(UnitGfxEditor& editor, int unit, int row)
{
    if (open_unit_gfx_editor(editor, unit, row)) {
        run_tool_window_loop(editor.quit, [&editor](const ui::Event& event) {
            handle_unit_gfx_event(editor, event);
        });
    }
    close_unit_gfx_editor(editor);
}

void layout_unit_gfx_frames(const UnitGfxEditor& editor)
{
    const buildtree::UnitRecord& unit = buildtree::state().units[std::size_t(editor.unit)];
    const int kind = unit.sprite_type;
    if (kind < 0 || kind > 13)
        return;
    ui::Model& m = ui::model();
    m.clear_items(LIST_UNIT_GFX_PARTS);
    for (const std::vector<std::string>& cells :
         objgfx::list_sprite_cfg_parts(objgfx::sprite_pointer_label(unit.sprite_number)))
        add_list_row(LIST_UNIT_GFX_PARTS, cells);
    // The sandworm keeps its own colours.
    const int row = kind == 6 ? 1 : editor.row;
    for (const objgfx::UnitGfxFrame& f :
         objgfx::unit_gfx_frames(editor.unit, unit.sprite_number, kind))
        draw_sprite_to_canvas(f.label, FIRST_UNIT_GFX_FRAME + f.cell, row, f.frame);
}

} // namespace shell
