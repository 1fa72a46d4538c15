// The mosaic editor's window: the tile sheet, the six grids of the work copy, the surface type,
// and applying the copy to the metatile.
#include "shell/mosaic_editor/mosaic_editor.h"

#include "maps/state.h"
#include "objgfx/metatiles.h"
#include "objgfx/tiles.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/state.h"
#include "shell/app/tool_window.h"

#include <algorithm>
#include <memory>
#include <string>

namespace shell {

namespace {

constexpr int SHEET_CELL = 18;
constexpr int SHEET_ROWS = 30; // the rows that fit the canvas; later tiles are not shown
constexpr int GRID_CELL = 24;
const ui::Colour FRAME_GREEN = ui::rgb(0, 200, 0);
const ui::Colour WHITE = ui::rgb(255, 255, 255);
const ui::Colour BLACK = ui::rgb(0, 0, 0);
constexpr int CELL_COUNT = 16;

int surface_count()
{
    return static_cast<int>(maps::state().surfaces.size()) - 1;
}

// The item of list 2214 that stands for a block type: its surface, or "$FF" after them; -1 for a
// block type with neither.
int surface_item(int block_type)
{
    const int count = surface_count();
    if (block_type == 0xFF)
        return count;
    return block_type < count ? block_type : -1;
}

int block_type_of(int metatile)
{
    const auto& types = objgfx::state().block_types;
    return static_cast<std::size_t>(metatile) < types.size()
               ? types[static_cast<std::size_t>(metatile)]
               : 0;
}

void select_surface_item(int metatile)
{
    ui::model().set_state(COMBO_SURFACE_TYPE, surface_item(block_type_of(metatile)));
}

const std::uint8_t* tile_bytes(int tile)
{
    const objgfx::State& g = objgfx::state();
    if (tile < 0 || tile >= g.tileset_tile_count ||
        static_cast<std::size_t>(tile) * 32 + 32 > g.tileset_data.size())
        return nullptr;
    return g.tileset_data.data() + static_cast<std::size_t>(tile) * 32;
}

bool shows(int tile, int h, int v, const std::array<std::uint8_t, 32>& pixels)
{
    const std::uint8_t* bytes = tile_bytes(tile);
    if (bytes == nullptr)
        return false;
    std::array<std::uint8_t, 32> mirrored{};
    objgfx::store_tile_flipped(bytes, mirrored.data(), h, v);
    return mirrored == pixels;
}

// The tile and mirrors that show the cell's pixels: the given ones when they do, else the first
// tile of the set in the save's order of mirrors.
bool find_tile(std::uint16_t& tile, std::uint8_t& h, std::uint8_t& v,
               const std::array<std::uint8_t, 32>& pixels)
{
    if (shows(tile, h, v, pixels))
        return true;
    static constexpr int ORDER[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (int t = 0; t < objgfx::state().tileset_tile_count; ++t) {
        for (const auto& [fh, fv] : ORDER) {
            if (shows(t, fh, fv, pixels)) {
                tile = static_cast<std::uint16_t>(t);
                h = static_cast<std::uint8_t>(fh);
                v = static_cast<std::uint8_t>(fv);
                return true;
            }
        }
    }
    return false;
}

std::string three_wide(const std::string& text)
{
    return text.size() >= 3 ? text.substr(0, 3) : std::string(3 - text.size(), ' ') + text;
}

template <typename CellText> void draw_grid(int canvas, CellText text_of, int selected = -1)
{
    ui::Drawing d = ui::draw_on_canvas(canvas);
    if (!d.valid())
        return;
    d.box(0, 0, d.width(), d.height(), WHITE);
    d.set_font(0);
    for (int i = 0; i < CELL_COUNT; ++i)
        d.draw_text(2 + GRID_CELL * (i % 4), 4 + GRID_CELL * (i / 4), three_wide(text_of(i)), BLACK,
                    WHITE);
    if (selected >= 0 && selected < CELL_COUNT) {
        const int x = 2 + GRID_CELL * (selected % 4);
        const int y = 4 + GRID_CELL * (selected / 4);
        d.line_span(x - 2, y - 4, 23, 1, FRAME_GREEN);
        d.line_span(x - 2, y - 4, 1, 23, FRAME_GREEN);
        d.line_span(x - 2, y + 19, 23, 1, FRAME_GREEN);
        d.line_span(x + 21, y - 4, 1, 23, FRAME_GREEN);
    }
}

void draw_tile_numbers(const MosaicEditor& e)
{
    draw_grid(
        CANVAS_MOSAIC_TILE_NUMBERS,
        [&](int i) { return std::to_string(e.copy.tile_number[static_cast<std::size_t>(i)]); },
        e.selected_cell);
}

void draw_palettes(const MosaicEditor& e)
{
    draw_grid(CANVAS_MOSAIC_PALETTES, [&](int i) {
        return std::to_string(e.copy.palette_line[static_cast<std::size_t>(i)]);
    });
}

void draw_priorities(const MosaicEditor& e)
{
    draw_grid(CANVAS_MOSAIC_PRIORITIES,
              [&](int i) { return std::to_string(e.copy.priority[static_cast<std::size_t>(i)]); });
}

void draw_x_mirrors(const MosaicEditor& e)
{
    draw_grid(CANVAS_MOSAIC_X_MIRRORS, [&](int i) {
        return std::string(e.copy.h_flip[static_cast<std::size_t>(i)] ? "x" : "0");
    });
}

void draw_y_mirrors(const MosaicEditor& e)
{
    draw_grid(CANVAS_MOSAIC_Y_MIRRORS, [&](int i) {
        return std::string(e.copy.v_flip[static_cast<std::size_t>(i)] ? "y" : "0");
    });
}

// Draws the copy's tiles at triple size and refreshes each cell's pixels from its tile.
void draw_tiles(MosaicEditor& e)
{
    ui::Drawing d = ui::draw_on_canvas(CANVAS_MOSAIC_TILES);
    if (!d.valid())
        return;
    const objgfx::State& g = objgfx::state();
    const objgfx::TileView& view = e.tiles_view;
    for (std::size_t i = 0; i < CELL_COUNT; ++i) {
        const int x = view.cell_px * static_cast<int>(i % 4);
        const int y = view.cell_px * static_cast<int>(i / 4);
        const int row = e.copy.palette_line[i] + 1;
        if (e.own_pixels[i]) {
            objgfx::draw_tile_4bpp_zoomed(d.target(), view, row, e.copy.pixels[i].data(), x, y);
            continue;
        }
        const int tile = e.copy.tile_number[i] < g.tileset_tile_count ? e.copy.tile_number[i] : 0;
        objgfx::draw_tile_flipped_and_store(d.target(), view, row, e.copy.h_flip[i],
                                            e.copy.v_flip[i], tile, x, y, e.copy.pixels[i].data());
    }
}

void draw_all_grids(MosaicEditor& e)
{
    draw_tiles(e);
    draw_tile_numbers(e);
    draw_palettes(e);
    draw_priorities(e);
    draw_x_mirrors(e);
    draw_y_mirrors(e);
}

void draw_tile_picker_cursor(const MosaicEditor& e, int column, int row)
{
    ui::Model& m = ui::model();
    m.set_canvas_picture(CANVAS_TILE_SHEET, e.sheet);
    if (TILE_SHEET_COLUMNS * row + column >= objgfx::state().tileset_tile_count)
        return;
    ui::Drawing d = ui::draw_on_canvas(CANVAS_TILE_SHEET);
    if (!d.valid())
        return;
    const int x = SHEET_CELL * column;
    const int y = SHEET_CELL * row;
    d.line_span(x + 1, y + 1, 18, 1, FRAME_GREEN);
    d.line_span(x + 1, y + 18, 18, 1, FRAME_GREEN);
    d.line_span(x + 1, y + 2, 1, 16, FRAME_GREEN);
    d.line_span(x + 18, y + 2, 1, 16, FRAME_GREEN);
}

void show_hovered_tile(const MosaicEditor& e, int column, int row)
{
    ui::Model& m = ui::model();
    const ui::Picture tile =
        ui::grab_picture(e.sheet, {SHEET_CELL * column + 2, SHEET_CELL * row + 2, 16, 16});
    m.pictures().set(IMAGE_HOVERED_TILE, ui::resize_picture(tile, 32, 32, ui::ResizeMode::NEAREST));
    m.set_control_picture(PICTURE_HOVERED_TILE, IMAGE_HOVERED_TILE);
    m.set_text(TEXT_HOVERED_TILE, std::to_string(TILE_SHEET_COLUMNS * row + column));
}

void on_sheet(MosaicEditor& e, const ui::Event& event)
{
    if (event.type == ui::TYPE_KEY_DOWN) {
        int& cell = e.selected_cell;
        if (event.key == ui::Key::LEFT && cell > 0)
            --cell;
        else if (event.key == ui::Key::RIGHT && cell < 15)
            ++cell;
        else if (event.key == ui::Key::UP && cell > 3)
            cell -= 4;
        else if (event.key == ui::Key::DOWN && cell < 12)
            cell += 4;
        else
            return;
        draw_tile_numbers(e);
        return;
    }
    if (event.x < 0 || event.y < 0 || event.x >= TILE_SHEET_WIDTH - 2)
        return;
    const int column = event.x / SHEET_CELL;
    const int row = event.y / SHEET_CELL;
    const int tile = TILE_SHEET_COLUMNS * row + column;
    const bool on_tile = tile < objgfx::state().tileset_tile_count;
    if (event.type == ui::TYPE_MOUSE_MOVE) {
        if (column == e.hovered_column && row == e.hovered_row)
            return;
        e.hovered_column = column;
        e.hovered_row = row;
        draw_tile_picker_cursor(e, column, row);
        if (on_tile)
            show_hovered_tile(e, column, row);
    } else if (event.type == ui::TYPE_LEFT_DOWN && e.selected_cell >= 0 && on_tile) {
        const auto cell = static_cast<std::size_t>(e.selected_cell);
        e.copy.tile_number[cell] = static_cast<std::uint16_t>(tile);
        e.copy.palette_line[cell] = static_cast<std::uint8_t>(e.sheet_palette - 1);
        e.own_pixels[cell] = false;
        draw_tile_numbers(e);
        draw_palettes(e);
        draw_tiles(e);
    }
}

// A left click raises the cell's value, a right click lowers it, within 0..top; false when it
// stayed as it was.
bool step(std::uint8_t& value, int type, int top)
{
    if (type == ui::TYPE_LEFT_DOWN && value < top) {
        ++value;
        return true;
    }
    if (type == ui::TYPE_RIGHT_DOWN && value > 0) {
        --value;
        return true;
    }
    return false;
}

void on_small_canvas(MosaicEditor& e, const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_DOWN && event.type != ui::TYPE_RIGHT_DOWN)
        return;
    if (event.x < 0 || event.y < 0 || event.x >= 4 * GRID_CELL || event.y >= 4 * GRID_CELL)
        return;
    const int cell = (event.y / GRID_CELL) * 4 + event.x / GRID_CELL;
    const auto i = static_cast<std::size_t>(cell);
    switch (event.control) {
    case CANVAS_MOSAIC_TILE_NUMBERS:
        if (event.type == ui::TYPE_LEFT_DOWN) {
            e.selected_cell = cell;
            draw_tile_numbers(e);
        }
        break;
    case CANVAS_MOSAIC_PALETTES:
        if (step(e.copy.palette_line[i], event.type, 3)) {
            draw_palettes(e);
            draw_tiles(e);
        }
        break;
    case CANVAS_MOSAIC_PRIORITIES:
        if (step(e.copy.priority[i], event.type, 1))
            draw_priorities(e);
        break;
    case CANVAS_MOSAIC_X_MIRRORS:
    case CANVAS_MOSAIC_Y_MIRRORS: {
        const bool x = event.control == CANVAS_MOSAIC_X_MIRRORS;
        if (!step(x ? e.copy.h_flip[i] : e.copy.v_flip[i], event.type, 1))
            break;
        if (e.own_pixels[i]) {
            const auto before = e.copy.pixels[i];
            objgfx::store_tile_flipped(before.data(), e.copy.pixels[i].data(), x, !x);
        }
        x ? draw_x_mirrors(e) : draw_y_mirrors(e);
        draw_tiles(e);
        break;
    }
    default:
        break;
    }
}

void reset_metatile(MosaicEditor& e)
{
    const ui::MessageAnswer answer =
        ui::message_box("attention | внимание",
                        "are you sure want to reset all progress for this metatile?\n\n"
                        "вы действительно хотите сбросить все изменения в этом метатайле?",
                        ui::MessageButtons::YES_NO);
    if (answer != ui::MessageAnswer::YES)
        return;
    select_surface_item(e.metatile);
    load_mosaic_copy(e);
}

void edit_surface()
{
    const int item = ui::model().state(COMBO_SURFACE_TYPE);
    if (item == surface_count()) {
        ui::message_box("error | ошибка",
                        "this $FF type used for another layer and cant be edited\n\n"
                        "этот тип $FF используется для другого слоя и не может быть "
                        "отредактирован");
        return;
    }
    if (item < 0)
        return;
    const State& s = state();
    run_surfaces_editor(item, s.fix_holes_option != 0, s.fix_harvester_option != 0);
}

void save_metatile(MosaicEditor& e)
{
    objgfx::State& g = objgfx::state();
    const auto m = static_cast<std::size_t>(e.metatile);
    if (m < g.metatiles.size()) {
        objgfx::Metatile& record = g.metatiles[m];
        record.palette_line = e.copy.palette_line;
        record.priority = e.copy.priority;
        record.pixels = e.copy.pixels;
        // The page's Save finds tiles and mirrors anew; these let a reopening show the same.
        record.tile_number = e.copy.tile_number;
        record.h_flip = e.copy.h_flip;
        record.v_flip = e.copy.v_flip;
    }
    objgfx::draw_metatile_image(e.metatile);
    const int item = ui::model().state(COMBO_SURFACE_TYPE);
    const bool surface_changed =
        item >= 0 && item != surface_item(block_type_of(e.metatile)) && m < g.block_types.size();
    if (surface_changed)
        g.block_types[m] = static_cast<std::uint8_t>(item == surface_count() ? 0xFF : item);
    state().registry.announce(
        {Document::METATILE, e.metatile, 0, surface_changed ? BLOCK_TYPE_CHANGED : 0u});
    e.quit = true;
}

void create_controls()
{
    ui::Model& m = ui::model();
    m.create_control(CANVAS_TILE_SHEET, ui::ControlKind::CANVAS, 10, 10, TILE_SHEET_WIDTH,
                     TILE_SHEET_HEIGHT, "", ui::OPTION_KEYBOARD);
    static constexpr const char* PALETTES[4] = {"pal 0", "pal 1", "pal 2", "pal 3"};
    for (int k = 0; k < 4; ++k)
        m.create_control(FIRST_SHEET_PALETTE_OPTION + k, ui::ControlKind::OPTION, 820, 10 + 30 * k,
                         50, 20, PALETTES[k]);
    m.set_state(FIRST_SHEET_PALETTE_OPTION, 1);
    m.create_control(TEXT_HOVERED_TILE, ui::ControlKind::TEXT, 820, 491, 32, 20, "",
                     ui::OPTION_CENTRED);
    m.create_control(PICTURE_HOVERED_TILE, ui::ControlKind::PICTURE, 820, 519, 32, 32);
    struct Grid {
        int number;
        int x;
        const char* tooltip;
    };
    static constexpr Grid GRIDS[] = {
        {CANVAS_MOSAIC_TILE_NUMBERS, 10, "tile numbers | номера тайлов"},
        {CANVAS_MOSAIC_TILES, 120, nullptr},
        {CANVAS_MOSAIC_PALETTES, 230, "palete numbers | номера палитр"},
        {CANVAS_MOSAIC_PRIORITIES, 340, "prioritets | приоритеты"},
        {CANVAS_MOSAIC_X_MIRRORS, 450, "x mirrors | зеркала по х"},
        {CANVAS_MOSAIC_Y_MIRRORS, 560, "y mirrors | зеркала по у"},
    };
    for (const Grid& grid : GRIDS) {
        m.create_control(grid.number, ui::ControlKind::CANVAS, grid.x, 565, 4 * GRID_CELL,
                         4 * GRID_CELL);
        if (grid.tooltip != nullptr)
            m.set_tooltip(grid.number, grid.tooltip);
    }
    m.create_control(2213, ui::ControlKind::TEXT, 670, 565, 96, 20, "surface type",
                     ui::OPTION_CENTRED);
    m.create_control(COMBO_SURFACE_TYPE, ui::ControlKind::COMBO, 670, 585, 96, 20);
    const auto& surfaces = maps::state().surfaces;
    for (int k = 0; k < surface_count(); ++k)
        m.add_item(COMBO_SURFACE_TYPE, -1, surfaces[static_cast<std::size_t>(k)].label);
    m.add_item(COMBO_SURFACE_TYPE, -1, "$FF");
    m.create_control(BUTTON_EDIT_SURFACE, ui::ControlKind::BUTTON, 670, 620, 96, 20,
                     "edit surface type");
    m.create_control(BUTTON_RESET_MOSAIC, ui::ControlKind::BUTTON, 800, 565, 80, 30,
                     "reset metatile");
    m.create_control(BUTTON_SAVE_MOSAIC, ui::ControlKind::BUTTON, 800, 631, 80, 30,
                     "save metatile");
}

} // namespace

void load_mosaic_copy(MosaicEditor& e)
{
    const objgfx::State& g = objgfx::state();
    const auto m = static_cast<std::size_t>(e.metatile);
    const bool applied = e.tiles_unsaved && m < g.metatiles.size();
    for (std::size_t i = 0; i < CELL_COUNT; ++i) {
        const std::size_t at = 32 * m + 2 * i;
        const unsigned word =
            at + 1 < g.metatile_words.size()
                ? static_cast<unsigned>(g.metatile_words[at] << 8 | g.metatile_words[at + 1])
                : 0u;
        e.copy.palette_line[i] = static_cast<std::uint8_t>(word >> 13 & 3);
        e.copy.priority[i] = static_cast<std::uint8_t>(word >> 15);
        e.copy.h_flip[i] = static_cast<std::uint8_t>(word >> 11 & 1);
        e.copy.v_flip[i] = static_cast<std::uint8_t>(word >> 12 & 1);
        e.copy.tile_number[i] = static_cast<std::uint16_t>(word & 0x7FF);
        e.own_pixels[i] = false;
        if (!applied)
            continue;
        // Edits applied since the tile set was loaded are in the record, not in the words.
        const objgfx::Metatile& record = g.metatiles[m];
        e.copy.palette_line[i] = record.palette_line[i];
        e.copy.priority[i] = record.priority[i];
        e.copy.pixels[i] = record.pixels[i];
        std::uint16_t tile = record.tile_number[i];
        std::uint8_t h = record.h_flip[i];
        std::uint8_t v = record.v_flip[i];
        if (!shows(tile, h, v, record.pixels[i])) {
            tile = e.copy.tile_number[i];
            h = e.copy.h_flip[i];
            v = e.copy.v_flip[i];
        }
        if (find_tile(tile, h, v, record.pixels[i])) {
            e.copy.tile_number[i] = tile;
            e.copy.h_flip[i] = h;
            e.copy.v_flip[i] = v;
        } else {
            e.own_pixels[i] = true;
        }
    }
    draw_all_grids(e);
}

void draw_tile_sheet(MosaicEditor& e, int row)
{
    const objgfx::State& g = objgfx::state();
    e.sheet = ui::Picture(TILE_SHEET_WIDTH, TILE_SHEET_HEIGHT, 32, ui::rgba(0, 0, 0, 255));
    std::array<ui::Colour, 16> colours{};
    for (std::size_t k = 0; k < colours.size(); ++k)
        colours[k] = g.game_palettes[static_cast<std::size_t>(row)].colours[k] | 0xFF000000u;
    const int shown = std::min<int>(g.tileset_tile_count, TILE_SHEET_COLUMNS * SHEET_ROWS);
    for (int t = 0; t < shown; ++t) {
        const std::uint8_t* bytes = tile_bytes(t);
        if (bytes == nullptr)
            break;
        objgfx::draw_tile_pixels(e.sheet, bytes, colours.data(),
                                 2 + SHEET_CELL * (t % TILE_SHEET_COLUMNS),
                                 2 + SHEET_CELL * (t / TILE_SHEET_COLUMNS), 2, 0, 0);
    }
    ui::model().set_canvas_picture(CANVAS_TILE_SHEET, e.sheet);
}

bool open_mosaic_editor(MosaicEditor& e, int metatile, bool tiles_unsaved)
{
    e = MosaicEditor{};
    e.metatile = metatile;
    e.tiles_unsaved = tiles_unsaved;
    if (!open_tool_window(WINDOW_MOSAIC_EDITOR, 890, 675, "metatile " + std::to_string(metatile)))
        return false;
    create_controls();
    select_surface_item(metatile);
    draw_tile_sheet(e, 1);
    load_mosaic_copy(e);
    ui::model().set_focus(CANVAS_TILE_SHEET);
    return true;
}

void handle_mosaic_editor_event(MosaicEditor& e, const ui::Event& event)
{
    if (!tool_window_control(event, WINDOW_MOSAIC_EDITOR, e.quit))
        return;
    const int control = event.control;
    if (control == CANVAS_TILE_SHEET) {
        on_sheet(e, event);
    } else if (control >= FIRST_SHEET_PALETTE_OPTION && control < FIRST_SHEET_PALETTE_OPTION + 4) {
        if (event.type != ui::TYPE_LEFT_CLICK)
            return;
        e.sheet_palette = control - FIRST_SHEET_PALETTE_OPTION + 1;
        draw_tile_sheet(e, e.sheet_palette);
        e.hovered_column = e.hovered_row = -1;
    } else if (control >= CANVAS_MOSAIC_TILES && control <= CANVAS_MOSAIC_Y_MIRRORS) {
        on_small_canvas(e, event);
    } else if (event.type != ui::TYPE_LEFT_CLICK) {
        return;
    } else if (control == BUTTON_RESET_MOSAIC) {
        reset_metatile(e);
    } else if (control == BUTTON_EDIT_SURFACE) {
        edit_surface();
    } else if (control == BUTTON_SAVE_MOSAIC) {
        save_metatile(e);
    }
}

void close_mosaic_editor()
{
    close_tool_window(WINDOW_MOSAIC_EDITOR);
}

void run_mosaic_editor(int metatile, bool tiles_unsaved)
{
    MosaicEditor editor;
    if (!open_mosaic_editor(editor, metatile, tiles_unsaved))
        return;
    run_tool_window_loop(
        editor.quit, [&](const ui::Event& event) { handle_mosaic_editor_event(editor, event); });
    close_mosaic_editor();
}

namespace {

class Editor final : public iface::MosaicEditor {
public:
    void run(int metatile, bool tiles_unsaved) override
    {
        run_mosaic_editor(metatile, tiles_unsaved);
    }
};

} // namespace

void register_mosaic_editor(Registry& registry)
{
    registry.provide<iface::MosaicEditor>(std::make_unique<Editor>());
}

std::unique_ptr<Page> make_mosaic_editor_page()
{
    // The two crater pictures and the three bullets.
    static constexpr CarriedPicture PICTURES[] = {
        {2248, 32, 32}, {2249, 32, 32}, {2262, 79, 28}, {2263, 79, 28}, {2264, 79, 28}};
    return std::make_unique<HandlersPage>(register_mosaic_editor, PICTURES);
}

} // namespace shell
