// A made-up tile set, sprites and palettes, and a small mission on the grid, for the map view's
// tests and benchmarks: every picture is drawn here, so a golden picture shows what it drew.
#pragma once

#include "maps/building_images.h"
#include "maps/map_grid.h"
#include "maps/map_view.h"
#include "maps/placement.h"
#include "maps/state.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"

#include <cstdint>

namespace maps::scene {

// Metatile ids of the made-up tile set.
constexpr int SAND = 1; // 1..3 sand shades
constexpr int ROCK = 5; // building ground
constexpr int DUNE = 8;
constexpr int SPICE = 9;
constexpr int SLAB = 10;
constexpr int WALL = 11;
constexpr int YARD = 20; // 20..28 a 3 x 3 structure
constexpr int TRAP = 30; // 30..33 a 2 x 2 structure
constexpr int BLOOM = 41;
constexpr int METATILES = 128;
constexpr int TRIKE = 14;              // unit record with eight facings
constexpr int TROOPER = 3;             // unit record whose graphics are off
constexpr int EMBLEM_PICTURE = 300000; // + house

inline ui::Colour house_colour(int house)
{
    constexpr ui::Colour colours[5] = {ui::rgb(200, 30, 30), ui::rgb(40, 70, 220),
                                       ui::rgb(30, 170, 60), ui::rgb(160, 110, 40),
                                       ui::rgb(150, 40, 160)};
    return colours[house % 5];
}

// One metatile: a flat colour by kind of ground with a small pattern, so neighbours differ.
inline ui::Picture metatile(int id)
{
    ui::Colour base = ui::rgb(40, 40, 40);
    if (id >= SAND && id <= 3)
        base = ui::rgb(214 - 8 * id, 180 - 6 * id, 110);
    if (id >= 4 && id <= 7)
        base = ui::rgb(120 - 6 * id, 100 - 4 * id, 80);
    if (id == DUNE)
        base = ui::rgb(190, 150, 80);
    if (id == SPICE)
        base = ui::rgb(200, 110, 40);
    if (id == SLAB || id == WALL)
        base = ui::rgb(150, 150, 150);
    if (id >= YARD && id <= 33)
        base = ui::rgb(90 + 4 * (id - YARD), 90, 110 + 3 * (id - YARD));
    if (id == BLOOM)
        base = ui::rgb(230, 140, 20);
    ui::Picture picture(32, 32, 24, base);
    ui::Drawing d(picture);
    const ui::Colour ink = ui::rgb(ui::red(base) / 2, ui::green(base) / 2, ui::blue(base) / 2);
    if (id == SLAB || id == WALL) {
        d.outline_box(0, 0, 32, 32, ink);
        if (id == WALL)
            d.box(4, 4, 24, 24, ink);
    } else if (id >= YARD && id <= 33) {
        d.outline_box(2, 2, 28, 28, ink);
        d.box(6 + (id % 4) * 5, 10, 4, 12, ui::rgb(230, 230, 60));
    } else if (id == BLOOM) {
        d.circle(15, 15, 9, ui::rgb(120, 40, 10), true);
    } else {
        for (int k = 0; k < 32; k += 8)
            d.plot((k + 3 * id) % 32, k + id % 8, ink);
    }
    return picture;
}

// A unit sprite: a body in the house colour with a barrel toward the facing, clear around it.
inline ui::Picture unit_sprite(int type, int house, int frame)
{
    ui::Picture picture(32, 32, 32, ui::rgba(255, 0, 255, 0));
    ui::Drawing d(picture);
    const ui::Colour body = house_colour(house) | 0xFF000000u;
    if (type == 26) {
        d.circle(15, 15, 10, ui::rgba(220, 200, 160, 255), true);
        return picture;
    }
    d.box(9, 9, 14, 14, body);
    d.outline_box(9, 9, 14, 14, ui::rgba(20, 20, 20, 255));
    constexpr int dx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    constexpr int dy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    d.line(15, 15, 15 + 12 * dx[frame & 7], 15 + 12 * dy[frame & 7], ui::rgba(20, 20, 20, 255));
    return picture;
}

// Tables as fill_graphics_tables leaves them, for the made-up set; pictures of the page made.
inline void make_tables()
{
    State& s = state();
    GameTables& t = s.tables;
    t.metatile_count = METATILES;
    t.metatile_images.clear();
    t.radar_colour_rgb.clear();
    for (int id = 0; id <= METATILES; ++id) {
        t.metatile_images.push_back(id < METATILES ? metatile(id) : ui::Picture());
        t.radar_colour_rgb.push_back(metatile(id).pixel(31, 0) & 0xFFFFFFu);
    }
    t.block_types.assign(METATILES + 1, 0);
    t.plain_metatiles = {0, 1, 2, 3, 5, 8, 9};
    t.slab_metatile = SLAB;
    t.wall_metatile = WALL;
    t.bloom_metatile = BLOOM;
    for (int u = 1; u <= UNIT_COUNT; ++u) {
        t.units[u].sprite_kind = 1;
        for (int slot = 0; slot < 40; ++slot) {
            t.unit_sprite_images[u][slot] = unit_sprite(u, slot / 8, slot % 8);
        }
    }
    t.units[TROOPER].graphics_enabled = 0;
    t.buildings[5] = {3, YARD, "Yard"};
    t.buildings[7] = {1, TRAP, "Trap"};
    t.buildings[BUILDING_SLAB] = {0, 0, "Slab"};
    t.buildings[BUILDING_SLABX4] = {1, 0, "Slab x4"};
    t.buildings[BUILDING_WALL] = {0, 0, "Wall"};
    t.game_palettes[1][0] = ui::rgb(255, 0, 255);
    const int rows[5] = {1, 2, 4, 8, 3};
    for (int house = 0; house < 5; ++house) {
        t.game_palettes[static_cast<std::size_t>(rows[house])][14] = house_colour(house);
        t.building_icons[static_cast<std::size_t>(house + 1)] =
            ui::Picture(64, 48, 24, house_colour(house));
    }
    ui::Model& m = ui::model();
    m.fonts().load(0, "Arial", 8);
    make_map_view_pictures();
    m.pictures().create(PICTURE_RED_CROSS, 32, 32, 32, ui::rgba(0, 0, 0, 0));
    {
        ui::Drawing d = ui::draw_on_picture(PICTURE_RED_CROSS);
        d.line(4, 4, 27, 27, ui::rgba(255, 0, 0, 255));
        d.line(4, 27, 27, 4, ui::rgba(255, 0, 0, 255));
    }
    for (int house = 0; house < 5; ++house) {
        m.pictures().create(EMBLEM_PICTURE + house, 12, 12, 32, house_colour(house) | 0xFF000000u);
        s.mission_houses[static_cast<std::size_t>(house)].emblem_image = EMBLEM_PICTURE + house;
    }
    build_building_images();
}

inline void put_unit(int col, int row, int type, int house, int facing, int health, int command)
{
    MapCell& cell = *map_cell(col, row);
    cell.unit = 1;
    cell.unit_type = static_cast<std::uint8_t>(type);
    cell.unit_house = static_cast<std::uint8_t>(house);
    cell.unit_facing = static_cast<std::uint16_t>(facing * 32);
    cell.unit_health = static_cast<std::uint16_t>(health);
    cell.unit_command = static_cast<std::uint8_t>(command);
}

// Terrain of a map of `size` (33, 65 or 129): sand with dunes, rock plateaus and spice fields.
inline void make_terrain(int size)
{
    State& s = state();
    s.map_size = static_cast<std::int16_t>(size);
    s.minimap_cell_px = static_cast<std::uint8_t>(size == 33 ? 4 : size == 65 ? 2 : 1);
    s.map_pos_stride = static_cast<std::uint8_t>(size == 129 ? 128 : 64);
    resize_map_grid(size);
    set_border_terrain();
    for (int row = 1; row < size; ++row) {
        for (int col = 1; col < size; ++col) {
            int id = SAND + (col * 7 + row * 3) % 3;
            if ((col / 4 + row / 5) % 5 == 0)
                id = DUNE;
            if (col % 16 < 9 && row % 14 < 8 && col % 16 > 0 && row % 14 > 0)
                id = ROCK;
            if ((col + 2 * row) % 23 < 3 && col % 16 >= 9)
                id = SPICE;
            map_cell(col, row)->terrain = static_cast<std::int16_t>(id);
        }
    }
}

// The small mission the golden pictures show: two bases, units of three houses with health
// bars and commands, a selected unit and spice blow (in `view`), a sandworm, spawn and start
// points.
inline void make_mission(EditorView& view)
{
    State& s = state();
    make_terrain(33);
    place_building_on_map(5, 0, 256, 2, 2, 1, MissionRules::CHECKED);
    place_building_on_map(7, 1, 128, 6, 2, 2, MissionRules::CHECKED);
    place_building_on_map(BUILDING_SLAB, 0, 256, 2, 6, 0, MissionRules::CHECKED);
    place_building_on_map(BUILDING_SLABX4, 1, 256, 6, 5, 0, MissionRules::CHECKED);
    put_unit(3, 6, TRIKE, 0, 2, 256, 3);
    put_unit(6, 7, TRIKE, 1, 5, 100, 8);
    put_unit(8, 6, TROOPER, 2, 0, 60, 11);
    put_unit(9, 3, 26, 3, 0, 256, 4);
    put_unit(4, 7, TRIKE, 4, 7, 0, 0);
    map_cell(5, 7)->spice_blow = 1;
    map_cell(9, 7)->spawn_point = 1;
    view.selected_unit = {1, 6, 7};
    view.selected_spice_blow = {1, 5, 7};
    s.mission_header.start_col = 1;
    s.mission_header.start_row = 7;
    s.mission_header.view_col = 8;
    s.mission_header.view_row = 5;
    view.mission_view = 1;
    draw_minimap_terrain();
    draw_minimap();
}

} // namespace maps::scene
