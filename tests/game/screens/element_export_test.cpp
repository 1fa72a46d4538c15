// Placing a screen's elements for an export, animation lists, joined and converted tile maps.
#include "screens/element_export.h"

#include "screens/state.h"
#include "screens_fixture.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

using test::bytes;

constexpr const char* EMPTY_TILE_LINES =
    "\t\t; стартовый пустой тайл\r\n\t\tincbin\tZOQ\\temp\\empty.smd\r\n\r\n";

MatrixRecord matrix(const std::string& name, int w, int h, std::vector<int> tiles)
{
    MatrixRecord m = parse_matrix(std::string{char(w), char(h)});
    m.name = name;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            m.cells[std::size_t(x)][std::size_t(y)].tile =
                std::uint8_t(tiles[std::size_t(y * w + x)]);
        }
    }
    return m;
}

GfxRecord gfx(const std::string& name, std::size_t size, int fill)
{
    return GfxRecord{name, std::vector<std::uint8_t>(size, std::uint8_t(fill)), -1};
}

ScreenElement element(const std::string& g, const std::string& m, int palette, int x, int y)
{
    ScreenElement e;
    e.gfx = g;
    e.matrix = m;
    e.palette = std::uint8_t(palette);
    e.x = std::int16_t(x);
    e.y = std::int16_t(y);
    return e;
}

class ElementExport : public ::testing::Test {
protected:
    test::TreeCwd tree;
    ExportRun run;

    void SetUp() override
    {
        std::filesystem::create_directories(tree / "ZOQ/temp");
        State& s = state();
        s.screen_matrices.push_back(matrix("2x1.mtrx", 2, 1, {1, 2}));
        s.screen_gfx.push_back(gfx("f.smd", 64, 0x11));
        s.screen_gfx.push_back(gfx("g.smd", 32, 0x22));
        run = start_export_run();
    }

    static void set_layer(int code, std::vector<ScreenElement> elements)
    {
        elements.insert(elements.begin(), ScreenElement{});
        state().screen_layers[std::size_t(code)].elements = std::move(elements);
    }
    std::uint32_t cell(int x, int y) const { return run.grid[std::size_t(x)][std::size_t(y)]; }
};

TEST_F(ElementExport, FirstFileOfARunComesAfterTheEmptyTile)
{
    set_layer(8, {element("f.smd", "2x1.mtrx", 1, 16, 8)});
    const LayerPlacement placed = export_screen_elements(run, 8, 0, "ZOQ\\temp\\", 0);
    EXPECT_TRUE(placed.ok);
    EXPECT_TRUE(testenv::no_problems(placed.problems));
    EXPECT_EQ(placed.counter, 2);
    EXPECT_EQ(tree.read("ZOQ/temp/empty.smd"), std::string(32, '\0'));
    EXPECT_EQ(tree.read("ZOQ/temp/f.smd"), std::string(64, '\x11'));
    EXPECT_EQ(run.include_text, std::string(EMPTY_TILE_LINES) + "\t\tincbin\tZOQ\\temp\\f.smd\r\n");
    EXPECT_EQ(state().screen_gfx[1].first_tile, 0);
    // Tiles 1 and 2 of the set, palette line 1 at bits 18..19.
    EXPECT_EQ(cell(2, 1), 0x40001u);
    EXPECT_EQ(cell(3, 1), 0x40002u);
    EXPECT_EQ(cell(1, 1), 0u);
    EXPECT_EQ(run.tile_bytes, 64);
    EXPECT_EQ(run.tile_image.size(), 96u);
}

TEST_F(ElementExport, AFileSharedByLayersIsWrittenAndListedOnce)
{
    set_layer(1, {element("f.smd", "2x1.mtrx", 0, 0, 0), element("g.smd", "2x1.mtrx", 0, 0, 8)});
    set_layer(2, {element("g.smd", "2x1.mtrx", 0, 0, 0), element("f.smd", "2x1.mtrx", 0, 0, 8)});
    const LayerPlacement first = export_screen_elements(run, 1, 0, "ZOQ\\temp\\", 0);
    EXPECT_EQ(first.counter, 3);
    // Two new files in one layer lie one after another in the shared set.
    std::vector<std::uint8_t> image(32, 0);
    image.insert(image.end(), 64, 0x11);
    image.insert(image.end(), 32, 0x22);
    EXPECT_EQ(run.tile_image, image);
    std::filesystem::remove(tree / "ZOQ/temp/f.smd");
    const std::string text = run.include_text;
    run.grid = ExportGrid{};
    const LayerPlacement second = export_screen_elements(run, 2, first.counter, "ZOQ\\temp\\", 0);
    EXPECT_TRUE(second.ok);
    EXPECT_EQ(second.counter, 3);
    EXPECT_EQ(run.include_text, text);
    EXPECT_FALSE(std::filesystem::exists(tree / "ZOQ/temp/f.smd"));
    EXPECT_EQ(cell(0, 0), 3u); // g's base 2 + tile 1
    EXPECT_EQ(cell(0, 1), 1u); // f's base 0 + tile 1
    EXPECT_EQ(run.tile_image, image);
}

TEST_F(ElementExport, CellsAreCutAtThePlaneAndEmptyTilesLeaveWhatWasThere)
{
    state().screen_matrices.push_back(matrix("4x1.mtrx", 4, 1, {1, 2, 0, 3}));
    const struct {
        const char* what;
        int x;
        int y;
        int all_priority;
        std::vector<std::pair<int, std::uint32_t>> row0; // column, cell
    } cases[] = {
        {"4 pixels left of the plane counts as column 0",
         -4,
         0,
         0,
         {{0, 1}, {1, 2}, {2, 7}, {3, 7}}},
        {"8 pixels left loses the first column", -8, 0, 0, {{0, 2}, {1, 7}, {2, 7}}},
        {"past column 63 is cut", 62 * 8, 0, 0, {{61, 7}, {62, 1}, {63, 2}}},
        {"below row 27 is cut", 0, 28 * 8, 0, {{0, 7}}},
        {"every cell gets the priority", 0, 0, 1, {{0, 0x100001}, {1, 0x100002}, {2, 7}, {3, 7}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run = start_export_run();
        state().screen_gfx[1].data.resize(64); // 2 tiles: the 3 in the matrix is past the file
        set_layer(8, {element("f.smd", "4x1.mtrx", 0, c.x, c.y)});
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            run.grid[std::size_t(x)][0] = 7;
        }
        EXPECT_TRUE(export_screen_elements(run, 8, 0, "ZOQ\\temp\\", c.all_priority).ok);
        for (const auto& [x, value] : c.row0) {
            EXPECT_EQ(cell(x, 0), value) << x;
        }
    }
}

TEST_F(ElementExport, MatrixFlagsAndPriorityGoIntoTheirBits)
{
    MatrixRecord m = matrix("f.mtrx", 2, 1, {1, 2});
    m.cells[0][0].hflip = 1;
    m.cells[1][0].vflip = 1;
    m.cells[1][0].priority = 1;
    state().screen_matrices.push_back(m);
    set_layer(8, {element("f.smd", "f.mtrx", 3, 0, 0)});
    export_screen_elements(run, 8, 0, "ZOQ\\temp\\", 0);
    EXPECT_EQ(cell(0, 0), 0x0D0001u);
    EXPECT_EQ(cell(1, 0), 0x1E0002u);
}

TEST_F(ElementExport, AFailureStopsTheLayerWithItsBox)
{
    const struct {
        const char* what;
        std::vector<ScreenElement> elements;
        bool no_matrices;
        bool temp_unwritable;
        std::string box;
    } cases[] = {
        {"no matrices",
         {element("f.smd", "2x1.mtrx", 0, 0, 0)},
         true,
         false,
         "Error | Ошибка / matrixs array is empty | массив матриц пустой"},
        {"an unknown matrix",
         {element("g.smd", "2x1.mtrx", 0, 0, 0), element("f.smd", "nope.mtrx", 0, 0, 8)},
         false,
         false,
         "Error | Ошибка / array no have this item | массив не имеет ячейки с таким "
         "именем\n\nnope.mtrx\n\nf.smd"},
        {"the empty tile cannot be written",
         {element("f.smd", "2x1.mtrx", 0, 0, 0)},
         false,
         true,
         "Error | Ошибка / cant save ZOQ\\temp\\empty.smd file | не могу сохранить файл "
         "ZOQ\\temp\\empty.smd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run = start_export_run();
        const auto matrices = state().screen_matrices;
        if (c.no_matrices) {
            state().screen_matrices.resize(1);
        }
        if (c.temp_unwritable) {
            std::filesystem::remove_all(tree / "ZOQ/temp");
            tree.write("ZOQ/temp", "a file where the folder should be");
        }
        set_layer(8, c.elements);
        const LayerPlacement placed = export_screen_elements(run, 8, 0, "ZOQ\\temp\\", 0);
        EXPECT_FALSE(placed.ok);
        EXPECT_EQ(testenv::problem_lines(placed.problems), std::vector<std::string>{c.box});
        state().screen_matrices = matrices;
    }
}

TEST_F(ElementExport, AnimationListsAddTheirFilesAndCells)
{
    tree.write("ZOQ/menu/A1.smd", std::string(64, '\x33'));
    tree.write("ZOQ/menu/A2.smd", std::string(32, '\x44'));
    tree.write("ZOQ/menu/E.smd", "");
    tree.write_lines("ZOQ/menu/1_AnimConfigs.txt",
                     {"A1.smd<>8x1.mtrx<>2<>120<>8", "missing.smd<>8x1.mtrx<>2<>120<>8", "",
                      "E.smd<>1x1.mtrx<>2<>0<>0", "..\\A1.smd<>1x1.mtrx<>2<>0<>0", "A2.smd"});
    std::vector<std::uint8_t> map = {9};
    buildtree::Problems problems;
    EXPECT_EQ(append_incbin_lines_from_list(run, "ZOQ\\menu\\1_AnimConfigs.txt", 10, map, problems)
                  .counter,
              13);
    EXPECT_EQ(testenv::problem_lines(problems),
              std::vector<std::string>{"! / ZOQ\\menu\\..\\A1.smd"});
    problems.clear();
    EXPECT_EQ(run.include_text,
              "\t\tincbin\tZOQ\\menu\\A1.smd\r\n\t\tincbin\tZOQ\\menu\\A2.smd\r\n");
    EXPECT_EQ(map, (std::vector<std::uint8_t>{9, 0x08, 0, 11, 0x08, 0, 12, 0x08, 0, 13}));
    EXPECT_EQ(append_incbin_lines_from_list(run, "ZOQ\\menu\\9_AnimConfigs.txt", 13, map, problems)
                  .counter,
              13);
    EXPECT_TRUE(testenv::no_problems(problems));
}

TEST_F(ElementExport, FilesOfPartTilesAreRefusedNamingThem)
{
    // a.smd holds 48 bytes: b's cell would be tile 2 of the set, yet read half of a's tail.
    state().screen_gfx.push_back(gfx("a.smd", 48, 0x33));
    set_layer(8, {element("g.smd", "2x1.mtrx", 0, 0, 0), element("a.smd", "2x1.mtrx", 0, 0, 8),
                  element("f.smd", "2x1.mtrx", 0, 0, 16)});
    const LayerPlacement placed = export_screen_elements(run, 8, 0, "ZOQ\\temp\\", 0);
    EXPECT_FALSE(placed.ok);
    EXPECT_EQ(placed.counter, 1);
    EXPECT_EQ(testenv::problem_lines(placed.problems),
              std::vector<std::string>{
                  "Error | Ошибка / tile file a.smd is not whole tiles (48 bytes, not a multiple "
                  "of 32) | файл графики a.smd не из целых тайлов (48 байт, не кратно 32)"});
    EXPECT_EQ(run.include_text, std::string(EMPTY_TILE_LINES) + "\t\tincbin\tZOQ\\temp\\g.smd\r\n");
    EXPECT_FALSE(std::filesystem::exists(tree / "ZOQ/temp/a.smd"));

    // In an animation list the file is refused the same way and the list stops there.
    run = start_export_run();
    tree.write("ZOQ/menu/A1.smd", std::string(32, '\x33'));
    tree.write("ZOQ/menu/R.smd", std::string(80, '\x44'));
    tree.write("ZOQ/menu/A2.smd", std::string(32, '\x55'));
    tree.write_lines("ZOQ/menu/1_AnimConfigs.txt",
                     {"A1.smd<>1x1.mtrx<>2<>0<>0", "R.smd<>1x1.mtrx<>2<>0<>0", "A2.smd"});
    std::vector<std::uint8_t> map;
    buildtree::Problems problems;
    const ListedTiles listed =
        append_incbin_lines_from_list(run, "ZOQ\\menu\\1_AnimConfigs.txt", 4, map, problems);
    EXPECT_FALSE(listed.ok);
    EXPECT_EQ(listed.counter, 5);
    EXPECT_EQ(testenv::problem_lines(problems),
              std::vector<std::string>{"Error | Ошибка / tile file ZOQ\\menu\\R.smd is not whole "
                                       "tiles (80 bytes, not a multiple of 32) | файл графики "
                                       "ZOQ\\menu\\R.smd не из целых тайлов (80 байт, не "
                                       "кратно 32)"});
    EXPECT_EQ(run.include_text, "\t\tincbin\tZOQ\\menu\\A1.smd\r\n");
    EXPECT_EQ(map, (std::vector<std::uint8_t>{0x08, 0, 5}));
}

TEST_F(ElementExport, JoinsTwoMapsIntoTopAndBottomHalves)
{
    // Left cells read (1, row, column), right cells (2, row, column).
    std::string left, right;
    for (int row = 0; row < 28; ++row) {
        for (int col = 0; col < 64; ++col) {
            left += bytes({1, row, col});
            right += bytes({2, row, col});
        }
    }
    tree.write("ZOQ/temp/l.bin", left);
    tree.write("ZOQ/temp/r.bin", right);
    buildtree::Problems problems;
    ASSERT_EQ(join_tilemaps("ZOQ\\temp\\l.bin", "ZOQ\\temp\\r.bin", "ZOQ\\temp\\t.bin",
                            "ZOQ\\temp\\b.bin", problems),
              1);
    EXPECT_TRUE(testenv::no_problems(problems));
    std::string joined;
    for (int row = 0; row < 32; ++row) {
        joined += row < 28 ? left.substr(std::size_t(row) * 192, 192) +
                                 right.substr(std::size_t(row) * 192, 192)
                           : std::string(384, '\0');
    }
    EXPECT_EQ(tree.read("ZOQ/temp/t.bin"), joined.substr(0, 6144));
    EXPECT_EQ(tree.read("ZOQ/temp/b.bin"), joined.substr(6144));

    EXPECT_EQ(join_tilemaps("ZOQ\\temp\\none.bin", "ZOQ\\temp\\r.bin", "ZOQ\\temp\\t2.bin",
                            "ZOQ\\temp\\b2.bin", problems),
              0);
    EXPECT_EQ(testenv::problem_lines(problems),
              std::vector<std::string>{"! / ошибка при склейке двух тайловых карт"});
    EXPECT_FALSE(std::filesystem::exists(tree / "ZOQ/temp/t2.bin"));
}

TEST_F(ElementExport, ConvertsCellsToNameTableWords)
{
    // 3k + 1 bytes: the last word comes from its attribute byte alone.
    const std::vector<std::uint8_t> cells = {0x1F, 0xFF, 0xFF, 0xE0, 0x08, 0x01, 0x1F};
    EXPECT_EQ(tilemap_words(cells),
              (std::vector<std::uint8_t>{0xFF, 0xFF, 0x00, 0x01, 0xF8, 0x00}));
}

} // namespace
} // namespace screens
