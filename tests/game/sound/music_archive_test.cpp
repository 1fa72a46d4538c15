// Song archives unpacked into a fresh folder: a song as users pack it (a top folder, CR LF and
// Windows-1251 text, nested folders), and archives that try to write elsewhere, hold links or
// unpack to too much, which are refused without a file appearing outside the folder. Then songs
// put in place in a database folder, replacing an older copy only when complete.
#include "sound/music_archive.h"
#include "support/https_server.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testenv::ZipMember;

// "code 'song.code'" and a Cyrillic comment, as the Windows tools write projects.
const std::string PROJECT = "code 'song.code'\r\n; \xEC\xE5\xEB\xEE\xE4\xE8\xFF\r\n";

class Unpack : public ::testing::Test {
protected:
    // Unpacks `members` into `<dir>/box/out`; returns the refusal ("" when unpacked).
    std::string unpack(const std::vector<ZipMember>& members,
                       const sound::UnpackLimits& limits = {})
    {
        testenv::write_bytes(zip, testenv::zip_bytes(members));
        fs::create_directories(out);
        return sound::unpack_zip(zip, out, limits);
    }
    // Every path under the box but the archive and the unpack folder itself.
    std::vector<std::string> written() const
    {
        std::vector<std::string> paths;
        for (const auto& item : fs::recursive_directory_iterator(box))
            if (item.path() != zip)
                paths.push_back(fs::relative(item.path(), box).generic_string());
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    testenv::TempDir dir;
    fs::path box = dir / "box";
    fs::path zip = box / "song.zip";
    fs::path out = box / "out";
};

TEST_F(Unpack, UnpacksFoldersAndFilesAsPacked)
{
    EXPECT_EQ(unpack({{"song/", "", 040755},
                      {"song/song.cfg", PROJECT},
                      {"song\\samples\\kick.snd", std::string("\x80\x00\xFF", 3)},
                      {"./song/./song.code", "tempo 120\r\n"}}),
              "");
    EXPECT_EQ(testenv::read_bytes(out / "song/song.cfg"), PROJECT);
    EXPECT_EQ(testenv::read_bytes(out / "song/samples/kick.snd"), std::string("\x80\x00\xFF", 3));
    EXPECT_EQ(testenv::read_bytes(out / "song/song.code"), "tempo 120\r\n");
    EXPECT_EQ(fs::status(out / "song/song.cfg").permissions() & fs::perms::all, fs::perms(0644));
}

TEST_F(Unpack, UnpacksUtf8NamesWhateverTheLocale)
{
    // Cyrillic folder and file names, flagged UTF-8 as zip tools write them; the program may
    // run under LANG=C (its locale is the user's), and under the user's own locale.
    const std::string old_locale = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"C", "C.UTF-8"}) {
        SCOPED_TRACE(locale);
        fs::remove_all(box);
        ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr);
        const std::string refusal =
            unpack({{"песня/", "", 040755},
                    {"песня/песня.cfg", PROJECT},
                    {"песня/ударные/бочка.snd", std::string("\x80\x7F", 2)}});
        std::setlocale(LC_ALL, old_locale.c_str());
        EXPECT_EQ(refusal, "");
        EXPECT_EQ(testenv::read_bytes(out / "песня" / "песня.cfg"), PROJECT);
        EXPECT_EQ(testenv::read_bytes(out / "песня" / "ударные" / "бочка.snd"),
                  std::string("\x80\x7F", 2));
    }
}

TEST_F(Unpack, RefusesArchivesThatReachOutOrHoldLinks)
{
    const struct {
        const char* why;
        std::vector<ZipMember> members;
    } cases[] = {
        {"parent name", {{"song.cfg", PROJECT}, {"../evil.cfg", "x"}}},
        {"parent inside", {{"song/../../evil.cfg", "x"}}},
        {"backslash parent", {{"..\\evil.cfg", "x"}}},
        {"absolute", {{(dir / "evil.cfg").string(), "x"}}},
        {"drive", {{"C:\\evil.cfg", "x"}}},
        {"link out", {{"song/out", dir.path().string(), 0120777}, {"song/out/evil.cfg", "x"}}},
        {"relative link", {{"up", "..", 0120777}, {"up/evil.cfg", "x"}}},
        {"device", {{"song/dev", "", 020644}}},
    };
    for (const auto& c : cases) {
        fs::remove_all(box);
        EXPECT_NE(unpack(c.members), "") << c.why;
        EXPECT_FALSE(fs::exists(dir / "evil.cfg")) << c.why;
        EXPECT_FALSE(fs::exists(box / "evil.cfg")) << c.why;
        for (const std::string& path : written())
            EXPECT_TRUE(path == "out" || path.rfind("out/", 0) == 0) << c.why << ": " << path;
        for (const auto& item : fs::recursive_directory_iterator(out))
            EXPECT_FALSE(fs::is_symlink(item.symlink_status())) << c.why;
    }
}

TEST_F(Unpack, RefusesTooManyEntriesOrBytesAndWhatIsNoArchive)
{
    sound::UnpackLimits limits;
    limits.max_entries = 2;
    EXPECT_NE(unpack({{"a.cfg", "a"}, {"b.cfg", "b"}, {"c.cfg", "c"}}, limits), "");
    fs::remove_all(box);
    limits = {};
    limits.max_bytes = 10;
    EXPECT_NE(unpack({{"a.raw", std::string(6, 'a')}, {"b.raw", std::string(6, 'b')}}, limits), "");
    fs::remove_all(box);
    testenv::write_bytes(zip, "<html>moved</html>");
    fs::create_directories(out);
    EXPECT_NE(sound::unpack_zip(zip, out), "");
    EXPECT_NE(unpack({}), "");
}

class InstallSong : public ::testing::Test {
protected:
    testenv::TempDir dir;
    fs::path database = dir / "GEMSDATABASE";

    std::vector<std::string> database_names() const
    {
        std::vector<std::string> names;
        for (const auto& item : fs::directory_iterator(database))
            names.push_back(item.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(InstallSong, PutsACarriedSongInItsFolderAndReplacesAnOlderCopy)
{
    testenv::write_bytes(database / "march/stale.cfg", "old");
    const sound::MusicListEntry entry{"march", "builtin:march", 1};
    EXPECT_EQ(sound::install_song(entry, database, {}), "");
    EXPECT_FALSE(fs::exists(database / "march/stale.cfg"));
    EXPECT_EQ(testenv::read_bytes(database / "march/march.cfg").substr(0, 18),
              "code 'march.code'\r");
    EXPECT_TRUE(fs::exists(database / "march/kick.snd"));
    EXPECT_EQ(database_names(), std::vector<std::string>{"march"});
}

TEST_F(InstallSong, AFailureLeavesTheOlderCopyAndNoWork)
{
    testenv::write_bytes(database / "gone/song.cfg", PROJECT);
    const sound::MusicListEntry missing{"gone", "builtin:no-such-song", 1};
    EXPECT_NE(sound::install_song(missing, database, {}), "");
    EXPECT_EQ(testenv::read_bytes(database / "gone/song.cfg"), PROJECT);
    EXPECT_EQ(database_names(), std::vector<std::string>{"gone"});
    const sound::MusicListEntry bad_name{"../gone", "builtin:march", 1};
    EXPECT_NE(sound::install_song(bad_name, database, {}), "");
    EXPECT_EQ(database_names(), std::vector<std::string>{"gone"});
}

} // namespace
