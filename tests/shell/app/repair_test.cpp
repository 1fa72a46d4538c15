// The working-folder repair on a bare tree and on a tree with outdated files: the files written,
// the .bak copies, the build options rewrite and the faulty include.asm stop.
#include "shell/app/repair.h"
#include "shell/app/startup_check.h"
#include "shell/app/state.h"
#include "shell/shell_fixture.h"
#include "support/temp_tree.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

const char* const SAMPLE_INCLUDE = "\t\tinclude\tunits\\units.asm ; carried\r\n";

class Repair : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::set_folders(dir.path());
        shelltest::make_bare_tree(dir.path());
        fs::remove_all(shell::state().gems_database_folder);
        const auto source = shell::carried_resources();
        hooks.carried = [source](std::string_view path) -> std::optional<std::string_view> {
            // The carried include.asm is the sample tree's; any text serves for these tests.
            if (path == "workfolder/include.asm")
                return std::string_view(SAMPLE_INCLUDE);
            return source(path);
        };
        hooks.save_build_rom_info = [this] { ++build_options_saved; };
    }

    shell::RepairResult check_and_repair()
    {
        shell::collect_startup_check_rows();
        return shell::repair_work_folder(hooks);
    }

    testenv::TempTree dir{testenv::TreeStart::EMPTY, shelltest::reset_every_state};
    shell::RepairHooks hooks;
    int build_options_saved = 0;
};

std::size_t count_files(const fs::path& folder)
{
    std::size_t n = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        n += entry.is_regular_file() ? 1 : 0;
    return n;
}

TEST_F(Repair, BareTreeGetsWorkFolderAndPlugins)
{
    ASSERT_EQ(check_and_repair(), shell::RepairResult::CONTINUE);
    EXPECT_TRUE(ui::headless().shown().empty());
    const shell::State& s = shell::state();
    EXPECT_EQ(s.repair_failed, 0);
    EXPECT_EQ(s.plugins_present, 1);
    EXPECT_EQ(build_options_saved, 1);
    for (int entry = 1; entry <= 13; ++entry)
        EXPECT_EQ(s.startup_check_states[entry], 0) << entry;
    EXPECT_TRUE(fs::is_directory(s.gems_database_folder));

    EXPECT_EQ(testenv::read_bytes(dir / "ZOQ" / "TylesLimit.ini"),
              "[LIMITS]\r\nHerbs=638\r\nTitle=896\r\nFinal=387\r\nBuildMenu=988\r\n"
              "Starport=988\r\nOptions=723\r\nPassword=331\r\nVictory=495\r\nLoose=1084\r\n"
              "Statistic1=398\r\nStatistic2=328\r\nStatistic3=324");
    EXPECT_EQ(testenv::read_bytes(dir / "plugins" / "plugins.asm"),
              "\t\tinclude plugins\\fixes\\fixes.asm\r\n\r\n"
              "\t\tinclude plugins\\unitspath\\main_unitspath.asm\r\n"
              "\t\tinclude plugins\\poloska\\main_poloska.asm\r\n"
              "\t\tinclude plugins\\dvorec\\main_dvorec.asm\r\n"
              "\t\tinclude plugins\\teams\\main_teams.asm\r\n"
              "\t\tinclude plugins\\splurgeola\\main_splurgeola.asm\r\n");
    EXPECT_EQ(testenv::read_bytes(dir / "plugins" / "poloska" / "id.bin"), "\x07");
    EXPECT_EQ(testenv::read_bytes(dir / "plugins" / "fixes" / "harvesternewsurfaces.asm"), "");
    EXPECT_EQ(testenv::read_bytes(dir / "ZOQ" / "gemstest" / "player.cfg"),
              "sequence 'My\\000\\000.cfg'\r\n");
    EXPECT_EQ(fs::file_size(dir / "ZOQ" / "font" / "font01.smd"), 3072u);
    EXPECT_TRUE(fs::is_directory(dir / "ZOQ" / "temp"));
    EXPECT_TRUE(fs::is_directory(dir / "ZOQ" / "gemstest" / "My" / "000"));
    EXPECT_TRUE(fs::is_symlink(dir / "ZOQ" / "SOX" / "sox"));
    const std::pair<const char*, std::size_t> folders[] = {
        {"final", 13},  {"herbs", 39},  {"menu", 27}, {"starport", 43}, {"title", 58},
        {"stats1", 11}, {"victory", 8}, {"lose", 8},  {"mapeditor", 18}};
    for (const auto& [name, files] : folders)
        EXPECT_EQ(count_files(dir / "ZOQ" / name), files) << name;
    // Tree files that were fine are left alone, and nothing is kept as .bak.
    EXPECT_EQ(testenv::read_bytes(dir / "include.asm"), "\t\tinclude\tunits\\units.asm\r\n");
    EXPECT_FALSE(fs::exists(dir / "include.asm.bak"));
    EXPECT_FALSE(fs::exists(dir / "maps_64.asm"));

    // Checked again, everything passes.
    for (const auto& row : shell::collect_startup_check_rows())
        EXPECT_FALSE(row.failed) << row.item << " " << row.status;
    EXPECT_EQ(shell::state().startup_check_states[0], 0);
}

TEST_F(Repair, OutdatedTreeFilesAreReplacedAndKeptAsBak)
{
    ASSERT_EQ(check_and_repair(), shell::RepairResult::CONTINUE);
    build_options_saved = 0;
    const std::string old64 = shelltest::forge_crc32("old maps\r\n", 0xaab8d818u);
    const std::string old128 = shelltest::forge_crc32("old maps\r\n", 0x70ec4119u);
    const std::string frigate = shelltest::forge_crc32("frig\r\n", 0xd34fe558u);
    const std::string include = shelltest::forge_crc32("include\r\n", 0x0ac5d032u);
    testenv::write_bytes(dir / "maps_64.asm", old64);
    testenv::write_bytes(dir / "maps_128.asm", old128);
    testenv::write_bytes(dir / "gfx" / "sprites_gfx" / "8_frig_spr_cfg.asm", frigate);
    testenv::write_bytes(dir / "include.asm", include);

    ASSERT_EQ(check_and_repair(), shell::RepairResult::CONTINUE);
    EXPECT_EQ(shell::state().repair_failed, 0);
    EXPECT_EQ(build_options_saved, 0);
    EXPECT_EQ(shell::state().startup_check_mask & shell::MASK_MAPS_128, 0u);
    EXPECT_EQ(testenv::read_bytes(dir / "maps_64.asm.bak"), old64);
    EXPECT_EQ(testenv::read_bytes(dir / "maps_128.asm.bak"), old128);
    EXPECT_EQ(testenv::read_bytes(dir / "gfx" / "sprites_gfx" / "8_frig_spr_cfg.asm.bak"), frigate);
    EXPECT_EQ(testenv::read_bytes(dir / "include.asm.bak"), include);
    EXPECT_EQ(testenv::read_bytes(dir / "include.asm"), SAMPLE_INCLUDE);

    const std::string maps64 = testenv::read_bytes(dir / "maps_64.asm");
    EXPECT_EQ(maps64.size(), 3800u);
    EXPECT_EQ(maps64.substr(0, 38), "map_00:\r\n incbin\tmaps\\atr\\map_01.bin\r\n");
    EXPECT_NE(maps64.find("map_20:\r\n incbin\tmaps\\hrk\\map_21.bin\r\n"
                          "map_21:\r\n incbin maps\\hrk\\map_22.bin\r\n"),
              std::string::npos);
    EXPECT_NE(maps64.find("map_44:\r\n incbin\tmaps\\frm\\map_45.bin\r\n\r\n\r\nscena001:\r\n"),
              std::string::npos);
    EXPECT_TRUE(maps64.ends_with("scenf009:\r\n incbin\tmissions\\frm\\scenf009.bin\r\n"));
    const std::string maps128 = testenv::read_bytes(dir / "maps_128.asm");
    EXPECT_EQ(maps128.size(), 4250u);
    EXPECT_EQ(maps128.substr(0, 43), "map_00:\r\n incbin\tx128\\maps\\atr\\map_01.bin\r\n");
    EXPECT_EQ(fs::file_size(dir / "gfx" / "sprites_gfx" / "8_frig_spr_cfg.asm"), 525u);

    for (const auto& row : shell::collect_startup_check_rows())
        EXPECT_FALSE(row.failed) << row.item << " " << row.status;
}

TEST_F(Repair, FaultyIncludeAsmEndsTheProgramWithTheSearchLines)
{
    ASSERT_EQ(check_and_repair(), shell::RepairResult::CONTINUE);
    const std::string faulty = "bmenubuild_ico:\r\n\tinclude\ticons.asm\r\n";
    testenv::write_bytes(dir / "include.asm", faulty);
    ui::headless().answer_message(ui::MessageAnswer::OK);
    EXPECT_EQ(check_and_repair(), shell::RepairResult::END_PROGRAM);
    ASSERT_EQ(ui::headless().shown().size(), 1u);
    EXPECT_EQ(ui::headless().shown()[0].title, "\u0410ttention | Внимание");
    EXPECT_TRUE(
        ui::headless().shown()[0].text.starts_with("include.asm have this type of errors:\n"));
    EXPECT_EQ(ui::model().clipboard().content().text,
              "bmenubuild_ico:\tdc.l icons_slabx1\r\nicons_units_lg:\tdc.l "
              "iconl_carryall\r\nunit_types:\tdc.l _CARRYALL\r\nbuilds_types:\tdc.l SLAB");
    // "fix" cannot mend it: the file stays as it was.
    EXPECT_EQ(testenv::read_bytes(dir / "include.asm"), faulty);
    EXPECT_FALSE(fs::exists(dir / "include.asm.bak"));
}

// Tables written on their labels' lines are read right by the loader: the tree starts.
TEST_F(Repair, IncludeAsmTheLoaderReadsGoesOn)
{
    ASSERT_EQ(check_and_repair(), shell::RepairResult::CONTINUE);
    const std::string include = "bmenubuild_ico:\tdc.l icons_slabx1\r\n"
                                "icons_units_lg:\tdc.l iconl_carryall\r\n"
                                "unit_types:\tdc.l _CARRYALL\r\n"
                                "_CARRYALL:\tincbin\tunits\\carryall.bin\r\n"
                                "builds_types:\tdc.l SLAB\r\n";
    testenv::write_bytes(dir / "include.asm", include);
    EXPECT_EQ(check_and_repair(), shell::RepairResult::CONTINUE);
    EXPECT_TRUE(ui::headless().shown().empty());
    EXPECT_EQ(testenv::read_bytes(dir / "include.asm"), include);
}

TEST_F(Repair, TestKitToolsAreInstalledFromTheTreesCopies)
{
    testenv::write_bytes(dir / "ASM68k.exe", "MZ assembler");
    testenv::write_bytes(dir / "gems" / "gems_combine.exe", "MZ combiner");
    ASSERT_EQ(check_and_repair(), shell::RepairResult::CONTINUE);
    EXPECT_TRUE(ui::headless().shown().empty());
    EXPECT_EQ(testenv::read_bytes(dir / "ZOQ" / "gemstest" / "ASM68K.EXE"), "MZ assembler");
    EXPECT_EQ(testenv::read_bytes(dir / "ZOQ" / "gemstest" / "gems_combine.exe"), "MZ combiner");

    // Lost later: the check fails the rows, and "fix" puts them back (the question answered yes).
    fs::remove(dir / "ZOQ" / "gemstest" / "ASM68K.EXE");
    fs::remove(dir / "ZOQ" / "gemstest" / "gems_combine.exe");
    ui::headless().answer_message(ui::MessageAnswer::YES);
    ui::headless().answer_message(ui::MessageAnswer::YES);
    ASSERT_EQ(check_and_repair(), shell::RepairResult::CONTINUE);
    EXPECT_EQ(shell::state().startup_check_states[shell::CHECK_TEST_ASSEMBLER], 0);
    EXPECT_EQ(testenv::read_bytes(dir / "ZOQ" / "gemstest" / "ASM68K.EXE"), "MZ assembler");
    EXPECT_EQ(testenv::read_bytes(dir / "ZOQ" / "gemstest" / "gems_combine.exe"), "MZ combiner");
    const auto& shown = ui::headless().shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "Error | Ошибка");
    EXPECT_EQ(shown[0].buttons, ui::MessageButtons::YES_NO);
    EXPECT_EQ(shown[0].text,
              "Probably ASM68K.exe was deleted by antivirus, or by OS. try to restore "
              "it?\n\nВидимо ASM68K.exe был удален антивирусом или системой. "
              "Попытаться восстановить его?");
    EXPECT_TRUE(shown[1].text.starts_with("Probably gems_combine.exe was deleted"));
}

TEST_F(Repair, DeclinedToolRestoreIsReportedAsFailure)
{
    testenv::write_bytes(dir / "ASM68k.exe", "MZ assembler");
    ASSERT_EQ(check_and_repair(), shell::RepairResult::CONTINUE);
    fs::remove(dir / "ZOQ" / "gemstest" / "ASM68K.EXE");
    ui::headless().answer_message(ui::MessageAnswer::NO);
    ui::headless().answer_message(ui::MessageAnswer::OK);
    ASSERT_EQ(check_and_repair(), shell::RepairResult::CONTINUE);
    EXPECT_FALSE(fs::exists(dir / "ZOQ" / "gemstest" / "ASM68K.EXE"));
    const auto& shown = ui::headless().shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].title, "Error | Ошибка");
    EXPECT_EQ(
        shown[1].text,
        "Creation ZOQ's items fail.\n\nСоздание файлов и папок редактора завершилось ошибкой.");
}

TEST_F(Repair, NothingFailedNothingDone)
{
    fs::create_directories(shell::state().gems_database_folder);
    ASSERT_EQ(check_and_repair(), shell::RepairResult::CONTINUE);
    const auto before = testenv::hash_tree(dir.path());
    ASSERT_EQ(check_and_repair(), shell::RepairResult::CONTINUE);
    EXPECT_EQ(testenv::hash_tree(dir.path()), before);
    EXPECT_EQ(build_options_saved, 1);
}

TEST_F(Repair, MissingCarriedDataIsReportedAsAFailure)
{
    hooks.carried = [](std::string_view) { return std::nullopt; };
    ui::headless().answer_message(ui::MessageAnswer::OK);
    ASSERT_EQ(check_and_repair(), shell::RepairResult::CONTINUE);
    EXPECT_EQ(ui::headless().shown().size(), 1u);
    EXPECT_EQ(shell::state().repair_failed, 1);
    EXPECT_EQ(shell::state().startup_check_states[shell::CHECK_WORK_FOLDER], 1);
}

// The working folder moved elsewhere and linked back in: "fix" makes the missing SOX folder and
// its link only where the link stays in the tree, and otherwise says why it made nothing.
TEST_F(Repair, AWorkFolderLinkedOutOfTheTreeGetsNothingMadeOutThere)
{
    ASSERT_EQ(check_and_repair(), shell::RepairResult::CONTINUE);
    const struct {
        const char* name;
        fs::path moved_to;
        bool made;
    } cases[] = {
        {"out of the tree", dir.outside() / "shared ZOQ", false},
        {"inside the tree", dir / "kept" / "ZOQ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::headless().clear_shown();
        fs::create_directories(c.moved_to.parent_path());
        fs::rename(dir / "ZOQ", c.moved_to);
        fs::create_directory_symlink(c.moved_to, dir / "ZOQ");
        fs::remove_all(c.moved_to / "SOX");
        const auto outside_before = c.made ? 0 : testenv::hash_tree(c.moved_to);
        if (!c.made)
            ui::headless().answer_message(ui::MessageAnswer::OK);

        ASSERT_EQ(check_and_repair(), shell::RepairResult::CONTINUE);
        if (c.made) {
            EXPECT_TRUE(ui::headless().shown().empty());
            EXPECT_TRUE(fs::is_symlink(c.moved_to / "SOX" / "sox"));
        } else {
            EXPECT_FALSE(fs::exists(fs::symlink_status(c.moved_to / "SOX")));
            EXPECT_EQ(testenv::hash_tree(c.moved_to), outside_before);
            const std::string folder = (dir / "ZOQ" / "SOX").string();
            ASSERT_EQ(ui::headless().shown().size(), 1u);
            EXPECT_EQ(ui::headless().shown()[0].text,
                      "Creation ZOQ's items fail.\n\nСоздание файлов и папок редактора "
                      "завершилось ошибкой.\n\nfolder " +
                          folder +
                          " is not made: its real place lies outside the build tree (a link "
                          "leads out) | папка " +
                          folder +
                          " не создана: её настоящее место вне дерева сборки (ссылка ведёт "
                          "наружу)");
        }
        fs::remove(dir / "ZOQ");
        fs::rename(c.moved_to, dir / "ZOQ");
    }
}

} // namespace

TEST(CarriedResources, EmbeddedDataIsTheSourceFolders)
{
    const auto carried = shell::carried_resources();
    const auto root = testenv::source_dir() / "resources";
    for (const char* path :
         {"workfolder/manifest.txt", "workfolder/ZOQ/font/font01.smd",
          "workfolder/plugins/fixes/harvesternewsurfaces.asm", "workfolder/include.asm",
          "pictures/129.png", "sounds/256.ogg", "cursors/1/cursor.txt"}) {
        const auto bytes = carried(path);
        ASSERT_TRUE(bytes.has_value()) << path;
        EXPECT_EQ(std::string(*bytes), testenv::read_bytes(root / path)) << path;
    }
    EXPECT_FALSE(carried("workfolder/no such file").has_value());
}

// A user whose home has no Documents folder yet (a fresh Linux account): "fix" makes the music
// database folder with the folders above it, so the next start finds nothing to fix, and the
// sample tree itself needs no repair.
TEST(RepairSampleTree, FreshCopyNeedsOneFixOfTheDatabaseFolderOnly)
{
    testenv::TempDir dir, home;
    testenv::copy_sample_tree(dir.path());
    shelltest::set_folders(dir.path());
    shell::state().gems_database_folder = home.path() / "Documents" / "GEMSDATABASE";
    shelltest::CurrentFolder here(dir.path());
    const testenv::TreeSnapshot before = testenv::tree_snapshot(dir.path());

    std::string failed;
    for (const auto& row : shell::collect_startup_check_rows())
        failed += row.failed ? row.item + "=" + row.status + ";" : "";
    EXPECT_EQ(failed, "GEMSDATABASE=no;");
    shell::RepairHooks hooks;
    ASSERT_EQ(shell::repair_work_folder(hooks), shell::RepairResult::CONTINUE);
    EXPECT_EQ(shell::state().repair_failed, 0);
    EXPECT_TRUE(fs::is_directory(shell::state().gems_database_folder));

    for (const auto& row : shell::collect_startup_check_rows())
        EXPECT_FALSE(row.failed) << row.item << " " << row.status;
    EXPECT_EQ(shell::state().startup_check_states[0], 0);
    EXPECT_EQ(testenv::tree_snapshot(dir.path()), before);
}
