// Every layer's state below the shell, reset as one.
#include "layers/states.h"

#include "buildtree/state.h"
#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "maps/state.h"
#include "objgfx/state.h"
#include "platform/audio/audio_state.h"
#include "platform/ui/model.h"
#include "screens/state.h"
#include "sound/sound_state.h"

#include <utility>

namespace layers {

std::vector<std::string> reset_layer_states()
{
    const std::pair<const char*, bool (*)()> resets[] = {
        {"sound", sound::reset_state},
        {"FM driver", drivers::reset_opn_state},
        {"PSG", drivers::reset_psg_state},
        {"audio", audio::reset_state},
        {"build tree", buildtree::reset_state},
        {"object graphics", objgfx::reset_state},
        {"maps", maps::reset_state},
        {"screens", screens::reset_state},
        {"UI model", ui::reset_model},
    };
    std::vector<std::string> not_reset;
    for (const auto& [name, reset] : resets) {
        if (!reset())
            not_reset.push_back(name);
    }
    return not_reset;
}

} // namespace layers
