// The Buildings Save on a copy of the sample tree: changed values reach exactly the bytes and
// lines they own, everything else stays byte for byte; missing, short and unloaded files refuse.
#include "shell/buildings/buildings_save.h"

#include "buildtree/build_rules.h"
#include "buildtree/building_bin.h"
#include "buildtree/include_loader.h"
#include "buildtree/names_files.h"
#include "buildtree/state.h"
#include "buildtree/tree_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace shell {
namespace {

namespace bt = buildtree;
using bt::test::take_boxes;

// A sample tree made current and loaded as at start-up.
class SavedTree {
public:
    SavedTree()
    {
        testenv::copy_sample_tree(m_tree.path());
        bt::IncludeAsmHooks hooks;
        hooks.decode_building = bt::decode_building_file;
        bt::load_unit_building_names();
        bt::load_include_asm(hooks);
        bt::State& s = bt::state();
        bt::load_rule_files(s.build_rules, s.turret_params, s.starport_stock);
        m_before = snapshot();
    }

    std::string file(const std::string& name) const
    {
        return testenv::read_bytes(m_tree.path() / "buildings" / name);
    }
    std::uint64_t snapshot() const { return testenv::hash_tree(m_tree.path()); }
    std::uint64_t before() const { return m_before; }
    const std::filesystem::path& path() const { return m_tree.path(); }

private:
    bt::test::TreeCwd m_tree;
    std::uint64_t m_before = 0;
};

std::string image_bytes(const bt::BuildingImage& image)
{
    return std::string(image.begin(), image.end());
}

TEST(BuildingsSave, RuleFilesByRecord)
{
    for (int k = 1; k <= 19; ++k) {
        const std::uint8_t expected = (k == 16 || k == 17)              ? RULE_TURRET_DMG
                                      : ((k >= 3 && k <= 8) || k == 11) ? RULE_CAN_BUILD
                                      : k == 12                         ? RULE_STARPORT_STOCK
                                                                        : 0;
        EXPECT_EQ(rule_files_of(k), expected) << k;
    }
}

TEST(BuildingsSave, UnchangedSaveOfEveryBuildingLeavesTheTreeAsItWas)
{
    SavedTree tree;
    for (int k = 1; k <= 19; ++k) {
        ASSERT_TRUE(save_building(k)) << k;
    }
    EXPECT_EQ(tree.snapshot(), tree.before());
    EXPECT_TRUE(take_boxes().empty());
}

TEST(BuildingsSave, HeavyFactoryAndStarportEditsReachOnlyTheirBytes)
{
    SavedTree tree;
    bt::State& s = bt::state();
    const std::string record_before = tree.file("heavy_factory.bin");
    const std::string can_build_before = tree.file("can_build.asm");
    bt::BuildingRecord& factory = s.buildings[5];
    factory.cost = 777;
    factory.energy = -5;
    factory.prerequisites[12] = 1;
    // The build list now: the first unit types the file names, in unit order.
    bt::CanBuildList& list = s.build_rules.can_build[bt::CAN_BUILD_HF];
    list[1] = {s.build_rules.unit_equ_names[1], 1};
    ASSERT_TRUE(save_building(5));

    bt::BuildingImage expected{};
    std::copy(record_before.begin(), record_before.end(), expected.begin());
    expected[22] = 0x03;
    expected[23] = 0x09;
    expected[58] = 0xFF;
    expected[59] = 0xFB;
    expected[30] |= 0x08; // type 11, the starport
    EXPECT_EQ(tree.file("heavy_factory.bin"), image_bytes(expected));
    const std::string can_build = tree.file("can_build.asm");
    EXPECT_NE(can_build, can_build_before);
    std::string changed = can_build_before;
    const std::string old_row = "can_build_hf:\r\n\t\tdc.b\t_HARVESTER";
    const std::size_t at = changed.find(old_row);
    ASSERT_NE(at, std::string::npos);
    changed.replace(at, old_row.size(), "can_build_hf:\r\n\t\tdc.b\t_CARRYALL");
    EXPECT_EQ(can_build, changed);

    const std::string starport_before = tree.file("starport_stock.asm");
    s.starport_stock.min_price[0] = 55;
    s.starport_stock.max_price[4] = 199;
    ASSERT_TRUE(save_building(12));
    std::string starport = starport_before;
    starport.replace(starport.find("\tdc.w\t70\t; hark"), 15, "\tdc.w\t55\t; hark");
    starport.replace(starport.find("\tdc.w\t160\t; sard"), 16, "\tdc.w\t199\t; sard");
    EXPECT_EQ(tree.file("starport_stock.asm"), starport);

    // As after a restart: the files give the edited values back.
    bt::FactoryRules rules;
    bt::TurretParams params;
    bt::StarportStock stock;
    bt::load_rule_files(rules, params, stock);
    EXPECT_EQ(rules.can_build[bt::CAN_BUILD_HF][1].unit_index, 1);
    EXPECT_EQ(stock.min_price[0], 55);
    EXPECT_EQ(stock.max_price[4], 199);
    EXPECT_TRUE(take_boxes().empty());
}

TEST(BuildingsSave, ConstructionYardAndRepairMask)
{
    SavedTree tree;
    bt::State& s = bt::state();
    s.buildings[9].access_level = 4;
    const std::string repair_before = tree.file("repair.bin");
    s.build_rules.repairable.fill(0);
    s.build_rules.repairable[1] = 1;  // unit type 0
    s.build_rules.repairable[32] = 1; // unit type 31
    ASSERT_TRUE(save_building(9));
    ASSERT_TRUE(save_building(14));
    EXPECT_EQ(static_cast<unsigned char>(tree.file("const_yard.bin")[27]), 99);
    std::string repair = repair_before;
    repair.replace(52, 4, std::string("\x80\x00\x00\x01", 4));
    EXPECT_EQ(tree.file("repair.bin"), repair);
    // Other records keep bytes 52..55 whatever the list says.
    const std::string silo_before = tree.file("spice_silo.bin");
    ASSERT_TRUE(save_building(18));
    EXPECT_EQ(tree.file("spice_silo.bin"), silo_before);
}

TEST(BuildingsSave, MissingOrShortRecordFileStopsTheSave)
{
    SavedTree tree;
    bt::State& s = bt::state();
    s.starport_stock.max_stock = 3;
    std::filesystem::remove(tree.path() / "buildings" / "starport.bin");
    const std::uint64_t before = tree.snapshot();
    bt::test::expect_boxes(1);
    EXPECT_FALSE(save_building(12));
    EXPECT_EQ(tree.snapshot(), before); // no record created, no starport_stock.asm written
    EXPECT_EQ(take_boxes().size(), 1u);

    testenv::write_bytes(tree.path() / "buildings" / "wall.bin", std::string(50, 'x'));
    bt::test::expect_boxes(1);
    EXPECT_FALSE(save_building(15));
    EXPECT_EQ(tree.file("wall.bin"), std::string(50, 'x'));
    EXPECT_EQ(take_boxes().size(), 1u);
}

TEST(BuildingsSave, RuleFileNeverLoadedIsNotRewritten)
{
    SavedTree tree;
    bt::state().turret_params = bt::TurretParams{};
    const std::string turret_before = tree.file("turret_dmg.asm");
    bt::test::expect_boxes(1);
    EXPECT_TRUE(save_building(16)); // the record itself is saved
    EXPECT_EQ(tree.file("turret_dmg.asm"), turret_before);
    const auto boxes = take_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("turret_dmg.asm was not loaded"), std::string::npos);
}

TEST(BuildingsSave, RenameRewritesTheNamesLine)
{
    SavedTree tree;
    bt::State& s = bt::state();
    s.buildings[10].name = "Big Fan";
    ASSERT_TRUE(save_building(10));
    EXPECT_EQ(s.buildings[10].name_loaded, "Big Fan");
    EXPECT_NE(tree.file("builds_names_eng.asm").find("'Big Fan'"), std::string::npos);
}

} // namespace
} // namespace shell
