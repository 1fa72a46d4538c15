// The GEMS player's entry points.
#include "drivers/gems_player.h"

#include "drivers/gems_host.h"

namespace drivers {

std::shared_ptr<GemsHost> make_chip_host()
{
    return std::make_shared<GemsHost>();
}

int gemsplay_init(std::span<const std::uint8_t>, std::span<const std::uint8_t>,
                  std::span<const std::uint8_t>, std::span<const std::uint8_t>)
{
    return 0;
}

void gemsplay_set_gems28mode(int) {}
void gemsplay_play() {}
void gemsplay_stop() {}
void gemsplay_pause() {}
void gemsplay_cleanup() {}
void gemsplay_set_host(std::shared_ptr<GemsHost>) {}

} // namespace drivers
