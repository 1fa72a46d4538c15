// Fuzz target: the GEMS sequencer playing banks cut from the input's bytes (three 16-bit
// little-endian sizes for the patch, modulation and sample banks, then those banks, then the
// sequence bank), when all four pass their checks, for a bounded song time.
#include "drivers/gems_banks.h"
#include "drivers/gems_host.h"
#include "drivers/gems_sequencer.h"

#include <cstddef>
#include <cstdint>

namespace {

// Takes the next `wanted` bytes of the input as a bank (fewer when it runs out).
std::vector<std::uint8_t> take_bank(const std::uint8_t*& data, std::size_t& size,
                                    std::size_t wanted)
{
    const std::size_t n = wanted < size ? wanted : size;
    std::vector<std::uint8_t> bank(data, data + n);
    data += n;
    size -= n;
    return bank;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 6) {
        return 0;
    }
    const std::size_t sizes[3] = {data[0] | std::size_t(data[1]) << 8,
                                  data[2] | std::size_t(data[3]) << 8,
                                  data[4] | std::size_t(data[5]) << 8};
    data += 6;
    size -= 6;
    drivers::GemsBankSet banks;
    banks.patch = take_bank(data, size, sizes[0]);
    banks.modulation = take_bank(data, size, sizes[1]);
    banks.sample = take_bank(data, size, sizes[2]);
    banks.sequence.assign(data, data + size);
    if (!drivers::gems_check_patch_bank(banks.patch) ||
        !drivers::gems_check_modulation_bank(banks.modulation) ||
        !drivers::gems_check_sample_bank(banks.sample) ||
        !drivers::gems_check_sequence_bank(banks.sequence)) {
        return 0;
    }
    // The chips are not under test: their writes go nowhere.
    drivers::GemsHost host;
    for (bool gems28 : {false, true}) {
        drivers::GemsSequencer sequencer(banks, host, gems28);
        // Ten seconds of song, or less when every channel has ended.
        for (std::int64_t t = 0; t <= 10'000'000 && !sequencer.finished(); t += 20'000) {
            sequencer.advance_to(t);
        }
        sequencer.silence();
    }
    return 0;
}
