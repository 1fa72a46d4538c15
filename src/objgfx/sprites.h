// Sprite drawing: one frame of a sprite configuration assembled from its parts onto a canvas or
// into a 32 x 32 picture, the pictures of a unit for five houses and eight directions, and the
// Unit GFX Editor's frame grid.
#pragma once

#include "platform/ui/picture.h"

#include <array>
#include <string>

namespace objgfx {

// Game palette rows of the houses 0..4 (Harkonnen, Atreides, Ordos, Fremen, Sardaukar).
constexpr std::array<int, 5> HOUSE_PALETTE_ROWS = {1, 2, 4, 8, 3};

// Frame `frame` of the sprite labelled `name` onto the canvas's top-left 32 x 32, after filling
// it with colour 0 of the row. An unknown label or frame leaves the canvas as it was.
void draw_sprite_to_canvas(const std::string& name, int canvas, int palette_row, int frame);

// The same frame into a 32 x 32, 32-bit picture (made so when it is not), turned left-right and/or
// upside-down as a whole; colour 0 of the row becomes transparent. Returns false, leaving the
// target as it was, for an unknown label or frame.
bool draw_sprite_to_image(const std::string& name, ui::Picture& target, int palette_row, int hflip,
                          int vflip, int frame);

// Remakes the 40 pictures of unit record `unit` (1..32) from its sprite number and sprite kind.
void build_unit_sprite_images(int unit, int sprite_number, int sprite_kind);

// Remakes the pictures of unit records 1..32 from the unit table's sprite numbers and kinds.
void build_all_unit_sprite_images();

// Lists the unit's first configuration file in the Unit GFX Editor (list 1400, cleared first)
// and draws its frames on the editor's frame canvases in palette row `palette_row`.
void layout_unit_gfx_frames(int unit, int sprite_number, int sprite_kind, int palette_row);

} // namespace objgfx
