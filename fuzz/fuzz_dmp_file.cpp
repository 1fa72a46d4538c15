// Fuzz target: the bytes of a ".dmp" FM instrument file read as the FM instrument editor reads
// them. Every register written must be a channel register of the chosen channel or the LFO or
// channel-3 mode register, and a file written from the patch must be written again unchanged
// once read back.
#include "sound/dmp_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> file(data, size);
    const sound::DmpRead read = sound::read_dmp_instrument(file, 2);
    for (const auto& [reg, value] : read.writes) {
        if (value < 0 || value > 0xFF)
            std::abort();
        const bool chip_wide = reg == 0x22 || reg == 0x27;
        if (!chip_wide && (reg < 0x30 || reg > 0xB6 || (reg & 3) != 2))
            std::abort();
    }
    if (read.refusal.empty() && size >= sound::DMP_FILE_SIZE) {
        const std::vector<std::uint8_t> written = sound::dmp_file_bytes(read.patch);
        if (sound::dmp_file_bytes(sound::read_dmp_instrument(written, 2).patch) != written)
            std::abort();
    }
    return 0;
}
