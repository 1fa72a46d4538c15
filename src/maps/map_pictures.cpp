// The map page's pictures: the view, minimap and strip pictures, the spawn marker, and the
// built-in markers, selection mark, command labels and structure frames, drawn here.
#include "maps/map_view.h"
#include "maps/state.h"
#include "platform/ui/draw.h"

#include <string_view>

namespace maps {

namespace {

const ui::Colour CLEAR = ui::rgba(0, 0, 0, 0);
const ui::Colour WHITE = ui::rgba(255, 255, 255, 255);
const ui::Colour DARK = ui::rgba(24, 24, 24, 255);

// Letters of the command labels, 5 rows of up to 5 pixels, left pixel in bit 4.
struct Glyph {
    char letter;
    int width;
    unsigned char rows[5];
};
constexpr Glyph GLYPHS[] = {
    {'A', 3, {0x02, 0x05, 0x07, 0x05, 0x05}}, {'B', 3, {0x06, 0x05, 0x06, 0x05, 0x06}},
    {'D', 3, {0x06, 0x05, 0x05, 0x05, 0x06}}, {'E', 3, {0x07, 0x04, 0x06, 0x04, 0x07}},
    {'G', 3, {0x03, 0x04, 0x05, 0x05, 0x03}}, {'H', 3, {0x05, 0x05, 0x07, 0x05, 0x05}},
    {'M', 5, {0x11, 0x1B, 0x15, 0x11, 0x11}}, {'N', 4, {0x09, 0x0D, 0x0B, 0x09, 0x09}},
    {'R', 3, {0x06, 0x05, 0x06, 0x05, 0x05}}, {'S', 3, {0x03, 0x04, 0x02, 0x01, 0x06}},
    {'T', 3, {0x07, 0x02, 0x02, 0x02, 0x02}}, {'U', 3, {0x05, 0x05, 0x05, 0x05, 0x07}},
};

const Glyph* find_glyph(char letter)
{
    for (const Glyph& glyph : GLYPHS) {
        if (glyph.letter == letter) {
            return &glyph;
        }
    }
    return nullptr;
}

// A 31 x 9 label: the word in white capitals on black, centred.
ui::Picture command_label(std::string_view word)
{
    ui::Picture label(31, 9, 24, ui::rgb(0, 0, 0));
    int width = -1;
    for (char letter : word) {
        width += find_glyph(letter)->width + 1;
    }
    int x = (31 - width) / 2;
    for (char letter : word) {
        const Glyph& glyph = *find_glyph(letter);
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < glyph.width; ++col) {
                if ((glyph.rows[row] >> (glyph.width - 1 - col)) & 1) {
                    label.set_pixel(x + col, 2 + row, WHITE);
                }
            }
        }
        x += glyph.width + 1;
    }
    return label;
}

// Corner brackets around a w x h area: white, 2 pixels thick, with a dark edge inside.
ui::Picture corner_frame(int w, int h, int arm)
{
    ui::Picture frame(w, h, 32, CLEAR);
    ui::Drawing d(frame);
    for (int corner = 0; corner < 4; ++corner) {
        const bool right = corner & 1;
        const bool bottom = corner & 2;
        const int x = right ? w - arm : 0;
        const int y = bottom ? h - arm : 0;
        d.box(x, bottom ? h - 2 : 0, arm, 2, WHITE);
        d.box(right ? w - 2 : 0, y, 2, arm, WHITE);
        d.box(right ? w - arm : 2, bottom ? h - 3 : 2, arm - 2, 1, DARK);
        d.box(right ? w - 3 : 2, bottom ? h - arm : 2, 1, arm - 2, DARK);
    }
    return frame;
}

// Four white corner wedges with dark outlines.
ui::Picture selection_mark()
{
    ui::Picture mark(31, 31, 32, CLEAR);
    constexpr int LEG = 9;
    for (int dy = 0; dy < LEG; ++dy) {
        for (int dx = 0; dx + dy < LEG; ++dx) {
            const bool edge = dx == 0 || dy == 0 || dx + dy == LEG - 1;
            const ui::Colour c = edge ? DARK : WHITE;
            mark.set_pixel(dx, dy, c);
            mark.set_pixel(30 - dx, dy, c);
            mark.set_pixel(dx, 30 - dy, c);
            mark.set_pixel(30 - dx, 30 - dy, c);
        }
    }
    return mark;
}

// A dark disc with a light ring and a cross through its middle.
ui::Picture start_marker()
{
    ui::Picture marker(32, 32, 32, CLEAR);
    ui::Drawing d(marker);
    d.circle(15, 15, 13, DARK, true);
    d.circle(15, 15, 13, WHITE, false);
    d.line(8, 8, 22, 22, WHITE);
    d.line(8, 22, 22, 8, WHITE);
    d.line(15, 5, 15, 25, WHITE);
    d.line(5, 15, 25, 15, WHITE);
    return marker;
}

// The game screen's frame, 320 x 224: a white line with a dark one inside, clear within.
ui::Picture view_marker()
{
    ui::Picture marker(320, 224, 32, CLEAR);
    ui::Drawing d(marker);
    d.outline_box(0, 0, 320, 224, WHITE);
    d.outline_box(1, 1, 318, 222, DARK);
    return marker;
}

// Black with a grey double frame and " SP ", then black made transparent.
ui::Picture spawn_marker()
{
    const ui::Colour grey = ui::rgb(200, 200, 200);
    ui::Picture marker(32, 32, 32, ui::rgba(0, 0, 0, 255));
    ui::Drawing d(marker);
    for (int k : {1, 2, 29, 30}) {
        d.line_span(1, k, 29, 1, grey);
        d.line_span(k, 1, 1, 30, grey);
    }
    d.set_font(0);
    d.draw_text(7, 8, " SP ", ui::rgb(1, 1, 1), grey);
    ui::make_colour_transparent(marker, ui::rgb(0, 0, 0));
    return marker;
}

} // namespace

void make_map_view_pictures()
{
    ui::PictureTable& pictures = ui::pictures();
    pictures.create(PICTURE_MAP_VIEW, VIEW_COLUMNS * CELL_PX, VIEW_ROWS * CELL_PX);
    pictures.create(PICTURE_MINIMAP_TERRAIN, MINIMAP_PX, MINIMAP_PX);
    pictures.create(PICTURE_MINIMAP, MINIMAP_PX, MINIMAP_PX);
    pictures.create(PICTURE_MINIMAP_OBJECTS, MINIMAP_PX, MINIMAP_PX, 32, CLEAR);
    pictures.create(PICTURE_OBJECT_STRIP, VIEW_COLUMNS * CELL_PX, CELL_PX);
    pictures.set(PICTURE_SPAWN_MARKER, spawn_marker());
    pictures.set(PICTURE_SELECTION_MARK, selection_mark());
    pictures.set(PICTURE_START_MARKER, start_marker());
    pictures.set(PICTURE_VIEW_MARKER, view_marker());
    pictures.set(PICTURE_LABEL_AMBUSH, command_label("AMBUSH"));
    pictures.set(PICTURE_LABEL_AREA, command_label("AREA"));
    pictures.set(PICTURE_LABEL_GUARD, command_label("GUARD"));
    pictures.set(PICTURE_LABEL_HUNT, command_label("HUNT"));
    auto& frames = state().structure_frame_images;
    frames[0] = corner_frame(32, 32, 8);
    frames[1] = corner_frame(64, 64, 12);
    frames[2] = corner_frame(96, 64, 12);
    frames[3] = corner_frame(96, 96, 14);
}

} // namespace maps
