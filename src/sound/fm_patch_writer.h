// Loading a GEMS FM patch into one channel of the FM chips, as the track player and the FM
// instrument editors do.
#pragma once

#include "drivers/gems_host.h"

#include <cstdint>
#include <vector>

namespace sound {

// Writes the FM patch `patch` (the 39 GEMS bytes, type first) into channel 0..17 (chip =
// channel / 6, positions 3-5 of a chip on port 1): registers 0xB0 and 0xB4, then the operator
// registers 0x30-0x8C from the patch and 0x90-0x9C (SSG-EG, which a patch has not) as 0. Keeps
// state().fm_tl_state and, on chip 0, the register mirror. A short patch or a channel out of
// range writes nothing.
void write_gems_patch_to_opn(drivers::GemsHost& chips, const std::vector<std::uint8_t>& patch,
                             int channel);

// The register offset of channel position 0..5 on its chip: 0..2 on port 0, 0x100..0x102 on
// port 1.
int fm_position_offset(int position);

} // namespace sound
