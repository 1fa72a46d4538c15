// The Units form both ways on a record file of our own: what each control shows of the file's
// bytes, and the bytes a Save writes back from them, worked out from the record layout.
#include "shell/units/units_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

namespace shelltest {
namespace {

using namespace shell;

// "11 22 ..." as bytes.
std::string from_hex(const std::string& hex)
{
    std::istringstream in(hex);
    std::string bytes;
    unsigned value = 0;
    while (in >> std::hex >> value) {
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

// The tank's record (row 9). The bytes no control owns hold values of their own, so a Save that
// touched them would show.
const std::string TANK = from_hex("11 22 33 44 55 66 77 88 99 AA BB CC" // 0: kept
                                  " F7 FF"       // 12: carryall, attack air; 13: turret rotates
                                  " 05 21"       // 14: degeneration type 5, chance 33
                                  " 01 90 00 05" // 16: hit points 400, review radius 5
                                  " 01 02 04 B0" // 20: icon 258, cost 1200
                                  " 00 78 00 02" // 24: build time 120, access level 2
                                  " DD"          // 28: kept
                                  " 04 00 11"    // 29: prerequisites 0, 4 and 18
                                  " 07 02"       // 32: menu priority 7, upgrades 2
                                  " A1 A2 A3 A4 A5 A6"
                                  " 00 03 00 40" // 40: player command 3, capture 64
                                  " B1 B2 B3 B4 B5 B6"
                                  " 25"             // 50: Harkonnen, Ordos, Mercenary
                                  " C1 C2 C3 C4 C5" // 51: kept
                                  " C7 CB"          // 56: double shoot, unaccurate; 57: sonic, stay
                                  " 00 10 D1 D2"    // 58: review while moving 16
                                  " 00 01 E1 E2"    // 62: movement type 1
                                  " 02 80 00 07"    // 66: speed 640, turn speed 7
                                  " 00 6E F1 F2"    // 70: sprite number 110
                                  " 00 FF 00 03"    // 74: AI command none, sprite type 3
                                  " 5A A5"          // 78: kept
                                  " 00 50 00 04"    // 80: reload 80, shooting range 4
                                  " 00 19 00 01"    // 84: attack 25, crater kind 1
                                  " 00 17 00 03"    // 88: projectile 23, shoot sound 3
);

class UnitsForm : public UnitsPage {
protected:
    void show_tank(const std::string& record)
    {
        write("units/tank.bin", record);
        restart();
        select(9);
    }
};

TEST_F(UnitsForm, ARecordShowsInEveryControlAndASaveWritesEveryKindOfControlBack)
{
    ASSERT_EQ(TANK.size(), 92u);
    show_tank(TANK);
    ui::Model& m = ui::model();
    const std::pair<int, const char*> texts[] = {
        {FIELD_ATTACK, "25"},         {FIELD_SHOOTING_RANGE, "4"},
        {FIELD_RELOAD_TIME, "80"},    {FIELD_COST, "1200"},
        {FIELD_BUILD_TIME, "120"},    {FIELD_UPGRADES_NEEDED, "2"},
        {FIELD_HIT_POINTS, "400"},    {FIELD_SIGHT, "5"},
        {FIELD_SPEED, "640"},         {FIELD_TURN_SPEED, "7"},
        {FIELD_CAPTURE, "64"},        {LABEL_CAPTURE_PERCENT, "25 % hp"},
        {FIELD_SPRITE_TYPE, "3"},     {FIELD_DEGENERATION_CHANCE, "33"},
        {FIELD_SPRITE_NUMBER, "110"}, {FIELD_ICON_NUMBER, "258"},
        {FIELD_MENU_PRIORITY, "7"}};
    for (const auto& [control, text] : texts) {
        EXPECT_EQ(m.text(control), text) << control;
    }
    const std::pair<int, int> states[] = {{COMBO_PROJECTILE, 24},
                                          {COMBO_EARTH_DAMAGE, 2},
                                          {COMBO_AI_COMMAND, 0},
                                          {COMBO_PLAYER_COMMAND, 4},
                                          {COMBO_SHOOT_SOUND, -1},
                                          {COMBO_ACCESS_LEVEL, 3},
                                          {COMBO_SIGHT_MOVING, 2},
                                          {COMBO_MOVEMENT_TYPE, 1},
                                          {COMBO_BEHAVIOUR, 0},
                                          {COMBO_DEGENERATION_TYPE, 5},
                                          {CHECK_CARRYALL_EVACUATION, 1},
                                          {CHECK_FULL_CPU, 0},
                                          {CHECK_ATTACK_AIR, 1},
                                          {CHECK_TURRET_ROTATES, 1},
                                          {CHECK_DOUBLE_SHOOT, 1},
                                          {CHECK_SAND_IMPACT, 0},
                                          {CHECK_DEVIATOR_RESIST, 0},
                                          {CHECK_SELF_DESTRUCT, 0},
                                          {CHECK_UNACCURATE, 1},
                                          {CHECK_EXPLODE_ON_DEATH, 0},
                                          {CHECK_SONIC_RESIST, 1},
                                          {CHECK_BUMPY_MOVEMENT, 0},
                                          {CHECK_FOOTED_SMASH, 0},
                                          {CHECK_STAY_ON_MAP, 1},
                                          {CHECK_HARKONNEN, 1},
                                          {CHECK_ATREIDES, 0},
                                          {CHECK_ORDOS, 1},
                                          {CHECK_FREMEN, 0},
                                          {CHECK_SARDAUKAR, 0},
                                          {CHECK_MERCENARY, 1}};
    for (const auto& [control, state] : states) {
        EXPECT_EQ(m.state(control), state) << control;
    }
    for (int row = 0; row < 19; ++row) {
        EXPECT_EQ(m.item_checked(LIST_PREREQUISITES, row), row == 0 || row == 4 || row == 18)
            << row;
    }

    type(FIELD_HIT_POINTS, "4660");
    const std::pair<int, int> items[] = {{COMBO_PROJECTILE, 0},     // none
                                         {COMBO_EARTH_DAMAGE, 5},   // Death Hand: crater kind 0x0B
                                         {COMBO_AI_COMMAND, 2},     // Move: command 1
                                         {COMBO_PLAYER_COMMAND, 0}, // none
                                         {COMBO_SHOOT_SOUND, 0},    // none
                                         {COMBO_ACCESS_LEVEL, 6},   // level 5
                                         {COMBO_SIGHT_MOVING, 4},   // 32
                                         {COMBO_MOVEMENT_TYPE, 4},  // winged
                                         {COMBO_BEHAVIOUR, 26},     {COMBO_DEGENERATION_TYPE, 9}};
    for (const auto& [combo, item] : items) {
        m.user_set_state(combo, item);
    }
    click(CHECK_FULL_CPU);
    click(CHECK_ATTACK_AIR);
    click(CHECK_HARKONNEN);
    click(CHECK_ATREIDES);
    m.user_check_row(LIST_PREREQUISITES, 18, false);
    m.user_check_row(LIST_PREREQUISITES, 1, true);
    dispatch();
    save();

    EXPECT_EQ(file("units/tank.bin"), from_hex("11 22 33 44 55 66 77 88 99 AA BB CC"
                                               " EF FF 09 21 12 34 00 05 01 02 04 B0 00 78 00 05"
                                               " DD 00 00 13 07 02 A1 A2 A3 A4 A5 A6"
                                               " 00 FF 00 40 B1 B2 B3 B4 B5 B6"
                                               " 26 C1 C2 C3 C4 C5 C7 CB"
                                               " 00 20 D1 D2 00 04 E1 E2 02 80 00 07 00 6E F1 F2"
                                               " 00 01 00 03 5A A5 00 50 00 04 00 19 00 0B"
                                               " FF FF FF FF"));
    EXPECT_EQ(file("units/script_id.asm"),
              replaced(sample("units/script_id.asm"), "\tdc.b\t$02,$00,", "\tdc.b\t$02,$1A,"));

    // Started again, the page shows what was written.
    restart();
    select(9);
    EXPECT_EQ(ui::model().text(FIELD_HIT_POINTS), "4660");
    for (const auto& [combo, item] : items) {
        EXPECT_EQ(ui::model().state(combo), item) << combo;
    }
}

// Every digits field takes at most its field's limit; what the page shows is never capped, and a
// value the field shows as the file has it is written back as it is.
TEST_F(UnitsForm, ADigitsFieldOverItsLimitSavesTheLimit)
{
    std::string stored = TANK;
    stored[42] = '\x03'; // capture 0x0300, over its 256
    stored[43] = '\x00';
    show_tank(stored);
    ui::Model& m = ui::model();
    EXPECT_EQ(m.text(FIELD_CAPTURE), "768");
    EXPECT_EQ(m.text(LABEL_CAPTURE_PERCENT), "300 % hp");
    save();
    EXPECT_EQ(file("units/tank.bin"), stored);
    std::string expected;

    struct Case {
        int field;
        const char* typed;
        int offset;
        const char* written; // a word's two bytes, or one byte
    };
    const Case cases[] = {
        {FIELD_ATTACK, "99999", 84, "\xFF\xFF"},
        {FIELD_SHOOTING_RANGE, "99999", 82, "\xFF\xFF"},
        {FIELD_RELOAD_TIME, "99999", 80, "\xFF\xFF"},
        {FIELD_COST, "99999", 22, "\xFF\xFF"},
        {FIELD_BUILD_TIME, "99999", 24, "\xFF\xFF"},
        {FIELD_UPGRADES_NEEDED, "999", 33, "\xFF"},
        {FIELD_HIT_POINTS, "99999", 16, "\xFF\xFF"},
        {FIELD_SIGHT, "99999", 18, "\xFF\xFF"},
        {FIELD_SPEED, "99999", 66, "\xFF\xFF"},
        {FIELD_TURN_SPEED, "99999", 68, "\xFF\xFF"},
        {FIELD_CAPTURE, "999", 42, "\x01"},
        {FIELD_DEGENERATION_CHANCE, "999", 15, "\xFF"},
        {FIELD_SPRITE_TYPE, "99999", 76, "\xFF\xFF"},
        {FIELD_SPRITE_NUMBER, "99999", 70, "\xFF\xFF"},
        {FIELD_ICON_NUMBER, "99999", 20, "\xFF\xFF"},
        {FIELD_MENU_PRIORITY, "999", 32, "\xFF"},
    };
    expected = TANK;
    for (const Case& c : cases) {
        type(c.field, c.typed);
        expected.replace(static_cast<std::size_t>(c.offset), std::strlen(c.written), c.written);
    }
    expected[43] = '\x00'; // capture 256
    save();
    EXPECT_EQ(file("units/tank.bin"), expected);
    // The record keeps the sprite type's low byte.
    select(0);
    select(9);
    EXPECT_EQ(m.text(FIELD_SPRITE_TYPE), "255");
    EXPECT_EQ(m.text(FIELD_COST), "65535");
}

// A value no item stands for is kept, and so is one the combo shows as an item that stands for
// another value too.
TEST_F(UnitsForm, ComboValuesThePageCannotShowAsStoredAreKept)
{
    std::string stored = TANK;
    stored[27] = '\x09'; // access level 9: no item
    stored[87] = '\x05'; // crater kind 5: no item
    stored[59] = '\x0C'; // review while moving 12: item "8"
    stored[88] = '\x00'; // projectile 0x00FF: none
    stored[89] = '\xFF';
    show_tank(stored);
    EXPECT_EQ(ui::model().state(COMBO_ACCESS_LEVEL), -1);
    EXPECT_EQ(ui::model().state(COMBO_EARTH_DAMAGE), -1);
    EXPECT_EQ(ui::model().state(COMBO_SIGHT_MOVING), 1);
    EXPECT_EQ(ui::model().state(COMBO_PROJECTILE), 0);
    save();
    EXPECT_EQ(file("units/tank.bin"), stored);

    // Chosen again, the item writes its own value.
    ui::model().user_set_state(COMBO_SIGHT_MOVING, 2);
    ui::model().user_set_state(COMBO_PROJECTILE, 0);
    dispatch();
    save();
    std::string expected = stored;
    expected[59] = '\x10';
    EXPECT_EQ(file("units/tank.bin"), expected);
    ui::model().user_set_state(COMBO_SIGHT_MOVING, 1);
    dispatch();
    save();
    expected[59] = '\x08';
    EXPECT_EQ(file("units/tank.bin"), expected);
}

// A Save with no change writes the file's own bytes back, whatever words the controls cannot show
// as they are: every word and bit the form owns holds one here.
TEST_F(UnitsForm, ASaveWithNoChangeKeepsEveryWordTheFormCannotShowAsItIs)
{
    std::string stored = TANK;
    auto put = [&](int offset, int high, int low) {
        stored[static_cast<std::size_t>(offset)] = static_cast<char>(high);
        stored[static_cast<std::size_t>(offset) + 1] = static_cast<char>(low);
    };
    stored[14] = '\xC8'; // degeneration type 200: no item
    put(26, 0x01, 0x00); // access level 256: no item
    stored[29] = '\xFC'; // prerequisites: bits 19..23 set beside building 18
    put(40, 0x02, 0x03); // player command with a high byte
    put(42, 0x01, 0x2C); // capture 300, past the field's 256
    stored[50] = '\xE5'; // houses: bits 6, 7 set
    put(58, 0x00, 0x0C); // review while moving 12: item "8"
    put(62, 0x01, 0x02); // movement type with a high byte
    put(74, 0x01, 0xFF); // AI command with a high byte
    put(76, 0x01, 0x05); // sprite type word 0x0105: the field shows its low byte
    put(86, 0x00, 0xFF); // crater kind 0x00FF: none
    put(88, 0x00, 0xFF); // projectile 0x00FF: none
    put(90, 0x00, 0xFF); // shoot sound 0x00FF: none
    show_tank(stored);
    EXPECT_EQ(ui::model().state(COMBO_EARTH_DAMAGE), 0);
    EXPECT_EQ(ui::model().state(COMBO_SHOOT_SOUND), 0);
    save();
    EXPECT_TRUE(ui::headless().shown().empty());
    EXPECT_EQ(file("units/tank.bin"), stored);
}

// Each flag and house bit has its own check box both ways; the other bits of its byte stay.
TEST_F(UnitsForm, EveryFlagAndHouseBitHasItsOwnCheckBox)
{
    struct Bit {
        int control;
        int offset;
        int mask;
    };
    const Bit bits[] = {
        {CHECK_CARRYALL_EVACUATION, 12, 0x01},
        {CHECK_FULL_CPU, 12, 0x08},
        {CHECK_ATTACK_AIR, 12, 0x10},
        {CHECK_TURRET_ROTATES, 13, 0x40},
        {CHECK_DOUBLE_SHOOT, 56, 0x04},
        {CHECK_SAND_IMPACT, 56, 0x08},
        {CHECK_DEVIATOR_RESIST, 56, 0x10},
        {CHECK_SELF_DESTRUCT, 56, 0x20},
        {CHECK_UNACCURATE, 56, 0x40},
        {CHECK_EXPLODE_ON_DEATH, 57, 0x04},
        {CHECK_SONIC_RESIST, 57, 0x08},
        {CHECK_BUMPY_MOVEMENT, 57, 0x10},
        {CHECK_FOOTED_SMASH, 57, 0x20},
        {CHECK_STAY_ON_MAP, 57, 0x80},
        {CHECK_HARKONNEN, 50, 0x01},
        {CHECK_ATREIDES, 50, 0x02},
        {CHECK_ORDOS, 50, 0x04},
        {CHECK_FREMEN, 50, 0x08},
        {CHECK_SARDAUKAR, 50, 0x10},
        {CHECK_MERCENARY, 50, 0x20},
    };
    // Every bit of the four flag bytes that no check box owns is set; no house.
    std::string none = TANK;
    none[12] = '\xE6';
    none[13] = '\xBF';
    none[56] = '\x83';
    none[57] = '\x43';
    none[50] = '\x00';
    for (const Bit& bit : bits) {
        std::string one = none;
        one[static_cast<std::size_t>(bit.offset)] =
            static_cast<char>(one[static_cast<std::size_t>(bit.offset)] | bit.mask);
        show_tank(one);
        for (const Bit& other : bits) {
            EXPECT_EQ(ui::model().state(other.control), other.control == bit.control ? 1 : 0)
                << bit.control << " shown as " << other.control;
        }
        click(bit.control);
        save();
        EXPECT_EQ(file("units/tank.bin"), none) << bit.control << " cleared";
        click(bit.control);
        save();
        EXPECT_EQ(file("units/tank.bin"), one) << bit.control << " set";
    }
}

} // namespace
} // namespace shelltest
