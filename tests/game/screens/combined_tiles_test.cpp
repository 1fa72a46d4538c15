// The combined tile set of a screen over its limit: which tiles merge and with which flips, the
// renumbered name-table words, the limit, and the files the step writes or refuses to write.
#include "screens/combined_tiles.h"

#include "buildtree/state.h"
#include "screens/element_export.h"
#include "screens/tile_mirrors.h"
#include "screens_fixture.h"
#include "support/test_env.h"
#include "tile_fixture.h"
#include "tile_merge_scan.h"

#include <gtest/gtest.h>

#include <random>

namespace screens {
namespace {

using namespace test;

struct LogReport : ExportReport {
    std::vector<std::string> lines;
    int max = -5;
    int position = -5;
    void log(const std::string& line) override { lines.push_back(line); }
    void set_progress_max(int m) override { max = m; }
    void set_progress(int p) override { position = p; }
};

std::vector<std::size_t> kept_indexes(const std::vector<TileRemap>& remap)
{
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < remap.size(); ++i) {
        if (remap[i].used != 0) {
            out.push_back(i);
        }
    }
    return out;
}

TEST(CombinedTiles, MergesRepeatsWithTheFlipsTheirCellsNeed)
{
    const struct {
        const char* what;
        std::vector<Rows> tiles;
        std::vector<Cell> cells;
        std::vector<std::size_t> kept;
        std::vector<int> words;
    } cases[] = {
        {"a copy takes the kept tile's number, flips unchanged",
         {ROWS_EMPTY, ROWS_A, ROWS_A},
         {{0x00, 1}, {0x00, 2}, {0x01, 2}},
         {1},
         {0x0000, 0x0000, 0x0800}},
        {"an upside-down copy turns the vertical flip of every cell using it",
         {ROWS_EMPTY, ROWS_A, ROWS_A_UPSIDE_DOWN},
         {{0x00, 2}, {0x02, 2}, {0x1C, 1}},
         {1},
         {0x1000, 0x0000, 0xE000}},
        {"a left-right copy turns the horizontal flip",
         {ROWS_EMPTY, ROWS_A, ROWS_A_LEFT_RIGHT},
         {{0x00, 2}, {0x01, 2}, {0x00, 1}},
         {1},
         {0x0800, 0x0000, 0x0000}},
        {"a half-turned copy turns both; palette bits stay",
         {ROWS_A, ROWS_A_HALF_TURN},
         {{0x00, 0}, {0x00, 1}, {0x0C, 1}},
         {0},
         {0x0000, 0x1800, 0x7800}},
        {"a tile both mirrors of a kept tile give is merged as upside down",
         {ROWS_S, ROWS_T},
         {{0x00, 0}, {0x00, 1}},
         {0},
         {0x0000, 0x1000}},
        {"a repeat of a merged tile goes to the kept tile it repeats",
         {ROWS_A, ROWS_A_UPSIDE_DOWN, ROWS_A_UPSIDE_DOWN},
         {{0x00, 0}, {0x00, 1}, {0x00, 2}},
         {0},
         {0x0000, 0x1000, 0x1000}},
        {"unreferenced tiles, the empty one too, are left out and the rest renumbered",
         {ROWS_EMPTY, ROWS_A, ROWS_B, ROWS_C},
         {{0x00, 3}, {0x00, 1}},
         {1, 3},
         {0x0001, 0x0000}},
        {"a cell naming a tile past the set shows the empty tile",
         {ROWS_EMPTY, ROWS_A},
         {{0x00, 5}, {0x00, 1}},
         {0, 1},
         {0x0000, 0x0001}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint8_t> tiles = tile_set(c.tiles);
        const std::vector<std::uint8_t> maps = map_cells(c.cells);
        std::vector<TileRemap> remap = mark_used_tiles(c.tiles.size(), maps);
        LogReport report;
        EXPECT_EQ(merge_tiles(tiles, remap, report), c.kept.size());
        EXPECT_EQ(kept_indexes(remap), c.kept);
        EXPECT_EQ(remap_map_cells(maps, remap), words(c.words));
        std::vector<std::uint8_t> expected_set;
        for (std::size_t i : c.kept) {
            const auto t = tile_bytes(c.tiles[i]);
            expected_set.insert(expected_set.end(), t.begin(), t.end());
        }
        EXPECT_EQ(kept_tiles(tiles, remap), expected_set);
        EXPECT_EQ(report.max, int(c.tiles.size()) - 1);
        EXPECT_EQ(report.position, int(c.tiles.size()) - 1);
    }
}

TEST(CombinedTiles, MergeAgreesWithThePlainScanOnMixedRepeats)
{
    // A few base tiles, many copies of them mirrored every way, some tiles unreferenced.
    std::mt19937 rnd(1234);
    std::vector<std::vector<std::uint8_t>> bases;
    for (int b = 0; b < 40; ++b) {
        std::vector<std::uint8_t> t(32);
        for (auto& byte : t) {
            byte = std::uint8_t(rnd() % 3 == 0 ? rnd() : 0x11 * (rnd() % 2));
        }
        bases.push_back(t);
    }
    std::vector<std::uint8_t> tiles;
    std::vector<TileRemap> remap(3000);
    for (std::size_t i = 0; i < remap.size(); ++i) {
        Tile base;
        std::copy_n(bases[rnd() % bases.size()].begin(), 32, base.begin());
        const Tile t = mirrored(base, int(rnd() % 2), int(rnd() % 2));
        tiles.insert(tiles.end(), t.begin(), t.end());
        remap[i].used = std::uint8_t(rnd() % 5 != 0);
    }
    std::vector<TileRemap> scanned = remap;
    ExportReport quiet;
    EXPECT_EQ(merge_tiles(tiles, remap, quiet), scan_merge_tiles(tiles, scanned));
    for (std::size_t i = 0; i < remap.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(remap[i].used, scanned[i].used);
        EXPECT_EQ(remap[i].new_index, scanned[i].new_index);
        EXPECT_EQ(remap[i].hflip_match, scanned[i].hflip_match);
        EXPECT_EQ(remap[i].vflip_match, scanned[i].vflip_match);
    }
}

std::string as_string(const std::vector<std::uint8_t>& b)
{
    return std::string(b.begin(), b.end());
}

// A layer map of 1,792 cells whose first cells are given, the rest 0.
std::string layer_map(const std::vector<Cell>& first)
{
    std::string out = as_string(map_cells(first));
    out.resize(LAYER_MAP_BYTES, '\0');
    return out;
}

class CombinedTileSet : public ::testing::Test {
protected:
    TreeCwd tree;
    LogReport report;

    void SetUp() override
    {
        buildtree::state().export_block_a =
            tile_set({ROWS_EMPTY, ROWS_A, ROWS_A_UPSIDE_DOWN, ROWS_B});
        tree.write("ZOQ/temp/final_tilemap.bin", layer_map({{0x00, 1}, {0x00, 2}, {0x10, 3}}));
    }
};

TEST_F(CombinedTileSet, WritesTheSetAndTheWordsWhenTheCountMeetsTheLimit)
{
    const auto files = build_combined_tile_set(8, 3, report);
    ASSERT_TRUE(files);
    EXPECT_TRUE(testenv::no_problems(report.problems));
    EXPECT_EQ(files->tree_folder, "gfx\\final\\");
    EXPECT_EQ(files->include_list, "gfx\\final\\1_gfxinclude.asm");
    EXPECT_EQ(files->maps[0], "final_tilemap.bin");
    // The empty tile (every other cell), A, and B; A's upside-down copy is A flipped.
    EXPECT_EQ(tree.read("ZOQ/temp/fulltyleset.smd"),
              as_string(tile_set({ROWS_EMPTY, ROWS_A, ROWS_B})));
    std::string words_expected = as_string(words({0x0001, 0x1001, 0x8002}));
    words_expected.resize(LAYER_MAP_BYTES * 2 / 3, '\0');
    EXPECT_EQ(tree.read("ZOQ/temp/tempmap.bin"), words_expected);
    EXPECT_EQ(as_string(buildtree::state().export_block_b), words_expected);
    EXPECT_EQ(report.lines,
              (std::vector<std::string>{"collect maps | сбор карт", "optimisation | оптимизация",
                                        "get used tiles | получить использованные тайлы",
                                        "sorting | сортировка"}));
}

TEST_F(CombinedTileSet, OneTileOverTheLimitStopsBeforeTheMapsAreRewritten)
{
    EXPECT_FALSE(build_combined_tile_set(8, 2, report));
    EXPECT_EQ(
        testenv::problem_lines(report.problems),
        (std::vector<std::string>{"Error | Ошибка / Overlimit. Try to make screen's image more "
                                  "light.\n\nПревышение лимита тайлов. Попробуйте сделать "
                                  "изображение менее сложным."}));
    ASSERT_GE(report.lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(report.lines.end() - 3, report.lines.end()),
              (std::vector<std::string>{"count tiles 3 всего тайлов", "limit 2 лимит",
                                        "error | ошибка"}));
    EXPECT_FALSE(std::filesystem::exists(tree / "ZOQ/temp/tempmap.bin"));
}

TEST_F(CombinedTileSet, ASetPastTheNameTableIsRefusedWhateverTheLimit)
{
    // 2,049 different tiles: row 0 starts F1 and carries the number, so no two are mirrors.
    std::vector<std::uint8_t> tiles;
    std::vector<Cell> cells;
    for (int i = 0; i < 2049; ++i) {
        std::vector<std::uint8_t> t(32, 0);
        t[0] = 0xF1;
        t[1] = std::uint8_t(i >> 8);
        t[2] = std::uint8_t(i);
        tiles.insert(tiles.end(), t.begin(), t.end());
        cells.push_back({0, i});
    }
    buildtree::state().export_block_a = tiles;
    for (int k = 0; k < 4; ++k) {
        const std::vector<Cell> part(cells.begin() + std::min(2049, k * 1792),
                                     cells.begin() + std::min(2049, (k + 1) * 1792));
        tree.write("ZOQ/temp/winpmap" + std::to_string(k + 1) + ".bin", layer_map(part));
    }
    EXPECT_FALSE(build_combined_tile_set(18, 5000, report));
    EXPECT_EQ(report.problems.size(), 1u);
    ASSERT_GE(report.lines.size(), 3u);
    EXPECT_EQ(report.lines[report.lines.size() - 3], "count tiles 2049 всего тайлов");
    EXPECT_EQ(report.lines[report.lines.size() - 2], "limit 2048 лимит");
}

TEST_F(CombinedTileSet, StopsOnAMissingOrShortMapAndOnAnEmptyScreen)
{
    const std::string full = layer_map({{0, 1}});
    const struct {
        const char* what;
        int code;
        std::vector<std::pair<std::string, std::string>> maps;
        bool no_tiles;
        std::string box;
    } cases[] = {
        {"a missing map",
         18,
         {{"winpmap1.bin", full}, {"winpmap2.bin", full}, {"winpmap4.bin", full}},
         false,
         "! / ZOQ\\temp\\winpmap3.bin"},
        {"a short map before others",
         24,
         {{"lospmap1.bin", full.substr(3)},
          {"lospmap2.bin", full},
          {"lospmap3.bin", full},
          {"lospmap4.bin", full}},
         false,
         "! / ZOQ\\temp\\lospmap1.bin"},
        {"no tiles",
         8,
         {},
         true,
         "Error | Ошибка / Screen cant be emty | Экран не может быть пустой"},
        {"a code of no screen",
         9,
         {},
         false,
         "Error | Ошибка / Screen cant be emty | Экран не может быть пустой"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [name, bytes] : c.maps) {
            tree.write("ZOQ/temp/" + name, bytes);
        }
        if (c.no_tiles) {
            buildtree::state().export_block_a.clear();
        }
        const std::uint64_t before = testenv::hash_tree(tree.path());
        LogReport log;
        expect_boxes(1); // a map the tree lacks is told by the block loader itself
        EXPECT_FALSE(build_combined_tile_set(c.code, 900, log));
        std::vector<std::string> told = take_boxes();
        for (const std::string& line : testenv::problem_lines(log.problems))
            told.push_back(line);
        EXPECT_EQ(told, std::vector<std::string>{c.box});
        EXPECT_EQ(log.lines.back(), "error | ошибка");
        EXPECT_EQ(testenv::hash_tree(tree.path()), before);
    }
}

TEST(ScreenExportFiles, NamesEachScreensFolderListAndMaps)
{
    const struct {
        int code;
        bool russian;
        const char* folder;
        const char* list;
        std::array<std::string, 4> maps;
    } cases[] = {
        {2,
         false,
         "gfx\\herbs\\",
         "gfx\\herbs\\1_gfxinclude_eng.asm",
         {"herbsmap1.bin", "herbsmap2.bin", "", ""}},
        {3,
         true,
         "gfx\\herbs\\",
         "gfx\\herbs\\1_gfxinclude_rus.asm",
         {"herbsmap1_rus.bin", "herbsmap2_rus.bin", "", ""}},
        {6,
         true,
         "gfx\\title\\",
         "gfx\\title\\1_gfxinclude_rus.asm",
         {"title_tilemap1_ru.bin", "title_tilemap2_ru.bin", "logos_tilemap1.bin",
          "logos_tilemap2.bin"}},
        {33,
         true,
         "gfx\\menu\\building\\",
         "gfx\\menu\\building\\1_gfxinclude.asm",
         {"bmenu_map.bin", "", "", ""}},
        {35,
         false,
         "gfx\\menu\\starport\\",
         "gfx\\menu\\starport\\1_gfxinclude.asm",
         {"starport.bin", "", "", ""}},
        {21,
         false,
         "gfx\\win_lose\\winpic\\",
         "gfx\\win_lose\\winpic\\1_gfxinclude.asm",
         {"winpmap1.bin", "winpmap2.bin", "winpmap3.bin", "winpmap4.bin"}},
        {30,
         false,
         "gfx\\win_lose\\scorescr3\\",
         "gfx\\win_lose\\scorescr3\\1_gfxinclude.asm",
         {"scormap3.bin", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto f = screen_export_files(c.code, c.russian);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->tree_folder, c.folder);
        EXPECT_EQ(f->include_list, c.list);
        EXPECT_EQ(f->maps, c.maps);
    }
    for (int code : {0, 9, 11, 13, 15, 17, 23, 29, 36}) {
        EXPECT_FALSE(screen_export_files(code, false)) << code;
    }
}

} // namespace
} // namespace screens
