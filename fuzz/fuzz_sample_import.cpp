// Fuzz target: sound files of any kind decoded and converted into a DAC sample.
#include "sound/sample_import.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// libsndfile leaves the Vorbis header it started on when an Ogg stream turns out damaged: a
// leak of the library, not ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:vorbis_info_init\n";
}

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
