// The open screen's palettes: rows 0..3 of the screen palette table hold the build tree's files,
// rows 4..7 the working folder's (the screen is drawn with these), rows 8..11 the editors' copies.
#pragma once

#include "buildtree/problems.h"
#include "objgfx/state.h"

#include <cstdint>
#include <string>

namespace screens {

class TreeUpdate;

constexpr int SAVED_ROW = 0;
constexpr int WORKING_ROW = 4;

// The 32 bytes of a screen palette file for a row: colour words big-endian, blue level in the
// first byte, green x 16 + red in the second; colour 0 written as two zero bytes.
std::string screen_palette_bytes(const objgfx::ScreenPaletteRow& row);

// Reads the build tree's and the working folder's palette files of screen `index` (0..12) into
// rows 0..7; rows the screen has no file for get an empty path, and so does a row whose file
// cannot be read (it is among the problems returned), so no later save writes into another
// screen's file. Any other index does nothing.
buildtree::Problems copy_screen_palettes(int index);

// Puts working rows 4..7 into `out` as the files of saved rows 0..3 (those with a path), written
// with the rest of the Export; once `out` is committed the saved rows hold colours 1..15 written.
void save_screen_palettes(TreeUpdate& out);

} // namespace screens
