// The four colour field groups that edit one colour: three level fields (red, green, blue) and a
// swatch, on the Palette Editor, the mentat page, the screens page and the element editor.
#pragma once

#include "platform/ui/picture.h"

namespace shell {

enum class ColourFieldGroup { PALETTE_EDITOR, MENTAT_PAGE, SCREENS_PAGE, ELEMENT_EDITOR };

// Reads a group's fields, paints its swatch and returns the colour. The Palette Editor group also
// stores it as the pending colour of the Palette Editor selection.
ui::Colour read_rgb_fields(ColourFieldGroup group);

// Writes the three level digits of a colour into a group's fields (the swatch is not touched).
void set_rgb_fields(ColourFieldGroup group, ui::Colour colour);

// The named members of the family.
void read_rgb_fields_palette_editor();
ui::Colour read_rgb_fields_mentat_page();
ui::Colour read_rgb_fields_screens_page();
ui::Colour read_rgb_fields_element_editor();
void set_rgb_fields_palette_editor(ui::Colour colour);
void set_rgb_fields_mentat_page(ui::Colour colour);
void set_rgb_fields_screens_page(ui::Colour colour);
void set_rgb_fields_element_editor(ui::Colour colour);

// A "<" or ">" of the Palette Editor group (controls 1115..1123, each level "<", field, ">"):
// its field steps one level digit and the group is read back. False for the fields themselves and
// other controls (nothing changed).
bool step_rgb_field_palette_editor(int control);
// The same for the mentat page's triples (1536..1544); the caller reads the group back.
bool step_rgb_field_mentat_page(int control);

} // namespace shell
