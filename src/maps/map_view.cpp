// Drawing the map view: the visible cells with terrain, structures, spice blows, units and
// markers, the previews of what a click would place, the power balance, and the minimap's
// composition.
#include "maps/map_view.h"

#include "maps/map_grid.h"
#include "maps/mission_load.h"
#include "maps/state.h"
#include "platform/ui/draw.h"

#include <cmath>

namespace maps {

namespace {

const ui::Colour BAR_BACKGROUND = ui::rgb(0, 0, 0);
const ui::Colour BAR_HEALTH = ui::rgb(0, 150, 0);
const ui::Colour ORDER_BACKGROUND = ui::rgb(255, 255, 255);
const ui::Colour ORDER_TEXT = ui::rgb(0, 0, 0);
const ui::Colour PRODUCTION_BAR = ui::rgb(0, 0, 100);
const ui::Colour CONSUMPTION_BAR = ui::rgb(50, 0, 0);
const ui::Colour MINIMAP_FRAME = ui::rgb(200, 200, 200);
constexpr int TEXT_FONT = 0;

enum ObjectKind { KIND_UNITS = 1, KIND_BUILDINGS = 2, KIND_SPECIALS = 3 };
enum Special {
    SPICE_BLOW = 1,
    START_POSITION = 2,
    VIEW_POSITION = 3,
    ORDER_NUMBERS = 4,
    SPAWN_POINT = 5
};

// The metatile picture of an id; nullptr when the tile set has none.
const ui::Picture* metatile_picture(int id)
{
    const auto& images = state().tables.metatile_images;
    if (id < 0 || static_cast<std::size_t>(id) >= images.size() ||
        images[static_cast<std::size_t>(id)].empty()) {
        return nullptr;
    }
    return &images[static_cast<std::size_t>(id)];
}

void draw_metatile(ui::Drawing& d, int id, int x, int y)
{
    if (const ui::Picture* picture = metatile_picture(id)) {
        d.draw_picture(*picture, x, y);
    }
}

// A unit sprite; nullptr outside the table or where the type has no picture for the frame.
const ui::Picture* unit_sprite(int type, int house, int frame)
{
    const auto& sprites = state().tables.unit_sprite_images;
    const int slot = house * 8 + frame;
    if (type < 1 || static_cast<std::size_t>(type) >= sprites.size() || slot < 0 || slot >= 40) {
        return nullptr;
    }
    const ui::Picture& picture =
        sprites[static_cast<std::size_t>(type)][static_cast<std::size_t>(slot)];
    return picture.empty() ? nullptr : &picture;
}

// Width of a health bar: health / 8.5 to the nearest pixel (256 gives 30).
int health_bar_width(int health)
{
    return static_cast<int>(std::lround(health / 8.5));
}

void draw_health_bar(ui::Drawing& d, int x, int y, int health)
{
    d.box(x, y, 32, 5, BAR_BACKGROUND);
    d.box(x + 1, y + 1, health_bar_width(health), 3, BAR_HEALTH);
}

// Where the cursor cell shows its own ground again: the structure part when it has a picture,
// else the terrain.
void draw_ground(ui::Drawing& d, const MapCell& cell, int x, int y)
{
    const bool overlay = cell.overlay != 0 && metatile_picture(cell.overlay) != nullptr;
    draw_metatile(d, overlay ? cell.overlay : cell.terrain, x, y);
}

int plain_strip_metatile(int entry)
{
    const auto& plain = state().tables.plain_metatiles;
    return entry >= 0 && static_cast<std::size_t>(entry) < plain.size()
               ? plain[static_cast<std::size_t>(entry)]
               : -1;
}

// The cursor cell: what a click would place, drawn over what the picture already holds there
// (or over the cell's own ground when the view moved under the mouse).
void draw_cursor_cell(const EditorView& view, ui::Drawing& d, const MapCell& cell, int x, int y,
                      bool ground)
{
    const State& s = state();
    const int object = view.placing_object;
    if (object >= TEMPLATE_BASE) {
        return;
    }
    if (view.mission_view == 0) {
        draw_metatile(d, view.show_all_blocks == 1 ? object : plain_strip_metatile(object), x, y);
        return;
    }
    if (view.map_object_kind == KIND_UNITS) {
        if (ground) {
            draw_ground(d, cell, x, y);
        }
        const int frame = unit_sprite_frame_for_direction(object, view.placing_direction);
        if (const ui::Picture* sprite = unit_sprite(object, view.placing_house, frame)) {
            d.draw_picture_alpha(*sprite, x, y);
        }
    } else if (view.map_object_kind == KIND_SPECIALS) {
        if (object == SPICE_BLOW) {
            draw_metatile(d, s.tables.bloom_metatile, x, y);
        } else if (object == SPAWN_POINT) {
            d.draw_numbered_picture(PICTURE_SPAWN_MARKER, x, y, true);
        } else if (object >= START_POSITION && object <= ORDER_NUMBERS) {
            if (ground) {
                draw_ground(d, cell, x, y);
            }
            if (object == START_POSITION) {
                d.draw_numbered_picture(PICTURE_START_MARKER, x, y, true);
            }
        }
    }
}

// A structure part with, on its bar cell, the health bar, order number and house emblem of the
// structure (read from its origin cell).
void draw_structure(const EditorView& view, ui::Drawing& d, const MapCell& cell, int x, int y)
{
    const State& s = state();
    if (cell.overlay == 0 || metatile_picture(cell.overlay) == nullptr) {
        return;
    }
    draw_metatile(d, cell.overlay, x, y);
    const MapCell* origin = map_cell(cell.origin_col, cell.origin_row);
    if (cell.health_bar == 0 || origin == nullptr) {
        return;
    }
    if (view.right_ctrl_down == 1) {
        draw_health_bar(d, x, y, origin->building_health);
    }
    if (view.map_object_kind == KIND_SPECIALS && view.placing_object == ORDER_NUMBERS) {
        d.box(x + 7, y + 5, 24, 14, ORDER_BACKGROUND);
        d.draw_text(x + 11, y + 5, std::to_string(origin->order), ORDER_TEXT, ORDER_BACKGROUND);
    }
    if (origin->building_house < s.mission_houses.size()) {
        const int emblem = s.mission_houses[origin->building_house].emblem_image;
        if (emblem != 0) {
            d.draw_numbered_picture(emblem, x + 1, y + 17, true);
        }
    }
}

int command_label_picture(int command)
{
    switch (command) {
    case 3:
        return PICTURE_LABEL_GUARD;
    case 4:
        return PICTURE_LABEL_AREA;
    case 8:
        return PICTURE_LABEL_AMBUSH;
    case 11:
        return PICTURE_LABEL_HUNT;
    default:
        return 0;
    }
}

bool selected_here(const CellSelection& selection, int col, int row)
{
    return selection.active != 0 && selection.col == col && selection.row == row;
}

void draw_unit(const EditorView& view, ui::Drawing& d, const MapCell& cell, int col, int row, int x,
               int y)
{
    const State& s = state();
    if (const ui::Picture* sprite =
            unit_sprite(cell.unit_type, cell.unit_house, unit_drawn_frame(cell))) {
        d.draw_picture_alpha(*sprite, x, y);
    }
    if (cell.unit_type >= 1 && cell.unit_type <= UNIT_COUNT &&
        s.tables.units[cell.unit_type].graphics_enabled == 0) {
        d.draw_numbered_picture(PICTURE_RED_CROSS, x, y, true);
    }
    if (view.right_ctrl_down == 1) {
        draw_health_bar(d, x, y + 5, cell.unit_health);
        if (const int label = command_label_picture(cell.unit_command)) {
            d.draw_numbered_picture(label, x, y + 11, true);
        }
    }
    if (selected_here(view.selected_unit, col, row)) {
        d.draw_numbered_picture(PICTURE_SELECTION_MARK, x, y, true);
    }
}

// A cell away from the cursor: its terrain and, in mission mode, what stands on it.
void draw_cell(const EditorView& view, ui::Drawing& d, const MapCell& cell, int col, int row, int x,
               int y)
{
    const State& s = state();
    draw_metatile(d, cell.terrain, x, y);
    if (view.mission_view == 0) {
        return;
    }
    draw_structure(view, d, cell, x, y);
    if (cell.spice_blow != 0) {
        draw_metatile(d, s.tables.bloom_metatile, x, y);
        if (selected_here(view.selected_spice_blow, col, row)) {
            d.draw_numbered_picture(PICTURE_SELECTION_MARK, x, y, true);
        }
    }
    if (cell.unit != 0) {
        draw_unit(view, d, cell, col, row, x, y);
    }
    if (view.map_object_kind == KIND_SPECIALS) {
        if (col == s.mission_header.start_col && row == s.mission_header.start_row) {
            d.draw_numbered_picture(PICTURE_START_MARKER, x, y, true);
        }
        if (view.placing_object == SPAWN_POINT && cell.spawn_point != 0) {
            d.draw_numbered_picture(PICTURE_SPAWN_MARKER, x, y, true);
        }
    }
}

// The two bar lengths of a house's power balance: the larger 100, the smaller in proportion.
void power_bar_lengths(const PowerBalance& p, int& production, int& consumption)
{
    production = 100;
    consumption = 100;
    if (p.production == p.consumption) {
        return;
    }
    const bool more_made = p.production > p.consumption;
    const float larger = more_made ? p.production : p.consumption;
    const float smaller = more_made ? p.consumption : p.production;
    const int scaled = static_cast<int>(std::lround(smaller / (larger / 100.0f)));
    (more_made ? consumption : production) = scaled;
}

void draw_power_balance(const EditorView& view, ui::Drawing& d)
{
    int y = 520;
    for (const PowerBalance& p : view.power_balance) {
        if (p.shown == 0) {
            continue;
        }
        int production = 0;
        int consumption = 0;
        power_bar_lengths(p, production, consumption);
        d.box(566, y - 2, 104, 14, p.colour & 0xFFFFFFu);
        d.box(568, y, production, 5, PRODUCTION_BAR);
        d.box(568, y + 5, consumption, 5, CONSUMPTION_BAR);
        y += 14;
    }
}

int structure_size_at(int col, int row)
{
    const MapCell* origin = map_cell(col, row);
    const int building = origin != nullptr ? origin->building : 0;
    if (building < 1 || building > BUILDING_COUNT) {
        return -1;
    }
    return state().tables.buildings[static_cast<std::size_t>(building)].size_code;
}

// Previews at the anchor cell and the overlays drawn over the whole view.
void draw_anchored(const EditorView& view, ui::Drawing& d, int anchor_col, int anchor_row)
{
    const State& s = state();
    const int ax = (anchor_col - view.map_scroll_col) * CELL_PX;
    const int ay = (anchor_row - view.map_scroll_row) * CELL_PX;
    const int object = view.placing_object;
    if (object > TEMPLATE_BASE && object - TEMPLATE_BASE <= TEMPLATE_COUNT) {
        d.draw_picture_alpha(
            s.map_templates[static_cast<std::size_t>(object - TEMPLATE_BASE)].preview, ax, ay);
    }
    if (view.mission_view == 0) {
        return;
    }
    if (view.map_object_kind == KIND_BUILDINGS) {
        if (object >= 1 && object <= BUILDING_COUNT) {
            d.draw_picture(s.building_images[static_cast<std::size_t>(object)], ax, ay);
        } else if (const CellSelection& moved = view.selected_structure;
                   object == 0 && moved.active != 0 && moved.col >= view.map_scroll_col &&
                   moved.row >= view.map_scroll_row) {
            const int size = structure_size_at(moved.col, moved.row);
            if (size >= 0 && size < 4) {
                d.draw_picture_alpha(s.structure_frame_images[static_cast<std::size_t>(size)],
                                     (moved.col - view.map_scroll_col) * CELL_PX,
                                     (moved.row - view.map_scroll_row) * CELL_PX);
            }
        }
    } else if (view.map_object_kind == KIND_SPECIALS) {
        const MissionHeader& h = s.mission_header;
        if (h.view_col >= view.map_scroll_col && h.view_row >= view.map_scroll_row) {
            d.draw_numbered_picture(PICTURE_VIEW_MARKER,
                                    (h.view_col - view.map_scroll_col) * CELL_PX,
                                    (h.view_row - view.map_scroll_row) * CELL_PX, true);
        }
        if (object == VIEW_POSITION) {
            d.draw_numbered_picture(PICTURE_VIEW_MARKER, ax, ay, true);
        }
    }
    if (view.right_ctrl_down == 1) {
        draw_power_balance(view, d);
    }
}

void draw_view(const EditorView& view, int anchor_col, int anchor_row, bool ground)
{
    ui::Drawing d = ui::draw_on_picture(PICTURE_MAP_VIEW);
    if (!d.valid()) {
        return;
    }
    d.set_font(TEXT_FONT);
    for (int col = view.map_scroll_col; col < view.map_scroll_col + VIEW_COLUMNS; ++col) {
        for (int row = view.map_scroll_row; row < view.map_scroll_row + VIEW_ROWS; ++row) {
            const MapCell* cell = map_cell(col, row);
            if (cell == nullptr) {
                continue;
            }
            const int x = (col - view.map_scroll_col) * CELL_PX;
            const int y = (row - view.map_scroll_row) * CELL_PX;
            if (col == view.map_cursor_col && row == view.map_cursor_row) {
                draw_cursor_cell(view, d, *cell, x, y, ground);
            } else {
                draw_cell(view, d, *cell, col, row, x, y);
            }
        }
    }
    draw_anchored(view, d, anchor_col, anchor_row);
}

// The frame of the part the view shows, for the three map sizes.
void draw_minimap_frame(const EditorView& view, ui::Drawing& d)
{
    const State& s = state();
    int p = 0;
    switch (s.map_size) {
    case MAP_SIZE_32:
        p = 4;
        break;
    case MAP_SIZE_64:
        p = 2;
        break;
    case MAP_SIZE_128:
        p = 1;
        break;
    default:
        return;
    }
    const int x0 = (view.map_scroll_col - 1) * p;
    const int y0 = (view.map_scroll_row - 1) * p;
    const int w = VIEW_COLUMNS * p;
    const int h = VIEW_ROWS * p;
    d.line_span(x0, y0, w, 1, MINIMAP_FRAME);
    d.line_span(x0, y0 + h, w, 1, MINIMAP_FRAME);
    d.line_span(x0, y0, 1, h, MINIMAP_FRAME);
    d.line_span(x0 + w, y0, 1, h + 1, MINIMAP_FRAME);
}

void compose_minimap(const EditorView& view)
{
    ui::Drawing d = ui::draw_on_picture(PICTURE_MINIMAP);
    if (!d.valid()) {
        return;
    }
    d.draw_numbered_picture(PICTURE_MINIMAP_TERRAIN, 0, 0);
    if (view.mission_view == 1) {
        d.draw_numbered_picture(PICTURE_MINIMAP_OBJECTS, 0, 0, true);
    }
    draw_minimap_frame(view, d);
}

} // namespace

void report_picture_redrawn(int picture)
{
    if (const auto& listener = state().on_picture_redrawn) {
        listener(picture);
    }
}

void redraw_map_view(const EditorView& view, int anchor_col, int anchor_row, int ground_flag)
{
    // The anchor is an unsigned word: -1 lands far right and below, outside the picture.
    draw_view(view, anchor_col & 0xFFFF, anchor_row & 0xFFFF, ground_flag == 1);
    if (ui::pictures().exists(PICTURE_MINIMAP)) {
        compose_minimap(view);
        report_picture_redrawn(PICTURE_MINIMAP);
    }
    report_picture_redrawn(PICTURE_MAP_VIEW);
}

} // namespace maps
