// Fuzz target: the campaign region map's files (regions.asm, region_parts.asm and a part's tile
// file), each read from the input's bytes, then drawn, filled and written back to lines.
#include "fuzz_tree.h"
#include "maps/region_files.h"
#include "maps/region_map_view.h"
#include "maps/region_pictures.h"
#include "maps/state.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzztree::put({"gfx\\palettes\\regions.asm", "gfx\\region_earth\\region_parts.asm",
                   "gfx\\region_earth\\region_01.smd"},
                  data, size);
    fuzztree::start_run();
    maps::reset_state();
    maps::load_region_palettes();
    maps::load_region_parts();
    maps::Regions& r = maps::state().regions;
    ui::Picture map(maps::REGION_MAP_WIDTH, maps::REGION_MAP_HEIGHT, 32);
    maps::draw_campaign_map(map, r.parts, r.palettes, {0, 1, 2, 3, 4, 5, 6, 7, 8, -1}, 0);
    for (const maps::RegionPart& part : r.parts) {
        maps::region_part_tile_bytes(part);
    }
    // The pictures of the part under edit, for the first part (drawing is the slow step here).
    r.editor_state = r.parts[1];
    maps::compose_region_part_image(2);
    maps::build_region_block_image(1);
    maps::flood_fill_region_block(1, 0, 0, 5, -1);
    maps::region_parts_lines(r.parts);
    maps::region_palette_lines(r.palettes);
    return 0;
}
