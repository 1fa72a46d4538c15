// Fuzz target: the small configuration files start-up reads, each from the input's bytes:
// ZOQ.ini, TylesLimit.ini, sampleseditor.cfg, language_info.asm, the mentats' face positions,
// the intro flags and the campaign region tables.
#include "buildtree/language_info.h"
#include "buildtree/program_settings.h"
#include "buildtree/tree_file.h"
#include "fuzz_tree.h"
#include "objgfx/startup_config.h"
#include "objgfx/state.h"
#include "sound/samples_editor_settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzztree::put({"ZOQ\\ZOQ.ini", "ZOQ\\TylesLimit.ini", "sampleseditor.cfg",
                   buildtree::LANGUAGE_INFO_FILE, "gfx\\mentat\\face_pos.asm", "misc\\intro.asm",
                   "misc\\region_colors.asm"},
                  data, size);
    fuzztree::start_run();
    objgfx::reset_state();
    buildtree::ProgramSettings settings;
    buildtree::read_program_settings(buildtree::resolve_tree_path("ZOQ\\ZOQ.ini"), settings);
    sound::SamplesEditorSettings samples;
    sound::read_samples_editor_cfg(std::string(sound::SAMPLES_EDITOR_CFG_FILE), samples);
    buildtree::read_language_info();
    objgfx::load_tile_limits(buildtree::resolve_tree_path("ZOQ\\TylesLimit.ini"));
    objgfx::load_face_positions();
    objgfx::load_intro_flags();
    objgfx::load_region_colors();
    return 0;
}
