// The picture importer's picture work: the target area and its element rectangles, the placed
// picture's scale, brightness and contrast, the import palette's colour slots and the
// conversion of the target area into colour indices per element.
#pragma once

#include "objgfx/region_blocks.h"
#include "platform/ui/picture.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace screens {

// What the importer makes: tiles of a screen layer, blocks of a region part, a mentat face.
enum ImporterMode : int { IMPORT_SCREEN = 1, IMPORT_REGION = 2, IMPORT_MENTAT = 3 };

// The picture canvas and the target area's top-left corner on it.
constexpr int IMPORT_CANVAS_WIDTH = 600;
constexpr int IMPORT_CANVAS_HEIGHT = 330;
constexpr int IMPORT_AREA_LEFT = 45;
constexpr int IMPORT_AREA_TOP = 49;
constexpr int IMPORT_WIDE = 512;
constexpr int IMPORT_NARROW = 320;
constexpr int IMPORT_HIGH = 224;
constexpr int IMPORT_MENTAT_SIDE = 144;
// Pictures larger than this on a side are refused before anything looks at their pixels: the
// scale tops out at 1.9, and the colour reduction refuses more than 4096.
constexpr int MAX_IMPORT_PICTURE_SIDE = 4096;

// The numbered picture the conversion leaves its result in (shown, and handed to the mentat
// page as picture 1598 by the importer).
constexpr int PICTURE_IMPORT_RESULT = 1874;

// One row of the importer's element list: the top-left corner relative to the target area, and
// the size: width and height in tiles for a screen, a sprite size code for a region part.
struct ImportRow {
    int x = 0;
    int y = 0;
    int wd = 1;
    int hg = 1;
    int size_code = 0;
};

int import_row_width(int mode, const ImportRow& row);
int import_row_height(int mode, const ImportRow& row);

// The fixed screen blocks: six covering 320 x 224, four more to 512 x 224 when `wide`.
std::vector<ImportRow> fixed_screen_blocks(bool wide);

// The scale of scale bar position 0..90: 1.90 at the top, 1.00 at 45, 0.10 at the bottom.
float importer_scale_at(int position);
// "x" and the scale with two decimals ("x1.24").
std::string importer_scale_text(float scale);
// The placed picture: the source at the scale (smoothed; the source itself at exactly 1.0).
ui::Picture scale_import_picture(const ui::Picture& source, float scale);

// Contrast 0..991 pushes each level away from 127 by |127 - v| x contrast / 255, then the
// brightness -250..246 is added; levels are clamped to 0..255.
void adjust_brightness_contrast(ui::Picture& picture, int contrast, int brightness);

// Puts `colour` into slot 0 (swapping it with the slot that held it). With a second colour of 0
// or more: the first of slots 1..8 holding it takes slot 8's colour, then slots 8..15 all
// become the second colour.
void set_import_transparent_color(std::array<ui::Colour, 16>& slots, ui::Colour colour,
                                  std::int32_t second);

// The colour index of an element pixel: a screen takes the first equal slot of 0..15; a region
// part slot 15 when it equals, else the first equal slot of 0..7; no match gives 0.
int import_colour_index(int mode, ui::Colour colour, const std::array<ui::Colour, 16>& palette);

// What a conversion gives: the converted target area, one record per element row (colour
// indices [x][y] with a spare column and row, positions, size codes) and a spare record.
struct ImportConversion {
    ui::Picture result;
    std::vector<objgfx::RegionBlock> elements = std::vector<objgfx::RegionBlock>(1);
    bool ready = false;
    bool error = false;         // the colour reduction failed
    bool palette_taken = false; // the import palette was made from the picture
};

// Converts the target area. `area` is the adjusted target area (empty when no picture is
// placed); the work canvas is the background with it at the area's corner, and the elements
// (modes 1 and 2) or the whole 144 x 144 area (mode 3) are cut from it. With `take_palette` the
// picture is reduced to its own colours (16, or 9 with black kept for a region part), which go
// into `import_palette` (colours past those picked keep their values) with the background in
// slot 0; otherwise every pixel takes its nearest colour of `target_palette`. Uses numbered
// picture 1874 for the reduction and leaves the result there too.
ImportConversion convert_import_area(int mode, const ui::Picture& area, int target_width,
                                     const std::vector<ImportRow>& rows, bool take_palette,
                                     bool dither, ui::Colour background,
                                     const std::array<ui::Colour, 16>& target_palette,
                                     std::array<ui::Colour, 16>& import_palette);

} // namespace screens
