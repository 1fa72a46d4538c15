// Mega Drive colour words and screen colours: the level conversion both ways, whole words, the
// stepping of one level digit, and the colour field groups that edit one colour.
#pragma once

#include "platform/ui/picture.h"

#include <array>
#include <cstdint>
#include <string>

namespace objgfx {

// A Mega Drive level (direction 0) to its 8-bit level, or an 8-bit level (any other direction) to
// its Mega Drive level. A value outside the level table gives 0.
std::uint8_t md_color_level(std::uint8_t value, std::uint8_t direction);

// The screen colour (0x00BBGGRR) of a colour word $0BGR; odd levels show black.
ui::Colour md_color_to_rgb(std::uint16_t word);

// The colour word of a screen colour; a component that is no 8-bit level is written as 0.
std::uint16_t rgb_to_md_color(ui::Colour colour);

// Every Mega Drive colour as a screen colour: entry 1 + r + 8 g + 64 b holds the levels of digits
// r, g and b (red fastest); entries 0 and 513 are black.
const std::array<ui::Colour, 514>& md_color_grid();

// A colour word as the tree writes it: "$" and three digits blue, green, red.
std::string md_color_text(ui::Colour colour);

// The next (direction 1) or previous (other) level digit; "" for a text that is no level digit.
std::string md_color_digit_step(const std::string& text, std::uint8_t direction);

// The four colour field groups: three level fields (red, green, blue) and a swatch.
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

// The colour picker picture: all 512 Mega Drive colours as 4 x 4 cells, 256 x 32 (picture 1126).
ui::Picture make_color_picker_picture();

} // namespace objgfx
