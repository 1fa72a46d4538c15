// The element editor's palette frame: the swatches of the preview row, one colour edited at a
// time with the level steps, the chart or a pasted colour, sent to the working row, saved, and
// the switch between the screen's palettes.
#pragma once

#include "platform/ui/events.h"

#include <string>

namespace shell {

struct ElementEditor;

// The preview row in the swatches, the chosen swatch framed, its colour in the level fields.
void show_element_palette(ElementEditor& editor);
// The 16 swatches painted from the preview row.
void paint_element_swatches(const ElementEditor& editor);
// The 32 bytes of a palette file: every colour as its big-endian colour word, colour 0 too.
std::string element_palette_bytes(int row);
// A control of the palette frame; false for any other control.
bool on_element_palette_control(ElementEditor& editor, const ui::Event& event);
// The palette menu and the copy and paste colour items.
void on_element_menu(ElementEditor& editor, int item);

} // namespace shell
