// Sprite drawing: one frame of a sprite configuration assembled from its parts onto a drawing or
// into a 32 x 32 picture, the pictures of a unit for five houses and eight directions, and the
// frames of the Unit GFX Editor's frame grid.
#pragma once

#include "platform/ui/picture.h"

#include <array>
#include <string>
#include <vector>

namespace ui {
class Drawing;
}

namespace objgfx {

// Game palette rows of the houses 0..4 (Harkonnen, Atreides, Ordos, Fremen, Sardaukar).
constexpr std::array<int, 5> HOUSE_PALETTE_ROWS = {1, 2, 4, 8, 3};

// Frame `frame` of the sprite labelled `name` onto the drawing's top-left 32 x 32, after filling
// it with colour 0 of the row. An unknown label or frame leaves the drawing as it was (false).
bool draw_sprite_frame(ui::Drawing& drawing, const std::string& name, int palette_row, int frame);

// The same frame into a 32 x 32, 32-bit picture (made so when it is not), turned left-right and/or
// upside-down as a whole; colour 0 of the row becomes transparent. Returns false, leaving the
// target as it was, for an unknown label or frame.
bool draw_sprite_to_image(const std::string& name, ui::Picture& target, int palette_row, int hflip,
                          int vflip, int frame);

// Remakes the 40 pictures of unit record `unit` (1..32) from its sprite number and sprite kind.
void build_unit_sprite_images(int unit, int sprite_number, int sprite_kind);

// Remakes the pictures of unit records 1..32 from the unit table's sprite numbers and kinds.
void build_all_unit_sprite_images();

// The label of sprite pointer `index`; "" outside the pointer table.
std::string sprite_pointer_label(int index);

// A frame the Unit GFX Editor shows: its label and frame, and which of the editor's 25 frame views
// (0..24, in their order) shows it.
struct UnitGfxFrame {
    std::string label;
    int frame = 0;
    int cell = 0;
};

// The frames of a unit of sprite kind `sprite_kind` (none for a kind outside 0..13).
std::vector<UnitGfxFrame> unit_gfx_frames(int unit, int sprite_number, int sprite_kind);

} // namespace objgfx
