// The house-selection cursor: one sprite definition (parts of 8 x 8 tiles) with its tile file,
// painted into one picture whose background is transparent.
#pragma once

#include "buildtree/asm_source.h"
#include "buildtree/problems.h"
#include "screens/state.h"

#include <string>
#include <vector>

namespace screens {

// The first tile of the cursor's tile file in the game's video memory.
constexpr int CURSOR_TILE_BASE = 1980;

// Reads the first sprite of a definition into `parts`: the values from its first data line up to
// the next label, however the lines split them, are the count of parts less one and then six
// values a part (parts 0..count; a part the values do not reach stays empty).
void parse_cursor_definition(const buildtree::AsmSource& source, std::vector<CursorPart>& parts);

// Paints every part and composes them into one picture (cursor colour 0 transparent) of at most
// the console's 512 x 512 sprite plane, a part past it cut at its edge; a part whose tiles lie
// outside `tiles` shows nothing of them.
ui::Picture compose_cursor(std::vector<CursorPart>& parts, const std::vector<std::uint8_t>& tiles);

// Reads the tile file and the definition (each missing one reported by its file name) and makes
// the cursor picture under `picture`; a missing definition makes no picture.
buildtree::Problems load_herb_selector(const std::string& tiles_path,
                                       const std::string& definition_path, int picture);

} // namespace screens
