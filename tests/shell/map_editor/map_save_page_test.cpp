// The item browser's Save on the Map Editor page in the whole program, headless: an unchanged
// mission saved from the controls comes back byte for byte, a changed setting changes exactly its
// bytes, failed checks show their boxes and write nothing, the save modes, the upgrades and the
// refusal with no map; the jingle on the FM chip's DAC.
#include "drivers/opn_driver.h"
#include "maps/map_grid.h"
#include "shell/map_editor/map_page.h"
#include "shell/map_editor/map_program_fixture.h"
#include "shell/map_editor/map_saved_jingle.h"
#include "shell/page_of.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <mutex>

namespace {

using namespace shell;
using shelltest::MapProgram;
using shelltest::SlotFiles;
using testenv::expect_boxes;
using testenv::take_boxes;

constexpr int MENU_SAVE_MAP = 61;
constexpr int MENU_SAVE_MISSION = 62;

class MapSavePage : public MapProgram {
protected:
    // The DAC of the jingle's chip switched off, so that a save that plays it shows.
    static void dac_off() { drivers::OPN_Write(2, 0x2B, 0); }
    static bool dac_on()
    {
        drivers::OpnState& opn = drivers::opn_state();
        std::lock_guard lock(opn.chips_mutex);
        return opn.chips.size() > 2 && opn.chips[2]->read_register(0x2B) == 0x80;
    }
};

unsigned word_at(const std::string& bytes, std::size_t at)
{
    return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) << 8 |
           static_cast<unsigned char>(bytes[at + 1]);
}

// Offset of the timer's value in a mission file: after the three picture items.
std::size_t timer_offset(const std::string& mission)
{
    std::size_t at = 0;
    for (int item = 0; item < 3; ++item)
        at += 4 + word_at(mission, at + 2);
    return at + 2;
}

std::vector<std::size_t> differing_offsets(const std::string& a, const std::string& b)
{
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
            offsets.push_back(i);
    }
    return offsets;
}

TEST_F(MapSavePage, UnchangedMissionsComeBackByteForByteWithTheJingle)
{
    start();
    for (int slot = 0; slot < MAP_SLOT_COUNT; ++slot) {
        const SlotFiles before = slot_files(slot);
        select(slot);
        dac_off();
        save();
        EXPECT_TRUE(take_boxes().empty()) << slot;
        EXPECT_TRUE(dac_on()) << slot;
        const SlotFiles after = slot_files(slot);
        EXPECT_EQ(after.map, before.map) << slot;
        EXPECT_EQ(after.mission, before.mission) << slot;
        EXPECT_EQ(after.spawn, before.spawn) << slot;
    }
}

TEST_F(MapSavePage, AChangedSettingChangesExactlyItsBytes)
{
    start();
    select(0);
    open_settings();
    const SlotFiles before = slot_files(0);
    const std::size_t timer = timer_offset(before.mission);
    const std::size_t win = timer + 20;
    ASSERT_EQ(word_at(before.mission, win), maps::state().mission_header.win_conditions);

    struct Case {
        const char* what;
        void (*edit)();
        std::size_t at;
        unsigned value;
    };
    const unsigned win_bits = word_at(before.mission, win) ^ (1u << 5);
    // The first starport row (unit type 13, count 3) and the first reinforcement (house 0, type
    // 13, position 6, time 30, repeat 2).
    const std::size_t starport = before.mission.find(std::string("\x06\x0D\x00\x03", 4));
    ASSERT_NE(starport, std::string::npos);
    const std::size_t reinforcement =
        before.mission.find(std::string("\x0A\x01\x00\x00\x00\x0D\x00\x06\x1E\x01", 10));
    ASSERT_NE(reinforcement, std::string::npos);
    const Case cases[] = {
        {"timer", [] { type(FIELD_TIMER, "300"); }, timer, 300},
        {"win condition 5",
         [] {
             const bool checked = ui::model().item_checked(LIST_WIN_CONDITIONS, 5);
             ui::model().user_check_row(LIST_WIN_CONDITIONS, 5, !checked);
             idle();
         },
         win, win_bits},
        {"starport count",
         [] {
             ui::model().user_select_row(LIST_STARPORT, 0);
             idle();
             type(FIELD_STARPORT_COUNT, "9");
             click(BUTTON_STARPORT_WRITE);
         },
         starport + 2, 9},
        {"reinforcement time",
         [] {
             ui::model().user_select_row(LIST_REINFORCEMENTS, 0);
             idle();
             pick(SPIN_REINFORCEMENT_TIME, 40);
             click(BUTTON_REINFORCEMENT_WRITE);
         },
         reinforcement + 8, 40u << 8 | 1},
    };
    for (const Case& c : cases) {
        const std::string previous = slot_files(0).mission;
        c.edit();
        save();
        const std::string mission = slot_files(0).mission;
        const std::vector<std::size_t> changed = differing_offsets(previous, mission);
        ASSERT_FALSE(changed.empty()) << c.what;
        EXPECT_GE(changed.front(), c.at) << c.what;
        EXPECT_LE(changed.back(), c.at + 1) << c.what;
        EXPECT_EQ(word_at(mission, c.at), c.value) << c.what;
    }
    EXPECT_EQ(slot_files(0).map, before.map);
    EXPECT_EQ(slot_files(0).spawn, before.spawn);
}

TEST_F(MapSavePage, FailedChecksShowTheirBoxAndWriteNothing)
{
    start();
    select(0); // atreides human
    open_settings();
    const std::uint64_t before = testenv::hash_tree(tree());
    pick(FIRST_HOUSE_CONTROL + 0, 1); // harkonnen human too
    type(FIELD_TIMER, "55");
    dac_off();
    expect_boxes(1);
    save();
    EXPECT_EQ(take_boxes(), (std::vector<std::string>{
                                "error | ошибка / you set two human players for a mission | вы "
                                "установили двух живых игроков для миссии"}));
    EXPECT_EQ(testenv::hash_tree(tree()), before);
    EXPECT_FALSE(dac_on());

    // Corrected, the same settings save.
    pick(FIRST_HOUSE_CONTROL + 0, 0);
    save();
    EXPECT_TRUE(take_boxes().empty());
    EXPECT_TRUE(dac_on());
    EXPECT_EQ(word_at(slot_files(0).mission, timer_offset(slot_files(0).mission)), 55u);
}

// Numbers past the word the mission file keeps them in are held to it, and the fields show what
// was written; an empty timer is refused with a box naming it, and nothing is written.
TEST_F(MapSavePage, MissionNumbersAreHeldToTheirWordsOrRefused)
{
    start();
    select(0); // atreides human
    open_settings();
    const auto house_word = [](const std::string& mission, char kind) {
        const std::string pair = {static_cast<char>(maps::house_file_code(1)), kind};
        const std::size_t at = mission.find(pair, timer_offset(mission));
        EXPECT_NE(at, std::string::npos) << kind;
        return at == std::string::npos ? 0u : word_at(mission, at + 2);
    };
    type(FIELD_TIMER, "99999999999");
    type(FIRST_CREDITS_FIELD + 1, "99999999999");
    type(FIRST_SPICE_LIMIT_FIELD + 1, "4294967296");
    save();
    EXPECT_TRUE(take_boxes().empty());
    std::string mission = slot_files(0).mission;
    EXPECT_EQ(word_at(mission, timer_offset(mission)), 65535u);
    EXPECT_EQ(house_word(mission, 'C'), 65535u);
    EXPECT_EQ(house_word(mission, 'Q'), 65535u);
    for (int field : {FIELD_TIMER, FIRST_CREDITS_FIELD + 1, FIRST_SPICE_LIMIT_FIELD + 1})
        EXPECT_EQ(ui::model().text(field), "65535") << field;

    // Numbers the words hold are written as typed.
    type(FIRST_CREDITS_FIELD + 1, "1500");
    save();
    EXPECT_EQ(house_word(slot_files(0).mission, 'C'), 1500u);

    const std::uint64_t before = testenv::hash_tree(tree());
    type(FIELD_TIMER, "");
    expect_boxes(1);
    save();
    EXPECT_EQ(take_boxes(),
              (std::vector<std::string>{
                  "error | ошибка / \"таймер | timer\": \"\" is not a number, nothing "
                  "is saved | \"таймер | timer\": \"\" не число, ничего не "
                  "сохранено"}));
    EXPECT_EQ(testenv::hash_tree(tree()), before);
}

TEST_F(MapSavePage, SaveModesWriteTheirFilesOnly)
{
    start();
    struct Case {
        int menu_item;
        bool map_written;
        bool mission_written;
    };
    const Case cases[] = {
        {MENU_SAVE_MAP, true, false}, {MENU_SAVE_MISSION, false, true}, {60, true, true}};
    int slot = 0;
    for (const Case& c : cases) {
        ui::model().user_menu(c.menu_item);
        idle();
        ASSERT_EQ(state().map_save_mode, c.menu_item - 60);
        const SlotFiles before = slot_files(slot);
        select(slot);
        open_settings();
        maps::map_cell(1, 1)->terrain = maps::map_cell(1, 1)->terrain == 127 ? 143 : 127;
        type(FIELD_TIMER, "77");
        // The spawn points are written in every mode.
        maps::map_cell(2, 3)->spawn_point = 1;
        dac_off();
        save();
        EXPECT_TRUE(take_boxes().empty()) << c.menu_item;
        EXPECT_TRUE(dac_on()) << c.menu_item;
        const SlotFiles after = slot_files(slot);
        EXPECT_EQ(after.map != before.map, c.map_written) << c.menu_item;
        EXPECT_EQ(after.mission != before.mission, c.mission_written) << c.menu_item;
        EXPECT_NE(after.spawn.find("2:3\r\n"), std::string::npos) << c.menu_item;
        ++slot;
    }
}

// After a Save in any mode that wrote what was edited, the close has nothing to ask about: the
// spawn points, written in every mode, count as saved with the map file alone too.
TEST_F(MapSavePage, WhatASaveWroteIsNoUnsavedEdit)
{
    start();
    struct Case {
        int menu_item;
        bool terrain;
        bool timer;
    };
    const Case cases[] = {
        {MENU_SAVE_MAP, true, false}, {MENU_SAVE_MISSION, false, true}, {60, true, true}};
    int slot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu_item);
        ui::model().user_menu(c.menu_item);
        idle();
        select(slot++);
        open_settings();
        const MapEditorPage& page = shelltest::page_of<MapEditorPage>();
        ASSERT_FALSE(page.unsaved_at_end());
        if (c.terrain)
            maps::map_cell(1, 1)->terrain = maps::map_cell(1, 1)->terrain == 127 ? 143 : 127;
        if (c.timer)
            type(FIELD_TIMER, "77");
        maps::map_cell(2, 3)->spawn_point = 1;
        ASSERT_TRUE(page.unsaved_at_end());
        save();
        EXPECT_TRUE(take_boxes().empty());
        EXPECT_FALSE(page.unsaved_at_end());
    }
}

TEST_F(MapSavePage, UpgradesAreWrittenOnlyAfterASpinChange)
{
    start();
    select(0);
    open_settings();
    const std::string upgrades = read("misc\\upgrades.asm");
    ASSERT_FALSE(upgrades.empty());
    save();
    EXPECT_EQ(read("misc\\upgrades.asm"), upgrades);

    pick(FIRST_UPGRADE_SPIN + 23, 7); // computer, barracks
    ASSERT_EQ(shelltest::page_of<MapEditorPage>().state().upgrades_changed, 1);
    save();
    EXPECT_NE(read("misc\\upgrades.asm"), upgrades);
    EXPECT_EQ(shelltest::page_of<MapEditorPage>().state().upgrades_changed, 0);
    // The tables hold the value: selecting the map again shows it.
    select(1);
    select(0);
    EXPECT_EQ(ui::model().text(FIRST_UPGRADE_SPIN + 23), "7");
}

// The map, its mission and the upgrades are one set: with misc\upgrades.asm read-only, the Save
// writes none of them, its box names the file and why, and every edit stays shown and unsaved;
// once the file may be written, the same Save writes all three.
TEST_F(MapSavePage, AReadOnlyUpgradesFileLeavesTheMapAndMissionUnwrittenToo)
{
    start();
    select(0);
    open_settings();
    const SlotFiles before = slot_files(0);
    const std::string upgrades = read("misc\\upgrades.asm");
    maps::map_cell(1, 1)->terrain = maps::map_cell(1, 1)->terrain == 127 ? 143 : 127;
    type(FIELD_TIMER, "77");
    pick(FIRST_UPGRADE_SPIN + 23, 7); // computer, barracks
    const auto upgrades_file = tree() / "misc" / "upgrades.asm";
    ASSERT_EQ(::chmod(upgrades_file.c_str(), 0444), 0);
    expect_boxes(1);
    save();
    EXPECT_EQ(take_boxes(), std::vector<std::string>{
                                "error | ошибка / file misc\\upgrades.asm is not written: it is "
                                "read-only | файл misc\\upgrades.asm не записан: он только для "
                                "чтения, nothing is saved | ничего не сохранено"});
    EXPECT_TRUE(slot_files(0) == before);
    EXPECT_EQ(read("misc\\upgrades.asm"), upgrades);
    MapEditorPage& page = shelltest::page_of<MapEditorPage>();
    EXPECT_TRUE(page.unsaved_at_end());
    EXPECT_EQ(page.state().upgrades_changed, 1);
    EXPECT_EQ(ui::model().text(FIELD_TIMER), "77");
    EXPECT_EQ(ui::model().state(FIRST_UPGRADE_SPIN + 23), 7);

    ASSERT_EQ(::chmod(upgrades_file.c_str(), 0644), 0);
    save();
    EXPECT_TRUE(take_boxes().empty());
    const SlotFiles after = slot_files(0);
    EXPECT_TRUE(after.map != before.map);
    EXPECT_TRUE(after.mission != before.mission);
    EXPECT_NE(read("misc\\upgrades.asm"), upgrades);
    EXPECT_FALSE(page.unsaved_at_end());
}

// With the map, its mission and the upgrades all read-only, one box names each with its reason
// and says nothing is saved; the edits stay shown and unsaved, and the Save after the files are
// writable again writes them all.
TEST_F(MapSavePage, SeveralRefusedFilesAreNamedInOneBox)
{
    start();
    select(0);
    open_settings();
    const SlotFiles before = slot_files(0);
    const std::string upgrades = read("misc\\upgrades.asm");
    maps::map_cell(1, 1)->terrain = maps::map_cell(1, 1)->terrain == 127 ? 143 : 127;
    type(FIELD_TIMER, "77");
    pick(FIRST_UPGRADE_SPIN + 23, 7); // computer, barracks
    const std::string files[] = {maps::slot_map_path(0, "0"), maps::slot_mission_path(0, "0"),
                                 "misc\\upgrades.asm"};
    std::string lines;
    for (const std::string& file : files) {
        ASSERT_EQ(::chmod(buildtree::resolve_tree_path(file).c_str(), 0444), 0) << file;
        lines += (lines.empty() ? "" : "\n") +
                 ("file " + file + " is not written: it is read-only | файл " + file +
                  " не записан: он только для чтения");
    }
    expect_boxes(1);
    save();
    EXPECT_EQ(take_boxes(), std::vector<std::string>{"error | ошибка / " + lines +
                                                     ", nothing is saved | ничего не сохранено"});
    EXPECT_TRUE(slot_files(0) == before);
    EXPECT_EQ(read("misc\\upgrades.asm"), upgrades);
    MapEditorPage& page = shelltest::page_of<MapEditorPage>();
    EXPECT_TRUE(page.unsaved_at_end());
    EXPECT_EQ(ui::model().text(FIELD_TIMER), "77");
    EXPECT_EQ(ui::model().state(FIRST_UPGRADE_SPIN + 23), 7);

    for (const std::string& file : files)
        ASSERT_EQ(::chmod(buildtree::resolve_tree_path(file).c_str(), 0644), 0) << file;
    save();
    EXPECT_TRUE(take_boxes().empty());
    EXPECT_TRUE(slot_files(0).map != before.map);
    EXPECT_TRUE(slot_files(0).mission != before.mission);
    EXPECT_NE(read("misc\\upgrades.asm"), upgrades);
    EXPECT_FALSE(page.unsaved_at_end());
}

// A hand-kept upgrades file (first rows on their labels' lines, rows split over lines, any case
// and notation, LF line ends, no last line end): the spins show its values, and a spin change
// replaces only that cell's operand.
TEST_F(MapSavePage, AnUpgradeChangeEditsOnlyItsCellInAHandKeptFile)
{
    const std::string kept = "; upgrades\n"
                             "PL_upgrades_tbl:\tdc.b\t0,0,0,0,0,0,0,0\t; mission1-hark\n"
                             "\t\tdc.b\t1,2,0,0,0,0,0,0\t; mission1-atr\n"
                             "PL_upgrades_max\tDC.B\t3,3,3,3,3,3,3,3\n"
                             "\n"
                             "\t\tDC.B\t4,3,3,3\n"
                             "\t\tDC.B\t3,3,3,3\n"
                             "AI_upgrades_tbl:\n"
                             "* computer\n"
                             "\tdc.b 0,0,0,0,0,0,0,0, 0,0,0,0\n"
                             "\tdc.b $0,$0,$1,$00 ; atr";
    testenv::write_bytes(tree() / "misc" / "upgrades.asm", kept);
    start();
    select(0); // the Atreides' first mission: row 2
    open_settings();
    EXPECT_EQ(ui::model().state(FIRST_UPGRADE_SPIN + 1), 2);
    EXPECT_EQ(ui::model().state(FIRST_UPGRADE_SPIN + 8), 4);
    EXPECT_EQ(ui::model().state(FIRST_UPGRADE_SPIN + 22), 1);
    pick(FIRST_UPGRADE_SPIN + 23, 7); // computer, barracks
    save();
    std::string expected = kept;
    expected.replace(expected.size() - 9, 3, "$07");
    EXPECT_EQ(read("misc\\upgrades.asm"), expected);
}

TEST_F(MapSavePage, NoMapOrNoRowWritesNothing)
{
    start();
    select(0);
    type(FIELD_TIMER, "99");
    const std::uint64_t before = testenv::hash_tree(tree());
    dac_off();

    // No row selected: nothing happens.
    ui::model().user_select_row(LIST_ITEMS, -1, false);
    idle();
    save();
    // No map loaded: refused with its sound.
    select(0);
    type(FIELD_TIMER, "99");
    maps::state().map_size = 0;
    save();
    EXPECT_TRUE(take_boxes().empty());
    EXPECT_FALSE(dac_on());
    EXPECT_EQ(testenv::hash_tree(tree()), before);
}

TEST(MapSavedJingle, IsAQuietlyEndingChimeOfItsOwnLength)
{
    const auto& jingle = map_saved_jingle();
    ASSERT_EQ(jingle.size(), 8683u);
    EXPECT_EQ(&jingle, &map_saved_jingle());
    EXPECT_NEAR(jingle.front(), 128, 1);
    EXPECT_NEAR(jingle.back(), 128, 1);
    const auto [low, high] = std::minmax_element(jingle.begin(), jingle.end());
    EXPECT_GT(*high - *low, 150);
    // Three notes struck one after another: the second and third strikes are louder than
    // what rings just before them.
    auto loudness = [&](int from) {
        int peak = 0;
        for (int i = from; i < from + 200; ++i)
            peak = std::max(peak, std::abs(jingle[static_cast<std::size_t>(i)] - 128));
        return peak;
    };
    EXPECT_GT(loudness(1392 + 60), loudness(1392 - 260));
    EXPECT_GT(loudness(2784 + 60), loudness(2784 - 260));
}

} // namespace
