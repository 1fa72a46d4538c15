// The chips as the GEMS player reaches them from the sound pages: every write keeps the register
// monitor's mirrors (FM chip 0 registers, the PSG channel records, the playing sample), and the
// channels the Sounds page's solo mutes get no key-on.
#pragma once

#include "drivers/gems_host.h"

#include <memory>

namespace sound {

// A host over `chips` (the real chips when null) that keeps the mirrors and honours
// state().channel_mute.
std::shared_ptr<drivers::GemsHost> make_monitored_host(std::shared_ptr<drivers::GemsHost> chips);

} // namespace sound
