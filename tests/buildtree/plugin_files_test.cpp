// The plugin value files: read at start-up, written back whole in their own layout.
#include "buildtree/plugin_files.h"

#include "buildtree/state.h"
#include "tree_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace buildtree {
namespace {

const char* const ATREIDES_COMMENT = " ; дворец атрейдесов, 03-труперы, 1е-ховертанк";
const char* const FREMEN_COMMENT = " ; дворец фременов, 19-червь, 1d-лазертанк";

TEST(PluginFiles, SampleTreeFilesReadAndWriteBackUnchanged)
{
    test::TreeCwd tree;
    testenv::copy_sample_tree(tree.path());
    const auto read = [&](const char* name) { return testenv::read_bytes(tree.path() / name); };
    const std::string palace = read("plugins/dvorec/dvorec.asm");
    const std::string splurgeola = read("plugins/splurgeola/splurgeola.asm");
    const std::string electro = read("plugins/poloska/id.bin");

    EXPECT_TRUE(load_plugin_settings().empty());
    const State& s = state();
    EXPECT_EQ(s.electro_building_id, static_cast<std::uint8_t>(electro[0]));
    EXPECT_EQ(s.palace_units[1], 0x03);
    EXPECT_EQ(s.palace_units[9], 0x19);
    EXPECT_EQ(s.splurgeola_value, 125000);

    ASSERT_TRUE(write_palace_units().empty());
    ASSERT_TRUE(write_splurgeola_value().empty());
    ASSERT_TRUE(write_electro_building_id().empty());
    EXPECT_EQ(read("plugins/dvorec/dvorec.asm"), palace);
    EXPECT_EQ(read("plugins/splurgeola/splurgeola.asm"), splurgeola);
    EXPECT_EQ(read("plugins/poloska/id.bin"), electro);
}

TEST(PluginFiles, PalaceUnitsRoundTripInUpperCaseHex)
{
    test::TreeCwd tree;
    std::filesystem::create_directories(tree.path() / "plugins" / "dvorec");
    state().palace_units = {0, 30, 1, 0, 31, 0, 0x19, 0x1d, 2, 10};
    ASSERT_TRUE(write_palace_units().empty());
    EXPECT_EQ(testenv::read_bytes(tree.path() / "plugins/dvorec/dvorec.asm"),
              test::ansi_lines(
                  {std::string("\t\tdc.b\t$00,$1E,$00,$01,$00,$00,$00,$1F") + ATREIDES_COMMENT,
                   std::string("\t\tdc.b\t$00,$19,$00,$1D,$00,$02,$00,$0A") + FREMEN_COMMENT}));
    const auto written = state().palace_units;
    reset_state();
    testenv::write_bytes(tree.path() / "plugins/poloska/id.bin", "\x05");
    testenv::write_bytes(tree.path() / "plugins/splurgeola/splurgeola.asm",
                         test::ansi_lines({splurgeola_file_line(255995)}));
    load_plugin_settings();
    EXPECT_EQ(state().palace_units, written);
    EXPECT_EQ(state().electro_building_id, 5);
    EXPECT_EQ(state().splurgeola_value, 255995);
    EXPECT_EQ(splurgeola_file_line(255995).substr(0, 16), "\t\tdc.l\t$0003E7FB");
}

TEST(PluginFiles, MissingFilesKeepTheirValuesAndAreReported)
{
    test::TreeCwd tree;
    state().splurgeola_value = 7;
    EXPECT_EQ(
        test::boxes_of(load_plugin_settings()),
        (std::vector<std::string>{"Error / Cant read id.bin file for Electro plugin",
                                  "Error / Cant read dvorec.asm file for Palace plugin",
                                  "Error / Cant read splurgeola.asm file for splurgeola plugin"}));
    EXPECT_EQ(state().splurgeola_value, 7);

    // No plugin folders: nothing can be created, each write says so.
    EXPECT_EQ(test::boxes_of(write_electro_building_id()),
              std::vector<std::string>{"Error / Cant create id.bin file for Electro plugin"});
    EXPECT_EQ(test::boxes_of(write_palace_units()),
              std::vector<std::string>{"Error / Cant create dvorec.asm file for Palace plugin"});
    EXPECT_EQ(
        test::boxes_of(write_splurgeola_value()),
        std::vector<std::string>{"Error / Cant create splurgeola.asm file for splurgeola plugin"});
}

} // namespace
} // namespace buildtree
