// Mirrored copies of pictures (left-right, upside down; both give a half turn), moved pixel by
// pixel between copies of their rows, for sprite parts the game flags as mirrored.
#pragma once

#include "platform/ui/picture.h"

#include <cstdint>
#include <vector>

namespace screens {

// A copy of the picture's pixel rows (pitch x height bytes) and, in `pitch`, the length of a row
// in bytes; empty with a pitch of 0 for an empty picture.
std::vector<std::uint8_t> open_image_buffer(const ui::Picture& picture, int& pitch);

// Copies of a picture mirrored left to right / upside down, of its size and depth (pictures are
// 24- or 32-bit only); the alpha stays with its pixel.
ui::Picture mirror_image_horizontal(const ui::Picture& source);
ui::Picture mirror_image_vertical(const ui::Picture& source);

} // namespace screens
