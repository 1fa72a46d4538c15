// Every layer's state below the shell, reset as one, in one order.
#pragma once

#include <string>
#include <vector>

namespace layers {

// Every state below the shell back to its start values, as the program starts (tests): no player
// running (the GEMS player's first, then the sound layer's: its VGM worker plays on the drivers),
// the drivers, the audio layer, the build tree, the graphics, the maps, the screens and a fresh
// headless UI. Returns the names of the states that could not be made afresh (none: empty).
std::vector<std::string> reset_layer_states();

} // namespace layers
