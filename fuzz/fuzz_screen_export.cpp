// Fuzz target: the files a screen export reads, all from the input's bytes: an element's tile
// file and matrix optimised, an animation list, a map's cells converted, and the tiles and map
// of a screen merged into its combined tile set.
#include "buildtree/state.h"
#include "fuzz_tree.h"
#include "screens/combined_tiles.h"
#include "screens/element_export.h"
#include "screens/state.h"
#include "screens/tile_optimise.h"

#include <filesystem>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzztree::put({"ZOQ\\temp\\f.smd", "ZOQ\\temp\\f.mtrx", "ZOQ\\temp\\list.txt"}, data, size);
    fuzztree::start_run();
    screens::reset_state();
    buildtree::reset_state();
    const screens::OptimisedFiles optimised =
        screens::optimize_smd_and_matrix("ZOQ\\temp\\f.smd", "ZOQ\\temp\\f.mtrx");
    if (optimised.result == screens::OPTIMISE_DONE) {
        // Left in place, the outputs would use up the 256 names within a few runs.
        for (const std::string& written : {optimised.tile_path, optimised.matrix_path}) {
            std::filesystem::remove(buildtree::resolve_tree_path(written));
        }
    }
    std::vector<std::uint8_t> map;
    buildtree::Problems problems;
    screens::ExportRun run = screens::start_export_run();
    screens::append_incbin_lines_from_list(run, "ZOQ\\temp\\list.txt", 0, map, problems);
    screens::tilemap_words(std::span(data, size));
    buildtree::state().export_block_a.assign(data, data + size);
    screens::ExportReport quiet;
    screens::build_combined_tile_set(8, 2048, quiet);
    return 0;
}
