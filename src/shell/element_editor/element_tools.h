// The element editor's drawing tools on the double-size element canvas: paste,
// a new picture from the clipboard, move, copy, text, pencil and fill, each
// commit cutting the tiles anew.
#pragma once

#include "platform/ui/events.h"
#include "platform/ui/picture.h"

#include <string>

namespace shell {

struct ElementEditor;

constexpr int PICTURE_ELEMENT_TEXT_BUTTON = 1736;
constexpr int PICTURE_ELEMENT_NEW_IMAGE = 1737; // the clipboard picture being reduced

// Makes the text tool's icon picture.
void make_element_text_icon();
// A tool icon or the element canvas; false for any other control.
bool on_element_tool_control(ElementEditor& editor, const ui::Event& event);
// Back to no tool: the frame around the icon removed.
void drop_element_tool(ElementEditor& editor);

// The "text2image" window over the editor: the text drawn on the element canvas
// in the game's font. 1 when it was accepted with "OK", 0 when closed.
int run_text_to_image(ElementEditor& editor);
// A line of text (UTF-8) in the game's font, 8 x 8 pixels a character, on
// colour 0 of screen palette row `row`: glyph pixels 13 and 15 in colours
// `colour_1` and `colour_2` of the row, the others in their own colour.
// Characters without a glyph show the blank one.
ui::Picture render_text_line(const std::string& text, int row, int colour_1, int colour_2);

} // namespace shell
