// The music list's reader: lists as a server gives them (CR LF, a byte-order mark, comments) and
// every way a line can be refused, which makes the whole list damaged; and the program's own list.
#include "platform/resources/resources.h"
#include "sound/music_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sound::MusicListEntry;

TEST(MusicList, ReadsEntriesInOrderWhateverTheLineEnds)
{
    const std::string text =
        "\xEF\xBB\xBFZOQ music list 1\r\n"
        "# two songs\r\n"
        "\r\n"
        "Dune march\thttps://music.example.org/gems/march.zip\t12345\r\n"
        "\xD0\x9D\xD0\xBE\xD1\x87\xD1\x8C\thttps://music.example.org/n.zip?v=2\t7\n"
        "last\tHTTPS://music.example.org/l.zip\t67108864";
    const auto list = sound::parse_music_list(text);
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[0].name, "Dune march");
    EXPECT_EQ((*list)[0].address, "https://music.example.org/gems/march.zip");
    EXPECT_EQ((*list)[0].size, 12345);
    EXPECT_EQ((*list)[1].name, "\xD0\x9D\xD0\xBE\xD1\x87\xD1\x8C"); // "Ночь"
    EXPECT_EQ((*list)[1].size, 7);
    EXPECT_EQ((*list)[2].size, 64 << 20);
}

TEST(MusicList, AHeaderAloneIsAnEmptyList)
{
    const auto list = sound::parse_music_list("ZOQ music list 1\r\n");
    ASSERT_TRUE(list.has_value());
    EXPECT_TRUE(list->empty());
}

TEST(MusicList, RefusesWhatIsNotSuchAList)
{
    const std::string head = "ZOQ music list 1\n";
    const std::string good = "song\thttps://h.org/s.zip\t10\n";
    const struct {
        const char* why;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"no header", good},
        {"other header", "ZOQ music list 2\n" + good},
        {"an html page", "<html><body>Not found</body></html>\n"},
        {"two fields", head + "song\thttps://h.org/s.zip\n"},
        {"four fields", head + "song\thttps://h.org/s.zip\t10\tx\n"},
        {"blanks for tabs", head + "song https://h.org/s.zip 10\n"},
        {"plain http", head + "song\thttp://h.org/s.zip\t10\n"},
        {"file address", head + "song\tfile:///etc/passwd\t10\n"},
        {"carried address", head + "song\tbuiltin:march\t10\n"},
        {"blank in address", head + "song\thttps://h.org/a b.zip\t10\n"},
        {"scheme alone", head + "song\thttps://\t10\n"},
        {"size 0", head + "song\thttps://h.org/s.zip\t0\n"},
        {"negative size", head + "song\thttps://h.org/s.zip\t-5\n"},
        {"size over the limit", head + "song\thttps://h.org/s.zip\t67108865\n"},
        {"size with text", head + "song\thttps://h.org/s.zip\t10kb\n"},
        {"parent name", head + "..\thttps://h.org/s.zip\t10\n"},
        {"hidden name", head + ".song\thttps://h.org/s.zip\t10\n"},
        {"slash in name", head + "a/b\thttps://h.org/s.zip\t10\n"},
        {"backslash in name", head + "a\\b\thttps://h.org/s.zip\t10\n"},
        {"drive in name", head + "C:\thttps://h.org/s.zip\t10\n"},
        {"empty name", head + "\thttps://h.org/s.zip\t10\n"},
        {"trailing dot", head + "song.\thttps://h.org/s.zip\t10\n"},
        {"name twice", head + good + good},
        {"too long a name", head + std::string(65, 'n') + "\thttps://h.org/s.zip\t10\n"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(sound::parse_music_list(c.text).has_value()) << c.why;
}

TEST(MusicList, RefusesTooManyEntriesOrBytes)
{
    std::string text = "ZOQ music list 1\n";
    for (std::size_t i = 0; i <= sound::MUSIC_LIST_MAX_ENTRIES; ++i)
        text += "s" + std::to_string(i) + "\thttps://h.org/" + std::to_string(i) + ".zip\t9\n";
    EXPECT_FALSE(sound::parse_music_list(text).has_value());
    std::string big = "ZOQ music list 1\n" + std::string(sound::MUSIC_LIST_MAX_BYTES, '#');
    EXPECT_FALSE(sound::parse_music_list(big).has_value());
}

TEST(MusicList, TheProgramsOwnListNamesItsCarriedSongs)
{
    const std::vector<MusicListEntry> list = sound::builtin_music_list();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "march");
    EXPECT_EQ(list[0].address, "builtin:march");
    EXPECT_EQ(list[1].name, "nocturne");
    std::int64_t size = 0;
    for (const std::string& path : resources::list()) {
        if (path.rfind("music/march/", 0) == 0)
            size += std::int64_t(resources::find(path).size());
    }
    EXPECT_EQ(list[0].size, size);
    EXPECT_FALSE(resources::find("music/march/march.cfg").empty());
}

} // namespace
