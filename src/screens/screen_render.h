// Drawing a game screen: the open screen's tile files, the pictures of a layer's elements and
// the layer composed on the screens page's canvas, and the page's layer options.
#pragma once

#include "buildtree/problems.h"
#include "platform/ui/picture.h"
#include "screens/state.h"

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

// Rebuilds the pictures of every element of layer `code` and draws the layer on the screens
// page's canvas; `keep` nonzero draws over what it shows. Returns the elements' problems.
buildtree::Problems render_screen_elements(int code, int keep);

// Clears the selection of the screens page's element and houses lists.
void clear_screen_list_selection();

// Sets up the two groups of layer options: mode 0 all four enabled, 1 none, 2 the first two, 3
// and 4 the first three (the first option selected), any other leaves them; captions "layer
// 1".. when `anim` is 0, "anim 1".. otherwise. Then hides the animation settings.
void set_layer_anim_captions(int mode, int anim);

// Shows (nonzero) or hides the eight animation setting controls.
void show_anim_gadgets(int show);

} // namespace screens
