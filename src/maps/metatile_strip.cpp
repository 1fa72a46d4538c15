// Drawing the object strip: metatiles in terrain mode; unit types, building types or the
// specials in mission mode; the chosen entry marked and, on request, the metatile numbers.
#include "maps/metatile_strip.h"

#include "maps/map_edit.h"
#include "maps/map_grid.h"
#include "maps/map_view.h"
#include "maps/state.h"
#include "platform/ui/draw.h"

#include <cstdio>
#include <string>

namespace maps {

namespace {

const ui::Colour MARK = ui::rgba(100, 100, 100, 100);
const ui::Colour BLACK = ui::rgb(0, 0, 0);
const ui::Colour NUMBER_LIGHT = ui::rgb(250, 250, 250);
constexpr int LAST_BUILDING_SLOT = 42;

const ui::Picture* table_picture(const std::vector<ui::Picture>& pictures, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= pictures.size() ||
        pictures[static_cast<std::size_t>(index)].empty()) {
        return nullptr;
    }
    return &pictures[static_cast<std::size_t>(index)];
}

void mark_slot(ui::Drawing& d, int x, int width)
{
    d.set_mode(ui::DrawMode::BLEND);
    d.box(x, 0, width, CELL_PX, MARK);
    d.set_mode(ui::DrawMode::OPAQUE);
}

// The metatile id in hexadecimal at the top and in decimal at the bottom of its slot.
void draw_metatile_numbers(ui::Drawing& d, int id, int x, int dark_above)
{
    char hex[8];
    std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(id));
    const ui::Colour colour = id > dark_above ? BLACK : NUMBER_LIGHT;
    d.set_transparent_text(true);
    d.draw_text(x, 1, hex, colour);
    d.draw_text(x, 17, std::to_string(id), colour);
    d.set_transparent_text(false);
}

// Terrain mode: metatile ids, or entries of the plain list; slots past the end stay as they are.
void draw_terrain_slots(const EditorView& view, ui::Drawing& d)
{
    const State& s = state();
    const GameTables& t = s.tables;
    const bool all = view.show_all_blocks == 1;
    for (int slot = 0; slot < STRIP_SLOTS; ++slot) {
        const int entry = view.metatile_strip_scroll + slot;
        const bool listed =
            all ? entry >= 0 && entry < t.metatile_count
                : entry >= 0 && static_cast<std::size_t>(entry) < t.plain_metatiles.size();
        if (!listed) {
            // Past the end of the list the slot stays empty.
            d.box(slot * CELL_PX, 0, CELL_PX, CELL_PX, BLACK);
            continue;
        }
        const int id = all ? entry : t.plain_metatiles[static_cast<std::size_t>(entry)];
        if (const ui::Picture* picture = table_picture(t.metatile_images, id)) {
            d.draw_picture(*picture, slot * CELL_PX, 0);
        }
        if (view.placing_object == entry) {
            mark_slot(d, slot * CELL_PX, CELL_PX);
        }
        // The numbers come last, over the mark.
        if (view.show_block_numbers == 1) {
            draw_metatile_numbers(d, id, slot * CELL_PX, all ? 255 : 254);
        }
    }
}

void draw_unit_slots(const EditorView& view, ui::Drawing& d)
{
    const State& s = state();
    const auto& sprites = s.tables.unit_sprite_images;
    for (int slot = 0; slot < STRIP_SLOTS; ++slot) {
        const int type = view.metatile_strip_scroll + slot;
        // Each slot is covered whole: the sprite over black, so that its transparent pixels
        // show no key colour and no earlier strip.
        d.box(slot * CELL_PX, 0, CELL_PX, CELL_PX, BLACK);
        if (type >= 1 && type <= UNIT_COUNT && static_cast<std::size_t>(type) < sprites.size()) {
            d.draw_picture_alpha(sprites[static_cast<std::size_t>(type)][8], slot * CELL_PX, 0);
        }
        if (view.placing_object == type) {
            mark_slot(d, slot * CELL_PX, CELL_PX);
        }
    }
}

// Building icons stretched to 35 pixels, the last (index 19) to 42, so that 19 fill the strip.
void draw_building_slots(const EditorView& view, ui::Drawing& d)
{
    const State& s = state();
    d.box(0, 0, d.width(), CELL_PX, BLACK);
    for (int b = std::max<int>(view.metatile_strip_scroll, 1); b <= BUILDING_COUNT; ++b) {
        const int x = (b - view.metatile_strip_scroll) * STRIP_BUILDING_SLOT_PX;
        const int width = b == BUILDING_COUNT ? LAST_BUILDING_SLOT : STRIP_BUILDING_SLOT_PX;
        const ui::Picture& icon = s.tables.building_icons[static_cast<std::size_t>(b)];
        if (!icon.empty()) {
            d.draw_picture_scaled(icon, x, 0, width, CELL_PX);
        }
        if (view.placing_object == b) {
            mark_slot(d, x, width);
        }
    }
}

void draw_special_slots(const EditorView& view, ui::Drawing& d)
{
    const State& s = state();
    d.box(0, 0, d.width(), CELL_PX, BLACK);
    if (const ui::Picture* bloom =
            table_picture(s.tables.metatile_images, s.tables.bloom_metatile)) {
        d.draw_picture(*bloom, 0, 0);
    }
    d.draw_numbered_picture(PICTURE_START_MARKER, 32, 0, true);
    d.draw_picture_alpha(s.structure_frame_images[0], 64, 0);
    d.set_font(0);
    d.draw_text(100, 8, " 123 ", BLACK, ui::rgb(255, 255, 255));
    d.draw_numbered_picture(PICTURE_SPAWN_MARKER, 128, 0, true);
    if (view.placing_object >= 1 && view.placing_object <= SPECIAL_COUNT) {
        mark_slot(d, (view.placing_object - 1) * CELL_PX, CELL_PX);
    }
}

} // namespace

int draw_metatile_strip(const EditorView& view)
{
    {
        ui::Drawing d = ui::draw_on_picture(PICTURE_OBJECT_STRIP);
        if (!d.valid()) {
            return 0;
        }
        if (view.mission_view == 0) {
            draw_terrain_slots(view, d);
        } else if (view.map_object_kind == KIND_UNITS) {
            draw_unit_slots(view, d);
        } else if (view.map_object_kind == KIND_BUILDINGS) {
            draw_building_slots(view, d);
        } else if (view.map_object_kind == KIND_SPECIALS) {
            draw_special_slots(view, d);
        }
    }
    report_picture_redrawn(PICTURE_OBJECT_STRIP);
    return 0;
}

int on_metatile_strip_scroll(EditorView& view, int position)
{
    if (position != view.metatile_strip_scroll) {
        view.metatile_strip_scroll = static_cast<std::int16_t>(position);
        draw_metatile_strip(view);
    }
    return 0;
}

} // namespace maps
