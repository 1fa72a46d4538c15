// A sprite frame on a page's canvas.
#pragma once

#include <string>

namespace shell {

// Frame `frame` of the sprite labelled `name` onto the canvas's top-left 32 x 32, after filling
// it with colour 0 of the row. An unknown label or frame leaves the canvas as it was.
void draw_sprite_to_canvas(const std::string& name, int canvas, int palette_row, int frame);

} // namespace shell
