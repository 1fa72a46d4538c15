// The map view and the minimap of the Map Editor page: the visible cells with the mission's
// objects and the editing previews, and the minimap composed of its terrain and object layers.
#pragma once

#include "maps/editor_view.h"

namespace maps {

// Pictures of the map page (the shell makes them with make_map_view_pictures).
constexpr int PICTURE_MINIMAP_TERRAIN = 1141; // 128 x 128, 24-bit
constexpr int PICTURE_MINIMAP_OBJECTS = 1142; // 128 x 128, 32-bit, made anew by draw_minimap
constexpr int PICTURE_MAP_VIEW = 1144;        // 672 x 576, 24-bit
constexpr int PICTURE_MINIMAP = 1145;         // 128 x 128, 24-bit, the composed minimap
constexpr int PICTURE_OBJECT_STRIP = 1146;    // 672 x 32, 24-bit
constexpr int PICTURE_SELECTION_MARK = 1161;  // 31 x 31
constexpr int PICTURE_START_MARKER = 1162;    // 32 x 32
constexpr int PICTURE_VIEW_MARKER = 1163;     // 320 x 224, the game screen's frame
constexpr int PICTURE_LABEL_AMBUSH = 1164;    // 31 x 9 command labels ..
constexpr int PICTURE_LABEL_AREA = 1165;
constexpr int PICTURE_LABEL_GUARD = 1166;
constexpr int PICTURE_LABEL_HUNT = 1167;
constexpr int PICTURE_SPAWN_MARKER = 2328; // 32 x 32, 32-bit
constexpr int PICTURE_RED_CROSS = 32;      // 32 x 32, carried with the program

constexpr int VIEW_COLUMNS = 21;
constexpr int VIEW_ROWS = 18;
constexpr int CELL_PX = 32;
constexpr int MINIMAP_PX = 128;

// Tells the page that shows the map pictures (through state().on_picture_redrawn) that
// `picture` was just redrawn; without a listener nothing happens.
void report_picture_redrawn(int picture);

// Makes the map page's pictures: the view, minimap layers and strip pictures, the spawn marker,
// the built-in markers, selection mark and command labels, and the four structure frames.
void make_map_view_pictures();

// Draws the visible cells with the view's cursor, tool, selection and toggles into picture 1144 and
// composes the minimap into 1145, then shows both. The anchor (taken as unsigned 16-bit, so -1
// falls outside the view) is where building, template and view previews go; ground_flag 1 redraws
// the cursor cell's ground under a unit, start or view preview.
void redraw_map_view(const EditorView& view, int anchor_col, int anchor_row, int ground_flag);

// Draws the minimap's object layer (picture 1142, made anew) from the whole grid: units and
// structures in their house colours, the rest transparent.
void draw_minimap();

// Paints the minimap's terrain layer (picture 1141) in the radar colours of the grid's terrain,
// and shows it.
void draw_minimap_terrain();

// Paints one cell of the terrain layer (after a terrain edit); nothing outside the map proper.
void draw_minimap_terrain_cell(int col, int row);

} // namespace maps
