// The start-up check rows on a bare tree, on trees with outdated or faulty files, and the
// platform's rules for the test kit's tools.
#include "shell/app/startup_check.h"
#include "shell/app/state.h"
#include "shell/shell_fixture.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

using shell::StartupCheckRow;

// "item=status;" per row, "!" marking a failed row; the first `count` rows only when given.
std::string describe(const std::vector<StartupCheckRow>& rows, std::size_t count = 99)
{
    std::string text;
    for (std::size_t i = 0; i < rows.size() && i < count; ++i)
        text += rows[i].item + "=" + rows[i].status + (rows[i].failed ? "!" : "") + ";";
    return text;
}

class StartupCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::set_folders(dir.path());
        shelltest::make_bare_tree(dir.path());
        std::filesystem::remove_all(shell::state().gems_database_folder);
    }
    testenv::TempTree dir{testenv::TreeStart::EMPTY, shelltest::reset_every_state};
};

TEST_F(StartupCheck, BareTreeListsMissingFoldersOnly)
{
    const auto rows = shell::collect_startup_check_rows();
    EXPECT_EQ(describe(rows), "GEMSDATABASE=no!;ZOQ folder=no!;bass.dll=check;"
                              "frigate spr cfg=check;maps 64=check;maps 128=check;"
                              "plugins folder=no!;include.asm=check;");
    const shell::State& s = shell::state();
    EXPECT_EQ(s.startup_check_mask, static_cast<std::uint32_t>(shell::MASK_GEMS_DATABASE));
    const std::array<std::uint8_t, 14> expected{1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0};
    EXPECT_EQ(s.startup_check_states, expected);
    EXPECT_EQ(s.plugins_present, 0);
    EXPECT_EQ(s.bass_available, 0);
}

TEST_F(StartupCheck, OutdatedFilesAreOld)
{
    std::filesystem::create_directories(shell::state().gems_database_folder);
    std::filesystem::create_directories(dir / "plugins" / "fixes");
    testenv::write_bytes(dir / "plugins" / "plugins.asm", shelltest::forge_crc32("x", 0x5d8f73b5u));
    testenv::write_bytes(dir / "gfx" / "sprites_gfx" / "8_frig_spr_cfg.asm",
                         shelltest::forge_crc32("frig", 0xd34fe558u));
    testenv::write_bytes(dir / "maps_64.asm", shelltest::forge_crc32("m", 0xaab8d818u));
    testenv::write_bytes(dir / "maps_128.asm", shelltest::forge_crc32("m", 0x70ec4119u));
    testenv::write_bytes(dir / "include.asm", shelltest::forge_crc32("i", 0xe20a5067u));
    const auto rows = shell::collect_startup_check_rows();
    EXPECT_EQ(describe(rows),
              "GEMSDATABASE=check;ZOQ folder=no!;bass.dll=check;"
              "frigate spr cfg=old!;maps 64=old!;maps 128=old!;"
              "plugins folder=check;plugins.asm=old!;fixes=check;include.asm=old!;");
    EXPECT_EQ(shell::state().startup_check_mask,
              static_cast<std::uint32_t>(shell::MASK_FRIGATE_CFG | shell::MASK_MAPS_64 |
                                         shell::MASK_MAPS_128 | shell::MASK_INCLUDE_OUTDATED));
    EXPECT_EQ(shell::state().plugins_present, 1);
}

TEST_F(StartupCheck, IncludeAsmStatuses)
{
    struct Case {
        std::string bytes;
        const char* status;
        bool failed;
        std::uint32_t mask;
    };
    const Case cases[] = {
        {shelltest::forge_crc32("good", 0x5db5c02bu), "check", false, 0},
        {shelltest::forge_crc32("old", 0x0ac5d032u), "old", true, shell::MASK_INCLUDE_OUTDATED},
        {"unit_types:\r\n\tdc.l _CARRYALL\r\n", "check", false, 0},
        // Tables on their labels' lines: the loader reads them right.
        {"x\r\nicons_units_lg:\tdc.l iconl_carryall\r\n", "check", false, 0},
        {"bmenubuild_ico:\tdc.l icons_slabx1", "check", false, 0},
        {"unit_types:\tdc.l _CARRYALL\r\n_CARRYALL:\tincbin\tunits\\carryall.bin\r\n", "check",
         false, 0},
        {"_lg:\tD", "check", false, 0},
        // A table of the loader's with nothing under it the loader can read.
        {"bmenubuild_ico:\r\n\tinclude\ticons.asm\r\nbmenuunits_ico:\tdc.l icons_carryall\r\n",
         "errors", true, shell::MASK_INCLUDE_FAULTY},
        {"icons_units_lg:\r\nicons_struc_lg:\r\n", "errors", true, shell::MASK_INCLUDE_FAULTY},
    };
    for (const Case& c : cases) {
        testenv::write_bytes(dir / "include.asm", c.bytes);
        const auto rows = shell::collect_startup_check_rows();
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.back().item, "include.asm");
        EXPECT_EQ(rows.back().status, c.status) << c.bytes;
        EXPECT_EQ(rows.back().failed, c.failed) << c.bytes;
        EXPECT_EQ(shell::state().startup_check_mask & ~std::uint32_t{shell::MASK_GEMS_DATABASE},
                  c.mask)
            << c.bytes;
    }
    std::filesystem::remove(dir / "include.asm");
    EXPECT_EQ(shell::collect_startup_check_rows().back().status, "fail");
    EXPECT_EQ(shell::state().startup_check_states[shell::CHECK_INCLUDE_ASM], 1);
}

TEST_F(StartupCheck, TestKitToolsFailOnlyWhenTheTreeHoldsACopy)
{
    std::filesystem::create_directories(dir / "ZOQ" / "gemstest");
    std::filesystem::create_directories(dir / "ZOQ" / "SOX");
    auto rows = shell::collect_startup_check_rows();
    EXPECT_EQ(describe(rows, 5), "GEMSDATABASE=no!;ZOQ folder=check;gems asm68k=no;"
                                 "gems combine=no;SOX=check;");

    testenv::write_bytes(dir / "asm68k.EXE", "MZ assembler");
    testenv::write_bytes(dir / "GEMS" / "gems_combine.exe", "MZ combiner");
    rows = shell::collect_startup_check_rows();
    EXPECT_EQ(describe(rows, 5), "GEMSDATABASE=no!;ZOQ folder=check;gems asm68k=no!;"
                                 "gems combine=no!;SOX=check;");
    EXPECT_EQ(shell::state().startup_check_mask &
                  (shell::MASK_TEST_ASSEMBLER | shell::MASK_TEST_COMBINER),
              static_cast<std::uint32_t>(shell::MASK_TEST_ASSEMBLER | shell::MASK_TEST_COMBINER));

    testenv::write_bytes(dir / "ZOQ" / "gemstest" / "ASM68K.EXE", "MZ assembler");
    testenv::write_bytes(dir / "ZOQ" / "gemstest" / "gems_combine.exe", "MZ combiner");
    rows = shell::collect_startup_check_rows();
    EXPECT_EQ(describe(rows, 5), "GEMSDATABASE=no!;ZOQ folder=check;gems asm68k=check;"
                                 "gems combine=check;SOX=check;");
}

TEST(StartupCheckSampleTree, EveryRowPasses)
{
    testenv::TempDir dir;
    testenv::copy_sample_tree(dir.path());
    shelltest::set_folders(dir.path());
    std::filesystem::create_directories(shell::state().gems_database_folder);
    shelltest::CurrentFolder here(dir.path());
    const auto rows = shell::collect_startup_check_rows();
    // The test kit's tools are the user's: without copies in the tree there is nothing to install.
    EXPECT_EQ(describe(rows), "GEMSDATABASE=check;ZOQ folder=check;gems asm68k=no;"
                              "gems combine=no;SOX=check;bass.dll=check;frigate spr cfg=check;"
                              "maps 64=check;maps 128=check;plugins folder=check;plugins.asm=check;"
                              "fixes=check;include.asm=check;");
    EXPECT_EQ(shell::state().startup_check_states[0], 0);
    EXPECT_EQ(shell::state().startup_check_mask, 0u);
    EXPECT_EQ(shell::state().plugins_present, 1);
}

} // namespace
