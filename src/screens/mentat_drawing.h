// Drawing the mentats' pictures at natural size and enlarged four times, reading an enlarged
// picture back into palette slots, the area fill, and moving a colour into slot 0.
#pragma once

#include "platform/ui/picture.h"
#include "screens/mentat_files.h"

#include <span>

namespace screens {

// The pictures behind the enlarged views.
constexpr int PICTURE_EYES_EDIT = 1497;  // 192 x 96
constexpr int PICTURE_MOUTH_EDIT = 1498; // 224 x 160
constexpr int PICTURE_FACE = 1499;       // 576 x 576
constexpr int MENTAT_ZOOM = 4;

// Makes the three backing pictures, black.
void create_mentat_pictures();

// The pixels in the palette's colours, each a zoom x zoom box.
ui::Picture draw_mentat_pixels(const PixelView& pixels, std::span<const ui::Colour, 16> colours,
                               int zoom);

// The enlarged picture sampled at each box's top-left corner: every sample keeps its slot while
// the slot has exactly its colour, else takes the first slot of that colour, slot 0 when none
// has it.
void read_mentat_pixels(const ui::Picture& enlarged, const PixelView& pixels,
                        std::span<const ui::Colour, 16> colours);

// Layer `layer` (eyes frames 1..5, mouth frames 6..10, the face) of `picture` (a mentat's record
// or a page's copy of one) in palette `palette`, `zoom` times enlarged; empty for any other
// layer.
ui::Picture draw_mentat_layer(int palette, MentatPicture& picture, int layer, int zoom);

// The layer enlarged MENTAT_ZOOM times into its backing picture (the face's, the eyes editor's
// or the mouth editor's), which is also returned; empty, and no picture touched, for any other
// layer.
ui::Picture draw_mentat_backing(int palette, MentatPicture& picture, int layer);

// A backing picture read back into mentat `mentat`'s face, or into a frame of `picture`.
void store_mentat_face_from_image(int mentat);
void store_mentat_eyes_frame_from_image(int palette, MentatPicture& picture, int frame);
void store_mentat_mouth_frame_from_image(int palette, MentatPicture& picture, int layer);

// Moves the layer's slots by (dx, dy) pixels; what moves out is lost, what is uncovered gets
// slot 0. Nothing for a layer outside 1..11.
void shift_mentat_layer(MentatPicture& picture, int layer, int dx, int dy);

// Gives slot `replacement` to the 4-connected area of slot `old` around (x, y) of the layer;
// nothing when (x, y) does not hold `old` or the layer is none of 1..11.
void flood_fill_mentat_layer(MentatPicture& picture, int layer, int x, int y,
                             std::uint8_t replacement, std::uint8_t old);

// Swaps `colour` into slot 0 from the first of slots 1..15 holding it; pixels keep their slots.
void set_mentat_transparent_color(int palette, ui::Colour colour);

} // namespace screens
