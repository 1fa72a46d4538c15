// The colour selected for editing, shared by the Palette Editor and the Icon Editor: a large
// icon's editor takes it over, and the level fields of either keep its pending colour.
#pragma once

#include "platform/ui/picture.h"

#include <cstdint>

namespace shell {

struct PaletteSelection {
    std::uint8_t colour_index = 0;
    std::uint8_t palette_row = 0;
    ui::Colour colour = 0;
    // The swatch showing the selected colour: its control and its picture.
    std::int32_t swatch_gadget = 0;
    std::int32_t swatch_image = 0;
};

// The selection, from the program's start (made afresh with every state's reset).
PaletteSelection& palette_selection();

} // namespace shell
