// Drawing a game screen: the open screen's tile files, the pictures of a layer's elements and
// the layer composed on a screen-sized picture, and the captions and choices of the layer options.
#pragma once

#include "buildtree/problems.h"
#include "platform/ui/picture.h"
#include "screens/screen_pictures.h"
#include "screens/state.h"

#include <array>
#include <string>

namespace screens {

// Refills the tile files of the open screen from ZOQ\<folder>\*.smd, in name order (at most
// 255). A file that cannot be read keeps its name without data; an empty file is reported
// ("file ... is empty") and left out; a name that could not stand in an assembler line is left
// out.
buildtree::Problems load_screen_gfx_files(const std::string& folder);

// The picture of one element: 8 x 8 pixels a matrix cell, in working palette row palette + 4,
// colour 0 of row 4 transparent. Empty, with the problem the user is shown, when its matrix is
// missing or 0 wide or high; empty without one when its tile file is not loaded.
ui::Picture render_element(const ScreenElement& element, buildtree::Problems& problems);

// Draws a layer's element pictures on `canvas`: cleared to colour 0 of row 4 unless `keep`,
// `base` under the elements when it is not empty, the border line when `border`.
void compose_layer(const ScreenLayer& layer, bool keep, const ui::Picture& base, bool border,
                   ui::Picture& canvas);

// Rebuilds the pictures of every element of layer `code` (none for a code out of range).
// Returns the elements' problems.
buildtree::Problems render_layer_elements(int code);

// Draws layer `code` on `canvas` (CANVAS_WIDTH x CANVAS_HEIGHT) as compose_layer does, over
// BASE_PICTURE for an animation layer; nothing for a code out of range.
void draw_screen_layer(int code, bool keep, bool border, ui::Picture& canvas);

// The four layer options of a screen: their captions and how many of them, from the first, may
// be chosen (-1: their choice stays as it is).
struct LayerOptions {
    std::array<const char*, 4> captions{};
    int enabled = -1;
};

// Mode 0 all four enabled, 1 none, 2 the first two, 3 and 4 the first three, any other leaves
// them; captions "layer 1".. when `anim` is 0, "anim 1".. otherwise.
LayerOptions layer_options(int mode, int anim);

} // namespace screens
