// The "size | размер" dialog of the Regions tab: the sprite size of a new block, appended to the
// region part under edit.
#pragma once

#include <string>

namespace shell {

constexpr int WINDOW_REGION_BLOCK_SIZE = 1983;
constexpr int TEXT_REGION_BLOCK_SIZE = 1984;
constexpr int COMBO_REGION_BLOCK_SIZE = 1985;
constexpr int BUTTON_REGION_BLOCK_OK = 1986;
constexpr int LIST_REGION_BLOCKS = 1937; // columns "n", "xpos", "ypos", "size"

// The name of a size code: "spr1x1".."spr4x4" (width x height in tiles).
std::string region_size_name(int code);

// Disables the main window and opens the dialog, the first size chosen. False (the main window
// given back) when it cannot be opened.
bool open_region_block_dialog();

// The dialog's loop until "ok" or the close box; then closes it and gives the main window back.
void run_region_block_loop();

// Opens the dialog over the disabled main window and runs its loop. On "ok" the part under edit
// gets a block of the chosen size at offset 0, 0 and the blocks list a row for it; the close box
// adds nothing. Returns 0.
int run_region_add_block_dialog();

} // namespace shell
