// The Sounds page's VGM player: "load" and "play", what the player's worker hands over shown on
// the page, and the item browser's Save of the last "code logs" conversion as a GEMS project.
#pragma once

#include "shell/sounds/sounds_page_state.h"

namespace shell {

class Registry;

// Shows what the VGM player handed over: its log or code lines, the load progress and the tempo
// it plays at (on the UI thread).
void show_vgm_output(SoundsPageState& page);

// The item browser's Save of the tracks: the last "code logs" conversion as a GEMS project.
void save_track_export(const SoundsPageState& page);

// The player's buttons and the event its worker wakes the loop with.
void register_vgm_player(Registry& registry, SoundsPageState& sounds);

} // namespace shell
