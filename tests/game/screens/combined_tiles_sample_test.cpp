// Every sample screen taken through the export's first stage, its tile count and the combined
// tile set: how many tiles each has, how many stay, and which merge as mirrors.
#include "buildtree/memory_blocks.h"
#include "buildtree/state.h"
#include "platform/os/text_codec.h"
#include "screens/combined_tiles.h"
#include "screens/element_export.h"
#include "screens/screen_loading.h"
#include "screens/screen_render.h"
#include "screens_fixture.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

struct SampleLayer {
    int code;
    std::string list;
    int all_priority;
    std::string temp_map;
};

struct SampleScreen {
    const char* folder;
    int code;
    std::vector<SampleLayer> layers;
    std::vector<std::string> animation_lists;
    // Tiles of the include list: the empty tile, 16 per tile file placed (each file 512 bytes),
    // then the animation frames' tiles.
    std::size_t tiles;
    // Tiles left once repeats are merged, and how many merged as upside-down copies.
    std::size_t kept;
    std::size_t upside_down;
    // Bytes of the collected maps: 5,376 per layer map (6,144 per joined title half), 3 per
    // animation tile.
    std::size_t map_bytes;
};

const std::vector<SampleScreen>& sample_exports()
{
    static const std::vector<SampleScreen> screens = {
        // Six files: 6 x 16 + 1 tiles.
        {"final", 8, {{8, "1_ElementsConfigs.txt", 0, "final_tilemap.bin"}}, {}, 97, 45, 0, 5376},
        {"options", 14, {{14, "1_ElementsConfigs.txt", 0, "options.bin"}}, {}, 97, 61, 0, 5376},
        {"password", 16, {{16, "1_ElementsConfigs.txt", 0, "password.bin"}}, {}, 97, 49, 0, 5376},
        {"stats1", 22, {{22, "1_ElementsConfigs.txt", 0, "scormap1.bin"}}, {}, 97, 73, 8, 5376},
        {"stats2", 28, {{28, "1_ElementsConfigs.txt", 0, "scormap2.bin"}}, {}, 97, 45, 0, 5376},
        {"stats3", 30, {{30, "1_ElementsConfigs.txt", 0, "scormap3.bin"}}, {}, 97, 43, 0, 5376},
        // 14 files (seven of each layer); the button, shield, frame and caption matrices show
        // only some of their files' tiles.
        {"herbs",
         1,
         {{1, "1_ElementsConfigs.txt", 1, "herbsmap1.bin"},
          {2, "1_ElementsConfigsL2.txt", 0, "herbsmap2.bin"}},
         {},
         225,
         77,
         0,
         2 * 5376},
        // 33 files over four layers, maps joined in pairs.
        {"title",
         6,
         {{6, "2_ElementsConfigs.txt", 0, "title3_temp.bin"},
          {7, "2_ElementsConfigsL2.txt", 0, "title4_temp.bin"},
          {4, "1_ElementsConfigs.txt", 0, "title1_temp.bin"},
          {5, "1_ElementsConfigsL2.txt", 0, "title2_temp.bin"}},
         {},
         529,
         163,
         0,
         4 * 6144},
        // Six files and 4 x 8 + 2 x 1 + 2 x 1 animation tiles.
        {"menu",
         10,
         {{10, "1_ElementsConfigs.txt", 0, "bmenu_map.bin"}},
         {"1_AnimConfigs.txt", "2_AnimConfigs.txt", "3_AnimConfigs.txt"},
         133,
         56,
         0,
         5376 + 36 * 3},
        // Seven files and 4 x 4 + 16 x 3 animation tiles.
        {"starport",
         12,
         {{12, "1_ElementsConfigs.txt", 0, "starport.bin"}},
         {"1_AnimConfigs.txt", "2_AnimConfigs.txt"},
         177,
         72,
         0,
         5376 + 64 * 3},
    };
    return screens;
}

// The export's first stage for one sample screen: temporary maps, joined title halves and the
// include list, then the tiles it names.
void export_temporary_files(const SampleScreen& screen, const test::TreeCwd& tree)
{
    const std::string folder = std::string("ZOQ\\") + screen.folder + "\\";
    EXPECT_TRUE(testenv::no_problems(load_screen_gfx_files(screen.folder)));
    load_screen_matrices(screen.folder);
    for (const SampleLayer& layer : screen.layers) {
        load_element_config(folder + layer.list, layer.code);
    }
    ExportRun run = start_export_run();
    std::uint16_t counter = 0;
    for (const SampleLayer& layer : screen.layers) {
        run.grid = ExportGrid{};
        const LayerPlacement placed =
            export_screen_elements(run, layer.code, counter, "ZOQ\\temp\\", layer.all_priority);
        ASSERT_TRUE(placed.ok);
        ASSERT_TRUE(testenv::no_problems(placed.problems));
        counter = placed.counter;
        std::vector<std::uint8_t> map = export_grid_map_bytes(run.grid);
        buildtree::Problems problems;
        for (const std::string& list : screen.animation_lists) {
            counter = std::uint16_t(
                append_incbin_lines_from_list(run, folder + list, counter, map, problems).counter);
        }
        ASSERT_TRUE(testenv::no_problems(problems));
        tree.write("ZOQ/temp/" + layer.temp_map, std::string(map.begin(), map.end()));
    }
    if (screen.code == 6) {
        buildtree::Problems problems;
        ASSERT_EQ(join_tilemaps("ZOQ\\temp\\title3_temp.bin", "ZOQ\\temp\\title4_temp.bin",
                                "ZOQ\\temp\\logos_tilemap1.bin", "ZOQ\\temp\\logos_tilemap2.bin",
                                problems),
                  1);
        ASSERT_EQ(join_tilemaps("ZOQ\\temp\\title1_temp.bin", "ZOQ\\temp\\title2_temp.bin",
                                "ZOQ\\temp\\title_tilemap1.bin", "ZOQ\\temp\\title_tilemap2.bin",
                                problems),
                  1);
    }
    tree.write("ZOQ/temp/1_gfxinclude.asm", os::utf8_to_ansi(run.include_text));
    buildtree::load_incbin_list_to_export_block("ZOQ\\temp\\1_gfxinclude.asm");
}

TEST(SampleScreenExport, EveryScreenMergesToItsWorkedOutTileSet)
{
    test::TreeCwd tree(true);
    for (const SampleScreen& screen : sample_exports()) {
        SCOPED_TRACE(screen.folder);
        export_temporary_files(screen, tree);
        EXPECT_EQ(buildtree::state().export_block_a.size(), screen.tiles * 32);
        // The merge the build makes, of the tiles and the temporary maps it collects.
        const buildtree::MemoryBlock tiles = buildtree::state().export_block_a;
        const auto files = screen_export_files(screen.code, false);
        ASSERT_TRUE(files);
        std::vector<std::uint8_t> maps;
        for (const std::string& name : files->maps) {
            if (!name.empty()) {
                const std::string bytes = tree.read("ZOQ/temp/" + name);
                maps.insert(maps.end(), bytes.begin(), bytes.end());
            }
        }
        std::vector<TileRemap> remap = mark_used_tiles(tiles.size() / 32, maps);
        ExportReport quiet;
        merge_tiles(tiles, remap, quiet);
        ASSERT_TRUE(build_combined_tile_set(screen.code, NAME_TABLE_TILES, quiet));
        EXPECT_TRUE(testenv::no_problems(quiet.problems));
        EXPECT_EQ(remap.size(), screen.tiles);
        EXPECT_EQ(tree.read("ZOQ/temp/fulltyleset.smd").size(), screen.kept * 32);
        std::size_t upside_down = 0;
        for (const TileRemap& r : remap) {
            EXPECT_EQ(r.hflip_match, 0);
            upside_down += r.vflip_match;
        }
        EXPECT_EQ(upside_down, screen.upside_down);
        EXPECT_EQ(tree.read("ZOQ/temp/tempmap.bin").size(), screen.map_bytes * 2 / 3);
        EXPECT_EQ(buildtree::state().export_block_b.size(), screen.map_bytes * 2 / 3);
    }
}

TEST(SampleScreenExport, TheEmptyVictoryAndDefeatScreensStopAsEmpty)
{
    test::TreeCwd tree(true);
    for (const auto& [folder, code, map] :
         {std::tuple{"victory", 18, "winpmap"}, std::tuple{"lose", 24, "lospmap"}}) {
        SCOPED_TRACE(folder);
        SampleScreen screen{folder, code, {}, {}, 0, 0, 0, 0};
        for (int k = 1; k <= 4; ++k) {
            screen.layers.push_back({code + k - 1,
                                     "1_ElementsConfigsA" + std::to_string(k) + ".txt", 1,
                                     map + std::to_string(k) + ".bin"});
        }
        export_temporary_files(screen, tree);
        ExportReport quiet;
        EXPECT_FALSE(build_combined_tile_set(code, NAME_TABLE_TILES, quiet));
        EXPECT_EQ(testenv::problem_lines(quiet.problems),
                  std::vector<std::string>{
                      "Error | Ошибка / Screen cant be emty | Экран не может быть пустой"});
    }
}

TEST(SampleScreenExport, AScreenOverItsLimitFitsOnceRepeatsAreMerged)
{
    // The final screen's 97 tiles are more than a limit of 45, which its 45 kept tiles meet.
    test::TreeCwd tree(true);
    const SampleScreen& final_screen = sample_exports().front();
    for (const auto& [limit, fits] : {std::pair{45, true}, std::pair{44, false}}) {
        SCOPED_TRACE(limit);
        export_temporary_files(final_screen, tree);
        ASSERT_GT(buildtree::state().export_block_a.size() / 32, std::size_t(limit));
        struct : ExportReport {
            std::vector<std::string> lines;
            void log(const std::string& line) override { lines.push_back(line); }
        } report;
        EXPECT_EQ(build_combined_tile_set(8, limit, report).has_value(), fits);
        EXPECT_EQ(report.problems.size(), fits ? 0u : 1u);
        if (!fits) {
            ASSERT_GE(report.lines.size(), 3u);
            EXPECT_EQ(report.lines[report.lines.size() - 3], "count tiles 45 всего тайлов");
            EXPECT_EQ(report.lines[report.lines.size() - 2], "limit 44 лимит");
        }
    }
}

} // namespace
} // namespace screens
