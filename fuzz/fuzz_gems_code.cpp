// Fuzz target: a GEMS code text read into channel streams; whatever it reads must make a
// sequence bank that passes the player's own check.
#include "drivers/gems_banks.h"
#include "sound/gems_code.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const sound::GemsCodeNames names{{"lead", "bass", "drums"}, {"kick", "snare"}, {"wob"}};
    const sound::GemsCode code =
        sound::read_gems_code(std::string_view(reinterpret_cast<const char*>(data), size), names);
    if (code.error.empty() &&
        !drivers::gems_check_sequence_bank(drivers::gems_encode_sequence_bank({code.channels})))
        std::abort();
    return 0;
}
