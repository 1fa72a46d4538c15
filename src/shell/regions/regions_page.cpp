// The Regions tab: its controls and the handlers of its graphics half.
#include "shell/regions/regions_page.h"

#include "maps/region_files.h"
#include "maps/region_map_view.h"
#include "maps/region_pictures.h"
#include "maps/state.h"
#include "objgfx/state.h"
#include "platform/audio/sounds.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "screens/importer_picture.h"
#include "shell/app/colour_menus.h"
#include "shell/app/kit/save_question.h"
#include "shell/app/kit/tool_pictures.h"
#include "shell/app/main_window.h"
#include "shell/app/mentats_panel.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/page_switch.h"
#include "shell/app/problems_view.h"
#include "shell/app/state.h"
#include "shell/regions/region_block_dialog.h"
#include "shell/regions/region_missions.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace shell {

namespace {

constexpr int CHECK_SHADOW = CHECK_REGION_SHADOW;
constexpr int CANVAS_MAP = CANVAS_REGION_MAP;
constexpr int CANVAS_BLOCK = CANVAS_REGION_BLOCK;
constexpr int CANVAS_ZOOM = CANVAS_REGION_ZOOM;
constexpr int FIRST_CELL = FIRST_REGION_SWATCH;
constexpr int ZOOM = maps::REGION_ZOOM_FACTOR;
constexpr int SQUARE = maps::REGION_ZOOM_SQUARE;

constexpr int CELL_Y = 527;
constexpr int CELL_STEP = 14;
constexpr int KEY_BUTTON_X = 260;
constexpr int KEY_BUTTON_Y = 32;
constexpr int KEY_BUTTON_STEP = 22;
constexpr int TOOL_X = 371;
constexpr int TOOL_Y = 434;
constexpr int TOOL_STEP = 26;
// The block editor is centred on this point of the tab.
constexpr int EDITOR_LEFT = 419;
constexpr int EDITOR_TOP = 344;

constexpr std::array<const char*, 6> PALETTE_ROW_NAMES = {"earth", "hark", "atr",
                                                          "ord",   "srd",  "frm"};

struct ToolButton {
    int control;
    int picture;
    int tool;   // the tool it chooses; TOOL_NONE for copy and undo
    int cursor; // of the block editor
};
constexpr std::array<ToolButton, 6> TOOL_BUTTONS = {{
    {TOOL_REGION_PENCIL, PICTURE_PEN_BUTTON, TOOL_PENCIL, CURSOR_PEN},
    {TOOL_REGION_FILL, PICTURE_FILL_BUTTON, TOOL_FILL, CURSOR_FILL},
    {TOOL_REGION_COPY, PICTURE_COPY_BUTTON, TOOL_NONE, ui::NONE},
    {TOOL_REGION_STAMP, 1947, TOOL_STAMP, CURSOR_PASTE},
    {TOOL_REGION_SHIFT, PICTURE_MOVE_BUTTON, TOOL_SHIFT, CURSOR_MOVE},
    {BUTTON_REGION_UNDO_BLOCK, 26, TOOL_NONE, ui::NONE},
}};

maps::Regions& regions()
{
    return maps::state().regions;
}

ui::Colour edited_colour(int index)
{
    return maps::edited_region_colours()[static_cast<std::size_t>(index & 15)] & 0xFFFFFFu;
}

void redraw(RegionsPageState& page)
{
    ui::Model& m = ui::model();
    const bool block_view = m.control_exists(CANVAS_BLOCK);
    ui::Picture block_zoom;
    {
        ui::Drawing canvas = ui::draw_on_canvas(CANVAS_MAP);
        block_zoom = maps::draw_region_map_view(canvas, page.part, page.block, block_view,
                                                m.state(CHECK_SHADOW) == 1);
    }
    if (block_view && !block_zoom.empty()) {
        m.set_canvas_picture(CANVAS_BLOCK, std::move(block_zoom));
    }
}

void paint_cell(int control, ui::Colour colour)
{
    ui::Drawing cell = ui::draw_on_canvas(control);
    if (cell.valid()) {
        cell.box(0, 0, cell.width(), cell.height(), colour);
    }
}

void paint_cells()
{
    const auto& row = regions().palettes[static_cast<std::size_t>(regions().current_house)];
    for (int c = 0; c < maps::REGION_PALETTE_COLOURS; ++c) {
        paint_cell(FIRST_CELL + c, row.colours[static_cast<std::size_t>(c)]);
    }
    paint_cell(CELL_REGION_BLACK, 0);
}

void mark(int frame, int control, int margin)
{
    const ui::Control* c = ui::model().find_control(control);
    if (c) {
        ui::model().resize_control(frame, c->rect.x - margin, c->rect.y - margin,
                                   c->rect.width + 2 * margin, c->rect.height + 2 * margin);
    }
}

void select_colour(RegionsPageState& page, int index)
{
    page.selected_colour = index;
    mark(FRAME_REGION_CELL, index == 15 ? CELL_REGION_BLACK : FIRST_CELL + index, 2);
}

void fill_pending_swatch(RegionsPageState& page, ui::Colour colour)
{
    page.pending_colour = colour;
    paint_cell(CANVAS_REGION_PENDING, colour);
}

// ---- Block list and block editor ----

// Rows for blocks first..last of the part under edit, added at the list's end.
void list_blocks(int first, int last)
{
    ui::Model& m = ui::model();
    const maps::RegionPart& part = regions().editor_state;
    for (int b = first; b <= last; ++b) {
        const maps::RegionBlock& block = part.blocks[static_cast<std::size_t>(b)];
        m.add_item(LIST_REGION_BLOCKS, -1,
                   std::to_string(b) + "\n" + std::to_string(block.x) + "\n" +
                       std::to_string(block.y) + "\n" + std::to_string(block.size_code));
    }
}

void refill_block_list()
{
    ui::model().clear_items(LIST_REGION_BLOCKS);
    list_blocks(1, regions().editor_state.last_block() - 1);
}

void choose_tool(RegionsPageState& page, int tool, int button, int cursor)
{
    page.tool = tool;
    ui::Model& m = ui::model();
    m.show_control(FRAME_REGION_TOOL, tool != TOOL_NONE);
    if (tool != TOOL_NONE) {
        mark(FRAME_REGION_TOOL, button, 2);
    }
    if (m.control_exists(CANVAS_BLOCK)) {
        m.set_control_cursor(CANVAS_BLOCK, cursor);
    }
}

void free_block_editor(RegionsPageState& page)
{
    ui::model().free_control(CANVAS_BLOCK);
    choose_tool(page, TOOL_NONE, ui::NONE, ui::NONE);
}

void create_block_editor(RegionsPageState& page)
{
    ui::Model& m = ui::model();
    m.free_control(CANVAS_BLOCK);
    const maps::RegionPart& part = regions().editor_state;
    if (page.block < 1 || page.block >= part.last_block()) {
        return;
    }
    const maps::RegionBlock& block = part.blocks[static_cast<std::size_t>(page.block)];
    const int w = block.width() * ZOOM;
    const int h = block.height() * ZOOM;
    open_mentats_tab(TAB_REGIONS);
    m.create_control(CANVAS_BLOCK, ui::ControlKind::CANVAS, EDITOR_LEFT + (32 - w) / 2,
                     EDITOR_TOP + (32 - h) / 2, w, h);
    m.close_container();
    m.set_state(COMBO_REGION_BLOCK_SIZE_CODE, block.size_code);
    const ToolButton* tool =
        std::find_if(TOOL_BUTTONS.begin(), TOOL_BUTTONS.end(),
                     [&page](const ToolButton& t) { return t.tool == page.tool; });
    m.set_control_cursor(CANVAS_BLOCK, tool != TOOL_BUTTONS.end() ? tool->cursor : ui::NONE);
}

void choose_part(RegionsPageState& page)
{
    ui::Model& m = ui::model();
    refresh_region_drawing_copy();
    const int row = m.state(LIST_REGION_PARTS);
    free_block_editor(page);
    page.block = -1;
    enable_region_editor_gadgets(1);
    if (row < 0) {
        page.part = 0;
        m.clear_items(LIST_REGION_BLOCKS);
        redraw(page);
        return;
    }
    page.part = row + 1;
    regions().editor_state = regions().parts[static_cast<std::size_t>(page.part)];
    regions().editor_state_2 = regions().editor_state;
    refill_block_list();
    redraw(page);
}

// The parts list chose another part: the part under edit, with edits, is saved or dropped as the
// user answers, or kept with the list back on it.
void switch_part(RegionsPageState& page)
{
    ui::Model& m = ui::model();
    const int chosen = m.state(LIST_REGION_PARTS);
    if (chosen != page.part - 1 && region_part_unsaved(page)) {
        m.set_state(LIST_REGION_PARTS, page.part - 1);
        const std::string& label = regions().parts[static_cast<std::size_t>(page.part)].label;
        switch (ask_to_save_changes("region part " + label, "части региона " + label)) {
        case ui::MessageAnswer::YES:
            if (!save_region_graphics_page(page))
                return;
            redraw_region_missions();
            break;
        case ui::MessageAnswer::NO:
            break;
        default:
            return;
        }
        m.set_state(LIST_REGION_PARTS, chosen);
    }
    choose_part(page);
}

void choose_block(RegionsPageState& page)
{
    ui::Model& m = ui::model();
    const int row = m.state(LIST_REGION_BLOCKS);
    if (page.part < 1 || row < 0) {
        return;
    }
    page.block = row + 1;
    enable_region_editor_gadgets(0);
    const maps::RegionPart& part = regions().editor_state;
    if (page.block < part.last_block()) {
        page.block_backup = part.blocks[static_cast<std::size_t>(page.block)];
    }
    create_block_editor(page);
    redraw(page);
}

void show_block_picture(const ui::Picture& overlay, int x, int y, ui::Colour key)
{
    ui::Picture shown = ui::model().pictures().get(maps::PICTURE_REGION_BLOCK_ZOOM);
    if (shown.empty()) {
        return;
    }
    ui::Drawing drawing(shown);
    if (!overlay.empty()) {
        drawing.draw_picture_key(overlay, x, y, key);
    }
    ui::model().set_canvas_picture(CANVAS_BLOCK, std::move(shown));
}

// The stamp at zoom 4, the pixels it leaves alone in the key colour.
ui::Picture stamp_picture(RegionsPageState& page, ui::Colour key)
{
    const auto& stamp = page.stamp;
    if (stamp.empty() || stamp[0].empty()) {
        return {};
    }
    ui::Picture picture(static_cast<int>(stamp.size()) * ZOOM,
                        static_cast<int>(stamp[0].size()) * ZOOM, 24, key);
    ui::Drawing drawing(picture);
    for (std::size_t x = 0; x < stamp.size(); ++x) {
        for (std::size_t y = 0; y < stamp[x].size(); ++y) {
            if (stamp[x][y] != 0) {
                drawing.box(static_cast<int>(x) * ZOOM, static_cast<int>(y) * ZOOM, ZOOM, ZOOM,
                            edited_colour(stamp[x][y]));
            }
        }
    }
    return picture;
}

void show_hover(RegionsPageState& page)
{
    if (page.tool == TOOL_PENCIL) {
        ui::Picture box(ZOOM, ZOOM, 24, edited_colour(page.selected_colour));
        show_block_picture(box, page.hover_x * ZOOM, page.hover_y * ZOOM, ui::NO_COLOUR);
    } else if (page.tool == TOOL_STAMP) {
        // A key no region colour can take: its low bits are below the Mega Drive's levels.
        constexpr ui::Colour KEY = 0x010203;
        show_block_picture(stamp_picture(page, KEY), page.hover_x * ZOOM, page.hover_y * ZOOM, KEY);
    }
}

void show_shifted(RegionsPageState& page)
{
    const ui::Picture block = ui::model().pictures().get(maps::PICTURE_REGION_BLOCK_ZOOM);
    if (block.empty()) {
        return;
    }
    ui::Picture shown(block.width(), block.height(), 24, regions().pick_colour);
    ui::Drawing(shown).draw_picture(block, page.drag_total_x * ZOOM, page.drag_total_y * ZOOM);
    ui::model().set_canvas_picture(CANVAS_BLOCK, std::move(shown));
}

// The block editor after a tool: the part, the map and the editor drawn anew.
void after_edit(RegionsPageState& page)
{
    redraw(page);
    show_hover(page);
}

void pick_colour_under(RegionsPageState& page, int x, int y)
{
    const maps::RegionPart& part = regions().editor_state;
    if (page.block < 1 || page.block >= part.last_block()) {
        return;
    }
    const maps::RegionBlock& block = part.blocks[static_cast<std::size_t>(page.block)];
    if (x >= block.width() || y >= block.height()) {
        return;
    }
    const ui::Colour under =
        edited_colour(block.pixels[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]);
    const auto& row = regions().palettes[static_cast<std::size_t>(regions().current_house)];
    for (int c = 0; c < maps::REGION_PALETTE_COLOURS; ++c) {
        if ((row.colours[static_cast<std::size_t>(c)] & 0xFFFFFFu) == under) {
            select_colour(page, c);
            return;
        }
    }
    if ((row.colours[15] & 0xFFFFFFu) == under) {
        select_colour(page, 15);
    }
}

void on_block_editor(RegionsPageState& page, const ui::Event& event)
{
    const maps::RegionPart& part = regions().editor_state;
    if (page.block < 1 || page.block >= part.last_block()) {
        return;
    }
    const maps::RegionBlock& block = part.blocks[static_cast<std::size_t>(page.block)];
    const int x = std::clamp(event.x / ZOOM, 0, std::max(0, block.width() - 1));
    const int y = std::clamp(event.y / ZOOM, 0, std::max(0, block.height() - 1));
    ui::Model& m = ui::model();
    switch (event.type) {
    case ui::TYPE_MOUSE_MOVE:
        if (page.shifting) {
            page.drag_total_x = x - page.drag_last_x;
            page.drag_total_y = y - page.drag_last_y;
            show_shifted(page);
        } else if (x != page.hover_x || y != page.hover_y) {
            page.hover_x = x;
            page.hover_y = y;
            show_hover(page);
        }
        break;
    case ui::TYPE_MOUSE_LEAVE:
        page.hover_x = -1;
        page.hover_y = -1;
        if (!page.shifting) {
            show_block_picture({}, 0, 0, ui::NO_COLOUR);
        }
        break;
    // The press carries the place; the click that follows it does not.
    case ui::TYPE_RIGHT_DOWN:
        if (page.tool == TOOL_PENCIL) {
            pick_colour_under(page, x, y);
        }
        break;
    case ui::TYPE_LEFT_DOWN:
        if (page.tool == TOOL_PENCIL) {
            pencil_region_pixel(page, x, y);
            after_edit(page);
        } else if (page.tool == TOOL_FILL) {
            fill_region_pixels(page, x, y);
            after_edit(page);
        } else if (page.tool == TOOL_STAMP) {
            stamp_region_block(page, x, y);
            after_edit(page);
        } else if (page.tool == TOOL_SHIFT) {
            page.shifting = true;
            page.drag_last_x = x;
            page.drag_last_y = y;
            page.drag_total_x = 0;
            page.drag_total_y = 0;
            m.set_control_cursor(CANVAS_BLOCK, CURSOR_DRAGGING);
        }
        break;
    case ui::TYPE_LEFT_UP:
        if (page.shifting) {
            page.shifting = false;
            shift_region_block(page, page.drag_total_x, page.drag_total_y);
            page.drag_total_x = 0;
            page.drag_total_y = 0;
            m.set_control_cursor(CANVAS_BLOCK, CURSOR_MOVE);
            after_edit(page);
        }
        break;
    default:
        break;
    }
}

void on_tool(RegionsPageState& page, const ToolButton& button)
{
    ui::Model& m = ui::model();
    if (button.control == TOOL_REGION_COPY) {
        choose_tool(page, TOOL_NONE, ui::NONE, ui::NONE);
        const ui::Picture block = m.pictures().get(maps::PICTURE_REGION_BLOCK);
        if (!block.empty()) {
            ui::Picture opaque = block;
            opaque.set_depth(24);
            m.clipboard().set_picture(opaque);
        }
        return;
    }
    if (button.control == BUTTON_REGION_UNDO_BLOCK) {
        undo_region_block(page);
        create_block_editor(page);
        redraw(page);
        return;
    }
    if (button.tool == TOOL_STAMP) {
        prepare_region_stamp(page, m.clipboard().picture());
        if (page.stamp.empty()) {
            audio::play_sound(audio::REFUSAL_SOUND);
            choose_tool(page, TOOL_NONE, ui::NONE, ui::NONE);
            return;
        }
    }
    choose_tool(page, button.tool, button.control, button.cursor);
}

// ---- Map canvas ----

void on_map_canvas(RegionsPageState& page, const ui::Event& event)
{
    ui::Model& m = ui::model();
    if (event.type == ui::TYPE_MOUSE_MOVE) {
        if (page.dragging_block) {
            drag_region_block(page, event.x - page.drag_last_x, event.y - page.drag_last_y, false);
            page.drag_last_x = event.x;
            page.drag_last_y = event.y;
            redraw(page);
        }
        ui::Picture zoomed = maps::zoom_region_canvas(
            m.canvas_picture(CANVAS_MAP), std::clamp(event.x - SQUARE / 2, 0, 320 - SQUARE),
            std::clamp(event.y - SQUARE / 2, 0, 224 - SQUARE));
        if (!zoomed.empty()) {
            m.set_canvas_picture(CANVAS_ZOOM, std::move(zoomed));
        }
    } else if (event.type == ui::TYPE_LEFT_DOWN && page.part > 0 && page.block > 0) {
        m.enable_control(LIST_REGION_BLOCKS, false);
        regions().editor_state_2 = regions().editor_state;
        page.dragging_block = true;
        page.drag_last_x = event.x;
        page.drag_last_y = event.y;
        page.drag_total_x = 0;
        page.drag_total_y = 0;
        m.set_control_cursor(CANVAS_MAP, CURSOR_DRAGGING);
    } else if (event.type == ui::TYPE_LEFT_UP && page.dragging_block) {
        page.dragging_block = false;
        drag_region_block(page, event.x - page.drag_last_x, event.y - page.drag_last_y, true);
        m.enable_control(LIST_REGION_BLOCKS, true);
        m.set_control_cursor(CANVAS_MAP, ui::NONE);
        redraw(page);
    }
}

// ---- Blocks: add, delete, undo, size ----

void add_block(RegionsPageState& page)
{
    if (page.part < 1) {
        return;
    }
    run_region_add_block_dialog();
    redraw(page);
}

void delete_block(RegionsPageState& page)
{
    maps::RegionPart& part = regions().editor_state;
    if (page.block < 1 || page.block >= part.last_block()) {
        return;
    }
    regions().editor_state_2 = part;
    part.blocks.erase(part.blocks.begin() + page.block);
    ui::model().remove_item(LIST_REGION_BLOCKS, page.block - 1);
    // The rows after it are numbered anew.
    for (int b = page.block; b < part.last_block(); ++b) {
        ui::model().set_item_text(LIST_REGION_BLOCKS, b - 1, 0, std::to_string(b));
    }
    free_block_editor(page);
    page.block = -1;
    ui::model().set_state(LIST_REGION_BLOCKS, -1);
    enable_region_editor_gadgets(1);
    redraw(page);
}

void undo_part(RegionsPageState& page)
{
    if (page.part < 1) {
        return;
    }
    regions().editor_state = regions().editor_state_2;
    free_block_editor(page);
    page.block = -1;
    enable_region_editor_gadgets(1);
    refill_block_list();
    redraw(page);
}

// The picture importer adds blocks to the part under edit, and may replace its palette.
void import_picture(RegionsPageState& page)
{
    if (page.part < 1) {
        audio::play_sound(audio::REFUSAL_SOUND);
        return;
    }
    refresh_region_drawing_copy();
    state().registry.need<iface::GfxImporter>().run(screens::IMPORT_REGION, regions().pick_colour,
                                                    0, 0);
    refresh_region_drawing_copy();
    ui::model().set_state(LIST_REGION_BLOCKS, -1);
    paint_cells();
    ui::post_control_event(MAIN_WINDOW, LIST_REGION_BLOCKS, ui::TYPE_CHANGE);
}

void change_size(RegionsPageState& page)
{
    const int code = ui::model().state(COMBO_REGION_BLOCK_SIZE_CODE);
    if (code < 0) {
        return;
    }
    resize_region_block(page, static_cast<std::uint8_t>(code));
    create_block_editor(page);
    redraw(page);
}

// ---- Colours ----

void choose_key_colour(RegionsPageState& page, int button)
{
    const int k = button - FIRST_REGION_KEY_BUTTON;
    regions().pick_colour = REGION_KEY_COLOURS[k];
    mark(FRAME_REGION_KEY_CHOICE, button, 2);
    refresh_region_drawing_copy();
    paint_cells();
    redraw(page);
    redraw_region_missions();
}

void on_cell(RegionsPageState& page, const ui::Event& event, int index)
{
    if (event.type == ui::TYPE_LEFT_CLICK) {
        select_colour(page, index);
        redraw(page);
    } else if (event.type == ui::TYPE_RIGHT_CLICK) {
        const auto& row = regions().palettes[static_cast<std::size_t>(regions().current_house)];
        page.rightclicked_colour =
            index == 15 ? 0 : row.colours[static_cast<std::size_t>(index)] & 0xFFFFFFu;
        ui::model().menus().show_popup_menu(MENU_REGION_COPY_COLOUR, MAIN_WINDOW);
    }
}

void preview_colour(RegionsPageState& page, ui::Colour colour)
{
    maps::Regions& r = regions();
    r.composed_picture_palettes[static_cast<std::size_t>(r.current_house)]
        .colours[static_cast<std::size_t>(page.selected_colour)] = colour;
    redraw(page);
}

void on_picker(RegionsPageState& page, const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_DOWN || page.selected_colour < 1 || page.selected_colour > 7) {
        return;
    }
    const ui::Picture picker = ui::model().pictures().get(PICTURE_REGION_PICKER);
    if (!picker.contains(event.x, event.y)) {
        return;
    }
    fill_pending_swatch(page, picker.pixel(event.x, event.y) & 0xFFFFFFu);
    preview_colour(page, page.pending_colour);
}

void send_colour(RegionsPageState& page)
{
    if (page.selected_colour > 7) {
        audio::play_sound(audio::REFUSAL_SOUND);
        return;
    }
    maps::Regions& r = regions();
    r.palettes[static_cast<std::size_t>(r.current_house)]
        .colours[static_cast<std::size_t>(page.selected_colour)] = page.pending_colour;
    refresh_region_drawing_copy();
    paint_cells();
    redraw(page);
}

void reload_palettes(RegionsPageState& page)
{
    if (ui::message_box("Attention | Внимание",
                        "Are you sure want to reload saved palete?\n\nВы уверены, что хотите "
                        "перезагрузить сохраненную палитру?",
                        ui::MessageButtons::YES_NO) != ui::MessageAnswer::YES) {
        return;
    }
    show_problems(maps::load_region_palettes());
    page.palettes_saved = maps::region_palette_lines(regions().palettes);
    refresh_region_drawing_copy();
    paint_cells();
    ui::model().set_state(LIST_REGION_BLOCKS, -1);
    ui::post_control_event(MAIN_WINDOW, LIST_REGION_BLOCKS, ui::TYPE_CHANGE);
}

void choose_palette_row(RegionsPageState& page, int item)
{
    maps::Regions& r = regions();
    r.current_house = item - ITEM_FIRST_REGION_PALETTE_ROW;
    ui::model().set_text(BUTTON_REGION_PALETTE_ROW,
                         PALETTE_ROW_NAMES[static_cast<std::size_t>(r.current_house)]);
    refresh_region_drawing_copy();
    paint_cells();
    redraw(page);
}

// ---- Controls ----

// A square made before the control it marks, so that only a rim of it shows around that control.
void marker(int number, int x, int y, int side)
{
    ui::Model& m = ui::model();
    m.create_control(number, ui::ControlKind::CANVAS, x, y, side, side);
    m.set_canvas_picture(number, ui::Picture(side, side, 24, ui::rgb(200, 40, 40)));
}

void create_graphics_controls()
{
    ui::Model& m = ui::model();
    m.create_control(FRAME_REGION_GRAPHICS, ui::ControlKind::FRAME, 10, 10, 535, 623,
                     "graphics | графика");
    m.create_control(CHECK_SHADOW, ui::ControlKind::CHECK_BOX, 30, 30, 150, 20,
                     "shadow | затенение");
    m.set_state(CHECK_SHADOW, 1);
    marker(FRAME_REGION_KEY_CHOICE, KEY_BUTTON_X - 2, KEY_BUTTON_Y - 2, 20);
    for (int k = 0; k < 3; ++k) {
        m.create_control(FIRST_REGION_KEY_BUTTON + k, ui::ControlKind::PICTURE_BUTTON,
                         KEY_BUTTON_X + KEY_BUTTON_STEP * k, KEY_BUTTON_Y, 16, 16);
        m.set_control_picture(FIRST_REGION_KEY_BUTTON + k, 1944 + k);
    }
    mark(FRAME_REGION_KEY_CHOICE, FIRST_REGION_KEY_BUTTON, 2);
    m.create_control(CANVAS_MAP, ui::ControlKind::CANVAS, 30, 55, 320, 224);
    m.create_control(CANVAS_ZOOM, ui::ControlKind::CANVAS, 370, 55, SQUARE * ZOOM, SQUARE * ZOOM);
    m.create_control(LIST_REGION_PARTS, ui::ControlKind::LIST, 30, 290, 121, 200);
    m.create_control(LIST_REGION_BLOCKS, ui::ControlKind::LIST_VIEW, 158, 290, 200, 200, "",
                     ui::OPTION_FULL_ROW_SELECT | ui::OPTION_ALWAYS_SHOW_SELECTION);
    const std::array<const char*, 4> columns = {"n", "xpos", "ypos", "size"};
    for (int c = 0; c < 4; ++c) {
        m.add_column(LIST_REGION_BLOCKS, c, columns[static_cast<std::size_t>(c)], c == 0 ? 35 : 50);
    }
    m.create_control(BUTTON_REGION_ADD_BLOCK, ui::ControlKind::BUTTON, 30, 497, 50, 22, "add");
    m.create_control(BUTTON_REGION_UNDO_PART, ui::ControlKind::PICTURE_BUTTON, 84, 497, 24, 22);
    m.set_control_picture(BUTTON_REGION_UNDO_PART, 26);
    m.create_control(BUTTON_REGION_DELETE_BLOCK, ui::ControlKind::BUTTON, 112, 497, 45, 22, "del");
    m.create_control(COMBO_REGION_BLOCK_SIZE_CODE, ui::ControlKind::COMBO, 162, 497, 80, 22);
    m.create_control(BUTTON_REGION_IMPORT, ui::ControlKind::PICTURE_BUTTON, 248, 497, 24, 22);
    m.set_control_picture(BUTTON_REGION_IMPORT, PICTURE_IMPORTER_CLIPBOARD_ICON);
    m.set_tooltip(BUTTON_REGION_IMPORT, "import picture | импорт картинки");
    for (int code = 0; code < 16; ++code) {
        m.add_item(COMBO_REGION_BLOCK_SIZE_CODE, -1, region_size_name(code));
    }
    marker(FRAME_REGION_CELL, 28, CELL_Y - 2, 14);
    for (int c = 0; c <= maps::REGION_PALETTE_COLOURS; ++c) {
        const int cell = c < maps::REGION_PALETTE_COLOURS ? FIRST_CELL + c : CELL_REGION_BLACK;
        m.create_control(cell, ui::ControlKind::CANVAS, 30 + CELL_STEP * c, CELL_Y, 10, 10);
    }
    m.create_control(BUTTON_REGION_PALETTE_RELOAD, ui::ControlKind::BUTTON, 165, 522, 55, 22,
                     "palrst");
    m.set_tooltip(BUTTON_REGION_PALETTE_RELOAD,
                  "Reload palete from file | Перезагрузить палитру из файла");
    m.create_control(BUTTON_REGION_PALETTE_ROW, ui::ControlKind::BUTTON, 225, 522, 60, 22,
                     PALETTE_ROW_NAMES[0]);
    m.create_control(BUTTON_REGION_SAVE_GRAPHICS, ui::ControlKind::BUTTON, 130, 550, 100, 50,
                     "save");
    marker(FRAME_REGION_TOOL, TOOL_X - 2, TOOL_Y - 2, 28);
    m.show_control(FRAME_REGION_TOOL, false);
    for (std::size_t k = 0; k < TOOL_BUTTONS.size(); ++k) {
        const ToolButton& t = TOOL_BUTTONS[k];
        m.create_control(t.control, ui::ControlKind::PICTURE_BUTTON,
                         TOOL_X + TOOL_STEP * static_cast<int>(k), TOOL_Y, 24, 24);
        m.set_control_picture(t.control, t.picture);
    }
    m.create_control(CANVAS_REGION_PENDING, ui::ControlKind::CANVAS, 371, 470, 20, 20);
    m.create_control(BUTTON_REGION_SEND, ui::ControlKind::PICTURE_BUTTON, 397, 473, 14, 14);
    m.set_control_picture(BUTTON_REGION_SEND, 914);
    m.create_control(CANVAS_REGION_PICKER, ui::ControlKind::CANVAS, 371, 500, 128, 64);
    m.set_canvas_picture(CANVAS_REGION_PICKER, m.pictures().get(PICTURE_REGION_PICKER));
}

// Picture 1976: the 512 Mega Drive colours, 4 x 4 pixels each, blue across in blocks.
void make_picker_picture()
{
    const std::vector<ui::Colour>& chart = state().md_colour_rgb;
    ui::Picture picker(128, 64, 24, 0);
    ui::Drawing drawing(picker);
    for (std::size_t k = 0; k < chart.size() && k < 512; ++k) {
        const int r = static_cast<int>(k) & 7;
        const int g = static_cast<int>(k) >> 3 & 7;
        const int b = static_cast<int>(k) >> 6;
        drawing.box((b % 4) * 32 + r * 4, (b / 4) * 32 + g * 4, 4, 4, chart[k]);
    }
    ui::model().pictures().set(PICTURE_REGION_PICKER, std::move(picker));
}

void create_palette_row_menu()
{
    ui::MenuTable& menus = ui::model().menus();
    menus.create_popup_menu(MENU_REGION_PALETTE_ROW);
    for (std::size_t k = 0; k < PALETTE_ROW_NAMES.size(); ++k) {
        menus.add_item(MENU_REGION_PALETTE_ROW, ITEM_FIRST_REGION_PALETTE_ROW + static_cast<int>(k),
                       PALETTE_ROW_NAMES[k]);
    }
}

void on_graphics_control(RegionsPageState& page, const ui::Event& event)
{
    const int c = event.control;
    const int t = event.type;
    const bool click = t == ui::TYPE_LEFT_CLICK;
    if (c == CANVAS_MAP) {
        on_map_canvas(page, event);
    } else if (c == CANVAS_BLOCK) {
        on_block_editor(page, event);
    } else if (c == LIST_REGION_PARTS && t == ui::TYPE_CHANGE) {
        switch_part(page);
    } else if (c == LIST_REGION_BLOCKS && t == ui::TYPE_CHANGE) {
        if (ui::model().state(LIST_REGION_BLOCKS) < 0) {
            free_block_editor(page);
            page.block = -1;
            enable_region_editor_gadgets(1);
            redraw(page);
        } else {
            choose_block(page);
        }
    } else if (c == CHECK_SHADOW && click) {
        redraw(page);
    } else if (c >= FIRST_REGION_KEY_BUTTON && c < FIRST_REGION_KEY_BUTTON + 3 && click) {
        choose_key_colour(page, c);
    } else if (c >= FIRST_CELL && c < FIRST_CELL + maps::REGION_PALETTE_COLOURS) {
        on_cell(page, event, c - FIRST_CELL);
    } else if (c == CELL_REGION_BLACK) {
        on_cell(page, event, 15);
    } else if (c == COMBO_REGION_BLOCK_SIZE_CODE && t == ui::TYPE_CHANGE) {
        change_size(page);
    } else if (c == BUTTON_REGION_ADD_BLOCK && click) {
        add_block(page);
    } else if (c == BUTTON_REGION_DELETE_BLOCK && click) {
        delete_block(page);
    } else if (c == BUTTON_REGION_UNDO_PART && click) {
        undo_part(page);
    } else if (c == BUTTON_REGION_IMPORT && click) {
        import_picture(page);
    } else if (c == CANVAS_REGION_PICKER) {
        on_picker(page, event);
    } else if (c == CANVAS_REGION_PENDING && t == ui::TYPE_RIGHT_CLICK) {
        if (page.selected_colour <= 7) {
            ui::model().menus().show_popup_menu(MENU_REGION_PASTE_COLOUR, MAIN_WINDOW);
        } else {
            audio::play_sound(audio::REFUSAL_SOUND);
        }
    } else if (c == BUTTON_REGION_SEND && click) {
        send_colour(page);
    } else if (c == BUTTON_REGION_PALETTE_RELOAD && click) {
        reload_palettes(page);
    } else if (c == BUTTON_REGION_PALETTE_ROW && click) {
        ui::model().menus().show_popup_menu(MENU_REGION_PALETTE_ROW, MAIN_WINDOW);
    } else if (c == BUTTON_REGION_SAVE_GRAPHICS && click) {
        if (save_region_graphics_page(page)) {
            redraw_region_missions();
        }
    } else if (click) {
        const auto* tool = std::find_if(TOOL_BUTTONS.begin(), TOOL_BUTTONS.end(),
                                        [c](const ToolButton& b) { return b.control == c; });
        if (tool != TOOL_BUTTONS.end()) {
            on_tool(page, *tool);
        }
    }
}

} // namespace

void enable_region_editor_gadgets(int disable)
{
    for (int control : REGION_BLOCK_TOOLS) {
        ui::model().enable_control(control, disable == 0);
    }
}

void create_regions_page(RegionsPageState& page)
{
    page = RegionsPageState{};
    ui::Model& m = ui::model();
    make_picker_picture();
    create_palette_row_menu();
    open_mentats_tab(TAB_REGIONS);
    create_graphics_controls();
    create_region_missions_controls();
    m.close_container();
    enable_region_editor_gadgets(1);
    show_problems(maps::load_region_palettes());
    page.palettes_saved = maps::region_palette_lines(regions().palettes);
    refresh_region_drawing_copy();
    paint_cells();
    select_colour(page, 0);
    fill_pending_swatch(page, 0);
    show_problems(maps::load_region_parts());
    for (int p = 1; p <= maps::REGION_PART_COUNT; ++p) {
        m.add_item(LIST_REGION_PARTS, -1, regions().parts[static_cast<std::size_t>(p)].label);
    }
    redraw(page);
    show_region_missions(page);
}

void register_regions_page(Registry& registry, RegionsPageState& page)
{
    registry.listen(Document::REGION_BLOCKS,
                    [](const Notice& notice) { list_blocks(notice.first, notice.last); });
    registry.add_control_range(
        1935, 1993, [&page](const ui::Event& event) { on_graphics_control(page, event); });
    registry.add_control_range(
        1994, 2071, [&page](const ui::Event& event) { on_region_missions_control(page, event); });
    registry.add_menu_items({ITEM_REGION_COPY_COLOUR}, [&page](const ui::Event&) {
        state().clipboard_colour = page.rightclicked_colour;
    });
    registry.add_menu_items({ITEM_REGION_PASTE_COLOUR}, [&page](const ui::Event&) {
        fill_pending_swatch(page, state().clipboard_colour);
        if (page.selected_colour <= 7) {
            preview_colour(page, page.pending_colour);
        }
    });
    registry.add_menu_range(
        ITEM_FIRST_REGION_PALETTE_ROW, ITEM_FIRST_REGION_PALETTE_ROW + 5,
        [&page](const ui::Event& event) { choose_palette_row(page, event.menu_item); });
}

std::span<const CarriedPicture> RegionsPage::carried_pictures() const
{
    // The undo and stamp tools, the three key buttons and the mission map's four arrows.
    static constexpr CarriedPicture PICTURES[] = {
        {26, 16, 16},
        {1947, 16, 16},
        {1944, 16, 16},
        {1945, 16, 16},
        {1946, 16, 16},
        {maps::FIRST_ARROW_PICTURE, 16, 16},
        {maps::FIRST_ARROW_PICTURE + 1, 16, 16},
        {maps::FIRST_ARROW_PICTURE + 2, 16, 16},
        {maps::FIRST_ARROW_PICTURE + 3, 16, 16},
    };
    return PICTURES;
}

void RegionsPage::register_handlers(Registry& registry)
{
    register_regions_page(registry, m_tab);
}

void RegionsPage::create_controls()
{
    create_regions_page(m_tab);
}

bool RegionsPage::unsaved_at_end() const
{
    return region_graphics_unsaved(m_tab) || region_missions_unsaved(m_tab);
}

void RegionsPage::save_for_end()
{
    // Each half has its own Save; after a refused one the program stays, and so does the other
    // half's edit.
    if (region_graphics_unsaved(m_tab) && !save_region_graphics_page(m_tab))
        return;
    if (region_missions_unsaved(m_tab))
        save_region_missions_page(m_tab);
}

std::unique_ptr<Page> make_regions_page()
{
    return std::make_unique<RegionsPage>(PAGE_MENTATS);
}

} // namespace shell
