// A colour field group that edits one colour: three level fields (red, green, blue) and a swatch.
// The page that shows one passes its controls in.
#pragma once

#include "platform/ui/picture.h"

namespace shell {

// The group's controls: the level fields, the swatch (a picture shown on `swatch_control`, or a
// canvas when `swatch_control` is 0).
struct ColourFields {
    int red;
    int green;
    int blue;
    int swatch;
    int swatch_control;
};

// Reads a group's fields, paints its swatch and returns the colour.
ui::Colour read_rgb_fields(const ColourFields& fields);
// The same, the colour also stored as the pending colour of the palette selection
// (palette_selection.h).
ui::Colour read_rgb_fields_into_selection(const ColourFields& fields);

// Writes the three level digits of a colour into a group's fields (the swatch is not touched).
void set_rgb_fields(const ColourFields& fields, ui::Colour colour);

// A "<" or ">" of three "<", field, ">" triples from control `first`: its field steps one level
// digit. False for the fields themselves and other controls (nothing changed).
bool step_rgb_field(int first, int control);

} // namespace shell
