// Mirrored copies of pictures (left-right, upside down; both give a half turn), moved as whole
// pixel rows, for sprite parts the game flags as mirrored.
#pragma once

#include "platform/ui/picture.h"

#include <cstdint>
#include <vector>

namespace screens {

// Copies of a picture mirrored left to right / upside down; the alpha stays with its pixel.
ui::Picture mirror_picture_horizontal(const ui::Picture& source);
ui::Picture mirror_picture_vertical(const ui::Picture& source);

// A copy of numbered picture `image`'s pixel rows (pitch x height bytes) and, in `pitch`, the
// length of a row in bytes; empty with a pitch of 0 when there is no such picture.
std::vector<std::uint8_t> open_image_buffer(int image, int& pitch);

// The number of a new numbered picture holding picture `image` mirrored; 0 when there is no such
// picture or its depth is neither 24 nor 32 bits (nothing is created then). The caller frees it.
int mirror_image_horizontal(int image);
int mirror_image_vertical(int image);

// The lowest number at or above `from` that holds no picture.
int free_picture_number(int from = 100000);

} // namespace screens
