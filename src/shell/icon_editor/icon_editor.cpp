// The Icon Editor window, its loop, the pen and the fill, saving and closing.
#include "shell/icon_editor/icon_editor.h"

#include "buildtree/tree_file.h"
#include "buildtree/tree_text.h"
#include "objgfx/icons.h"
#include "objgfx/state.h"
#include "platform/audio/sounds.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "shell/app/colour_menus.h"
#include "shell/app/kit/page_controls.h"
#include "shell/app/kit/palette_selection.h"
#include "shell/app/kit/tool_pictures.h"
#include "shell/app/main_window.h"
#include "shell/app/state.h"
#include "shell/app/tool_window.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace shell {

namespace {

constexpr int PICTURE_PASTE_PALETTE_BUTTON = 903;
constexpr int PICTURE_PASTE_PALETTE_GREYED = 904;
constexpr int PICTURE_SAVE_FACE = 428;

// Where the two kinds place their controls: the second column is the large picture's.
struct Layout {
    int width;
    int height;
    int zoom_x;
    int swatch_x;
    int swatch_y;
    int panel_x;
    int save_x;
    int save_y;
};

Layout layout_of(IconKind kind)
{
    if (kind == IconKind::LARGE)
        return {695, 595, 120, 174, 315, 615, 350, 490};
    return {410, 365, 70, 14, 230, 335, 190, 280};
}

objgfx::IconRecord& record_of(const IconEditor& editor)
{
    objgfx::State& gfx = objgfx::state();
    if (editor.record_kind == IconRecordKind::BUILDING)
        return gfx.building_icons[std::size_t(editor.record)];
    return gfx.unit_icons[std::size_t(editor.record)];
}

const std::array<ui::Colour, 16>& row_colours(int row)
{
    return objgfx::state().game_palettes[std::size_t(row)].colours;
}

const std::array<std::uint16_t, 16>& row_words(int row)
{
    return objgfx::state().game_palettes[std::size_t(row)].file_words;
}

ui::Colour colour_of(const IconEditor& editor, int index)
{
    return row_colours(editor.row)[std::size_t(index & 15)] | 0xFF000000u;
}

bool is_record_valid(IconRecordKind record_kind, int record)
{
    const int limit =
        record_kind == IconRecordKind::BUILDING ? objgfx::BUILDING_RECORDS : objgfx::UNIT_RECORDS;
    return record >= 1 && record < limit;
}

// The whole file when it exists and is no larger than a large picture.
std::optional<std::vector<std::uint8_t>> read_picture_file(const std::string& tree_path)
{
    const std::filesystem::path real = buildtree::resolve_tree_path(tree_path);
    std::error_code error;
    if (tree_path.empty() || real.empty() || !std::filesystem::is_regular_file(real, error) ||
        std::filesystem::file_size(real, error) > std::uintmax_t(objgfx::LARGE_PICTURE_BYTES))
        return std::nullopt;
    std::ifstream in(real, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void load_icon_editor_file(IconEditor& editor, const std::string& path)
{
    const auto bytes = read_picture_file(path);
    if (!bytes || !editor.pixels.load_file(*bytes)) {
        icon_editor_status("The picture file is missing or has a wrong size: opened blank | "
                           "Файл картинки не найден или неверного размера: открыта пустая",
                           false);
        return;
    }
    draw_icon_editor_image(editor, editor.row);
    ui::model().pictures().copy(PICTURE_ICON, PICTURE_ICON_COMMITTED);
}

void create_images(const IconEditor& editor)
{
    const IconGeometry g = icon_geometry(editor.kind);
    ui::PictureTable& pictures = ui::model().pictures();
    pictures.create(PICTURE_ICON, g.width, g.height, 24);
    pictures.create(PICTURE_ICON_COMMITTED, g.width, g.height, 24);
    pictures.create(PICTURE_ICON_ZOOM, g.width * g.zoom, g.height * g.zoom, 24);
    pictures.create(PICTURE_ICON_OVERLAY, g.width * g.zoom, g.height * g.zoom, 24);
}

void image_button(int control, int x, int y, int w, int h, int picture)
{
    ui::Model& m = ui::model();
    m.create_control(control, ui::ControlKind::PICTURE, x, y, w, h);
    m.set_control_picture(control, picture);
}

void create_controls(IconEditor& editor)
{
    ui::Model& m = ui::model();
    const IconGeometry g = icon_geometry(editor.kind);
    const Layout l = layout_of(editor.kind);
    m.create_control(CANVAS_ICON_ACTUAL, ui::ControlKind::CANVAS, 10, 10, g.width, g.height);
    m.create_control(CANVAS_ICON_ZOOM, ui::ControlKind::CANVAS, l.zoom_x, 10, g.width * g.zoom,
                     g.height * g.zoom);
    for (int k = 0; k < 16; ++k) {
        m.create_control(FIRST_ICON_SWATCH + k, ui::ControlKind::PICTURE, 24 * k + l.swatch_x,
                         l.swatch_y, 20, 20);
    }
    make_icon_swatches(editor);
    m.create_control(891, ui::ControlKind::FRAME, l.panel_x, 4, 66, 199);
    const int x = l.panel_x + 24;
    image_button(BUTTON_ICON_PEN, x, 20, 16, 16, PICTURE_PEN_BUTTON);
    image_button(BUTTON_ICON_FILL, x, 50, 16, 16, PICTURE_FILL_BUTTON);
    image_button(BUTTON_ICON_COPY, x, 80, 16, 16, PICTURE_COPY_BUTTON);
    image_button(BUTTON_ICON_PASTE, l.panel_x + 13, 110, 42, 16, PICTURE_PASTE_BUTTON);
    const bool large = editor.kind == IconKind::LARGE;
    image_button(BUTTON_ICON_PASTE_PALETTE, l.panel_x + 13, 140, 42, 16,
                 large ? PICTURE_PASTE_PALETTE_BUTTON : PICTURE_PASTE_PALETTE_GREYED);
    m.enable_control(BUTTON_ICON_PASTE_PALETTE, large);
    m.create_control(IMAGE_ICON_SELECTED, ui::ControlKind::PICTURE, l.panel_x + 9, 170, 10, 10);
    m.create_control(IMAGE_ICON_RIGHT, ui::ControlKind::PICTURE, l.panel_x + 35, 170, 10, 10);
    m.create_control(BUTTON_ICON_SAVE, ui::ControlKind::PICTURE_BUTTON, l.save_x, l.save_y, 50, 50);
    m.set_control_picture(BUTTON_ICON_SAVE, PICTURE_SAVE_FACE);
}

void highlight_tool(int button)
{
    const bool wide = button == BUTTON_ICON_PASTE || button == BUTTON_ICON_PASTE_PALETTE;
    const ui::Control* c = ui::model().find_control(button);
    if (c)
        frame_over(FRAME_ICON_TOOL, button, c->picture, wide ? 46 : 22, 21, wide ? 2 : 3, 3);
}

void select_swatch(IconEditor& editor, int index)
{
    editor.selected = index;
    frame_selected_icon_swatch(editor);
    ui::model().set_control_picture(IMAGE_ICON_SELECTED, FIRST_ICON_SWATCH_PICTURE + index);
    if (editor.kind == IconKind::LARGE)
        select_edited_colour(editor, index);
}

void choose_tool(IconEditor& editor, IconTool tool)
{
    drop_icon_preview(editor);
    const bool pen = tool == IconTool::PEN;
    highlight_tool(pen ? BUTTON_ICON_PEN : BUTTON_ICON_FILL);
    ui::model().set_control_cursor(CANVAS_ICON_ZOOM, pen ? CURSOR_PEN : CURSOR_FILL);
    editor.tool = tool;
    icon_editor_status("", false);
}

// One cell of the picture and the array in a palette index.
void paint_cell(IconEditor& editor, Cell cell, int index)
{
    editor.pixels.set(cell.x, cell.y, index);
    ui::Drawing drawing = ui::draw_on_picture(PICTURE_ICON);
    if (drawing.valid())
        drawing.plot(cell.x, cell.y, colour_of(editor, index));
}

ui::Colour picture_colour_at(Cell cell)
{
    return ui::model().pictures().get(PICTURE_ICON).pixel(cell.x, cell.y) & 0xFFFFFFu;
}

// The zoom view with a box of the index's colour on the cell; without a cell, plain.
void draw_icon_zoom_pixel(const IconEditor& editor, std::optional<Cell> cell, int index)
{
    ui::Model& m = ui::model();
    m.pictures().copy(PICTURE_ICON_ZOOM, PICTURE_ICON_OVERLAY);
    if (cell) {
        const int zoom = icon_geometry(editor.kind).zoom;
        ui::Drawing drawing = ui::draw_on_picture(PICTURE_ICON_OVERLAY);
        if (drawing.valid())
            drawing.box(zoom * cell->x, zoom * cell->y, zoom, zoom, colour_of(editor, index));
    }
    m.set_canvas_picture(CANVAS_ICON_ZOOM, m.pictures().get(PICTURE_ICON_OVERLAY));
}

void commit_picture()
{
    ui::model().pictures().copy(PICTURE_ICON, PICTURE_ICON_COMMITTED);
}

void on_pointer_move(IconEditor& editor, const ui::Event& event)
{
    if (editor.tool == IconTool::NONE)
        return;
    drop_icon_preview(editor);
    const Cell cell = zoom_cell(editor.kind, event.x, event.y);
    editor.cursor = cell;
    if (editor.last_cell == cell)
        return;
    editor.last_cell = cell;
    if (editor.tool == IconTool::PEN && editor.pen_down) {
        paint_cell(editor, cell, editor.selected);
        show_icon_editor_zoom(editor);
    } else if (editor.tool == IconTool::PEN) {
        draw_icon_zoom_pixel(editor, cell, editor.selected);
    } else if (editor.tool == IconTool::PASTE) {
        show_paste_preview(editor, cell);
    }
}

void on_left_down(IconEditor& editor, Cell cell)
{
    ui::Model& m = ui::model();
    if (editor.tool != IconTool::PEN)
        editor.pen_down = false;
    if (editor.tool == IconTool::PEN) {
        editor.pen_down = true;
        const ui::Colour here = picture_colour_at(cell);
        if (here != (colour_of(editor, editor.selected) & 0xFFFFFFu)) {
            if (const auto index = first_index_of(row_colours(editor.row), here)) {
                editor.right_index = *index;
                m.set_control_picture(IMAGE_ICON_RIGHT, FIRST_ICON_SWATCH_PICTURE + *index);
            }
        }
        paint_cell(editor, cell, editor.selected);
        show_icon_editor_zoom(editor);
    } else if (editor.tool == IconTool::FILL) {
        m.pictures().copy(PICTURE_ICON, PICTURE_ICON_SCRATCH);
        const ui::Colour colour = colour_of(editor, editor.selected);
        if (picture_colour_at(cell) != (colour & 0xFFFFFFu)) {
            m.pictures().copy(PICTURE_ICON_SCRATCH, PICTURE_ICON_UNDO);
            editor.backup = editor.pixels;
            {
                ui::Drawing drawing = ui::draw_on_picture(PICTURE_ICON);
                if (drawing.valid())
                    drawing.flood_fill(cell.x, cell.y, colour);
            }
            editor.pixels.flood_fill(cell.x, cell.y, editor.selected);
        }
        commit_picture();
        show_icon_editor_zoom(editor);
    } else if (editor.tool == IconTool::PASTE) {
        stamp_clipboard_picture(editor, cell);
    }
}

void on_right_down(IconEditor& editor, Cell cell)
{
    if (editor.tool == IconTool::PEN) {
        paint_cell(editor, cell, editor.right_index);
        commit_picture();
        show_icon_editor_zoom(editor);
    } else if (editor.tool == IconTool::FILL) {
        editor.pixels = editor.backup;
        ui::PictureTable& pictures = ui::model().pictures();
        pictures.copy(PICTURE_ICON_UNDO, PICTURE_ICON);
        commit_picture();
        show_icon_editor_zoom(editor);
    }
}

void on_zoom_canvas(IconEditor& editor, const ui::Event& event)
{
    const Cell cell = zoom_cell(editor.kind, event.x, event.y);
    switch (event.type) {
    case ui::TYPE_MOUSE_MOVE:
        on_pointer_move(editor, event);
        break;
    case ui::TYPE_MOUSE_LEAVE:
        editor.cursor = {};
        editor.last_cell.reset();
        draw_icon_zoom_pixel(editor, std::nullopt, 0);
        break;
    case ui::TYPE_LEFT_DOWN:
        on_left_down(editor, cell);
        break;
    case ui::TYPE_LEFT_UP:
        if (editor.tool == IconTool::PEN)
            commit_picture();
        editor.pen_down = false;
        break;
    case ui::TYPE_RIGHT_DOWN:
        on_right_down(editor, cell);
        break;
    default:
        break;
    }
}

void on_swatch(IconEditor& editor, int index, int type)
{
    if (type == ui::TYPE_LEFT_CLICK) {
        select_swatch(editor, index);
    } else if (type == ui::TYPE_RIGHT_CLICK) {
        editor.right_clicked_colour = row_colours(editor.row)[std::size_t(index)];
        ui::model().menus().show_popup_menu(MENU_ICON_COPY_COLOUR, WINDOW_ICON_EDITOR);
    }
}

void on_control(IconEditor& editor, const ui::Event& event)
{
    const int control = event.control;
    if (control == CANVAS_ICON_ZOOM) {
        on_zoom_canvas(editor, event);
    } else if (control >= FIRST_ICON_SWATCH && control < FIRST_ICON_SWATCH + 16) {
        on_swatch(editor, control - FIRST_ICON_SWATCH, event.type);
    } else if (control == FRAME_ICON_TOOL) {
        // The highlight lies over its tool's button and takes its clicks.
        const int buttons[] = {ui::NONE, BUTTON_ICON_PEN, BUTTON_ICON_FILL, BUTTON_ICON_PASTE,
                               BUTTON_ICON_PASTE_PALETTE};
        ui::Event on_button = event;
        on_button.control = buttons[int(editor.tool)];
        if (on_button.control != ui::NONE)
            on_control(editor, on_button);
    } else if (control == FRAME_ICON_SWATCH) {
        // The frame lies over the selected swatch and may take its clicks.
        on_swatch(editor, editor.selected, event.type);
    } else if (handle_icon_colour_event(editor, event)) {
        return;
    } else if (event.type != ui::TYPE_LEFT_CLICK) {
        return;
    } else if (control == BUTTON_ICON_PEN) {
        choose_tool(editor, IconTool::PEN);
    } else if (control == BUTTON_ICON_FILL) {
        choose_tool(editor, IconTool::FILL);
    } else if (control == BUTTON_ICON_COPY) {
        copy_icon_to_clipboard(editor);
    } else if (control == BUTTON_ICON_PASTE) {
        take_clipboard_for_paste(editor);
    } else if (control == BUTTON_ICON_PASTE_PALETTE && editor.kind == IconKind::LARGE) {
        paste_icon_with_palette(editor);
    } else if (control == BUTTON_ICON_SAVE) {
        save_icon_editor(editor);
    }
}

} // namespace

void frame_selected_icon_swatch(const IconEditor& editor)
{
    frame_over(FRAME_ICON_SWATCH, FIRST_ICON_SWATCH + editor.selected,
               FIRST_ICON_SWATCH_PICTURE + editor.selected, 24, 24, 2, 2);
}

void remove_icon_tool(IconEditor& editor)
{
    editor.tool = IconTool::NONE;
    ui::Model& m = ui::model();
    m.free_control(FRAME_ICON_TOOL);
    m.set_control_cursor(CANVAS_ICON_ZOOM, CURSOR_DEFAULT);
}

void highlight_icon_tool(int button)
{
    highlight_tool(button);
}

void draw_icon_editor_image(const IconEditor& editor, int row)
{
    ui::Drawing drawing = ui::draw_on_picture(PICTURE_ICON);
    if (!drawing.valid())
        return;
    drawing.box(0, 0, drawing.width(), drawing.height(), ui::rgb(0, 0, 0));
    const auto& colours = row_colours(row);
    for (int y = 0; y < editor.pixels.height(); ++y)
        for (int x = 0; x < editor.pixels.width(); ++x)
            drawing.plot(x, y, colours[std::size_t(editor.pixels.at(x, y))] | 0xFF000000u);
}

void show_icon_editor_zoom(const IconEditor& editor)
{
    ui::Model& m = ui::model();
    const IconGeometry g = icon_geometry(editor.kind);
    const ui::Picture picture = m.pictures().get(PICTURE_ICON);
    m.pictures().set(
        PICTURE_ICON_ZOOM,
        ui::resize_picture(picture, g.width * g.zoom, g.height * g.zoom, ui::ResizeMode::NEAREST));
    m.set_canvas_picture(CANVAS_ICON_ACTUAL, picture);
    m.set_canvas_picture(CANVAS_ICON_ZOOM, m.pictures().get(PICTURE_ICON_ZOOM));
}

void icon_editor_status(const std::string& text, bool refuse)
{
    if (refuse)
        audio::play_sound(audio::REFUSAL_SOUND);
    ui::model().set_status_text(WINDOW_ICON_EDITOR, 0, text);
}

bool open_icon_editor(IconEditor& editor, IconRecordKind record_kind, IconKind kind, int record,
                      int row)
{
    if (!is_record_valid(record_kind, record) || row < 0 || row >= objgfx::GAME_PALETTE_ROWS)
        return false;
    editor = IconEditor{};
    editor.record_kind = record_kind;
    editor.kind = kind;
    editor.record = record;
    editor.row = row;
    // Sized and cleared for the kind at every opening: nothing of an earlier picture is kept.
    editor.pixels = IconPixels(kind);
    editor.backup = editor.pixels;
    if (kind == IconKind::LARGE) {
        PaletteSelection& selection = palette_selection();
        selection.palette_row = std::uint8_t(row);
        selection.colour_index = 0;
        selection.colour = row_colours(row)[0];
        selection.swatch_gadget = FIRST_ICON_SWATCH;
        selection.swatch_image = FIRST_ICON_SWATCH_PICTURE;
    }
    create_images(editor);
    ui::Model& m = ui::model();
    const Layout l = layout_of(kind);
    if (!open_tool_window(WINDOW_ICON_EDITOR, l.width, l.height, "Icon Editor"))
        return false;
    m.set_status_bar(WINDOW_ICON_EDITOR, {-1});
    create_controls(editor);
    const objgfx::IconRecord& icons = record_of(editor);
    load_icon_editor_file(editor,
                          kind == IconKind::SMALL ? icons.small_icon_path : icons.large_icon_path);
    editor.backup = editor.pixels;
    m.pictures().copy(PICTURE_ICON, PICTURE_ICON_UNDO);
    show_icon_editor_zoom(editor);
    select_swatch(editor, 0);
    if (kind == IconKind::LARGE)
        create_icon_colour_controls(editor);
    m.activate_window(WINDOW_ICON_EDITOR);
    return true;
}

void save_icon_editor(IconEditor& editor)
{
    ui::Model& m = ui::model();
    m.enable_window(WINDOW_ICON_EDITOR, false);
    m.pictures().copy(PICTURE_ICON_COMMITTED, PICTURE_ICON);
    editor.preview = false;
    show_icon_editor_zoom(editor);
    objgfx::IconRecord& icons = record_of(editor);
    const bool small = editor.kind == IconKind::SMALL;
    const std::string& picture_path = small ? icons.small_icon_path : icons.large_icon_path;
    const auto write = [](const std::string& tree_path, const std::string& bytes) {
        if (!buildtree::write_tree_bytes(tree_path, bytes)) {
            icon_editor_status("Cant rewrite file | Не могу перезаписать файл", true);
            return false;
        }
        return true;
    };
    const ui::Picture picture = m.pictures().get(PICTURE_ICON);
    bool saved = false;
    if (write(picture_path, editor.pixels.file_bytes())) {
        if (small) {
            icons.small_icon_image = ui::resize_picture(picture, 64, 48, ui::ResizeMode::NEAREST);
            saved = true;
        } else if (write(icons.large_icon_palette_path,
                         palette_file_bytes(row_colours(editor.row), row_words(editor.row)))) {
            icons.large_icon_colors = row_colours(editor.row);
            icons.large_icon_words = row_words(editor.row);
            icons.large_icon_image = picture;
            saved = true;
        }
    }
    if (saved) {
        if (editor.on_saved)
            editor.on_saved();
        icon_editor_status("Save done | Сохранение произведено", false);
    }
    m.enable_window(WINDOW_ICON_EDITOR, true);
}

void handle_icon_editor_event(IconEditor& editor, const ui::Event& event)
{
    if (event.kind == ui::EVENT_MENU) {
        if (event.menu_item == ITEM_ICON_COPY_COLOUR)
            state().clipboard_colour = editor.right_clicked_colour;
        else if (event.menu_item == ITEM_ICON_PASTE_COLOUR && editor.kind == IconKind::LARGE)
            take_edited_colour(editor, state().clipboard_colour);
        return;
    }
    if (event.window != WINDOW_ICON_EDITOR)
        return;
    if (event.kind == ui::EVENT_CLOSE_WINDOW)
        editor.quit = true;
    else if (event.kind == ui::EVENT_CONTROL)
        on_control(editor, event);
}

void close_icon_editor(IconEditor&)
{
    close_tool_window(WINDOW_ICON_EDITOR);
}

int run_icon_editor(IconRecordKind record_kind, IconKind kind, int record, int row,
                    std::function<void()> on_saved)
{
    IconEditor editor;
    if (open_icon_editor(editor, record_kind, kind, record, row)) {
        editor.on_saved = std::move(on_saved);
        run_tool_window_loop(editor.quit, [&editor](const ui::Event& event) {
            handle_icon_editor_event(editor, event);
        });
    }
    close_icon_editor(editor);
    return 0;
}

void open_record_icon(IconRecordKind record_kind, IconKind kind, int record,
                      std::function<void()> on_saved)
{
    if (!is_record_valid(record_kind, record))
        return;
    objgfx::State& gfx = objgfx::state();
    const objgfx::IconRecord& icons = record_kind == IconRecordKind::BUILDING
                                          ? gfx.building_icons[std::size_t(record)]
                                          : gfx.unit_icons[std::size_t(record)];
    const std::string& path =
        kind == IconKind::SMALL ? icons.small_icon_path : icons.large_icon_path;
    if (path.empty())
        return;
    int row = int(icons.icon_palette_type);
    if (kind == IconKind::LARGE) {
        gfx.game_palettes[LARGE_PICTURE_ROW].colours = icons.large_icon_colors;
        gfx.game_palettes[LARGE_PICTURE_ROW].file_words = icons.large_icon_words;
        row = LARGE_PICTURE_ROW;
    }
    if (row >= objgfx::GAME_PALETTE_ROWS)
        row = 0;
    run_icon_editor(record_kind, kind, record, row, std::move(on_saved));
}

} // namespace shell
