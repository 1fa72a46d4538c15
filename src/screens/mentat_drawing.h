// Drawing the mentats' pictures at natural size and enlarged four times, reading an enlarged
// picture back into palette slots, the area fill, and moving a colour into slot 0.
#pragma once

#include "platform/ui/picture.h"
#include "screens/mentat_files.h"

#include <span>

namespace screens {

// The mentat page's canvases and the pictures behind the enlarged views.
constexpr int CANVAS_MENTAT_FACE = 1481;
constexpr int FIRST_EYES_CANVAS = 1482;  // + frame - 1
constexpr int FIRST_MOUTH_CANVAS = 1487; // + frame - 1
constexpr int CANVAS_MOUTH_EDIT = 1492;
constexpr int CANVAS_EYES_EDIT = 1493;
constexpr int PICTURE_EYES_EDIT = 1497;  // 192 x 96
constexpr int PICTURE_MOUTH_EDIT = 1498; // 224 x 160
constexpr int PICTURE_FACE = 1499;       // 576 x 576
constexpr int MENTAT_ZOOM = 4;

// Makes the three backing pictures, black.
void create_mentat_pictures();

// The pixels in the palette's colours, each a zoom x zoom box.
ui::Picture draw_mentat_pixels(const PixelView& pixels, std::span<const ui::Colour, 16> colours,
                               int zoom);

// The enlarged picture sampled at each box's top-left corner: every sample the first slot of
// exactly its colour, slot 0 when none has it.
void read_mentat_pixels(const ui::Picture& enlarged, const PixelView& pixels,
                        std::span<const ui::Colour, 16> colours);

void draw_mentat_face(int palette, int picture);
void draw_mentat_eyes_frame_zoomed(int palette, int picture, int frame);
// `layer` 6..10 (mouth frame layer - 5).
void draw_mentat_mouth_frame_zoomed(int palette, int picture, int layer);
// The layer's frame straight onto its edit canvas (mouth above layer 5, else eyes), the backing
// pictures untouched; nothing without that canvas.
void draw_mentat_frame_on_edit_canvas(int palette, int picture, int layer);
void draw_mentat_eyes_frame(int palette, int picture, int frame, int canvas);
void draw_mentat_mouth_frame(int palette, int picture, int frame, int canvas);

void store_mentat_face_from_image(int mentat);
void store_mentat_eyes_frame_from_image(int palette, int picture, int frame);
void store_mentat_mouth_frame_from_image(int palette, int picture, int layer);

// Gives slot `replacement` to the 4-connected area of slot `old` around (x, y) of the layer;
// nothing when (x, y) does not hold `old` or the layer is none of 1..11.
void flood_fill_mentat_layer(int picture, int layer, int x, int y, std::uint8_t replacement,
                             std::uint8_t old);

// Swaps `colour` into slot 0 from the first of slots 1..15 holding it; pixels keep their slots.
void set_mentat_transparent_color(int palette, ui::Colour colour);

} // namespace screens
