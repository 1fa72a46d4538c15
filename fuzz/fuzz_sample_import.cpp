// Fuzz target: sound files of any kind decoded and converted into a DAC sample.
#include "sound/sample_import.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> bytes(data, data + size);
    sound::SampleImportSettings settings;
    settings.equalise = true;
    settings.eq_levels = {0, 30, 0, 15, 20, 10, 30, 0, 15, 25};
    settings.eq_centres = {0, 80, 170, 310, 600, 1000, 3000, 6000, 12000, 14000};
    settings.normalise_source = true;
    settings.normalise_result = true;
    settings.dither = true;
    sound::import_sound_file(bytes, settings);
    return 0;
}
