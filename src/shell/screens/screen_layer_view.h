// The Screens tab's constructor: its canvas, border check box and element lists. The picture
// importer and the element editor fill the lists (iface::ScreenElementLists); the tab draws a
// layer again when its files were written.
#pragma once

#include "buildtree/problems.h"
#include "shell/app/page_interfaces.h"

namespace shell {

constexpr int CANVAS_CONSTRUCTOR = 1651;
constexpr int CHECK_BORDER = 1778; // "B": the 320-pixel game screen's right edge
// The element lists of slots 1..4, each followed by its add, del, copy, import and save buttons.
constexpr int ELEMENT_LIST_1 = 1621;
constexpr int ELEMENT_LIST_2 = 1627;
constexpr int ELEMENT_LIST_3 = 1635;
constexpr int ELEMENT_LIST_4 = 1641;

// The element list of slot 1..4; 0 for any other slot.
int element_list_of_slot(int slot);
// The element list that shows layer `code`; 0 for a layer without one.
int element_list_of_layer(int code);

// Rebuilds the pictures of layer `code`'s elements and draws the layer on the constructor's
// canvas (over what it shows when `keep`), with the border line while the check box is set or
// absent. Returns the elements' problems.
buildtree::Problems show_screen_layer(int code, bool keep);

} // namespace shell
