// Picture files: PNG through libpng and BMP by our own reader and writer, from and to files or
// memory. Readers bound-check everything and return an empty picture on any fault.
#pragma once

#include "platform/ui/picture.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace ui {

// A PNG or BMP (told apart by their signatures); empty when it is neither or is damaged.
// PNGs with alpha (or a transparent colour) give 32-bit pictures, the rest 24-bit.
Picture decode_picture(std::span<const std::uint8_t> data);
// The same from a file; empty when it cannot be read.
Picture load_picture(const std::string& path);
// Width and height as a PNG's or BMP's header gives them, read before any pixel; nothing when
// the data is neither or too short to tell.
std::optional<std::pair<int, int>> picture_file_size(std::span<const std::uint8_t> data);

// The picture as PNG (RGBA for 32-bit pictures, RGB for 24-bit); empty on failure.
std::vector<std::uint8_t> encode_png(const Picture& picture);
// Writes the picture (atomically); false on failure.
bool save_png(const Picture& picture, const std::string& path);

} // namespace ui
