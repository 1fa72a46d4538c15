// Small helpers shared by the map Save's checks and writers.
#pragma once

#include "maps/state.h"

#include <cstdint>
#include <string_view>

namespace maps {

// A control's text as a word: a number (decimal, "$" hex or "%" binary) held to 0..65535; a text
// that is no number whole reads as its leading number, low 16 bits (0 when none).
std::uint16_t form_number(std::string_view text);

// Whether the cell is a structure's origin.
bool is_structure_origin(const MapCell& cell);

// Whether the cell is the origin of a structure that carries an order number (not a slab, a
// 2 x 2 slab or a wall).
bool is_ordered_structure(const MapCell& cell);

} // namespace maps
