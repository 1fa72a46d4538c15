// Map slots from maps_64.asm / maps_128.asm.
#include "maps/map_lists.h"
#include "maps/state.h"
#include "maps_fixture.h"
#include "support/fresh_state.h"

#include <gtest/gtest.h>

namespace maps {
namespace {

using test::MapsTree;

std::string slot_map(int slot)
{
    return state().map_list[static_cast<std::size_t>(slot)].map;
}

std::string slot_mission(int slot)
{
    return state().map_list[static_cast<std::size_t>(slot)].mission;
}

TEST(MapLists, SampleTreeListsBothSizesAlike)
{
    MapsTree tree(true);
    for (const char* option : {"0", "1"}) {
        testenv::reset_every_state();
        load_map_lists(option);
        EXPECT_EQ(slot_map(0), "atr\\map_01.bin") << option;
        EXPECT_EQ(slot_map(21), "hrk\\map_22.bin") << option;
        EXPECT_EQ(slot_map(44), "frm\\map_45.bin") << option;
        EXPECT_EQ(slot_mission(0), "atr\\scena001.bin") << option;
        EXPECT_EQ(slot_mission(9), "ord\\sceno001.bin") << option;
        EXPECT_EQ(slot_mission(44), "frm\\scenf009.bin") << option;
        EXPECT_EQ(slot_map(45), "") << option;
    }
    EXPECT_EQ(slot_map_path(3, "0"), "maps\\atr\\map_04.bin");
    EXPECT_EQ(slot_mission_path(3, "1"), "x128\\missions\\atr\\scena004.bin");
    EXPECT_EQ(slot_map_path(45, "0"), "");
    EXPECT_EQ(slot_map_path(-1, "0"), "");
}

TEST(MapLists, BlockRulesCommentsLabelsAndMissingBlocks)
{
    MapsTree tree;
    tree.write("maps_64.asm", test::ansi_lines({
                                  "; list",
                                  "  map_00:  ",
                                  " incbin\tmaps\\atr\\one.bin ; first map",
                                  "map_01:",
                                  "",
                                  " incbin\tmaps\\..\\..\\evil.bin",
                                  " incbin\tmaps\\atr\\three.bin",
                                  "scena001:", // a missions block without an incbin
                                  "map_00:",
                              }));
    state().map_list[5].mission = "kept.bin";
    load_map_lists("0");
    EXPECT_EQ(slot_map(0), "atr\\one.bin");
    // An unsafe path empties its slot but keeps the slots after it in place.
    EXPECT_EQ(slot_map(1), "");
    EXPECT_EQ(slot_map(2), "atr\\three.bin");
    EXPECT_EQ(slot_mission(5), "kept.bin");
    EXPECT_EQ(slot_mission(0), "");
}

// The lists read as the assembler reads them: labels with or without colons, on the incbin's own
// line or apart, the directive in any case, quoted paths, LF line ends and no last line end.
TEST(MapLists, EveryFormTheAssemblerTakes)
{
    MapsTree tree;
    tree.write("maps_64.asm", "map_00 INCBIN \"maps\\atr\\one.bin\"\n"
                              "map_01:\tincbin maps\\atr\\two.bin ; second\n"
                              "* the missions\n"
                              "scena001\n"
                              "\tIncBin\t'missions\\atr\\scena001.bin'");
    load_map_lists("0");
    EXPECT_EQ(slot_map(0), "atr\\one.bin");
    EXPECT_EQ(slot_map(1), "atr\\two.bin");
    EXPECT_EQ(slot_map(2), "");
    EXPECT_EQ(slot_mission(0), "atr\\scena001.bin");
}

// Every incbin takes its slot whatever form its path has: the folder in any case, either slash,
// quoted or not; a path the program cannot use leaves its slot without a file.
TEST(MapLists, EveryIncbinTakesItsSlot)
{
    struct Case {
        const char* line;
        const char* map; // what the slot holds
    };
    const Case cases[] = {
        {"\tINCBIN\t\"Maps\\atr\\map_02.bin\"", "atr\\map_02.bin"},
        {"\tincbin maps/atr/map_02.bin", "atr\\map_02.bin"},
        {"\tincbin 'MAPS/Atr\\map_02.bin' ; quoted", "Atr\\map_02.bin"},
        {"\tincbin\tx128/maps/atr/map_02.bin", "atr\\map_02.bin"},
        {"\tincbin\tgfx\\map_02.bin", ""},
        {"\tincbin\tmaps\\atr\\map 02.bin", ""},
        {"\tincbin\tmymaps\\atr\\map_02.bin", ""},
    };
    for (const Case& c : cases) {
        MapsTree tree;
        tree.write("maps_64.asm",
                   test::ansi_lines({"map_00:", " incbin\tmaps\\atr\\map_01.bin", "map_01:", c.line,
                                     "map_02:", " incbin\tmaps\\atr\\map_03.bin",
                                     "scena001:", " incbin\tmissions\\atr\\scena001.bin", c.line,
                                     " incbin\tMissions/atr/scena003.bin"}));
        load_map_lists("0");
        EXPECT_EQ(slot_map(0), "atr\\map_01.bin") << c.line;
        EXPECT_EQ(slot_map(1), c.map) << c.line;
        EXPECT_EQ(slot_map(2), "atr\\map_03.bin") << c.line;
        EXPECT_EQ(slot_map(3), "") << c.line;
        // The same line in the missions block names no mission file, and keeps its slot too.
        EXPECT_EQ(slot_mission(1), "") << c.line;
        EXPECT_EQ(slot_mission(2), "atr\\scena003.bin") << c.line;
        EXPECT_EQ(slot_map_path(2, "0"), "maps\\atr\\map_03.bin") << c.line;
    }
}

// Only the incbins the assembler takes are the game's maps and missions: a branch is picked on
// numbers, the file's equates and the build options; its labels stand only where it is taken. A
// condition the program cannot evaluate leaves both branches listed, as they stand.
TEST(MapLists, OnlyTheBranchesTheAssemblerTakesAreListed)
{
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::vector<std::string> maps;     // slots 0, 1, 2
        std::vector<std::string> missions; // slots 0, 1
    };
    const std::string one = " incbin\tmaps\\atr\\one.bin";
    const std::string two = " incbin\tmaps\\atr\\two.bin";
    const std::string three = " incbin\tmaps\\atr\\three.bin";
    const std::string mission = " incbin\tmissions\\atr\\scena001.bin";
    const Case cases[] = {
        {"a number",
         {"map_00:", "\tif 0", one, "\telse", two, "\tendif", three, "scena001:", mission},
         {"atr\\two.bin", "atr\\three.bin", ""},
         {"atr\\scena001.bin", ""}},
        {"a build option",
         {"map_00:", "\tIF (NEW_SOUND_DRV=1)", one, "\tELSE", two, "\tENDIF", three,
          "scena001:", mission},
         {"atr\\one.bin", "atr\\three.bin", ""},
         {"atr\\scena001.bin", ""}},
        {"the file's equate, nested",
         {"OLD equ 0", "map_00:", "\tifne OLD", one, "\tif 1", two, "\tendif", "\tendc", three,
          "scena001:", mission},
         {"atr\\three.bin", "", ""},
         {"atr\\scena001.bin", ""}},
        {"labels in a branch not taken",
         {"\tif 0", "map_00:", two, "scena001:", "\tendif", "map_00:", one, three, "\tif 0",
          "scena001:", "\telse", "scena001:", mission, "\tendif"},
         {"atr\\one.bin", "atr\\three.bin", ""},
         {"atr\\scena001.bin", ""}},
        {"a condition not known",
         {"map_00:", "\tif UNKNOWN_SWITCH", one, "\telse", two, "\tendif", "scena001:", mission},
         {"atr\\one.bin", "atr\\two.bin", ""},
         {"atr\\scena001.bin", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapsTree tree;
        tree.write("build_rom_info.asm",
                   test::ansi_lines({"EXPANDED_MAP    = 0", "NEW_SOUND_DRV   = 1 ; драйвер"}));
        tree.write("maps_64.asm", test::ansi_lines(c.lines));
        load_map_lists("0");
        for (std::size_t k = 0; k < c.maps.size(); ++k)
            EXPECT_EQ(slot_map(static_cast<int>(k)), c.maps[k]) << k;
        for (std::size_t k = 0; k < c.missions.size(); ++k)
            EXPECT_EQ(slot_mission(static_cast<int>(k)), c.missions[k]) << k;
    }
}

TEST(MapLists, MissingFileKeepsTheListAndExtraPathsAreDropped)
{
    MapsTree tree;
    state().map_list[0].map = "old.bin";
    load_map_lists("1");
    EXPECT_EQ(slot_map(0), "old.bin");

    std::vector<std::string> lines{"scena001:"};
    for (int i = 0; i < 100; ++i) {
        lines.push_back(" incbin\tmissions\\m" + std::to_string(i) + ".bin");
    }
    tree.write("maps_128.asm", test::ansi_lines(lines));
    load_map_lists("1");
    EXPECT_EQ(slot_mission(45), "m45.bin");
    EXPECT_EQ(slot_map(0), "old.bin");
}

TEST(MapLists, SafeSlotPaths)
{
    EXPECT_TRUE(is_safe_slot_path("atr\\map_01.bin"));
    EXPECT_TRUE(is_safe_slot_path("scen-a.001"));
    EXPECT_FALSE(is_safe_slot_path(""));
    EXPECT_FALSE(is_safe_slot_path("..\\x.bin"));
    EXPECT_FALSE(is_safe_slot_path("atr\\\\x.bin"));
    EXPECT_FALSE(is_safe_slot_path("c:\\x.bin"));
    EXPECT_FALSE(is_safe_slot_path("atr/x.bin"));
    EXPECT_FALSE(is_safe_slot_path("atr\\map 1.bin"));
    EXPECT_FALSE(is_safe_slot_path("atr\\."));
}

} // namespace
} // namespace maps
