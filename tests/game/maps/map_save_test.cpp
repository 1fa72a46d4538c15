// The map Save: every sample mission and map written back byte for byte, edits landing on exactly
// their bytes, the checks and their messages, the save modes and files that cannot be written.
#include "buildtree/include_loader.h"
#include "buildtree/names_files.h"
#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "buildtree/upgrade_table.h"
#include "maps/game_tables.h"
#include "maps/map_edit.h"
#include "maps/map_grid.h"
#include "maps/map_lists.h"
#include "maps/map_save.h"
#include "maps/mission_load.h"
#include "maps/placement.h"
#include "maps/state.h"
#include "maps_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

namespace maps {
namespace {

using test::MapsTree;

// The sample tree's own unit table (names for the starport and reinforcement lists, sprite kinds
// for the facings).
void load_tree_tables()
{
    buildtree::load_unit_building_names();
    buildtree::load_include_asm();
    copy_unit_tables();
}

std::string tree_bytes(const MapsTree& tree, const std::string& tree_path)
{
    std::string path = tree_path;
    std::replace(path.begin(), path.end(), '\\', '/');
    const std::filesystem::path file = tree.path() / path;
    return std::filesystem::exists(file) ? testenv::read_bytes(file) : std::string("<none>");
}

struct SlotFiles {
    std::string map;
    std::string mission;
    std::string spawn;
};

SlotFiles slot_files(const MapsTree& tree, int slot, const char* option)
{
    return {tree_bytes(tree, slot_map_path(slot, option)),
            tree_bytes(tree, slot_mission_path(slot, option)),
            tree_bytes(tree, slot_mission_path(slot, option) + ".toyaml")};
}

void load_slot(int slot, const char* option)
{
    EXPECT_TRUE(testenv::no_problems(load_mission(
        slot_map_path(slot, option), slot_mission_path(slot, option), MissionRules::CHECKED)));
}

// Offset of the first byte where two strings differ, and how many bytes differ in all.
std::vector<std::size_t> differing_offsets(const std::string& a, const std::string& b)
{
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) {
            offsets.push_back(i);
        }
    }
    return offsets;
}

TEST(MapSave, EverySampleMapAndMissionComesBackByteForByte)
{
    MapsTree tree(true);
    load_tree_tables();
    for (const char* option : {"0", "1"}) {
        load_map_lists(option);
        for (int slot = 0; slot < 45; ++slot) {
            const SlotFiles before = slot_files(tree, slot, option);
            load_slot(slot, option);
            const MapSaveResult result = save_map_and_mission(
                mission_form_from_state(), slot, MapSaveMode::ALL, MissionRules::CHECKED, option);
            ASSERT_TRUE(result.saved) << option << " " << slot << ": "
                                      << (result.messages.empty() ? "" : result.messages[0].text);
            EXPECT_TRUE(result.play_jingle);
            const SlotFiles after = slot_files(tree, slot, option);
            EXPECT_EQ(after.map, before.map) << option << " " << slot;
            EXPECT_EQ(after.mission, before.mission) << option << " " << slot;
            EXPECT_EQ(after.spawn, before.spawn) << option << " " << slot;
        }
    }
}

// Every sample mission loaded and saved without an edit keeps its bytes.
void expect_every_mission_saved_as_it_was(const MapsTree& tree)
{
    load_map_lists("0");
    for (int slot = 0; slot < 45; ++slot) {
        const std::string before = slot_files(tree, slot, "0").mission;
        load_slot(slot, "0");
        const MapSaveResult result = save_map_and_mission(
            mission_form_from_state(), slot, MapSaveMode::ALL, MissionRules::CHECKED, "0");
        ASSERT_TRUE(result.saved) << slot;
        EXPECT_EQ(slot_files(tree, slot, "0").mission, before) << slot;
    }
}

// A label stacked inside the name tables of include.asm: the game still reads every unit's name,
// so a Save without an edit writes every placed unit as it was.
TEST(MapSave, LabelsInsideTheNameTablesChangeNoSavedUnit)
{
    MapsTree tree(true);
    const std::filesystem::path include = tree.path() / "include.asm";
    std::string text = testenv::read_bytes(include);
    for (const std::string table : {"unit_names_eng:\r\n", "buildings_names_eng:\r\n"}) {
        std::size_t at = text.find(table);
        ASSERT_NE(at, std::string::npos) << table;
        at += table.size();
        for (int row = 0; row < 3; ++row) {
            at = text.find("\r\n", at) + 2;
        }
        text.insert(at, "names_inside_" + std::to_string(at) + ":\r\n");
    }
    testenv::write_bytes(include, text);
    load_tree_tables();
    expect_every_mission_saved_as_it_was(tree);
}

// The starport and reinforcement lists keep each unit's type, not its name: units of one name
// (as an unfinished tree has them) are written back as the mission file had them.
TEST(MapSave, UnitsOfOneNameKeepTheirTypesInTheLists)
{
    MapsTree tree(true);
    load_tree_tables();
    for (auto& unit : state().tables.units) {
        unit.name = "юнит";
    }
    expect_every_mission_saved_as_it_was(tree);
}

// A start or view position set in the last column and row of a 32- and a 64-cell sample map is
// where the editor put it after save and reload.
TEST(MapSave, StartAndViewPositionsInTheLastCellsComeBackWhereTheEditorShowedThem)
{
    MapsTree tree(true);
    load_tree_tables();
    load_map_lists("0");
    for (const int slot : {0, 1}) {
        load_slot(slot, "0");
        State& s = state();
        const int last = s.map_size - 1;
        EditorView view;
        view.mission_view = 1;
        view.map_object_kind = KIND_SPECIALS;
        for (const int special : {SPECIAL_START, SPECIAL_VIEW}) {
            view.placing_object = static_cast<std::int16_t>(special);
            ASSERT_EQ(place_at_cell(view, last, last, true, MissionRules::CHECKED), EDIT_DONE);
        }
        const MissionHeader set = s.mission_header;
        EXPECT_LT(set.view_col, last); // moved to a cell the file can hold
        ASSERT_TRUE(save_map_and_mission(mission_form_from_state(), slot, MapSaveMode::MISSION_ONLY,
                                         MissionRules::CHECKED, "0")
                        .saved);
        load_slot(slot, "0");
        const MissionHeader& back = s.mission_header;
        EXPECT_EQ(back.start_col, set.start_col) << slot;
        EXPECT_EQ(back.start_row, set.start_row) << slot;
        EXPECT_EQ(back.view_col, set.view_col) << slot;
        EXPECT_EQ(back.view_row, set.view_row) << slot;
    }
}

// Facing and command words the editor does not draw as they stand (odd steps of four-facing
// units, any step of one-facing ones, words off the 32 grid, a high byte) are the file's own
// after a Save that changed nothing.
TEST(MapSave, UnitFacingAndCommandWordsComeBackAsTheFileHasThem)
{
    MapsTree tree(true);
    load_tree_tables();
    load_map_lists("0");
    const std::string mission_path = slot_mission_path(0, "0");
    std::string bytes = tree_bytes(tree, mission_path);
    const std::size_t records = bytes.find(std::string("\x01S", 2));
    ASSERT_NE(records, std::string::npos);
    const std::uint16_t facings[] = {5 * 32, 0x0123, 3 * 32, 33, 0x00FF, 7 * 32 + 16};
    std::size_t at = records;
    int units = 0;
    for (int n = 1;; ++n) {
        at = bytes.find(std::string{'\x08', static_cast<char>(n)}, at);
        if (at == std::string::npos) {
            break;
        }
        const std::uint16_t facing = facings[static_cast<std::size_t>(n - 1) % std::size(facings)];
        bytes[at + 2 + 8] = static_cast<char>(facing >> 8);
        bytes[at + 2 + 9] = static_cast<char>(facing & 0xFF);
        if (n == 1) {
            bytes[at + 2 + 10] = 0x01; // command word $01xx
        }
        at += 14;
        ++units;
    }
    ASSERT_GE(units, 3);
    std::string file = mission_path;
    std::replace(file.begin(), file.end(), '\\', '/');
    testenv::write_bytes(tree.path() / file, bytes);
    load_slot(0, "0");
    ASSERT_TRUE(save_map_and_mission(mission_form_from_state(), 0, MapSaveMode::ALL,
                                     MissionRules::CHECKED, "0")
                    .saved);
    EXPECT_EQ(tree_bytes(tree, mission_path), bytes);
}

class SavedSlot : public ::testing::Test {
protected:
    MapsTree tree{true};
    SlotFiles before;
    MissionForm form;
    MissionRules rules = MissionRules::CHECKED; // the program setting, as the page passes it

    void SetUp() override
    {
        load_tree_tables();
        load_map_lists("0");
        before = slot_files(tree, 0, "0");
        load_slot(0, "0");
        form = mission_form_from_state();
    }

    MapSaveResult save(MapSaveMode mode = MapSaveMode::ALL)
    {
        return save_map_and_mission(form, 0, mode, rules, "0");
    }

    std::vector<std::string> texts(const MapSaveResult& result) const
    {
        std::vector<std::string> out;
        for (const SaveMessage& m : result.messages) {
            out.push_back(m.title + " / " + m.text);
        }
        return out;
    }
};

TEST_F(SavedSlot, EditsChangeExactlyTheirBytes)
{
    // The hand-made 32-cell mission: trike at (14, 14) is its unit 3.
    map_cell(5, 6)->terrain = 200;
    MapCell& trike = *map_cell(14, 14);
    trike.unit_health = 100;
    trike.unit_facing = 6 * 32;
    form.credits[1] = "$64";
    ASSERT_TRUE(save().saved);
    const SlotFiles after = slot_files(tree, 0, "0");

    EXPECT_EQ(differing_offsets(before.map, after.map),
              std::vector<std::size_t>{(6 - 1) * 32 + (5 - 1)});
    EXPECT_EQ(static_cast<unsigned char>(after.map[5 * 32 + 4]), 200);

    // Atreides credits: the word after (3, 'C'); the trike's health and facing words.
    const std::size_t records = before.mission.find(std::string("\x01"
                                                                "S",
                                                                2));
    const std::size_t credits = before.mission.find(std::string("\x03"
                                                                "C",
                                                                2),
                                                    records) +
                                2;
    const std::size_t unit3 = before.mission.find(std::string("\x08\x03", 2)) + 2;
    const std::vector<std::size_t> expected{credits,   credits + 1, unit3 + 4,
                                            unit3 + 5, unit3 + 8,   unit3 + 9};
    std::vector<std::size_t> changed = differing_offsets(before.mission, after.mission);
    // Bytes that already held the new value do not show up as changed.
    for (std::size_t offset : changed) {
        EXPECT_NE(std::find(expected.begin(), expected.end(), offset), expected.end()) << offset;
    }
    EXPECT_EQ(after.mission.substr(credits, 2), std::string("\x00\x64", 2));
    EXPECT_EQ(after.mission.substr(unit3 + 4, 2), std::string("\x00\x64", 2));
    EXPECT_EQ(after.mission.substr(unit3 + 8, 2), std::string("\x00\xC0", 2));
    EXPECT_EQ(after.spawn, before.spawn);
}

TEST_F(SavedSlot, ModesWriteTheirFilesAndSpawnPointsAlways)
{
    map_cell(5, 6)->terrain = 200;
    form.credits[1] = "7";
    map_cell(3, 30)->spawn_point = 0;

    MapSaveResult result = save(MapSaveMode::MAP_ONLY);
    EXPECT_TRUE(result.saved);
    EXPECT_TRUE(result.play_jingle);
    SlotFiles after = slot_files(tree, 0, "0");
    EXPECT_NE(after.map, before.map);
    EXPECT_EQ(after.mission, before.mission);
    EXPECT_EQ(after.spawn, "[SPAWNPOINTS]\r\n30:3\r\n");

    map_cell(30, 3)->spawn_point = 0;
    result = save(MapSaveMode::MISSION_ONLY);
    EXPECT_TRUE(result.saved);
    EXPECT_TRUE(result.play_jingle);
    after = slot_files(tree, 0, "0");
    EXPECT_NE(after.mission, before.mission);
    EXPECT_EQ(after.spawn, "<none>"); // the last spawn point gone: the file is removed
}

TEST_F(SavedSlot, EmptySpawnFileStaysWhenNoCellHasTheFlag)
{
    map_cell(3, 30)->spawn_point = 0;
    map_cell(30, 3)->spawn_point = 0;
    tree.write("missions/atr/scena001.bin.toyaml", "");
    EXPECT_TRUE(save().saved);
    EXPECT_EQ(slot_files(tree, 0, "0").spawn, "");
}

TEST_F(SavedSlot, ADamagedMissionIsRefusedWithoutWriting)
{
    state().mission_damaged = 1;
    const std::uint64_t hash = testenv::hash_tree(tree.path());
    const MapSaveResult result = save();
    EXPECT_TRUE(result.refused);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(testenv::hash_tree(tree.path()), hash);
}

struct CheckCase {
    const char* name;
    void (*edit)(MissionForm&);
    MapSaveMode mode;
    std::vector<std::string> messages; // the English half of each message
};

void set_house(int h, int enabled, int human)
{
    state().mission_houses[static_cast<std::size_t>(h)].enabled =
        static_cast<std::uint8_t>(enabled);
    state().mission_houses[static_cast<std::size_t>(h)].human = static_cast<std::uint8_t>(human);
}

const std::vector<CheckCase>& check_cases()
{
    static const std::vector<CheckCase> cases = {
        {"scale",
         [](MissionForm& f) { f.scale_32 = false; },
         MapSaveMode::ALL,
         {"scale map is didnt match for this mission"}},
        {"two humans and a group of a disabled house",
         [](MissionForm& f) {
             set_house(0, 1, 1);
             set_house(2, 1, 0);
             f.lists.groups.push_back({2, GroupAi::NORMAL, GroupMove::FOOT, 1, 1});
             f.lists.groups.push_back({3, GroupAi::NORMAL, GroupMove::FOOT, 1, 1});
         },
         MapSaveMode::ALL,
         {"you set two human players for a mission"}},
        {"group of a disabled house",
         [](MissionForm& f) {
             f.lists.groups.push_back({3, GroupAi::NORMAL, GroupMove::FOOT, 1, 1});
         },
         MapSaveMode::ALL,
         {"teams setting have house, that is turn off for that mission"}},
        {"no ai",
         [](MissionForm&) { set_house(0, 0, 0); },
         MapSaveMode::ALL,
         {"you didnt set 1 human or any AI players for a mission"}},
        {"five houses",
         [](MissionForm&) {
             for (int h = 2; h < 5; ++h) {
                 set_house(h, 1, 0);
             }
         },
         MapSaveMode::ALL,
         {"you set 5 houses for a map. it can be 4 houses at max"}},
        {"win spice and time without values",
         [](MissionForm& f) {
             f.win_checked[2] = true;
             f.win_checked[3] = true;
             f.spice_limit[1] = "0";
             f.timer = "";
         },
         MapSaveMode::ALL,
         {"you set win flag - get spice, but you didnt set count of spice, that need to get",
          "you set win flag - time out, but you didnt set count of time"}},
        {"no win flag",
         [](MissionForm& f) { f.win_checked.fill(false); },
         MapSaveMode::ALL,
         {"you didnt set any flag for win"}},
        {"lose time without timer and no lose flag",
         [](MissionForm& f) {
             f.lose_checked.fill(false);
             f.lose_checked[3] = true;
         },
         MapSaveMode::MAP_ONLY,
         {"you set loose flag - time out, but you didnt set count of time"}},
        {"no lose flag",
         [](MissionForm& f) { f.lose_checked.fill(false); },
         MapSaveMode::ALL,
         {"you didnt set any flag for loose"}},
        {"building of a disabled house",
         [](MissionForm&) { map_cell(7, 7)->building_house = 3; },
         MapSaveMode::ALL,
         {"one of the buildings have house setting, that is shutdown for this mission"}},
        {"unit of a disabled house",
         [](MissionForm&) { map_cell(14, 14)->unit_house = 4; },
         MapSaveMode::ALL,
         {"one of the units have house setting, that is shutdown for this mission"}},
        {"two buildings with one order number",
         [](MissionForm&) { map_cell(10, 7)->order = 1; },
         MapSaveMode::MISSION_ONLY,
         {"the buildings at 7:7 and 10:7 have the same order number 1"}},
        {"building without order number",
         [](MissionForm&) { map_cell(10, 7)->order = 0; },
         MapSaveMode::ALL,
         {"the building at 10:7 has no order number"}},
        {"terrain id above 255",
         [](MissionForm&) { map_cell(4, 2)->terrain = 300; },
         MapSaveMode::MAP_ONLY,
         {"metatile 300 at 4:2 cannot be saved: the map file holds metatiles 0..255 only"}},
        {"negative terrain id",
         [](MissionForm&) { map_cell(4, 2)->terrain = -1; },
         MapSaveMode::ALL,
         {"metatile -1 at 4:2 cannot be saved: the map file holds metatiles 0..255 only"}},
    };
    return cases;
}

TEST_F(SavedSlot, FailedChecksShowTheirMessagesAndWriteNothing)
{
    const std::uint64_t hash = testenv::hash_tree(tree.path());
    for (const CheckCase& c : check_cases()) {
        load_slot(0, "0");
        form = mission_form_from_state();
        c.edit(form);
        const MapSaveResult result = save(c.mode);
        EXPECT_FALSE(result.saved) << c.name;
        EXPECT_FALSE(result.play_jingle) << c.name;
        std::vector<std::string> english;
        for (const SaveMessage& m : result.messages) {
            EXPECT_EQ(m.title, "error | ошибка") << c.name;
            english.push_back(m.text.substr(0, m.text.find(" | ")));
        }
        EXPECT_EQ(english, c.messages) << c.name;
        EXPECT_EQ(testenv::hash_tree(tree.path()), hash) << c.name;
    }
}

TEST_F(SavedSlot, ChecksThatDoNotConcernTheWrittenFilePass)
{
    map_cell(10, 7)->order = 1;      // structures: only the mission holds them
    map_cell(4, 2)->terrain = 0x1FF; // terrain: only the map holds it
    const std::vector<std::string> map_only = texts(save(MapSaveMode::MAP_ONLY));
    ASSERT_EQ(map_only.size(), 1U);
    EXPECT_NE(map_only[0].find("metatile 511 at 4:2"), std::string::npos);
    const std::vector<std::string> mission_only = texts(save(MapSaveMode::MISSION_ONLY));
    ASSERT_EQ(mission_only.size(), 1U);
    EXPECT_NE(mission_only[0].find("same order number"), std::string::npos);
    map_cell(10, 7)->order = 2;
    EXPECT_TRUE(save(MapSaveMode::MISSION_ONLY).saved);
}

TEST_F(SavedSlot, DisabledChecksStillRunTheWinAndLoseFlags)
{
    rules = MissionRules::OFF;
    form.scale_32 = false;
    map_cell(14, 14)->unit_house = 4;
    form.win_checked.fill(false);
    const MapSaveResult result = save();
    ASSERT_EQ(result.messages.size(), 1U);
    EXPECT_NE(result.messages[0].text.find("you didnt set any flag for win"), std::string::npos);
    form.win_checked[0] = true;
    EXPECT_TRUE(save().saved);
}

TEST_F(SavedSlot, SandwormOfADisabledHouseNeedsNoMessage)
{
    MapCell& worm = *map_cell(16, 27);
    ASSERT_EQ(worm.unit_type, SANDWORM_UNIT);
    worm.unit_house = 3;
    EXPECT_TRUE(save().saved);
}

TEST_F(SavedSlot, StructuresAreWrittenByOrderNumberAndBlowsOnlyWhenPresent)
{
    // Orders 1, 2, 4 (others removed): 'I' records 1, 2, 4 in that order.
    for (int row = 1; row < 33; ++row) {
        for (int col = 1; col < 33; ++col) {
            MapCell& cell = *map_cell(col, row);
            if (cell.order == 3 || cell.order > 4) {
                clear_map_cell(col, row);
            }
            cell.spice_blow = 0;
        }
    }
    ASSERT_TRUE(save(MapSaveMode::MISSION_ONLY).saved);
    const std::string mission = slot_files(tree, 0, "0").mission;
    std::vector<int> orders;
    for (std::size_t at = mission.find("\x09I"); at != std::string::npos;
         at = mission.find("\x09I", at + 2)) {
        orders.push_back(static_cast<unsigned char>(mission[at + 3]));
    }
    EXPECT_EQ(orders, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(mission.find(std::string("\x01"
                                       "B",
                                       2)),
              std::string::npos);
}

// A Save whose files cannot all be written writes none of them, so the map and its mission never
// disagree; one box names each file that stopped it with its reason and says nothing is saved.
class RefusedSlot : public SavedSlot {
protected:
    // `files`: the line of each file that stopped the Save.
    void expect_nothing_written(const std::vector<std::string>& files)
    {
        std::string message = "error | ошибка / ";
        for (const std::string& file : files) {
            message += (&file == &files.front() ? "" : "\n") + file;
        }
        message += ", nothing is saved | ничего не сохранено";
        map_cell(5, 6)->terrain = 200;
        form.credits[1] = "7";
        map_cell(3, 30)->spawn_point = 0;
        const MapSaveResult result = save();
        EXPECT_FALSE(result.saved);
        EXPECT_FALSE(result.play_jingle);
        EXPECT_EQ(texts(result), std::vector<std::string>{message});
        const SlotFiles after = slot_files(tree, 0, "0");
        EXPECT_EQ(after.map, before.map);
        if (std::filesystem::is_regular_file(buildtree::resolve_tree_path(mission_path()))) {
            EXPECT_EQ(after.mission, before.mission);
        }
        EXPECT_EQ(after.spawn, before.spawn);
    }
    static std::string outside(const std::string& file)
    {
        return "file " + file +
               " is not written: its real place lies outside the build tree (a link leads out) | "
               "файл " +
               file + " не записан: его настоящее место вне дерева сборки (ссылка ведёт наружу)";
    }
    static std::string read_only(const std::string& file)
    {
        return "file " + file + " is not written: it is read-only | файл " + file +
               " не записан: он только для чтения";
    }
    // The slot's paths, known once the lists are loaded.
    static std::string map_path() { return slot_map_path(0, "0"); }
    static std::string mission_path() { return slot_mission_path(0, "0"); }
};

TEST_F(RefusedSlot, AFolderInTheMissionsPlaceStopsTheMapToo)
{
    std::filesystem::remove(tree.path() / "missions/atr/scena001.bin");
    std::filesystem::create_directory(tree.path() / "missions/atr/scena001.bin");
    expect_nothing_written({"file missions\\atr\\scena001.bin is busy for rewrite | файл "
                            "missions\\atr\\scena001.bin занят другим приложением"});
}

TEST_F(RefusedSlot, MissionsLinkedOutOfTheTreeStopTheMapToo)
{
    std::filesystem::rename(tree.path() / "missions", tree.outside() / "missions");
    std::filesystem::create_directory_symlink(tree.outside() / "missions",
                                              tree.path() / "missions");
    const std::uint64_t outside_before = testenv::hash_tree(tree.outside() / "missions");
    expect_nothing_written({outside(mission_path()), outside(mission_path() + ".toyaml")});
    EXPECT_EQ(testenv::hash_tree(tree.outside() / "missions"), outside_before);
}

TEST_F(RefusedSlot, AReadOnlyMapAndMissionStopTheSpawnPointsToo)
{
    for (const std::string& path : {map_path(), mission_path()}) {
        ::chmod(buildtree::resolve_tree_path(path).c_str(), 0444);
    }
    expect_nothing_written({read_only(map_path()), read_only(mission_path())});
}

TEST_F(SavedSlot, ChangedUpgradesAreSavedInEveryMode)
{
    buildtree::load_upgrades();
    buildtree::UpgradeTables expected = buildtree::state().upgrade_tables;
    UpgradeRowEdit edit;
    edit.row = 2;
    for (std::size_t t = 0; t < 3; ++t) {
        for (std::size_t c = 0; c < 8; ++c) {
            edit.values[t][c] = static_cast<std::uint8_t>(t * 3 + c % 4);
            expected[t + 1].values[2][c + 1] = edit.values[t][c];
        }
    }
    const MapSaveResult result =
        save_map_and_mission(form, 0, MapSaveMode::MISSION_ONLY, MissionRules::CHECKED, "0", &edit);
    EXPECT_TRUE(result.saved);
    EXPECT_TRUE(result.upgrades_saved);
    buildtree::load_upgrades();
    EXPECT_EQ(buildtree::state().upgrade_tables, expected);

    // Not written: the box names the file, the flag stays for the page, and the map of the same
    // Save is not written either.
    std::filesystem::remove(tree.path() / "misc/upgrades.asm");
    std::filesystem::create_directory(tree.path() / "misc/upgrades.asm");
    map_cell(1, 1)->terrain = map_cell(1, 1)->terrain == 127 ? 143 : 127;
    const std::string map_before = slot_files(tree, 0, "0").map;
    const MapSaveResult failed =
        save_map_and_mission(form, 0, MapSaveMode::MAP_ONLY, MissionRules::CHECKED, "0", &edit);
    EXPECT_FALSE(failed.saved);
    EXPECT_FALSE(failed.upgrades_saved);
    ASSERT_EQ(failed.messages.size(), 1U);
    EXPECT_EQ(failed.messages[0].title + " / " + failed.messages[0].text,
              "error | ошибка / file misc\\upgrades.asm is busy for rewrite | файл "
              "misc\\upgrades.asm занят другим приложением, nothing is saved | ничего не "
              "сохранено");
    EXPECT_EQ(slot_files(tree, 0, "0").map, map_before);
}

TEST_F(SavedSlot, UpgradesThatNeverLoadedAreNotWrittenFromZeros)
{
    const std::string before = testenv::read_bytes(tree.path() / "misc/upgrades.asm");
    buildtree::state().upgrades_loaded = 0; // as after a failed read at start-up
    UpgradeRowEdit edit;
    edit.row = 2;
    const MapSaveResult result =
        save_map_and_mission(form, 0, MapSaveMode::MISSION_ONLY, MissionRules::CHECKED, "0", &edit);
    EXPECT_FALSE(result.saved);
    EXPECT_FALSE(result.upgrades_saved);
    ASSERT_EQ(result.messages.size(), 1U);
    EXPECT_EQ(result.messages[0].text,
              "file misc\\upgrades.asm was not loaded, it is not rewritten | файл "
              "misc\\upgrades.asm не был загружен и не перезаписывается, nothing is saved | "
              "ничего не сохранено");
    EXPECT_EQ(testenv::read_bytes(tree.path() / "misc/upgrades.asm"), before);
}

} // namespace
} // namespace maps
