// Importing a database song into a game song folder that holds other songs' projects and shared
// instruments: only song files are copied, the chosen project lands under the game song's
// project name (not under its own, which would overwrite a neighbour), the overwrite question
// names what will be replaced, and a file that cannot be replaced stops the import with the old
// project intact.
#include "sound/music_import.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Projects as the Windows tools leave them: CR LF, Windows-1251 comments ("мелодия").
const std::string NEW_PROJECT = "code 'night.code'\r\ninstrument lead,'lead.ins'\r\n; "
                                "\xEC\xE5\xEB\xEE\xE4\xE8\xFF\r\n";
const std::string OLD_PROJECT = "code 'shot01.code'\r\n";
const std::string NEIGHBOUR = "code 'shot02.code'\r\n";

class Import : public ::testing::Test {
protected:
    void SetUp() override
    {
        testenv::write_bytes(source / "night.cfg", NEW_PROJECT);
        testenv::write_bytes(source / "night.code", "tempo 96\r\n");
        testenv::write_bytes(source / "lead.ins", "importraw 'lead.raw'\r\n");
        testenv::write_bytes(source / "lead.RAW", std::string(39, '\x11'));
        testenv::write_bytes(source / "shot02.cfg", "code 'other.code'\r\n");
        testenv::write_bytes(source / "readme.txt", "not a song file");
        testenv::write_bytes(source / "run.bat", "del *.*");
        testenv::write_bytes(source / "sub/deep.cfg", "x");
        fs::create_symlink(dir / "secret.cfg", source / "link.cfg");
        testenv::write_bytes(dir / "secret.cfg", "secret");
        testenv::write_bytes(target / "shot01.cfg", OLD_PROJECT);
        testenv::write_bytes(target / "shot02.cfg", NEIGHBOUR);
        testenv::write_bytes(target / "lead.ins", "importraw 'old.raw'\r\n");
    }

    testenv::TempDir dir;
    fs::path source = dir / "GEMSDATABASE/night";
    fs::path target = dir / "gems/game/sfx";
};

TEST_F(Import, CopiesOnlySongFiles)
{
    EXPECT_EQ(sound::song_files(source),
              (Names{"lead.RAW", "lead.ins", "night.cfg", "night.code", "shot02.cfg"}));
}

TEST_F(Import, NamesTheFilesItWouldReplace)
{
    EXPECT_EQ(sound::import_overwrites(source, "night.cfg", target, "shot01.cfg"),
              (Names{"lead.ins", "shot01.cfg", "shot02.cfg"}));
    EXPECT_EQ(sound::import_overwrites(source, "night.cfg", target, "new.cfg"),
              (Names{"lead.ins", "shot02.cfg"}));
}

TEST_F(Import, WritesTheProjectUnderTheGameSongsName)
{
    EXPECT_EQ(sound::import_song_project(source, "night.cfg", target, "shot01.cfg"),
              sound::ImportResult::DONE);
    EXPECT_EQ(testenv::read_bytes(target / "shot01.cfg"), NEW_PROJECT);
    EXPECT_FALSE(fs::exists(target / "night.cfg"));
    EXPECT_EQ(testenv::read_bytes(target / "night.code"), "tempo 96\r\n");
    EXPECT_EQ(testenv::read_bytes(target / "lead.ins"), "importraw 'lead.raw'\r\n");
    EXPECT_EQ(testenv::read_bytes(target / "lead.RAW"), std::string(39, '\x11'));
    for (const char* name : {"readme.txt", "run.bat", "link.cfg", "deep.cfg", "sub"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(target / name))) << name;
    EXPECT_EQ(fs::status(target / "shot01.cfg").permissions() & fs::perms::all, fs::perms(0644));
}

TEST_F(Import, EqualProjectNamesCopyTheProjectAsItIs)
{
    testenv::write_bytes(target / "night.cfg", "old night");
    EXPECT_EQ(sound::import_song_project(source, "night.cfg", target, "night.cfg"),
              sound::ImportResult::DONE);
    EXPECT_EQ(testenv::read_bytes(target / "night.cfg"), NEW_PROJECT);
    EXPECT_EQ(testenv::read_bytes(target / "shot01.cfg"), OLD_PROJECT);
}

TEST_F(Import, AFileThatCannotBeReplacedStopsTheImport)
{
    // A file the user made read-only is never replaced; the project, written last, stays.
    fs::permissions(target / "lead.ins", fs::perms(0444));
    EXPECT_EQ(sound::import_song_project(source, "night.cfg", target, "shot01.cfg"),
              sound::ImportResult::COPY_FAILED);
    EXPECT_EQ(testenv::read_bytes(target / "shot01.cfg"), OLD_PROJECT);
    EXPECT_EQ(testenv::read_bytes(target / "lead.ins"), "importraw 'old.raw'\r\n");
}

TEST_F(Import, AProjectThatCannotBeReplacedKeepsTheOldOne)
{
    fs::permissions(target / "shot01.cfg", fs::perms(0444));
    EXPECT_EQ(sound::import_song_project(source, "night.cfg", target, "shot01.cfg"),
              sound::ImportResult::PROJECT_FAILED);
    EXPECT_EQ(testenv::read_bytes(target / "shot01.cfg"), OLD_PROJECT);
    EXPECT_EQ(testenv::read_bytes(target / "night.code"), "tempo 96\r\n");
}

TEST_F(Import, RefusesNamesThatAreNoPlainSongFiles)
{
    for (const char* name : {"../shot01.cfg", "sub\\x.cfg", "shot01.exe", ""}) {
        EXPECT_EQ(sound::import_song_project(source, "night.cfg", target, name),
                  sound::ImportResult::COPY_FAILED)
            << name;
        EXPECT_EQ(sound::import_song_project(source, name, target, "shot01.cfg"),
                  sound::ImportResult::COPY_FAILED)
            << name;
    }
    EXPECT_EQ(testenv::read_bytes(target / "shot01.cfg"), OLD_PROJECT);
}

} // namespace
