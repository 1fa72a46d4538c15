// The chips as the players reach them from the sound pages: every write keeps the register
// monitor's mirrors (FM chip 0 registers, the PSG channel records, the playing sample), and the
// channels the Sounds page's solo mutes get no key-on.
#pragma once

#include "drivers/gems_host.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

namespace sound {

constexpr int FM_CHANNELS = 6;

// The FM channels 1..6 (entries 0..5) the chips keep muted; channel 6 mutes the DAC too. Set on
// the UI thread, read by the players' threads as they write.
class ChannelMutes {
public:
    void set_muted(int channel, bool muted);
    bool muted(int channel) const;

private:
    std::array<std::atomic<std::uint8_t>, FM_CHANNELS> m_muted{};
};

// A host over `chips` (the real chips when null) that keeps the mirrors and honours `mutes` as
// they stand at each write (none muted when null).
std::shared_ptr<drivers::GemsHost> make_monitored_host(std::shared_ptr<drivers::GemsHost> chips,
                                                       std::shared_ptr<const ChannelMutes> mutes);

} // namespace sound
