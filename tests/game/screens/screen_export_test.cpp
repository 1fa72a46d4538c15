// The export of a screen into the build tree: a small screen worked out by hand taken through the
// plain copy and the combined tile set, failures that leave the tree as it was, and the writers
// of the animation settings, the campaign settings, the starport flags and the include list.
#include "screens/screen_export.h"

#include "objgfx/state.h"
#include "platform/os/text_codec.h"
#include "screens/screen_loading.h"
#include "screens/screen_palettes.h"
#include "screens/screen_render.h"
#include "screens_fixture.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>

namespace screens {
namespace {

namespace fs = std::filesystem;
using test::bytes;

std::map<std::string, std::string> tree_files(const fs::path& root)
{
    return testenv::tree_snapshot(root, "ZOQ/temp/");
}

using testenv::changed_files;

struct Log : ExportReport {
    std::vector<std::string> lines;
    void log(const std::string& line) override { lines.push_back(line); }
};

std::string zeros(std::size_t n)
{
    return std::string(n, '\0');
}

// Tile 1: row r is 1r 00 00 00. Tile 2 is tile 1 upside down: row r is 1(7-r) 00 00 00.
std::string hand_tiles()
{
    std::string tiles;
    for (int r = 0; r < 8; ++r) {
        tiles += bytes({0x10 + r, 0, 0, 0});
    }
    for (int r = 0; r < 8; ++r) {
        tiles += bytes({0x17 - r, 0, 0, 0});
    }
    return tiles;
}

// The options screen made of one element: tile file T.smd (the two tiles above) shown through a
// 2 x 1 matrix whose second cell is mirrored left-right, palette line 1, at x 16, y 8, so in
// the plane's row 1, columns 2 and 3.
class HandScreen : public ::testing::Test {
protected:
    test::TreeCwd tree;

    void SetUp() override
    {
        tree.write("ZOQ/options/T.smd", hand_tiles());
        tree.write("ZOQ/options/M.mtrx", bytes({2, 1, 1, 2, 0x00, 0x10}));
        tree.write("ZOQ/options/1_ElementsConfigs.txt", "T.smd<>M.mtrx<>1<>16<>8\r\n");
        fs::create_directories(tree / "ZOQ/temp");
        tree.write("gfx/menu/options/1_gfxinclude.asm",
                   "\t\tincbin\tgfx\\menu\\options\\old.smd\r\n");
        tree.write("gfx/menu/options/old.smd", zeros(64));
        tree.write("gfx/menu/options/options.bin", "old map");
        tree.write("gfx/menu/options/optsmenu_pal1.bin", zeros(32));
        tree.write("misc/other.asm", "untouched\r\n");
        EXPECT_TRUE(testenv::no_problems(load_screen_gfx_files("options")));
        load_screen_matrices("options");
        load_element_config("ZOQ\\options\\1_ElementsConfigs.txt", 14);
        auto& rows = objgfx::state().screen_palettes;
        rows[SAVED_ROW].path = "gfx\\menu\\options\\optsmenu_pal1.bin";
        rows[WORKING_ROW].colours[1] = ui::rgb(255, 0, 0);
        rows[WORKING_ROW].colours[2] = ui::rgb(0, 0, 255);
    }

    // The tree's map: 64 x 28 words, the element's two in row 1 at columns 2 and 3.
    static std::string word_map(int left, int right)
    {
        std::string map = zeros(3584);
        map[(64 + 2) * 2] = char(left >> 8);
        map[(64 + 2) * 2 + 1] = char(left & 0xFF);
        map[(64 + 3) * 2] = char(right >> 8);
        map[(64 + 3) * 2 + 1] = char(right & 0xFF);
        return map;
    }
    // Red as colour 1 ($00E), blue as colour 2 ($E00), colour 0 written as 0.
    static std::string palette() { return bytes({0, 0, 0x00, 0x0E, 0x0E, 0x00}) + zeros(26); }
};

TEST_F(HandScreen, WithinTheLimitTheTileFilesAreCarriedOverAndOverItTheyAreMerged)
{
    struct Case {
        int limit;
        std::vector<std::string> log_tail;
        std::map<std::string, std::string> tree;
    };
    const std::string old_tiles = zeros(64);
    const Case cases[] = {
        // Three tiles (the empty one and T's two) meet a limit of 3.
        {3,
         {"tiles: 3 | тайлов: 3", "no need optimisation | оптимизация не нужна",
          "copy data | копирование данных", "map rewrite | перезапись карты",
          "palettes save | сохранение палитр", "all done | завершено успешно"},
         {{"gfx/menu/options/1_gfxinclude.asm", "\t\tincbin\tgfx\\menu\\options\\empty.smd\r\n"
                                                "\t\tincbin\tgfx\\menu\\options\\T.smd\r\n"},
          {"gfx/menu/options/empty.smd", zeros(32)},
          {"gfx/menu/options/T.smd", hand_tiles()},
          // Palette line 1 is $2000; the mirrored cell adds $0800.
          {"gfx/menu/options/options.bin", word_map(0x2001, 0x2802)},
          {"gfx/menu/options/optsmenu_pal1.bin", palette()}}},
        // Over a limit of 2, tile 2 becomes tile 1 turned upside down: its cell keeps the
        // left-right mirror and gains the upside-down one ($1000).
        {2,
         {"tiles: 3 | тайлов: 3", "start optimisation | начало оптимизации",
          "collect maps | сбор карт", "optimisation | оптимизация",
          "get used tiles | получить использованные тайлы", "sorting | сортировка",
          "palettes save | сохранение палитр"},
         {{"gfx/menu/options/1_gfxinclude.asm",
           "\t\tincbin\tgfx\\menu\\options\\fulltyleset.smd\r\n"},
          {"gfx/menu/options/fulltyleset.smd", zeros(32) + hand_tiles().substr(0, 32)},
          {"gfx/menu/options/options.bin", word_map(0x2001, 0x3801)},
          {"gfx/menu/options/optsmenu_pal1.bin", palette()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        tree.write("gfx/menu/options/options.bin", "old map");
        tree.write("gfx/menu/options/1_gfxinclude.asm", "old list");
        tree.write("gfx/menu/options/optsmenu_pal1.bin", zeros(32));
        const auto before = tree_files(tree.path());
        state().screen_layers[14].tile_limit = std::uint16_t(c.limit);
        Log log;
        const ExportOutcome outcome = export_screen(14, log);
        EXPECT_TRUE(outcome.done);
        EXPECT_TRUE(testenv::no_problems(log.problems));
        EXPECT_EQ(outcome.reopen_screen, SCREEN_OPTIONS);
        ASSERT_GE(log.lines.size(), c.log_tail.size());
        EXPECT_EQ(std::vector<std::string>(log.lines.end() - std::ptrdiff_t(c.log_tail.size()),
                                           log.lines.end()),
                  c.log_tail);
        const auto after = tree_files(tree.path());
        std::vector<std::string> expected_changes;
        for (const auto& [name, content] : c.tree) {
            EXPECT_EQ(after.count(name) ? after.at(name) : "(missing)", content) << name;
            expected_changes.push_back(name);
        }
        EXPECT_EQ(changed_files(before, after), expected_changes);
        EXPECT_EQ(after.at("gfx/menu/options/old.smd"), old_tiles);
        // The scratch files: the first stage's map (3-byte cells) and its include list.
        const std::string temp_map = tree.read("ZOQ/temp/options.bin");
        ASSERT_EQ(temp_map.size(), 5376u);
        EXPECT_EQ(temp_map.substr(66 * 3, 6), bytes({0x04, 0, 1, 0x05, 0, 2}));
        EXPECT_EQ(tree.read("ZOQ/temp/1_gfxinclude.asm"),
                  os::utf8_to_ansi("\t\t; стартовый пустой тайл\r\n\t\tincbin\tZOQ\\temp\\empty."
                                   "smd\r\n\r\n\t\tincbin\tZOQ\\temp\\T.smd\r\n"));
    }
}

TEST_F(HandScreen, AFailureWhileTheTreeIsWrittenLeavesEveryTreeFileAsItWas)
{
    // The box names the file that stopped the run, with the reason where one is known.
    struct Case {
        const char* what;
        void (*spoil)(const test::TreeCwd&);
        const char* box;
    };
    const Case cases[] = {
        {"a folder where the map goes",
         [](const test::TreeCwd& t) {
             fs::remove(t / "gfx/menu/options/options.bin");
             fs::create_directory(t / "gfx/menu/options/options.bin");
         },
         "Error | Ошибка / Cant save file gfx\\menu\\options\\options.bin | Ошибка при "
         "сохранении gfx\\menu\\options\\options.bin"},
        {"a read-only palette file",
         [](const test::TreeCwd& t) {
             ::chmod((t / "gfx/menu/options/optsmenu_pal1.bin").c_str(), 0444);
         },
         "Error | Ошибка / Cant save file gfx\\menu\\options\\optsmenu_pal1.bin | Ошибка при "
         "сохранении gfx\\menu\\options\\optsmenu_pal1.bin\n\nfile "
         "gfx\\menu\\options\\optsmenu_pal1.bin is not written: it is read-only | файл "
         "gfx\\menu\\options\\optsmenu_pal1.bin не записан: он только для чтения"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil(tree);
        state().screen_layers[14].tile_limit = 3;
        const auto before = tree_files(tree.path());
        Log log;
        const ExportOutcome outcome = export_screen(14, log);
        EXPECT_EQ(testenv::problem_lines(log.problems), std::vector<std::string>{c.box});
        EXPECT_FALSE(outcome.done);
        EXPECT_EQ(outcome.reopen_screen, NO_SCREEN);
        EXPECT_EQ(log.lines.back(), "error | ошибка");
        EXPECT_TRUE(changed_files(before, tree_files(tree.path())).empty());
        fs::remove_all(tree / "gfx/menu/options/options.bin");
        tree.write("gfx/menu/options/options.bin", "old map");
        ::chmod((tree / "gfx/menu/options/optsmenu_pal1.bin").c_str(), 0644);
    }
}

TEST_F(HandScreen, AnElementLeftOutStopsBeforeTheTreeAndAnEmptyScreenSaysSo)
{
    const auto before = tree_files(tree.path());
    state().screen_layers[14].tile_limit = 3;
    // An element naming a matrix the folder lacks: its cells would name tiles never listed.
    state().screen_layers[14].elements[1].matrix = "gone.mtrx";
    Log log;
    EXPECT_FALSE(export_screen(14, log).done);
    EXPECT_EQ(log.problems.size(), 1u);
    EXPECT_EQ(log.lines.back(), "list file done | список файлов успешно");

    state().screen_layers[14].elements.resize(1);
    log.lines.clear();
    log.problems.clear();
    EXPECT_FALSE(export_screen(14, log).done);
    EXPECT_EQ(testenv::problem_lines(log.problems),
              std::vector<std::string>{"Error | Ошибка / Screen cant be emty "
                                       "| Экран не может быть пустой"});
    EXPECT_EQ(log.lines.back(), "error | ошибка");
    EXPECT_TRUE(changed_files(before, tree_files(tree.path())).empty());
}

TEST_F(HandScreen, ATileFileOfPartTilesStopsBeforeTheTreeNamingIt)
{
    const auto before = tree_files(tree.path());
    // Tile 1 and half of tile 2: included as it is, it would shift every later tile.
    tree.write("ZOQ/options/T.smd", hand_tiles().substr(0, 48));
    EXPECT_TRUE(testenv::no_problems(load_screen_gfx_files("options")));
    Log log;
    EXPECT_FALSE(export_screen(14, log).done);
    EXPECT_EQ(testenv::problem_lines(log.problems),
              std::vector<std::string>{
                  "Error | Ошибка / tile file T.smd is not whole tiles (48 bytes, not a multiple "
                  "of 32) | файл графики T.smd не из целых тайлов (48 байт, не кратно 32)"});
    const auto changed = changed_files(before, tree_files(tree.path()));
    EXPECT_EQ(changed, std::vector<std::string>{"ZOQ/options/T.smd"});
}

class ExportWriters : public ::testing::Test {
protected:
    test::TreeCwd tree;

    static void set_anim(int code, int tlscnt, int frmcnt, int tmin, int tmax, int x, int y)
    {
        ScreenLayer& layer = state().screen_layers[std::size_t(code)];
        layer.tlscnt = std::uint8_t(tlscnt);
        layer.frmcnt = std::uint8_t(frmcnt);
        layer.tmin = std::int16_t(tmin);
        layer.tmax = std::int16_t(tmax);
        layer.elements.resize(2);
        layer.elements[1].x = std::int16_t(x);
        layer.elements[1].y = std::int16_t(y);
    }
};

TEST_F(ExportWriters, MenuAnimationsWriteTheirDataAndAnOffOneItsDefaultBlock)
{
    // Animation 1: 2 tiles x 4 frames at x 100, y 60, so ((60 / 8) x 64 + 100 / 8) x 2 = 920 =
    // $398; animation 2 off; animation 3: 1 tile x 2 frames at 8, 16: (2 x 64 + 1) x 2 = $102.
    set_anim(31, 2, 4, 7, 27, 100, 60);
    set_anim(32, 0, 4, 4, 11, 0, 0);
    set_anim(33, 1, 2, -3, 17, 8, 16);
    std::vector<std::uint8_t> data(3584, 0xEE);
    for (int w = 1; w <= 8; ++w) {
        data.insert(data.end(), {0x41, std::uint8_t(w)});
    }
    data.insert(data.end(), {0xAA, 0xAA, 0xBB, 0xBB});
    TreeUpdate out;
    ASSERT_TRUE(write_animation_settings(false, data, out));
    const std::string text = "bmenu_anim1_pos:\tdc.w $398 ; map position\r\n"
                             "bmenu_anim1_size:\tdc.w 2  ; tiles cnt, 0 for disable\r\n"
                             "bmenu_anim1_fcnt:\tdc.w 3\t; frames cnt-1 (possible: 1/3/7/15)\r\n"
                             "bmenu_anim1_time:\tdc.w\t7\t; min\r\n"
                             "\t\t\tdc.w\t27                  ; max\r\n"
                             "bmenu_anim1:\r\n"
                             "\tincbin\tgfx\\menu\\building\\animdata1.bin\r\n"
                             "bmenu_anim2_pos:\tdc.w $1AC ; map position\r\n"
                             "bmenu_anim2_size:\tdc.w 0  ; tiles cnt, 0 for disable\r\n"
                             "bmenu_anim2_fcnt:\tdc.w 1\t; frames cnt-1 (possible: 1/3/7/15)\r\n"
                             "bmenu_anim2_time:\tdc.w\t4\t; min\r\n"
                             "\t\t\tdc.w\t11                  ; max\r\n"
                             "bmenu_anim2:\tdc.w $404D  ; small green button\r\n"
                             "\t\tdc.w $41DE\r\n"
                             "bmenu_anim3_pos:\tdc.w $102 ; map position\r\n"
                             "bmenu_anim3_size:\tdc.w 1  ; tiles cnt, 0 for disable\r\n"
                             "bmenu_anim3_fcnt:\tdc.w 1\t; frames cnt-1 (possible: 1/3/7/15)\r\n"
                             "bmenu_anim3_time:\tdc.w\t-3\t; min\r\n"
                             "\t\t\tdc.w\t17                  ; max\r\n"
                             "bmenu_anim3:\r\n"
                             "\tincbin\tgfx\\menu\\building\\animdata3.bin\r\n";
    ASSERT_NE(out.find("gfx\\menu\\b_anim.asm"), nullptr);
    EXPECT_EQ(*out.find("gfx\\menu\\b_anim.asm"), text);
    ASSERT_NE(out.find("gfx\\menu\\building\\animdata1.bin"), nullptr);
    EXPECT_EQ(*out.find("gfx\\menu\\building\\animdata1.bin"),
              bytes({0x41, 1, 0x41, 2, 0x41, 3, 0x41, 4, 0x41, 5, 0x41, 6, 0x41, 7, 0x41, 8}));
    EXPECT_EQ(out.find("gfx\\menu\\building\\animdata2.bin"), nullptr);
    // Animation 3's words follow animation 1's directly.
    ASSERT_NE(out.find("gfx\\menu\\building\\animdata3.bin"), nullptr);
    EXPECT_EQ(*out.find("gfx\\menu\\building\\animdata3.bin"), bytes({0xAA, 0xAA, 0xBB, 0xBB}));

    // Data two bytes short of animation 3 write nothing.
    data.resize(data.size() - 2);
    TreeUpdate short_out;
    EXPECT_FALSE(write_animation_settings(false, data, short_out));
    EXPECT_EQ(short_out.find("gfx\\menu\\b_anim.asm"), nullptr);
}

TEST_F(ExportWriters, CampaignSettingsFollowTheHouseChoicesAndCursorIds)
{
    std::vector<HouseCamp> camps(HOUSE_RECORDS);
    std::array<HouseSelect, HOUSE_RECORDS> selects{};
    const char* names[] = {"", " харконнены", " атрейдесы", " ордосы", " фремены", " коррино"};
    for (int h = 1; h < HOUSE_RECORDS; ++h) {
        camps[std::size_t(h)].first_mission = std::uint8_t(h == 2 ? 0 : 3);
        camps[std::size_t(h)].last_mission = std::uint8_t(9 + h);
        camps[std::size_t(h)].cursor_house_id = std::uint8_t(h - 1);
        camps[std::size_t(h)].first_comment = names[h];
        camps[std::size_t(h)].last_comment = names[h];
        camps[std::size_t(h)].id_comment = names[h];
        selects[std::size_t(h)].selectable = h <= 3 ? 1 : 0;
        selects[std::size_t(h)].x = std::int16_t(16 * h);
        selects[std::size_t(h)].y = std::int16_t(0x100 + h);
    }
    // House 1's cursor sits where house 3's does; house 5's id points past the houses.
    camps[1].cursor_house_id = 2;
    camps[5].cursor_house_id = 7;
    const std::string text = house_options_text(camps, selects);
    EXPECT_EQ(text,
              os::utf8_to_ansi("; с какой миссии начнется игра за дом с меню выбора домов.\r\n"
                               "; 0 - игра за дом недоступна.\r\n"
                               "house_first_mission:\r\n"
                               "\tdc.b\t3\t; харконнены\r\n"
                               "\tdc.b\t1\t; атрейдесы\r\n" // selectable, first mission 0
                               "\tdc.b\t3\t; ордосы\r\n"
                               "\tdc.b\t0\t; фремены\r\n" // not selectable
                               "\tdc.b\t0\t; коррино\r\n"
                               "\r\n"
                               "; какая миссия будет последней.\r\n"
                               "house_last_mission:\r\n"
                               "\tdc.b\t10\t; харконнены\r\n"
                               "\tdc.b\t11\t; атрейдесы\r\n"
                               "\tdc.b\t12\t; ордосы\r\n"
                               "\tdc.b\t13\t; фремены\r\n"
                               "\tdc.b\t14\t; коррино\r\n"
                               "\r\n"
                               "; номер дома, в зависимости от положения курсора.\r\n"
                               "cursor_house_id:\r\n"
                               "\tdc.w\t2\t; харконнены\r\n"
                               "\tdc.w\t1\t; атрейдесы\r\n"
                               "\tdc.w\t2\t; ордосы\r\n"
                               "\tdc.w\t3\t; фремены\r\n"
                               "\tdc.w\t7\t; коррино\r\n"
                               "\r\n"
                               "; положение X и Y курсора на меню выбора домов.\r\n"
                               "cursor_house_pos:\r\n"
                               "\tdc.l\t$00300103\t; pos1\r\n" // house 3: x 48, y $103
                               "\tdc.l\t$00200102\t; pos2\r\n"
                               "\tdc.l\t$00300103\t; pos3\r\n"
                               "\tdc.l\t$00400104\t; pos4\r\n"
                               "\tdc.l\t$00000000\t; pos5\r\n"));
    EXPECT_EQ(camps[3].cursor_x, 48);
    EXPECT_EQ(camps[3].cursor_y, 0x103);
    EXPECT_EQ(camps[1].export_value, 0x00300103u);
}

TEST_F(ExportWriters, StarportFlagsAreTwoLinesSplitByACarriageReturnOnly)
{
    const std::string line = "smenu_anim3_flag:\tdc.b\t0\t; 0 \xE4\xEB\xFF \xEE\xF2\xEA\xEB\xFE"
                             "\xF7\xE5\xED\xE8\xFF";
    const std::string text = starport_anim_flags_text();
    ASSERT_EQ(text.size(), 87u);
    EXPECT_EQ(text.substr(0, 43), line);
    EXPECT_EQ(text[43], '\r');
    EXPECT_EQ(text.substr(44, 17), "smenu_anim4_flag:");
    EXPECT_EQ(text.substr(61), line.substr(17));
}

TEST_F(ExportWriters, IncludeListCarriesNamedTilesAndRefusesPathsLeavingTheTree)
{
    tree.write("ZOQ/temp/empty.smd", zeros(32));
    tree.write("ZOQ/temp/zero.smd", "");
    tree.write("ZOQ/menu/A0101.bin", std::string(64, '\x5A'));
    tree.write("ZOQ/menu/A0102.bin", std::string(32, '\x33'));
    tree.write_lines("ZOQ/temp/1_gfxinclude.asm",
                     {"\t\t; стартовый пустой тайл", "\t\tincbin\tZOQ\\temp\\empty.smd", "",
                      "\t\tincbin\tZOQ\\temp\\zero.smd",
                      "frames:", "\t\tincbin\tZOQ\\menu\\A0101.bin ; кадр",
                      // another form the assembler takes: a label on the line, a quoted name
                      "more INCBIN \"ZOQ\\menu\\A0102.bin\" ; кадр"});
    TreeUpdate out;
    buildtree::Problems problems;
    ASSERT_TRUE(rewrite_gfx_include_list("ZOQ\\temp\\1_gfxinclude.asm", "gfx\\menu\\building\\",
                                         "gfx\\menu\\building\\1_gfxinclude.asm", out, problems));
    EXPECT_TRUE(testenv::no_problems(problems));
    ASSERT_EQ(out.files().size(), 4u);
    ASSERT_TRUE(out.find("gfx\\menu\\building\\A0102.smd"));
    EXPECT_EQ(*out.find("gfx\\menu\\building\\1_gfxinclude.asm"),
              "\t\tincbin\tgfx\\menu\\building\\empty.smd\r\n"
              "\t\tincbin\tgfx\\menu\\building\\A0101.smd\r\n"
              "\t\tincbin\tgfx\\menu\\building\\A0102.smd\r\n");
    EXPECT_EQ(*out.find("gfx\\menu\\building\\A0102.smd"), std::string(32, '\x33'));
    EXPECT_EQ(*out.find("gfx\\menu\\building\\empty.smd"), zeros(32));
    EXPECT_EQ(*out.find("gfx\\menu\\building\\A0101.smd"), std::string(64, '\x5A'));

    testenv::write_bytes(tree.outside() / "secret.smd", "outside");
    struct Refused {
        const char* operand;
        const char* box;
    };
    const Refused refused[] = {
        {"..\\secret.smd", "! / gfx\\menu\\building\\secret.smd"},
        {"ZOQ\\..\\..\\secret.smd", "! / gfx\\menu\\building\\secret.smd"},
        {"/etc/hostname", "! / gfx\\menu\\building\\hostname.smd"},
        {"ZOQ\\temp\\missing.smd", "! / gfx\\menu\\building\\missing.smd"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.operand);
        tree.write_lines("ZOQ/temp/1_gfxinclude.asm", {std::string("\t\tincbin\t") + r.operand});
        TreeUpdate refused_out;
        buildtree::Problems problems;
        EXPECT_FALSE(rewrite_gfx_include_list(
            "ZOQ\\temp\\1_gfxinclude.asm", "gfx\\menu\\building\\",
            "gfx\\menu\\building\\1_gfxinclude.asm", refused_out, problems));
        EXPECT_EQ(testenv::problem_lines(problems), std::vector<std::string>{r.box});
        EXPECT_TRUE(refused_out.files().empty());
    }
}

TEST_F(ExportWriters, AnimationLayersAreCheckedBeforeAnExport)
{
    tree.write("ZOQ/menu/A1.smd", zeros(64)); // 2 tiles
    tree.write("ZOQ/menu/A2.smd", zeros(96)); // 3 tiles
    auto frames = [](int code, std::vector<std::string> files) {
        ScreenLayer& layer = state().screen_layers[std::size_t(code)];
        layer.folder = "menu";
        layer.elements.resize(1);
        for (const std::string& f : files) {
            ScreenElement e;
            e.gfx = f;
            layer.elements.push_back(e);
        }
    };
    struct Case {
        const char* what;
        int tlscnt;
        int frmcnt;
        std::vector<std::string> files;
        const char* message;
    };
    const Case cases[] = {
        {"two frames of two tiles", 2, 2, {"A1.smd", "A1.smd"}, ""},
        {"off layers are not checked", 0, 3, {"A2.smd"}, ""},
        {"one frame short",
         2,
         3,
         {"A1.smd", "A1.smd"},
         "количество кадров анимации 3 не совпадает с заявленным"},
        {"a frame of three tiles",
         2,
         2,
         {"A1.smd", "A2.smd"},
         "размер файла кадра анимации A2.smd не совпадает с заявленным"},
        {"a missing frame file, found last",
         2,
         3,
         {"A1.smd", "none.smd", "A1.smd"},
         "размер файла кадра анимации none.smd не совпадает с заявленным"},
        {"a frame outside the folder",
         2,
         1,
         {"../A1.smd"},
         "размер файла кадра анимации ../A1.smd не совпадает с заявленным"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frames(31, {"A1.smd"});
        state().screen_layers[31].tlscnt = 2;
        state().screen_layers[31].frmcnt = 1;
        frames(32, c.files);
        state().screen_layers[32].tlscnt = std::uint8_t(c.tlscnt);
        state().screen_layers[32].frmcnt = std::uint8_t(c.frmcnt);
        for (int code : {10, 31, 32, 33}) {
            EXPECT_EQ(check_export_animations(code), c.message) << code;
        }
        EXPECT_EQ(check_export_animations(14), "");
    }
}

} // namespace
} // namespace screens
