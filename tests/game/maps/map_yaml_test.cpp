// YAML export: the worked example in mission and pvp mode, house order and spawn points, the
// ally checks and refused terrain ids.
#include "maps/map_grid.h"
#include "maps/map_yaml.h"
#include "maps/state.h"
#include "maps_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace maps {
namespace {

using test::MapsTree;

void building(int col, int row, int type, int house)
{
    MapCell& cell = *map_cell(col, row);
    cell.origin = 1;
    cell.building = static_cast<std::uint8_t>(type);
    cell.building_house = static_cast<std::uint8_t>(house);
}

void unit(int col, int row, int type, int house, int command = 3)
{
    MapCell& cell = *map_cell(col, row);
    cell.unit = 1;
    cell.unit_type = static_cast<std::uint8_t>(type);
    cell.unit_house = static_cast<std::uint8_t>(house);
    cell.unit_command = static_cast<std::uint8_t>(command);
}

// The example map: 32 x 32, Atreides human in alliance 0, Harkonnen in alliance 1.
void example_map()
{
    State& s = state();
    s.map_size = 33;
    resize_map_grid(33);
    for (int row = 1; row < 33; ++row) {
        for (int col = 1; col < 33; ++col) {
            map_cell(col, row)->terrain = static_cast<std::int16_t>((col * 7 + row) % 256);
        }
    }
    map_cell(10, 5)->spice_blow = 1;
    map_cell(25, 20)->spice_blow = 1;
    unit(3, 16, SANDWORM_UNIT, 3, 4);
    s.mission_houses[1] = {0, 0, 0, 1, 1, 3, 0};
    s.mission_houses[0] = {0, 0, 0, 1, 0, 2, 1};
    building(4, 28, 9, 1);
    building(7, 28, 10, 1);
    unit(8, 25, 14, 1);
    unit(5, 26, 17, 1);
    building(20, 3, 3, 0);
    building(25, 6, 9, 0);
    unit(22, 8, 3, 0);
    unit(26, 9, 10, 0);
}

std::string matrix_lines()
{
    std::string text = "TERRAIN_MATRIX:\r\n";
    for (int row = 1; row < 33; ++row) {
        text += "  - ";
        for (int col = 1; col < 33; ++col) {
            const char* digits = "0123456789ABCDEF";
            const int id = (col * 7 + row) % 256;
            text += digits[id >> 4];
            text += digits[id & 15];
        }
        text += "\r\n";
    }
    return text;
}

const char* const EXAMPLE_HEAD = "---\r\n"
                                 "NAME: Map Name\r\n"
                                 "AUTHOR: Westwood\r\n"
                                 "SPICE_BLOW:\r\n"
                                 "  SPICE_BLOWS: [\"9:27\", \"24:12\"]\r\n"
                                 "WORMS:\r\n"
                                 "  ZONES:\r\n"
                                 "    - RADIUS: 4\r\n"
                                 "      CENTER: 2:16\r\n"
                                 "  DELAYED_WORMS:\r\n"
                                 "    - 0_0.5_2:16_-1_WORM\r\n";

TEST(MapYaml, WorkedExampleInMissionMode)
{
    example_map();
    const std::string expected = std::string(EXAMPLE_HEAD) +
                                 "HOUSES:\r\n"
                                 "  - ALLIANCE: 0\r\n"
                                 "    KEY: ATR\r\n"
                                 "    INITIAL_BUILDINGS: [\"3:4_CY\", \"6:4_WIND\"]\r\n"
                                 "    INITIAL_UNITS:\r\n"
                                 "      - \"7:7_TRIKE\"\r\n"
                                 "      - \"4:6_HARV\"\r\n"
                                 "    SPAWN_POINT_INDEX: 0\r\n"
                                 "  - ALLIANCE: 1\r\n"
                                 "    KEY: HRK\r\n"
                                 "    INITIAL_BUILDINGS: [\"19:29_PALACE_HRK\", \"24:26_CY\"]\r\n"
                                 "    INITIAL_UNITS:\r\n"
                                 "      - \"21:24_INFANTRY\"\r\n"
                                 "      - \"25:23_COMBAT_TANK\"\r\n"
                                 "    SPAWN_POINT_INDEX: 1\r\n"
                                 "SPAWN_POINTS:\r\n"
                                 "  - \"3:4\"\r\n"
                                 "  - \"24:26\"\r\n" +
                                 matrix_lines();
    EXPECT_EQ(map_yaml_text(true), expected);
}

TEST(MapYaml, WorkedExampleInPvpMode)
{
    example_map();
    map_cell(2, 2)->spawn_point = 1;
    map_cell(31, 31)->spawn_point = 1;
    const std::string expected = std::string(EXAMPLE_HEAD) +
                                 "SPAWN_POINTS: [\"1:30\", \"30:1\"]\r\n"
                                 "HOUSES:\r\n"
                                 "  - ALLIANCE: 0\r\n"
                                 "    KEY: ATR\r\n"
                                 "    INITIAL_BUILDINGS: [\"3:4_CY\", \"6:4_WIND\"]\r\n"
                                 "    INITIAL_UNITS:\r\n"
                                 "      - \"7:7_TRIKE\"\r\n"
                                 "      - \"4:6_HARV\"\r\n"
                                 "  - ALLIANCE: 1\r\n"
                                 "    KEY: HRK\r\n"
                                 "    INITIAL_BUILDINGS: [\"19:29_PALACE_HRK\", \"24:26_CY\"]\r\n"
                                 "    INITIAL_UNITS:\r\n"
                                 "      - \"21:24_INFANTRY\"\r\n"
                                 "      - \"25:23_COMBAT_TANK\"\r\n" +
                                 matrix_lines();
    EXPECT_EQ(map_yaml_text(false), expected);
}

TEST(MapYaml, HousesOrderNamesAndSpawnPoints)
{
    example_map();
    State& s = state();
    // Fremen (human too, but second) gets no block; Sardaukar has only a sandworm; Ordos nothing.
    s.mission_houses[3] = {0, 0, 0, 1, 1, 0xB, 0};
    s.mission_houses[4] = {0, 0, 0, 1, 0, 5, 0};
    s.mission_houses[2] = {0, 0, 0, 1, 0, 4, 0};
    unit(30, 30, SANDWORM_UNIT, 4, 11);
    building(9, 9, 2, 4); // a 2 x 2 slab: one entry at its origin
    unit(11, 11, 18, 4);  // an MCV after another unit
    unit(10, 11, 4, 4);
    EXPECT_EQ(yaml_house_order(), (std::vector<int>{1, 0, 2, 4}));
    set_default_yaml_alliances();
    EXPECT_EQ(s.mission_houses[4].alliance, 3);
    // Ordos has nothing on the map, so no spawn point: a mission is refused naming it, as the
    // game would get one off the map; pvp needs none and writes the house.
    const std::string nothing =
        "house ORD has nothing on the map, so it has no spawn point: place a structure or a unit "
        "of it, or export as pvp | у дома ORD на карте ничего нет, и точки спавна у него нет: "
        "поставьте его здание или юнит, или экспортируйте как pvp";
    EXPECT_EQ(check_yaml_alliances(true), nothing);
    EXPECT_EQ(map_yaml_text(true), "");
    testenv::TempDir dir;
    const std::string path = (dir.path() / "out.yaml").string();
    EXPECT_EQ(export_map_yaml(path, true), nothing);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_NE(map_yaml_text(false).find("  - ALLIANCE: 2\r\n    KEY: ORD\r\n  - ALLIANCE: 3\r\n"),
              std::string::npos);

    unit(12, 20, 14, 2); // an Ordos trike
    EXPECT_EQ(check_yaml_alliances(true), "");
    const std::string text = map_yaml_text(true);
    EXPECT_NE(text.find("    - 0_0.5_29:2_-1_SHAI_HULUD\r\n"), std::string::npos);
    EXPECT_NE(text.find("  - ALLIANCE: 2\r\n    KEY: ORD\r\n    INITIAL_UNITS:\r\n"
                        "      - \"11:12_TRIKE\"\r\n    SPAWN_POINT_INDEX: 2\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("    KEY: COR\r\n    INITIAL_BUILDINGS: [\"8:23_SLAB22\"]\r\n"
                        "    INITIAL_UNITS:\r\n      - \"9:21_SARDUKARS\"\r\n"
                        "      - \"10:21_MCV\"\r\n    SPAWN_POINT_INDEX: 3\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("  - \"24:26\"\r\n  - \"11:12\"\r\n  - \"10:21\"\r\n"), std::string::npos);
}

TEST(MapYaml, AllyChecks)
{
    example_map();
    State& s = state();
    EXPECT_EQ(check_yaml_alliances(true), "");
    s.mission_houses[0].alliance = 0;
    EXPECT_EQ(check_yaml_alliances(true), "if this map is a mission - should have 2 or more ally | "
                                          "если это карта сценария - должно быть как минимум 2 "
                                          "альянса");
    s.mission_houses[0].enabled = 0;
    s.mission_houses[0].alliance = 1;
    EXPECT_NE(check_yaml_alliances(true), ""); // one house: one alliance
    map_cell(3, 3)->spawn_point = 1;
    EXPECT_NE(check_yaml_alliances(false), "");
    map_cell(4, 3)->spawn_point = 1;
    EXPECT_EQ(check_yaml_alliances(false), "");
}

TEST(MapYaml, ExportWritesAnsiFileOrReportsRefusalAndFailure)
{
    MapsTree tree;
    example_map();
    const std::string path = (tree.path() / "out.yaml").string();
    EXPECT_EQ(export_map_yaml(path, true), "");
    EXPECT_EQ(testenv::read_bytes(path), map_yaml_text(true));

    const std::string folder = tree.path().string();
    EXPECT_EQ(export_map_yaml(folder, true), "cant create file " + folder);

    map_cell(5, 7)->terrain = 0x100;
    EXPECT_EQ(map_yaml_text(true), "");
    EXPECT_EQ(export_map_yaml(path, true).substr(0, 70),
              std::string("metatile 256 at 5:7 cannot be exported: the matrix holds metatiles 0..")
                  .substr(0, 70));
}

} // namespace
} // namespace maps
