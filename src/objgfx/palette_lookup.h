// The program's one nearest-colour search: a prepared set of colours sorted by green, and the
// lookup of the set's colour nearest to any screen colour under the weighted distance.
#pragma once

#include "platform/ui/basics.h"

#include <array>
#include <cstdint>
#include <span>

namespace objgfx {

// The set the shell prepares at start-up: the sixteen colours of the classic text palette.
extern const std::array<ui::Colour, 16> DEFAULT_LOOKUP_PALETTE;

// Makes `colours` the search set of every later nearest_palette_color, replacing the previous
// set. An empty span leaves a set in which nothing is found.
void prepare_palette_lookup(std::span<const ui::Colour> colours);

// The colour of the search set nearest to `colour` (alpha ignored) under the distance
// 2048 dG^2 + (1024 + R1 + R2) dR^2 + (1534 - R1 - R2) dB^2, with alpha 255; of equal distances
// the one met first wins. 0 when the set is empty.
ui::Colour nearest_palette_color(ui::Colour colour);

} // namespace objgfx
