// Every sample screen with elements exported within its limit: the include list names the
// screen's tile files in the order the layers first use them, each carried over as it is, the
// maps have the game's sizes, the menus' animation settings and frames, the campaign settings
// and cursor files are as worked out from the sample's files, and no other tree file changes.
#include "buildtree/state.h"
#include "objgfx/state.h"
#include "platform/os/text_codec.h"
#include "screens/screen_export.h"
#include "screens/screen_loading.h"
#include "screens_fixture.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace screens {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> tree_files(const fs::path& root)
{
    return testenv::tree_snapshot(root, "ZOQ/temp/");
}

std::vector<std::string> numbered(const std::string& stem, int first, int last,
                                  const std::string& tail = "")
{
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) {
        names.push_back(stem + std::to_string(i) + tail);
    }
    return names;
}

// Name-table words of palette line 2 for consecutive tile numbers, high byte first.
std::string frame_words(int first, int last)
{
    std::string words;
    for (int t = first; t <= last; ++t) {
        const int w = 0x4000 | t;
        words += char(w >> 8);
        words += char(w & 0xFF);
    }
    return words;
}

struct SampleScreen {
    int index; // also the screen the export opens again
    int code;
    std::string work_folder; // "/" path
    std::string tree_folder; // "/" path
    std::string include_list;
    std::vector<std::string> tile_files; // after empty.smd, in include order
    std::vector<std::string> maps;
    std::size_t map_bytes;
    // Further files the export writes, with their worked-out contents.
    std::map<std::string, std::string> extras;
};

std::string settings(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

std::vector<std::string> data_block(const std::string& prefix, const std::string& pos, int tiles,
                                    int frames_less_one, int tmin, int tmax,
                                    const std::string& data)
{
    return {prefix + "_pos:\tdc.w $" + pos + " ; map position",
            prefix + "_size:\tdc.w " + std::to_string(tiles) + "  ; tiles cnt, 0 for disable",
            prefix + "_fcnt:\tdc.w " + std::to_string(frames_less_one) +
                "\t; frames cnt-1 (possible: 1/3/7/15)",
            prefix + "_time:\tdc.w\t" + std::to_string(tmin) + "\t; min",
            "\t\t\tdc.w\t" + std::to_string(tmax) + "                  ; max",
            prefix + ":",
            "\tincbin\t" + data};
}

std::vector<SampleScreen> sample_screens()
{
    auto single = [](int index, int code, const std::string& work, const std::string& tree,
                     const std::string& stem, const std::string& map) {
        return SampleScreen{
            index, code, work, tree, tree + "/1_gfxinclude.asm", numbered(stem, 1, 6, ".smd"),
            {map}, 3584, {}};
    };
    std::vector<SampleScreen> screens = {
        single(3, 8, "final", "gfx/final", "L08P", "final_tilemap.bin"),
        single(6, 14, "options", "gfx/menu/options", "L14P", "options.bin"),
        single(7, 16, "password", "gfx/menu/password", "L16P", "password.bin"),
        single(9, 22, "stats1", "gfx/win_lose/scorescr1", "L22P", "scormap1.bin"),
        single(11, 28, "stats2", "gfx/win_lose/scorescr2", "L28P", "scormap2.bin"),
        single(12, 30, "stats3", "gfx/win_lose/scorescr3", "L30P", "scormap3.bin"),
    };
    // House selection: seven files per layer; every house is selectable in 2_HousesSelects.txt,
    // so fremen and corrino get mission 1, and each cursor id names its own house's position.
    screens.push_back(
        {0,
         1,
         "herbs",
         "gfx/herbs",
         "gfx/herbs/1_gfxinclude_eng.asm",
         {"ramka.smd", "select_your_house.smd", "house_1.smd", "house_2.smd", "house_3.smd",
          "house_4.smd", "house_5.smd", "harkonnen.smd", "atreides.smd", "ordos.smd", "fremen.smd",
          "sardaukar.smd", "a_shield.smd", "o_shield.smd"},
         {"herbsmap1.bin", "herbsmap2.bin"},
         3584,
         {{"misc/camps.asm",
           os::utf8_to_ansi(settings({"; с какой миссии начнется игра за дом с меню выбора домов.",
                                      "; 0 - игра за дом недоступна.",
                                      "house_first_mission:",
                                      "\tdc.b\t1\t; harkonnen",
                                      "\tdc.b\t1\t; atreides",
                                      "\tdc.b\t1\t; ordos",
                                      "\tdc.b\t1\t; fremen",
                                      "\tdc.b\t1\t; corrino",
                                      "",
                                      "; какая миссия будет последней.",
                                      "house_last_mission:",
                                      "\tdc.b\t9\t; harkonnen",
                                      "\tdc.b\t9\t; atreides",
                                      "\tdc.b\t9\t; ordos",
                                      "\tdc.b\t0\t; fremen",
                                      "\tdc.b\t0\t; corrino",
                                      "",
                                      "; номер дома, в зависимости от положения курсора.",
                                      "cursor_house_id:",
                                      "\tdc.w\t0\t; harkonnen",
                                      "\tdc.w\t1\t; atreides",
                                      "\tdc.w\t2\t; ordos",
                                      "\tdc.w\t3\t; fremen",
                                      "\tdc.w\t4\t; corrino",
                                      "",
                                      "; положение X и Y курсора на меню выбора домов.",
                                      "cursor_house_pos:",
                                      "\tdc.l\t$00D00068\t; pos1",
                                      "\tdc.l\t$00200068\t; pos2",
                                      "\tdc.l\t$00780068\t; pos3",
                                      "\tdc.l\t$004800C8\t; pos4",
                                      "\tdc.l\t$00A800C8\t; pos5"}))},
          {"gfx/sprites_gfx/hselcurs.smd", testenv::sample_file("ZOQ/herbs/hselcurs.smd")},
          {"gfx/sprites_gfx/9_bigcrs_spr_cfg.asm",
           testenv::sample_file("ZOQ/herbs/2_herbselector.asm")}}});
    // Title: the logos' layers 6 and 7 first, then the title's 4 and 5; maps joined in pairs.
    std::vector<std::string> title_files = numbered("L06P", 1, 10, ".smd");
    for (const auto& more : {numbered("L07P", 1, 10, ".smd"), numbered("L04P", 1, 5, ".smd"),
                             numbered("L05P", 1, 3, ".smd"), numbered("L05P", 4, 8, "e.smd")}) {
        title_files.insert(title_files.end(), more.begin(), more.end());
    }
    screens.push_back(
        {2,
         6,
         "title",
         "gfx/title",
         "gfx/title/1_gfxinclude_eng.asm",
         title_files,
         {"title_tilemap1.bin", "title_tilemap2.bin", "logos_tilemap1.bin", "logos_tilemap2.bin"},
         4096,
         {}});
    // Building menu: 96 element tiles, then the frames (4 x 8, 2 x 1, 2 x 1 tiles) numbered on,
    // listed from the animation lists' own folder. Positions: (120, 8) -> (1 x 64 + 15) x 2 =
    // $9E, (176, 24) -> $1AC, (272, 56) -> $3C4.
    std::vector<std::string> menu_files = numbered("L10P", 1, 6, ".smd");
    for (const auto& more : {numbered("A010", 1, 4, ".smd"), numbered("A020", 1, 2, ".smd"),
                             numbered("A030", 1, 2, ".smd")}) {
        menu_files.insert(menu_files.end(), more.begin(), more.end());
    }
    std::vector<std::string> b_anim =
        data_block("bmenu_anim1", "9E", 8, 3, 7, 27, "gfx\\menu\\building\\animdata1.bin");
    for (const auto& more :
         {data_block("bmenu_anim2", "1AC", 1, 1, 4, 11, "gfx\\menu\\building\\animdata2.bin"),
          data_block("bmenu_anim3", "3C4", 1, 1, 7, 17, "gfx\\menu\\building\\animdata3.bin")}) {
        b_anim.insert(b_anim.end(), more.begin(), more.end());
    }
    screens.push_back({4,
                       10,
                       "menu",
                       "gfx/menu/building",
                       "gfx/menu/building/1_gfxinclude.asm",
                       menu_files,
                       {"bmenu_map.bin"},
                       3584,
                       {{"gfx/menu/b_anim.asm", settings(b_anim)},
                        {"gfx/menu/building/animdata1.bin", frame_words(97, 128)},
                        {"gfx/menu/building/animdata2.bin", frame_words(129, 130)},
                        {"gfx/menu/building/animdata3.bin", frame_words(131, 132)}}});
    // Starport: 112 element tiles, frames of 4 x 4 and 16 x 3 tiles; (264, 128) -> $842,
    // (104, 8) -> $9A.
    std::vector<std::string> starport_files = numbered("L12P", 1, 7, ".smd");
    for (const auto& more : {numbered("A010", 1, 4, ".smd"), numbered("A020", 1, 9, ".smd"),
                             numbered("A02", 10, 16, ".smd")}) {
        starport_files.insert(starport_files.end(), more.begin(), more.end());
    }
    std::vector<std::string> s_anim =
        data_block("smenu_anim1", "842", 4, 3, 7, 27, "gfx\\menu\\starport\\animdata1.bin");
    const auto second =
        data_block("smenu_anim2", "9A", 3, 15, 4, 11, "gfx\\menu\\starport\\animdata2.bin");
    s_anim.insert(s_anim.end(), second.begin(), second.end());
    screens.push_back(
        {5,
         12,
         "starport",
         "gfx/menu/starport",
         "gfx/menu/starport/1_gfxinclude.asm",
         starport_files,
         {"starport.bin"},
         3584,
         {{"gfx/menu/s_anim.asm", settings(s_anim)},
          {"gfx/menu/starport/animdata1.bin", frame_words(113, 128)},
          {"gfx/menu/starport/animdata2.bin", frame_words(129, 176)},
          {"gfx/menu/starport_anim_flags.asm",
           "smenu_anim3_flag:\tdc.b\t0\t; 0 \xE4\xEB\xFF \xEE\xF2\xEA\xEB\xFE\xF7\xE5\xED\xE8\xFF"
           "\rsmenu_anim4_flag:\tdc.b\t0\t; 0 \xE4\xEB\xFF \xEE\xF2\xEA\xEB\xFE\xF7\xE5\xED\xE8"
           "\xFF"}}});
    return screens;
}

struct Quiet : ExportReport {
    std::vector<std::string> lines;
    void log(const std::string& line) override { lines.push_back(line); }
};

TEST(SampleScreenExportIntoTheTree, EachScreenWritesItsOwnFilesOnly)
{
    test::TreeCwd tree(true);
    for (const SampleScreen& screen : sample_screens()) {
        SCOPED_TRACE(screen.work_folder);
        EXPECT_TRUE(testenv::no_problems(load_screen(screen.index)));
        for (ScreenLayer& layer : state().screen_layers) {
            layer.tile_limit = 2000; // the screens page gives every layer its screen's limit
        }
        std::set<std::string> allowed = {screen.include_list};
        for (int row = 0; row < 4; ++row) {
            std::string path = objgfx::state().screen_palettes[std::size_t(row)].path;
            std::replace(path.begin(), path.end(), '\\', '/');
            allowed.insert(path);
        }
        const auto before = tree_files(tree.path());
        Quiet log;
        const ExportOutcome outcome = export_screen(screen.code, log);
        ASSERT_TRUE(outcome.done) << log.lines.back();
        EXPECT_TRUE(testenv::no_problems(log.problems));
        EXPECT_EQ(outcome.reopen_screen, screen.index);
        EXPECT_EQ(log.lines.back(), "all done | завершено успешно");

        std::string folder_path = screen.tree_folder + "/";
        std::replace(folder_path.begin(), folder_path.end(), '/', '\\');
        std::string list = "\t\tincbin\t" + folder_path + "empty.smd\r\n";
        allowed.insert(screen.tree_folder + "/empty.smd");
        EXPECT_EQ(tree.read(screen.tree_folder + "/empty.smd"), std::string(32, '\0'));
        for (const std::string& name : screen.tile_files) {
            list += "\t\tincbin\t" + folder_path + name + "\r\n";
            allowed.insert(screen.tree_folder + "/" + name);
            EXPECT_EQ(tree.read(screen.tree_folder + "/" + name),
                      tree.read("ZOQ/" + screen.work_folder + "/" + name))
                << name;
        }
        EXPECT_EQ(tree.read(screen.include_list), list);
        for (const std::string& map : screen.maps) {
            allowed.insert(screen.tree_folder + "/" + map);
            EXPECT_EQ(tree.read(screen.tree_folder + "/" + map).size(), screen.map_bytes) << map;
        }
        for (const auto& [name, content] : screen.extras) {
            allowed.insert(name);
            EXPECT_EQ(tree.read(name), content) << name;
        }
        for (const std::string& name : testenv::changed_files(before, tree_files(tree.path()))) {
            EXPECT_TRUE(allowed.count(name)) << name;
        }
    }
}

} // namespace
} // namespace screens
