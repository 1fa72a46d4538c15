// Fuzz target: a GEMS song project of the sample tree compiled with the input in place of one
// of its files (the first byte picks which: project, code, instrument, raw patch, sample
// configuration, sample data or modulation); a compiled project must pass the player's checks,
// and the sound editors' readers must give whole patches and modulations of the ticks they name.
#include "drivers/gems_banks.h"
#include "sound/gems_project.h"
#include "sound/project_instruments.h"

#include "fuzz_tree.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const char* const FILES[] = {"title.cfg", "title.code", "lead.ins",   "lead.raw",
                                        "kick.sfx",  "kick.snd",   "vibrato.mod"};
    static const bool entered = (fuzztree::enter_sample_tree(), true);
    (void)entered;
    if (size < 1)
        return 0;
    const std::string folder = "gems\\game\\title\\";
    const std::string target = folder + FILES[data[0] % std::size(FILES)];
    const std::string original = fuzztree::read(target.c_str());
    fuzztree::put({target.c_str()}, data + 1, size - 1);
    const sound::GemsCompiled banks =
        sound::compile_gems_project_file(buildtree::resolve_tree_path(folder + "title.cfg"));
    if (banks.error.empty() && (!drivers::gems_check_patch_bank(banks.patch) ||
                                !drivers::gems_check_sequence_bank(banks.sequence) ||
                                !drivers::gems_check_sample_bank(banks.sample) ||
                                !drivers::gems_check_modulation_bank(banks.modulation)))
        std::abort();
    const std::filesystem::path project = buildtree::resolve_tree_path(folder + "title.cfg");
    for (const sound::InstrumentRecord& in : sound::read_project_fm_instruments(project))
        if (in.patch.size() != drivers::GEMS_FM_PATCH_SIZE)
            std::abort();
    for (const sound::InstrumentRecord& in : sound::read_project_psg_instruments(project))
        if (in.patch.size() != drivers::GEMS_PSG_PATCH_SIZE)
            std::abort();
    for (const sound::ModulationRecord& mod : sound::read_project_modulations(project)) {
        std::size_t ticks = 0;
        for (const drivers::GemsModulationSegment& segment : mod.segments)
            ticks += std::size_t(segment.ticks);
        if (mod.steps.size() != ticks)
            std::abort();
    }
    fuzztree::put_text(target.c_str(), original);
    return 0;
}
