// Opening screens: the campaign table, the house positions, element lists, matrices and
// animation settings, and every screen of the sample tree loaded, drawn and written back.
#include "screens/screen_loading.h"

#include "buildtree/asm_text.h"
#include "buildtree/big_endian.h"
#include "buildtree/tree_file.h"
#include "objgfx/tiles.h"
#include "platform/os/text_codec.h"
#include "platform/ui/draw.h"
#include "screens/screen_render.h"
#include "screens_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

namespace screens {
namespace {

using test::bytes;
using test::expect_boxes;
using test::take_boxes;
using test::TreeCwd;

std::string camps_text(const std::vector<HouseCamp>& camps)
{
    std::string out;
    for (std::size_t i = 1; i < camps.size(); ++i) {
        const HouseCamp& c = camps[i];
        out += (i > 1 ? " " : "") + std::to_string(c.enabled) + "/" +
               std::to_string(c.first_mission) + "-" + std::to_string(c.last_mission) + "/" +
               std::to_string(c.cursor_house_id) + "@" + std::to_string(c.cursor_x) + "," +
               std::to_string(c.cursor_y);
    }
    return out;
}

buildtree::AsmSource camps_source(const std::string& utf8)
{
    return buildtree::AsmSource::from_bytes(os::utf8_to_ansi(utf8));
}

TEST(CampsFile, LabelsAndTheirFiveValues)
{
    const std::string ordered = "house_first_mission:\r\n"
                                "\tdc.b\t1\t; first\r\n"
                                "\tdc.b\t$2\r\n"
                                "\tdc.b\t0\r\n"
                                "\tdc.b\t%11\r\n"
                                "\tdc.b\t300\r\n"
                                "house_last_mission:\r\n"
                                "  dc.b 9\r\n"
                                "; a comment\r\n"
                                "\tdc.b\t8\r\n"
                                "\r\n"
                                "\tdc.b\t7\r\n"
                                "\tdc.b\t6\r\n"
                                "\tdc.b\t5\r\n"
                                "cursor_house_id:\r\n"
                                "\tdc.w\t4\r\n"
                                "\tdc.w\t3\r\n"
                                "\tdc.w\t2\r\n"
                                "\tdc.w\t1\r\n"
                                "\tdc.w\t0\r\n"
                                "cursor_house_pos:\r\n"
                                "\tdc.l\t$00100020\t; h1 ;x\r\n"
                                "\tdc.l\t$00300040\r\n"
                                "\tdc.l\t$FFF80050\r\n"
                                "\tdc.l\t0\r\n"
                                "\tdc.l\t$00010002\r\n";
    std::vector<HouseCamp> camps;
    parse_camps(camps_source(ordered), camps);
    ASSERT_EQ(camps.size(), 6u);
    // Positions go to the record the house id of their line names (id 4 -> record 5).
    EXPECT_EQ(camps_text(camps),
              "1/1-9/4@1,2 1/2-8/3@0,0 0/0-7/2@-8,80 1/3-6/1@48,64 1/44-5/0@16,32");
    EXPECT_EQ(camps[1].first_comment, " first");
    EXPECT_EQ(camps[5].pos_comment, " h1 ");

    // The same table in other forms the assembler takes: values joined on a line or on their
    // label's line, labels without colons, directives in upper case, the positions before the
    // ids, LF line ends and no last line end.
    const std::string joined = "* camps\n"
                               "cursor_house_pos DC.L $00100020 ; h1 ;x\n"
                               "\tdc.l $00300040, $FFF80050,0, $00010002\n"
                               "house_first_mission:\tDC.B 1 ; first\n"
                               "\tDc.B $2,0, %11 , 300\n"
                               "house_last_mission\tdc.b 9,8,7,6,5\n"
                               "cursor_house_id:\n"
                               "\tDC.W 4,3\n"
                               "\tDC.W 2,1,0";
    parse_camps(camps_source(joined), camps);
    EXPECT_EQ(camps_text(camps),
              "1/1-9/4@1,2 1/2-8/3@0,0 0/0-7/2@-8,80 1/3-6/1@48,64 1/44-5/0@16,32");
    EXPECT_EQ(camps[1].first_comment, " first");
    EXPECT_EQ(camps[5].pos_comment, " h1 ");

    // A label among a table's values ends nothing: each table is the five values from its label.
    const std::string inner = "house_first_mission:\r\n"
                              "\tdc.b\t1,$2\r\n"
                              "first_rest:\r\n"
                              "\tdc.b\t0,%11,300\r\n"
                              "house_last_mission:\tdc.b\t9,8,7\r\n"
                              "last_rest:\tdc.b\t6,5\r\n"
                              "cursor_house_id:\tdc.w\t4,3,2,1\r\n"
                              "id_rest:\tdc.w\t0\r\n"
                              "cursor_house_pos:\tdc.l\t$00100020,$00300040,$FFF80050\r\n"
                              "pos_rest:\tdc.l\t0,$00010002\r\n";
    parse_camps(camps_source(inner), camps);
    EXPECT_EQ(camps_text(camps),
              "1/1-9/4@1,2 1/2-8/3@0,0 0/0-7/2@-8,80 1/3-6/1@48,64 1/44-5/0@16,32");

    // An id past the houses drops its position; a table the file ends before its fifth value
    // leaves the rest empty.
    parse_camps(camps_source("cursor_house_id: dc.w 7,0,0,0,0\n"
                             "cursor_house_pos: dc.l $00050005,0,0,0,0\n"
                             "house_last_mission: dc.b 4\n"),
                camps);
    EXPECT_EQ(camps_text(camps), "0/0-4/7@0,0 0/0-0/0@0,0 0/0-0/0@0,0 0/0-0/0@0,0 0/0-0/0@0,0");
}

// The positions are longs: two words a position lay out the same bytes.
TEST(CampsFile, PositionsLaidOutAsWords)
{
    std::vector<HouseCamp> camps;
    parse_camps(camps_source("house_first_mission:\tdc.b\t1,1,1,1,1\r\n"
                             "house_last_mission:\tdc.b\t9,9,9,9,9\r\n"
                             "cursor_house_id:\tdc.w\t0,1,2,3,4\r\n"
                             "cursor_house_pos:\tdc.w\t$0010,$0020,$0030,$0040\r\n"
                             "\tdc.w\t$FFF8,$0050,0,0,1,2\r\n"),
                camps);
    EXPECT_EQ(camps_text(camps),
              "1/1-9/0@16,32 1/1-9/1@48,64 1/1-9/2@-8,80 1/1-9/3@0,0 1/1-9/4@1,2");
}

class ScreenLoading : public ::testing::Test {
protected:
    TreeCwd tree{true};
};

TEST_F(ScreenLoading, ElementListFillsItsLayer)
{
    tree.write_lines("ZOQ/t/list.txt", {"дом.smd<>m.mtrx<>1<>-8<>16", "a.smd<>b.mtrx"});
    load_element_config("ZOQ\\t\\list.txt", 5);
    const ScreenLayer& layer = state().screen_layers[5];
    EXPECT_EQ(layer.folder, "t");
    EXPECT_EQ(layer.list_path, "ZOQ\\t\\list.txt");
    ASSERT_EQ(layer.elements.size(), 3u);
    EXPECT_EQ(layer.elements[1].gfx, "дом.smd");
    EXPECT_EQ(layer.elements[1].x, -8);
    EXPECT_EQ(layer.elements[2].palette, 0);

    load_element_config("ZOQ\\t\\none.txt", 5);
    EXPECT_EQ(state().screen_layers[5].elements.size(), 1u);
    EXPECT_EQ(state().screen_layers[5].list_path, "ZOQ\\t\\none.txt");
}

// The layers whose lists the page shows: the title and the logos load each other's layers too,
// unlisted.
TEST(ScreenListedLayers, EachScreenListsItsOwnLayers)
{
    EXPECT_EQ(screen_listed_layers(SCREEN_HERBS), (std::vector<int>{1, 2}));
    EXPECT_EQ(screen_listed_layers(SCREEN_TITLE), (std::vector<int>{4, 5}));
    EXPECT_EQ(screen_listed_layers(SCREEN_LOGOS), (std::vector<int>{6, 7}));
    EXPECT_EQ(screen_listed_layers(SCREEN_MENU), (std::vector<int>{10, 31, 32, 33}));
    EXPECT_EQ(screen_listed_layers(SCREEN_VICTORY), (std::vector<int>{18, 19, 20, 21}));
    EXPECT_EQ(screen_listed_layers(SCREEN_STATS3), (std::vector<int>{30}));
    EXPECT_TRUE(screen_listed_layers(SCREEN_COUNT).empty());
}

TEST(ScreenLayerOptions, EachScreenChoosesItsOptions)
{
    const struct {
        int index;
        int enabled;
        const char* first;
    } cases[] = {{SCREEN_HERBS, 4, "layer 1"},   {SCREEN_TITLE, 2, "layer 1"},
                 {SCREEN_OPTIONS, 0, "layer 1"}, {SCREEN_MENU, 4, "anim 1"},
                 {SCREEN_STARPORT, 3, "anim 1"}, {SCREEN_VICTORY, 4, "anim 1"}};
    for (const auto& c : cases) {
        const LayerOptions options = screen_layer_options(c.index);
        EXPECT_EQ(options.enabled, c.enabled) << c.index;
        EXPECT_STREQ(options.captions[0], c.first) << c.index;
    }
    EXPECT_EQ(screen_layer_options(SCREEN_COUNT).captions[0], nullptr);
}

TEST_F(ScreenLoading, HouseSelectsAndTheirChecks)
{
    tree.write_lines("ZOQ/herbs/2_HousesSelects.txt",
                     {"harkonnen<>1<>208<>104", "", "x<>0<>-8<>$10", "a<>2<>1<>2", "b<>0<>3<>4",
                      "c<>1<>5<>6", "sixth<>1<>99<>99"});
    EXPECT_TRUE(testenv::no_problems(load_house_selects("ZOQ\\herbs\\2_HousesSelects.txt")));
    const auto& h = state().house_selects;
    EXPECT_EQ(h[1].x, 208);
    EXPECT_EQ(h[2].house, "atreides"); // the name is the record's own, not the line's
    EXPECT_EQ(h[2].x, -8);
    EXPECT_EQ(h[2].y, 16);
    EXPECT_EQ(h[2].selectable, 0);
    EXPECT_EQ(h[3].selectable_seen, 2);
    EXPECT_EQ(h[5].x, 5);
    EXPECT_EQ(state().house_selects_read, 5);

    EXPECT_EQ(testenv::problem_lines(load_house_selects("ZOQ\\herbs\\none.txt")),
              (std::vector<std::string>{"! / ZOQ\\herbs\\none.txt"}));
    EXPECT_EQ(h[1].x, 208);
    EXPECT_EQ(state().house_selects_read, 0);
}

TEST_F(ScreenLoading, MatricesInNameOrderAndAnimationSettings)
{
    tree.write("ZOQ/t/b.mtrx", bytes({1, 1, 7}));
    tree.write("ZOQ/t/a.mtrx", bytes({2, 1, 1, 2, 0x10, 0}));
    tree.write("ZOQ/t/c.txt", "x");
    load_screen_matrices("t");
    const auto& m = state().screen_matrices;
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[1].name, "a.mtrx");
    EXPECT_EQ(m[1].cell(0, 0).hflip, 1);
    EXPECT_EQ(m[2].name, "b.mtrx");
    EXPECT_EQ(m[2].cell(0, 0).tile, 7);

    tree.write_lines("ZOQ/t/a.ini", {"[Anim]", "tlscnt=300", "frmcnt=4", "tmin=-5", "tmax=$10"});
    load_anim_ini("ZOQ\\t\\a.ini", 33);
    const ScreenLayer& layer = state().screen_layers[33];
    EXPECT_EQ(layer.tlscnt, 44);
    EXPECT_EQ(layer.frmcnt, 4);
    EXPECT_EQ(layer.tmin, -5);
    EXPECT_EQ(layer.tmax, 16);
    load_anim_ini("ZOQ\\t\\none.ini", 33);
    EXPECT_EQ(layer.tlscnt, 0);
    EXPECT_EQ(layer.tmax, 0);
}

// The layers of each screen, its page name, the maps it reads and the files its two pictures are
// worked out from: the tree's include list of tiles, the palette files of lines 0..3 in the tree
// and in the working folder ("" where the screen has none), and the element list of its first
// layer.
struct SampleScreen {
    int index;
    const char* name;
    std::vector<int> layers;
    std::vector<const char*> maps; // blocks 1.. in order; "+" joins the next file to the block
    const char* include_list;
    std::array<const char*, 4> tree_palettes;
    std::array<const char*, 4> work_palettes;
    const char* first_list;
};

const std::vector<SampleScreen>& sample_screens()
{
    static const std::array<const char*, 4> TITLE_TREE = {
        "gfx/title/titlescr_pal1.bin", "gfx/title/intrmain_pal2.bin", "gfx/title/intrmain_pal3.bin",
        "gfx/title/intrmain_pal4.bin"};
    static const std::array<const char*, 4> TITLE_WORK = {
        "ZOQ/title/titlescr_pal1.bin", "ZOQ/title/intrmain_pal2.bin", "ZOQ/title/intrmain_pal3.bin",
        "ZOQ/title/intrmain_pal4.bin"};
    static const std::vector<SampleScreen> screens = {
        {0,
         "herbs",
         {1, 2},
         {"gfx/herbs/herbsmap1.bin", "gfx/herbs/herbsmap2.bin"},
         "gfx/herbs/1_gfxinclude_eng.asm",
         {"gfx/herbs/pal1.bin", "gfx/herbs/pal2.bin", "gfx/herbs/pal3.bin", "gfx/herbs/pal4.bin"},
         {"ZOQ/herbs/pal1.bin", "ZOQ/herbs/pal2.bin", "ZOQ/herbs/pal3.bin", "ZOQ/herbs/pal4.bin"},
         "ZOQ/herbs/1_ElementsConfigs.txt"},
        {1,
         "title",
         {4, 5, 6, 7},
         {"gfx/title/title_tilemap1.bin+gfx/title/title_tilemap2.bin"},
         "gfx/title/1_gfxinclude_eng.asm",
         TITLE_TREE,
         TITLE_WORK,
         "ZOQ/title/1_ElementsConfigs.txt"},
        {2,
         "logos",
         {6, 7, 4, 5},
         {"gfx/title/logos_tilemap1.bin+gfx/title/logos_tilemap2.bin"},
         "gfx/title/1_gfxinclude_eng.asm",
         TITLE_TREE,
         TITLE_WORK,
         "ZOQ/title/2_ElementsConfigs.txt"},
        {3,
         "final",
         {8},
         {"gfx/final/final_tilemap.bin"},
         "gfx/final/1_gfxinclude.asm",
         {"gfx/final/finalscr_pal1.bin", "gfx/final/finalscr_pal2.bin",
          "gfx/final/finalscr_pal3.bin", "gfx/final/finalscr_pal4.bin"},
         {"ZOQ/final/finalscr_pal1.bin", "ZOQ/final/finalscr_pal2.bin",
          "ZOQ/final/finalscr_pal3.bin", "ZOQ/final/finalscr_pal4.bin"},
         "ZOQ/final/1_ElementsConfigs.txt"},
        {4,
         "menu",
         {10, 31, 32, 33},
         {"gfx/menu/building/bmenu_map.bin"},
         "gfx/menu/building/1_gfxinclude.asm",
         {"", "", "gfx/menu/building/builmenu_pal3.bin", ""},
         {"", "", "ZOQ/menu/builmenu_pal3.bin", ""},
         "ZOQ/menu/1_ElementsConfigs.txt"},
        {5,
         "starport",
         {12, 34, 35},
         {"gfx/menu/starport/starport.bin"},
         "gfx/menu/starport/1_gfxinclude.asm",
         {"", "", "gfx/menu/starport/starport_pal3.bin", ""},
         {"", "", "ZOQ/starport/starport_pal3.bin", ""},
         "ZOQ/starport/1_ElementsConfigs.txt"},
        {6,
         "options",
         {14},
         {"gfx/menu/options/options.bin"},
         "gfx/menu/options/1_gfxinclude.asm",
         {"gfx/menu/options/optsmenu_pal1.bin", "", "", ""},
         {"ZOQ/options/optsmenu_pal1.bin", "", "", ""},
         "ZOQ/options/1_ElementsConfigs.txt"},
        {7,
         "password",
         {16},
         {"gfx/menu/password/password.bin"},
         "gfx/menu/password/1_gfxinclude.asm",
         {"gfx/menu/password/passmenu_pal1.bin", "", "", ""},
         {"ZOQ/password/passmenu_pal1.bin", "", "", ""},
         "ZOQ/password/1_ElementsConfigs.txt"},
        {8,
         "victory",
         {18, 19, 20, 21},
         {"gfx/win_lose/winpic/winpmap1.bin", "gfx/win_lose/winpic/winpmap2.bin",
          "gfx/win_lose/winpic/winpmap3.bin", "gfx/win_lose/winpic/winpmap4.bin"},
         "gfx/win_lose/winpic/1_gfxinclude.asm",
         {"gfx/win_lose/winpic/winpic_pal1.bin", "gfx/win_lose/winpic/winpic_pal2.bin",
          "gfx/win_lose/winpic/winpic_pal3.bin", ""},
         {"ZOQ/victory/winpic_pal1.bin", "ZOQ/victory/winpic_pal2.bin",
          "ZOQ/victory/winpic_pal3.bin", ""},
         "ZOQ/victory/1_ElementsConfigsA1.txt"},
        {9,
         "stats1",
         {22},
         {"gfx/win_lose/scorescr1/scormap1.bin"},
         "gfx/win_lose/scorescr1/1_gfxinclude.asm",
         {"gfx/win_lose/scorescr1/scorescr1_pal1.bin", "", "", ""},
         {"ZOQ/stats1/scorescr1_pal1.bin", "", "", ""},
         "ZOQ/stats1/1_ElementsConfigs.txt"},
        {10,
         "lose",
         {24, 25, 26, 27},
         {"gfx/win_lose/losepic/lospmap1.bin", "gfx/win_lose/losepic/lospmap2.bin",
          "gfx/win_lose/losepic/lospmap3.bin", "gfx/win_lose/losepic/lospmap4.bin"},
         "gfx/win_lose/losepic/1_gfxinclude.asm",
         {"gfx/win_lose/losepic/losepic_pal1.bin", "gfx/win_lose/losepic/losepic_pal2.bin",
          "gfx/win_lose/losepic/losepic_pal3.bin", ""},
         {"ZOQ/lose/lose_pal1.bin", "ZOQ/lose/lose_pal2.bin", "ZOQ/lose/lose_pal3.bin", ""},
         "ZOQ/lose/1_ElementsConfigsA1.txt"},
        {11,
         "stats2",
         {28},
         {"gfx/win_lose/scorescr2/scormap2.bin"},
         "gfx/win_lose/scorescr2/1_gfxinclude.asm",
         {"gfx/win_lose/scorescr2/scorescr2_pal1.bin", "", "", ""},
         {"ZOQ/stats2/scorescr2_pal1.bin", "", "", ""},
         "ZOQ/stats2/1_ElementsConfigs.txt"},
        {12,
         "stats3",
         {30},
         {"gfx/win_lose/scorescr3/scormap3.bin"},
         "gfx/win_lose/scorescr3/1_gfxinclude.asm",
         {"gfx/win_lose/scorescr3/scorescr3_pal1.bin", "", "", ""},
         {"ZOQ/stats3/scorescr3_pal1.bin", "", "", ""},
         "ZOQ/stats3/1_ElementsConfigs.txt"},
    };
    return screens;
}

std::string map_bytes(const TreeCwd& tree, const std::string& files)
{
    std::string out;
    std::size_t from = 0;
    while (from <= files.size()) {
        const std::size_t plus = files.find('+', from);
        out += tree.read(files.substr(from, plus == std::string::npos ? plus : plus - from));
        if (plus == std::string::npos) {
            break;
        }
        from = plus + 1;
    }
    return out;
}

std::string block_bytes(int slot)
{
    const auto& block = buildtree::state().screen_map_blocks[slot];
    return std::string(block.begin(), block.end());
}

constexpr ui::Colour RGB_MASK = 0xFFFFFFu;
const ui::Colour BORDER_GREEN = ui::rgb(0, 200, 0);

// A palette file's colours worked out from its words: $0BGR, each level digit even, digit / 2
// picking one of the eight screen levels; colour 0 is the transparent colour. Empty for "".
std::optional<std::array<ui::Colour, 16>> palette_file(const TreeCwd& tree, const std::string& file)
{
    if (file.empty()) {
        return std::nullopt;
    }
    static const int LEVELS[] = {0, 36, 72, 109, 145, 181, 219, 255};
    const std::string bytes = tree.read(file);
    std::array<ui::Colour, 16> colours{};
    for (std::size_t i = 1; i < 16 && 2 * i + 1 < bytes.size(); ++i) {
        const int word = std::uint8_t(bytes[2 * i]) << 8 | std::uint8_t(bytes[2 * i + 1]);
        colours[i] =
            ui::rgb(LEVELS[(word >> 1) & 7], LEVELS[(word >> 5) & 7], LEVELS[(word >> 9) & 7]);
    }
    colours[0] = objgfx::state().transparent_colour & RGB_MASK;
    return colours;
}

// Colour index of pixel (x, y) of 4-bit tile `tile` (32 bytes, two pixels a byte, the left one in
// the high four bits), mirrored as the flips say.
int tile_index(const std::string& tiles, std::size_t tile, int x, int y, bool hflip, bool vflip)
{
    const int sx = hflip ? 7 - x : x;
    const int sy = vflip ? 7 - y : y;
    const auto byte = std::uint8_t(tiles[tile * 32 + std::size_t(4 * sy + sx / 2)]);
    return sx % 2 == 0 ? byte >> 4 : byte & 15;
}

// The lines of a text file, without their line ends.
std::vector<std::string> file_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        end = end == std::string::npos ? text.size() : end;
        std::string line = text.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
        from = end + 1;
    }
    return lines;
}

std::string tree_path(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// A picture of the canvas size, pixels without alpha; `unknown` counts the pixels drawn in a
// palette line the screen has no file for.
struct Expected {
    std::vector<ui::Colour> pixels = std::vector<ui::Colour>(CANVAS_WIDTH * CANVAS_HEIGHT);
    int unknown = 0;
    void set(int x, int y, ui::Colour c)
    {
        if (x >= 0 && y >= 0 && x < CANVAS_WIDTH && y < CANVAS_HEIGHT) {
            pixels[std::size_t(y * CANVAS_WIDTH + x)] = c & RGB_MASK;
        }
    }
};

// Colour `index` of a palette line. Colour 0 is the transparent colour in every line; another
// colour of a line the screen has no file for is not known from the files, and is counted.
ui::Colour colour_of(const std::optional<std::array<ui::Colour, 16>>& palette, int index,
                     Expected& out)
{
    if (index == 0) {
        return objgfx::state().transparent_colour & RGB_MASK;
    }
    if (!palette) {
        ++out.unknown;
        return 0;
    }
    return (*palette)[std::size_t(index)];
}

// The build tree's picture as the tile preview shows it: 8 x 8 cells, 64 a row, from the first
// map's big-endian name-table words (tile in bits 0..10, flips in 11 and 12, palette line in 13
// and 14; a title map row holds 128 cells, its right half not shown) over the tiles of the
// files the include list names, in the tree's palettes; the green border at x 320 over all.
Expected tree_picture(const TreeCwd& tree, const SampleScreen& screen, const std::string& map)
{
    std::string tiles;
    for (const std::string& line : file_lines(tree.read(screen.include_list))) {
        const std::size_t at = line.find("incbin");
        if (at != std::string::npos && line.find(';') > at) {
            const std::size_t name = line.find_first_not_of(" \t", at + 6);
            const std::size_t end = line.find_last_not_of(" \t");
            tiles += tree.read(tree_path(line.substr(name, end + 1 - name)));
        }
    }
    std::array<std::optional<std::array<ui::Colour, 16>>, 4> palettes;
    for (std::size_t p = 0; p < 4; ++p) {
        palettes[p] = palette_file(tree, screen.tree_palettes[p]);
    }
    Expected out;
    std::fill(out.pixels.begin(), out.pixels.end(), objgfx::state().transparent_colour & RGB_MASK);
    const bool title = screen.index == 1 || screen.index == 2;
    const std::size_t row_bytes = title ? 256 : 128;
    for (int row = 0; row < CANVAS_HEIGHT / 8; ++row) {
        for (int column = 0; column < CANVAS_WIDTH / 8; ++column) {
            const std::size_t at = std::size_t(row) * row_bytes + std::size_t(column) * 2;
            if (at + 2 > map.size()) {
                continue;
            }
            const int word = std::uint8_t(map[at]) << 8 | std::uint8_t(map[at + 1]);
            const std::size_t tile = std::size_t(word & 0x7FF);
            if (tile * 32 + 32 > tiles.size()) {
                continue;
            }
            const auto& palette = palettes[std::size_t(word >> 13 & 3)];
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    const int index = tile_index(tiles, tile, x, y, word >> 11 & 1, word >> 12 & 1);
                    out.set(8 * column + x, 8 * row + y, colour_of(palette, index, out));
                }
            }
        }
    }
    for (int y = 0; y < CANVAS_HEIGHT; ++y) {
        out.set(GAME_SCREEN_WIDTH, y, BORDER_GREEN);
    }
    return out;
}

// The working picture of the first layer: the transparent colour, the green border at x 320,
// then each element of the list in turn: its matrix (width, height, a plane of tile numbers, row
// by row, counted from 1 with 0 blank, and a plane of flips, 0x10 left-right and 0x01 upside
// down) laid out in tiles of its tile file, in its palette line of the working folder's
// palettes; pixels of the transparent colour let what is below show.
Expected work_picture(const TreeCwd& tree, const SampleScreen& screen)
{
    const std::string list = screen.first_list;
    const std::string folder = list.substr(0, list.rfind('/') + 1);
    std::array<std::optional<std::array<ui::Colour, 16>>, 4> palettes;
    for (std::size_t p = 0; p < 4; ++p) {
        palettes[p] = palette_file(tree, screen.work_palettes[p]);
    }
    const ui::Colour transparent = objgfx::state().transparent_colour & RGB_MASK;
    Expected out;
    std::fill(out.pixels.begin(), out.pixels.end(), transparent);
    for (int y = 0; y < CANVAS_HEIGHT; ++y) {
        out.set(GAME_SCREEN_WIDTH, y, BORDER_GREEN);
    }
    for (const std::string& line : file_lines(tree.read(list))) {
        if (line.find("<>") == std::string::npos) {
            continue;
        }
        const auto field = [&](int k) { return buildtree::field_at(line, "<>", k); };
        const std::string tiles = tree.read(folder + field(1));
        const std::string matrix = tree.read(folder + field(2));
        const auto& palette = palettes[std::size_t(buildtree::read_number(field(3)) & 3)];
        const int ex = buildtree::read_number(field(4));
        const int ey = buildtree::read_number(field(5));
        const int w = std::uint8_t(matrix.at(0));
        const int h = std::uint8_t(matrix.at(1));
        const std::size_t plane = std::size_t(w * h);
        const auto byte_at = [&](std::size_t i) {
            return i + 2 < matrix.size() ? std::uint8_t(matrix[i + 2]) : std::uint8_t(0);
        };
        for (int cy = 0; cy < h; ++cy) {
            for (int cx = 0; cx < w; ++cx) {
                const std::size_t i = std::size_t(cy * w + cx);
                const std::size_t tile = byte_at(i);
                const bool flips = matrix.size() > 2 + plane;
                const std::uint8_t flip = flips ? byte_at(plane + i) : 0;
                for (int y = 0; y < 8; ++y) {
                    for (int x = 0; x < 8; ++x) {
                        const int index =
                            tile != 0 && tile * 32 <= tiles.size()
                                ? tile_index(tiles, tile - 1, x, y, flip >> 4 & 1, flip & 1)
                                : 0;
                        const ui::Colour colour = colour_of(palette, index, out);
                        if (colour != transparent) {
                            out.set(ex + 8 * cx + x, ey + 8 * cy + y, colour);
                        }
                    }
                }
            }
        }
    }
    return out;
}

// Every pixel of the canvas as worked out; the first that differs is named.
void expect_picture(const ui::Picture& drawn, const Expected& expected, const char* what)
{
    EXPECT_EQ(expected.unknown, 0) << what;
    ASSERT_EQ(drawn.width(), CANVAS_WIDTH) << what;
    ASSERT_EQ(drawn.height(), CANVAS_HEIGHT) << what;
    int wrong = 0;
    for (int y = 0; y < CANVAS_HEIGHT; ++y) {
        for (int x = 0; x < CANVAS_WIDTH; ++x) {
            const ui::Colour want = expected.pixels[std::size_t(y * CANVAS_WIDTH + x)];
            const ui::Colour got = drawn.pixel(x, y) & RGB_MASK;
            if (got != want && wrong++ == 0) {
                ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") is " << std::hex << got
                              << ", worked out " << want;
            }
        }
    }
    EXPECT_EQ(wrong, 0) << what;
}

// Each screen's working picture and build tree picture, every pixel worked out from its files.
TEST_F(ScreenLoading, EverySampleScreenLoadsAndDrawsWithoutAMessage)
{
    ui::PictureTable& pictures = ui::pictures();
    for (const SampleScreen& screen : sample_screens()) {
        SCOPED_TRACE(screen.name);
        EXPECT_TRUE(testenv::no_problems(load_screen(screen.index))); // as would any box
        for (std::size_t b = 0; b < screen.maps.size(); ++b) {
            EXPECT_EQ(block_bytes(int(b) + 1), map_bytes(tree, screen.maps[b])) << b;
        }
        EXPECT_GT(buildtree::state().screen_tiles_block.size(), 32u);
        EXPECT_EQ(state().screen_layers[screen.layers[0]].tile_limit,
                  objgfx::state().tile_limits[screen.index]);
        EXPECT_EQ(tree_path(state().screen_layers[screen.layers[0]].list_path), screen.first_list);
        for (int code : screen.layers) {
            EXPECT_TRUE(testenv::no_problems(render_layer_elements(code)));
            for (std::size_t i = 1; i < state().screen_layers[code].elements.size(); ++i) {
                EXPECT_FALSE(state().screen_layers[code].elements[i].image.empty()) << code;
            }
        }
        ui::Picture work = test::screen_picture();
        EXPECT_TRUE(testenv::no_problems(test::draw_layer(screen.layers[0], false, true, work)));
        expect_picture(work, work_picture(tree, screen), "working");
        // A title map holds two 64-column pictures side by side, the left one drawn here.
        const int row_skip = screen.index == 1 || screen.index == 2 ? 128 : 0;
        ui::Picture preview(objgfx::PREVIEW_WIDTH, objgfx::PREVIEW_HEIGHT);
        ui::Drawing drawing(preview);
        objgfx::draw_tile_preview(drawing, buildtree::state().screen_map_blocks[1],
                                  buildtree::state().screen_tiles_block, row_skip, 0, 0, 0, 0,
                                  objgfx::TilePreviewMode::TILES, true);
        expect_picture(preview, tree_picture(tree, screen, block_bytes(1)), "build tree");
    }
    EXPECT_TRUE(pictures.exists(WORK_CURSOR_PICTURE));
    EXPECT_EQ(pictures.width(TREE_CURSOR_PICTURE), 80);
    EXPECT_EQ(camps_text(state().house_camps),
              "1/1-9/0@24,40 1/1-9/1@120,40 1/1-9/2@216,40 0/0-0/3@72,136 0/0-0/4@168,136");
    EXPECT_EQ(state().screen_layers[31].frmcnt, 4);
}

TEST_F(ScreenLoading, SampleScreenFilesWriteBackByteForByte)
{
    for (const SampleScreen& screen : sample_screens()) {
        SCOPED_TRACE(screen.name);
        EXPECT_TRUE(testenv::no_problems(load_screen(screen.index)));
        const std::string folder = state().screen_layers[screen.layers[0]].folder;
        const std::filesystem::path out = tree.outside() / folder;
        std::filesystem::create_directories(out);
        for (const GfxRecord& g :
             std::vector<GfxRecord>(state().screen_gfx.begin() + 1, state().screen_gfx.end())) {
            ASSERT_TRUE(write_smd_file(out / g.name, g.data));
            EXPECT_EQ(testenv::read_bytes(out / g.name), tree.read("ZOQ/" + folder + "/" + g.name));
        }
        for (std::size_t i = 1; i < state().screen_matrices.size(); ++i) {
            const MatrixRecord& mx = state().screen_matrices[i];
            ASSERT_TRUE(write_matrix_file(out / mx.name, mx));
            EXPECT_EQ(testenv::read_bytes(out / mx.name),
                      tree.read("ZOQ/" + folder + "/" + mx.name));
        }
        for (int code : screen.layers) {
            const ScreenLayer& layer = state().screen_layers[code];
            const std::string name = buildtree::field_at(layer.list_path, "\\", 3);
            const std::string again = "again_" + folder + "_" + name;
            ASSERT_TRUE(write_element_list(again, layer.elements));
            EXPECT_EQ(tree.read(again), tree.read("ZOQ/" + folder + "/" + name));
        }
    }
}

TEST_F(ScreenLoading, RussianGraphicsChooseTheirMapsAndLists)
{
    const struct {
        int flag;
        const char* map;
        const char* list;
    } cases[] = {
        {0, "gfx/herbs/herbsmap1.bin", "ZOQ\\herbs\\1_ElementsConfigs.txt"},
        {1, "gfx/herbs/herbsmap1_rus.bin", "ZOQ\\herbs\\1_ElementsConfigsRus.txt"},
        {2, "gfx/herbs/herbsmap1_rus.bin", "ZOQ\\herbs\\1_ElementsConfigs.txt"},
    };
    for (const auto& c : cases) {
        buildtree::state().lang_ru_gfx = std::uint8_t(c.flag);
        EXPECT_TRUE(testenv::no_problems(load_screen(SCREEN_HERBS)));
        EXPECT_EQ(block_bytes(1), tree.read(c.map)) << c.flag;
        EXPECT_EQ(state().screen_layers[1].list_path, c.list) << c.flag;
    }
    EXPECT_NE(tree.read("gfx/herbs/herbsmap1.bin"), tree.read("gfx/herbs/herbsmap1_rus.bin"));
    buildtree::state().lang_ru_gfx = 1;
    EXPECT_TRUE(testenv::no_problems(load_screen(SCREEN_LOGOS)));
    EXPECT_EQ(block_bytes(1), tree.read("gfx/title/logos_tilemap1.bin") +
                                  tree.read("gfx/title/logos_tilemap2.bin"));
    EXPECT_EQ(state().screen_layers[4].list_path, "ZOQ\\title\\1_ElementsConfigsRus.txt");
    EXPECT_EQ(state().screen_layers[6].list_path, "ZOQ\\title\\2_ElementsConfigs.txt");
}

TEST_F(ScreenLoading, ScreenPastTheLastLoadsNothing)
{
    for (const int index : {13, -1}) {
        EXPECT_TRUE(testenv::no_problems(load_screen(index))) << index;
        EXPECT_EQ(state().screen_gfx.size(), 1u) << index;
        EXPECT_TRUE(buildtree::state().screen_map_blocks[1].empty()) << index;
    }
}

TEST_F(ScreenLoading, MissingTreeFilesAreEachReported)
{
    std::filesystem::remove(tree / "misc/camps.asm");
    std::filesystem::remove(tree / "gfx/herbs/herbsmap2.bin");
    std::filesystem::remove(tree / "ZOQ/herbs/a_shield.smd");
    expect_boxes(1); // the tile map block loader tells of its file itself
    const buildtree::Problems problems = load_screen(SCREEN_HERBS);
    std::vector<std::string> told = take_boxes();
    for (const std::string& line : testenv::problem_lines(problems))
        told.push_back(line);
    EXPECT_EQ(told, (std::vector<std::string>{"! / gfx\\herbs\\herbsmap2.bin", "! / camps.asm"}));
    EXPECT_TRUE(buildtree::state().screen_map_blocks[2].empty());
    EXPECT_FALSE(buildtree::state().screen_map_blocks[1].empty());
}

} // namespace
} // namespace screens
