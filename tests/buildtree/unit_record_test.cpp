// The unit record file: every field at its offset, every flag bit, the bytes a Save keeps and the
// bits it clears.
#include "buildtree/unit_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace buildtree {
namespace {

UnitImage image_with(std::initializer_list<std::pair<int, std::uint8_t>> bytes)
{
    UnitImage image{};
    for (const auto& [offset, value] : bytes) {
        image[static_cast<std::size_t>(offset)] = value;
    }
    return image;
}

UnitRecord decode(const UnitImage& image)
{
    TreeFile file = TreeFile::from_bytes(std::string(image.begin(), image.end()));
    UnitRecord unit;
    decode_unit_record(file, unit);
    return unit;
}

// A word field: its offset and how to read it from the record.
struct WordCase {
    int offset;
    const char* name;
    std::function<std::uint32_t(const UnitRecord&)> field;
    bool low_byte; // the record keeps the word's low byte only
};

const WordCase WORD_FIELDS[] = {
    {16, "hit_points", [](const UnitRecord& u) { return u.hit_points; }, false},
    {18, "sight", [](const UnitRecord& u) { return u.sight; }, false},
    {20, "icon_number", [](const UnitRecord& u) { return u.icon_number; }, false},
    {22, "cost", [](const UnitRecord& u) { return u.cost; }, false},
    {24, "build_time", [](const UnitRecord& u) { return u.build_time; }, false},
    {26, "access_level", [](const UnitRecord& u) { return u.access_level; }, false},
    {40, "player_command", [](const UnitRecord& u) { return u.player_command; }, true},
    {42, "capture", [](const UnitRecord& u) { return u.capture; }, false},
    {58, "sight_moving", [](const UnitRecord& u) { return u.sight_moving; }, false},
    {62, "movement_type", [](const UnitRecord& u) { return u.movement_type; }, true},
    {66, "speed", [](const UnitRecord& u) { return u.speed; }, false},
    {68, "turn_speed", [](const UnitRecord& u) { return u.turn_speed; }, false},
    {70, "sprite_number", [](const UnitRecord& u) { return u.sprite_number; }, false},
    {74, "ai_command", [](const UnitRecord& u) { return u.ai_command; }, true},
    {76, "sprite_type", [](const UnitRecord& u) { return u.sprite_type; }, true},
    {80, "reload_time", [](const UnitRecord& u) { return u.reload_time; }, false},
    {82, "shooting_range", [](const UnitRecord& u) { return u.shooting_range; }, false},
    {84, "attack", [](const UnitRecord& u) { return u.attack; }, false},
    {86, "earth_damage", [](const UnitRecord& u) { return u.earth_damage; }, false},
    {88, "projectile", [](const UnitRecord& u) { return u.projectile; }, false},
    {90, "shoot_sound", [](const UnitRecord& u) { return u.shoot_sound; }, false},
};

TEST(UnitRecordFile, DecodesEveryWordFieldBigEndianAtItsOffset)
{
    for (const WordCase& c : WORD_FIELDS) {
        const UnitRecord unit = decode(image_with({{c.offset, 0x12}, {c.offset + 1, 0xA4}}));
        EXPECT_EQ(c.field(unit), c.low_byte ? 0xA4u : 0x12A4u) << c.name;
        // Nothing else picked the bytes up.
        for (const WordCase& other : WORD_FIELDS) {
            if (other.offset != c.offset) {
                EXPECT_EQ(other.field(unit), 0u) << c.name << " leaked into " << other.name;
            }
        }
    }
}

// Reads a 0/1 field; writes go through the setter.
struct Flag {
    int offset;
    int bit;
    const char* name;
    std::uint32_t (*get)(const UnitRecord&);
    void (*set)(UnitRecord&, std::uint8_t);
};

template <auto MEMBER> Flag flag(int offset, int bit, const char* name)
{
    return {offset, bit, name, [](const UnitRecord& u) -> std::uint32_t { return u.*MEMBER; },
            [](UnitRecord& u, std::uint8_t v) { u.*MEMBER = v; }};
}

const Flag FLAGS[] = {
    flag<&UnitRecord::carryall_evacuation>(12, 0, "carryall_evacuation"),
    flag<&UnitRecord::full_cpu>(12, 3, "full_cpu"),
    flag<&UnitRecord::attack_air>(12, 4, "attack_air"),
    flag<&UnitRecord::turret_rotates>(13, 6, "turret_rotates"),
    flag<&UnitRecord::double_shoot>(56, 2, "double_shoot"),
    flag<&UnitRecord::sand_impact>(56, 3, "sand_impact"),
    flag<&UnitRecord::deviator_resist>(56, 4, "deviator_resist"),
    flag<&UnitRecord::self_destruct>(56, 5, "self_destruct"),
    flag<&UnitRecord::unaccurate>(56, 6, "unaccurate"),
    flag<&UnitRecord::explode_on_death>(57, 2, "explode_on_death"),
    flag<&UnitRecord::sonic_resist>(57, 3, "sonic_resist"),
    flag<&UnitRecord::bumpy_movement>(57, 4, "bumpy_movement"),
    flag<&UnitRecord::footed_smash>(57, 5, "footed_smash"),
    flag<&UnitRecord::stay_on_map>(57, 7, "stay_on_map"),
};

TEST(UnitRecordFile, EachFlagIsOneBitThatTheSaveSetsAndClearsAlone)
{
    for (const Flag& f : FLAGS) {
        const auto mask = static_cast<std::uint8_t>(1u << f.bit);
        const UnitRecord set = decode(image_with({{f.offset, mask}}));
        EXPECT_EQ(f.get(set), 1u) << f.name;
        for (const Flag& other : FLAGS) {
            if (&other != &f) {
                EXPECT_EQ(other.get(set), 0u) << f.name << " set " << other.name;
            }
        }
        // Clearing the flag on a byte whose other bits are all set keeps those bits.
        UnitImage image = image_with({{f.offset, 0xFF}});
        UnitRecord unit = decode(image);
        f.set(unit, 0);
        encode_unit_record(unit, unit.sprite_type, image);
        EXPECT_EQ(image[static_cast<std::size_t>(f.offset)], static_cast<std::uint8_t>(~mask))
            << f.name;
        f.set(unit, 1);
        encode_unit_record(unit, unit.sprite_type, image);
        EXPECT_EQ(image[static_cast<std::size_t>(f.offset)], 0xFF) << f.name;
    }
}

TEST(UnitRecordFile, BytesAndBitMasks)
{
    const UnitRecord unit = decode(image_with(
        {{14, 7}, {15, 200}, {29, 0xFD}, {30, 0x80}, {31, 0x81}, {32, 9}, {33, 2}, {50, 0xE5}}));
    EXPECT_EQ(unit.degeneration_type, 7);
    EXPECT_EQ(unit.degeneration_chance, 200);
    EXPECT_EQ(unit.menu_priority, 9);
    EXPECT_EQ(unit.upgrades_needed, 2);
    // Byte 31 bits 0..7 = buildings 1..8, byte 30 = 9..16, byte 29 bits 0..2 = 17..19.
    const std::uint32_t expected[20] = {0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1};
    for (int i = 1; i <= PREREQUISITE_COUNT; ++i) {
        EXPECT_EQ(unit.prerequisites[i], expected[i]) << "building " << i;
    }
    const std::uint8_t houses[6] = {1, 0, 1, 0, 0, 1};
    for (int h = 0; h < 6; ++h) {
        EXPECT_EQ(unit.houses[h], houses[h]) << "house " << h;
    }
}

// The mask bits no building or house owns and the high bytes of the byte-sized word fields
// (commands, movement type, sprite type) are the file's own after a Save with no change.
TEST(UnitRecordFile, SaveWithoutChangeKeepsEveryByte)
{
    UnitImage original;
    for (std::size_t i = 0; i < original.size(); ++i) {
        original[i] = static_cast<std::uint8_t>(i * 37 + 11);
    }
    for (const std::uint16_t sprite_type :
         {static_cast<std::uint16_t>(original[76] << 8 | original[77]),
          static_cast<std::uint16_t>(original[77])}) {
        UnitImage image = original;
        const UnitRecord unit = decode(image);
        encode_unit_record(unit, sprite_type, image);
        for (std::size_t i = 0; i < image.size(); ++i) {
            EXPECT_EQ(image[i], original[i]) << "byte " << i;
        }
    }
}

TEST(UnitRecordFile, EncodesTheValuesThePageGives)
{
    UnitImage image{};
    UnitRecord unit;
    unit.hit_points = 70000; // clamped to a word
    unit.player_command = NO_COMMAND;
    unit.ai_command = 0;
    unit.earth_damage = NONE_WORD;
    unit.prerequisites[19] = 1;
    unit.prerequisites[9] = 1;
    unit.houses[5] = 1;
    unit.sprite_type = 44;
    encode_unit_record(unit, 300, image);
    EXPECT_EQ(image[16], 0xFF);
    EXPECT_EQ(image[17], 0xFF);
    EXPECT_EQ(image[40], 0x00);
    EXPECT_EQ(image[41], 0xFF);
    EXPECT_EQ(image[74], 0x00);
    EXPECT_EQ(image[75], 0x00);
    EXPECT_EQ(image[86], 0xFF);
    EXPECT_EQ(image[87], 0xFF);
    EXPECT_EQ(image[29], 0x04);
    EXPECT_EQ(image[30], 0x01);
    EXPECT_EQ(image[31], 0x00);
    EXPECT_EQ(image[50], 0x20);
    // The 16-bit sprite type typed on the page reaches the file; the record reads back 44.
    EXPECT_EQ(image[76], 0x01);
    EXPECT_EQ(image[77], 0x2C);
    EXPECT_EQ(decode(image).sprite_type, 44);
}

TEST(UnitRecordFile, ShortFileReadsZerosPastItsEnd)
{
    TreeFile file =
        TreeFile::from_bytes(std::string("\0\0\0\0\0\0\0\0\0\0\0\0\x19\0\0\0\x01\x2C", 18));
    UnitRecord unit;
    unit.sight = 77;
    decode_unit_record(file, unit);
    EXPECT_EQ(unit.carryall_evacuation, 1);
    EXPECT_EQ(unit.full_cpu, 1u);
    EXPECT_EQ(unit.attack_air, 1);
    EXPECT_EQ(unit.hit_points, 300u);
    EXPECT_EQ(unit.sight, 0u);
    EXPECT_EQ(unit.shoot_sound, 0);
}

} // namespace
} // namespace buildtree
