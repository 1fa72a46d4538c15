// The 102-byte building record file: every field decoded and encoded, the signed energy, the
// footprint codes, the construction yard's access level, the repair mask and the kept bytes.
#include "buildtree/building_bin.h"

#include "buildtree/include_loader.h"
#include "buildtree/state.h"
#include "support/test_env.h"
#include "tree_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace buildtree {
namespace {

BuildingImage patterned_image()
{
    BuildingImage image{};
    for (std::size_t i = 0; i < image.size(); ++i) {
        image[i] = static_cast<std::uint8_t>(0xA0 + i);
    }
    return image;
}

void set_word(BuildingImage& image, std::size_t at, std::uint16_t value)
{
    image[at] = static_cast<std::uint8_t>(value >> 8);
    image[at + 1] = static_cast<std::uint8_t>(value);
}

TEST(BuildingBin, DecodesEveryField)
{
    BuildingImage image{};
    image[13] = 0x80 | 0x10 | 0x08 | 0x02;
    struct Word {
        std::size_t at;
        std::uint16_t value;
    };
    for (const Word& w :
         {Word{16, 1500}, Word{18, 3}, Word{20, 42}, Word{22, 65535}, Word{24, 300}, Word{26, 7},
          Word{56, 1000}, Word{58, 0xFFF6}, Word{60, 5}, Word{62, 0xFFFF}}) {
        set_word(image, w.at, w.value);
    }
    image[29] = 0x05; // types 16 and 18
    image[30] = 0x80; // type 15
    image[31] = 0x01; // type 0
    image[32] = 9;
    image[33] = 2;
    image[50] = 0x21; // Harkonnen, Mercenary
    BuildingStats stats;
    decode_building_stats(image, stats);
    EXPECT_EQ(stats.can_be_captured, 1);
    EXPECT_EQ(stats.fly_deck, 1);
    EXPECT_EQ(stats.no_concrete, 1);
    EXPECT_EQ(stats.can_produce, 1);
    EXPECT_EQ(stats.hit_points, 1500);
    EXPECT_EQ(stats.sight, 3);
    EXPECT_EQ(stats.icon_number, 42);
    EXPECT_EQ(stats.cost, 65535);
    EXPECT_EQ(stats.build_time, 300);
    EXPECT_EQ(stats.access_level, 7);
    EXPECT_EQ(stats.spice_storage, 1000);
    EXPECT_EQ(stats.energy, -10);
    EXPECT_EQ(stats.size, 2);
    EXPECT_EQ(stats.anim_ref, -1);
    EXPECT_EQ(stats.menu_priority, 9);
    EXPECT_EQ(stats.upgrades_needed, 2);
    for (int i = 1; i <= 19; ++i) {
        const bool set = i == 1 || i == 16 || i == 17 || i == 19;
        EXPECT_EQ(stats.prerequisites[static_cast<std::size_t>(i)], set ? 1 : 0) << i;
    }
    const std::array<std::uint8_t, 6> houses = {1, 0, 0, 0, 0, 1};
    EXPECT_EQ(stats.houses, houses);
}

TEST(BuildingBin, FootprintCodesMapOneToOneAndUnknownCodesReadAsOneByOneAndAreKept)
{
    struct Case {
        std::uint16_t code;
        int size;
    };
    for (const Case& c : {Case{0, 0}, Case{3, 1}, Case{5, 2}, Case{6, 3}, Case{4, -1}, Case{1, -1},
                          Case{0x0106, -1}}) {
        EXPECT_EQ(footprint_size(c.code), c.size) << c.code;
        BuildingImage image{};
        set_word(image, 60, c.code);
        BuildingStats stats;
        stats.size = 3;
        decode_building_stats(image, stats);
        EXPECT_EQ(stats.size, c.size < 0 ? 0 : c.size) << c.code;
        if (c.size >= 0) {
            EXPECT_EQ(footprint_code(c.size), c.code);
        }
    }
    // A size loaded from an unknown code is 0, and a Save keeps the code until the size changes;
    // a size picked after that is written as its code, 1x1 too.
    BuildingImage image = patterned_image();
    set_word(image, 60, 4);
    BuildingStats stats;
    decode_building_stats(image, stats);
    encode_building_stats(stats, 3, image);
    EXPECT_EQ(image[60], 0);
    EXPECT_EQ(image[61], 4);
    stats.size = 2;
    encode_building_stats(stats, 3, image);
    EXPECT_EQ(image[61], 5);
    stats.size = 0;
    encode_building_stats(stats, 3, image);
    EXPECT_EQ(image[61], 0);
}

TEST(BuildingBin, EncodeRoundTripsAndKeepsUnusedBytes)
{
    const BuildingImage original = patterned_image();
    BuildingStats stats;
    stats.hit_points = 800;
    stats.sight = 2;
    stats.icon_number = 11;
    stats.cost = 70000; // low 16 bits reach the file
    stats.build_time = 120;
    stats.access_level = 4;
    stats.prerequisites[9] = 1;
    stats.prerequisites[10] = 1;
    stats.prerequisites[19] = 1;
    stats.menu_priority = 3;
    stats.upgrades_needed = 1;
    stats.houses = {0, 1, 1, 0, 1, 0};
    stats.spice_storage = 1000;
    stats.energy = -5;
    stats.can_be_captured = 1;
    stats.no_concrete = 1;
    stats.size = 3;
    stats.anim_ref = 17;
    BuildingImage image = original;
    encode_building_stats(stats, 5, image);

    EXPECT_EQ(image[13], 0xAD); // 0xAD read: bits 0, 2 and 5 kept, bit 3 set
    EXPECT_EQ(image[22], 0x11);
    EXPECT_EQ(image[23], 0x70);
    EXPECT_EQ(image[29], 0xBC); // 0xBD read: bits 19..23 kept
    EXPECT_EQ(image[30], 0x03);
    EXPECT_EQ(image[31], 0x00);
    EXPECT_EQ(image[50], 0xD6); // 0xD2 read: bits 6 and 7 kept
    EXPECT_EQ(image[58], 0xFF);
    EXPECT_EQ(image[59], 0xFB);
    EXPECT_EQ(image[60], 0);
    EXPECT_EQ(image[61], 6);
    for (std::size_t i : {0, 5, 12, 14, 15, 28, 34, 49, 51, 52, 53, 54, 55, 64, 80, 101}) {
        EXPECT_EQ(image[i], original[i]) << "byte " << i;
    }

    BuildingStats back;
    decode_building_stats(image, back);
    EXPECT_EQ(back.cost, 70000 & 0xFFFF);
    back.cost = stats.cost;
    EXPECT_EQ(back.hit_points, stats.hit_points);
    EXPECT_EQ(back.energy, -5);
    EXPECT_EQ(back.prerequisites, stats.prerequisites);
    EXPECT_EQ(back.houses, stats.houses);
    EXPECT_EQ(back.size, 3);
    EXPECT_EQ(back.anim_ref, 17);
    EXPECT_EQ(back.access_level, 4);
}

TEST(BuildingBin, ConstructionYardAccessLevelIsAlways99)
{
    BuildingStats stats;
    stats.access_level = 3;
    for (int record : {8, 9, 10}) {
        BuildingImage image{};
        encode_building_stats(stats, record, image);
        BuildingStats back;
        decode_building_stats(image, back);
        EXPECT_EQ(back.access_level, record == CONST_YARD_RECORD ? 99 : 3) << record;
    }
}

TEST(BuildingBin, RepairMaskBytesAreHighestTypesFirst)
{
    BuildingImage image{};
    write_repair_mask(0x80000001u | (1u << 8) | (1u << 16), image);
    EXPECT_EQ(image[52], 0x80);
    EXPECT_EQ(image[53], 0x01);
    EXPECT_EQ(image[54], 0x01);
    EXPECT_EQ(image[55], 0x01);
}

TEST(BuildingBin, SaveBytesChangeOnlyWhatTheValuesSayAndRefuseMissingOrShortFiles)
{
    testenv::TempDir dir;
    const BuildingImage original = patterned_image();
    const std::string bytes(original.begin(), original.end());
    for (int record : {5, REPAIR_RECORD}) {
        const auto path = dir / "b.bin";
        testenv::write_bytes(path, bytes + "tail");
        BuildingStats stats;
        decode_building_stats(original, stats);
        std::string saved;
        ASSERT_EQ(building_file_bytes(path, stats, record, 0x00000005u, saved),
                  RecordSave::WRITTEN);
        BuildingImage expected = original;
        encode_building_stats(stats, record, expected);
        if (record == REPAIR_RECORD) {
            write_repair_mask(5, expected);
        }
        EXPECT_EQ(saved, std::string(expected.begin(), expected.end()) + "tail") << record;
    }
    std::string none;
    EXPECT_EQ(building_file_bytes(dir / "none.bin", {}, 5, 0, none), RecordSave::MISSING);
    testenv::write_bytes(dir / "short.bin", bytes.substr(0, 101));
    EXPECT_EQ(building_file_bytes(dir / "short.bin", {}, 5, 0, none), RecordSave::SHORT);
    EXPECT_TRUE(none.empty());
}

TEST(BuildingBin, DecodesAnOpenFileShorterThanTheRecordAsZeros)
{
    TreeFile file = TreeFile::from_bytes(std::string(16, '\0') + "\x05\xdc");
    BuildingStats stats;
    stats.cost = 9;
    decode_building_file(file, stats);
    EXPECT_EQ(stats.hit_points, 1500);
    EXPECT_EQ(stats.cost, 0);
}

TEST(BuildingBin, LoaderDecodesTheSampleTreeRecords)
{
    test::TreeCwd tree;
    testenv::copy_sample_tree(tree.path());
    IncludeAsmHooks hooks;
    hooks.decode_building = decode_building_file;
    load_include_asm(hooks);
    const auto& b = state().buildings;
    EXPECT_EQ(b[CONST_YARD_RECORD].access_level, 99);
    EXPECT_EQ(b[10].energy, -100); // the windtrap produces
    EXPECT_EQ(b[3].size, 3);
    EXPECT_EQ(b[4].size, 1); // the light factory stands on 2 x 2 cells
    EXPECT_EQ(b[5].prerequisites[4], 1);
    EXPECT_EQ(b[5].prerequisites[9], 1);
    EXPECT_EQ(b[5].prerequisites[3], 0);
    EXPECT_EQ(b[12].fly_deck, 1);
    EXPECT_EQ(b[17].anim_ref, 16);                    // each record names its own animation
    EXPECT_EQ(state().build_rules.repairable[10], 1); // unit type 9
    EXPECT_EQ(state().build_rules.repairable[1], 0);
}

} // namespace
} // namespace buildtree
