// Fuzz target: one GEMS bank from the input's bytes, checked and read as each of the four kinds
// (patches, modulations, samples, sequences), entry by entry.
#include "drivers/gems_banks.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const drivers::GemsBytes bank(data, size);
    const bool patches = drivers::gems_check_patch_bank(bank);
    const bool modulations = drivers::gems_check_modulation_bank(bank);
    const bool samples = drivers::gems_check_sample_bank(bank);
    const bool sequences = drivers::gems_check_sequence_bank(bank);
    // The readers are bounds-checked on their own: read every entry whether the bank passed or not.
    for (int i = -1; i < 64; ++i) {
        drivers::gems_patch_type(bank, i);
        drivers::gems_read_fm_patch(bank, i);
        drivers::gems_read_dac_patch(bank, i);
        drivers::gems_read_psg_patch(bank, i);
        drivers::gems_read_modulation(bank, i);
        if (const auto header = drivers::gems_read_sample_header(bank, i)) {
            drivers::gems_sample_data(bank, *header);
        }
        for (std::size_t channel : drivers::gems_sequence_channels(bank, i)) {
            for (std::size_t pos = channel, n = 0; pos < size && n < 4096; ++n) {
                const drivers::GemsCommand command = drivers::gems_decode_command(bank, pos);
                if (command.size == 0) {
                    break;
                }
                pos += command.size;
            }
        }
    }
    (void)patches;
    (void)modulations;
    (void)samples;
    (void)sequences;
    return 0;
}
